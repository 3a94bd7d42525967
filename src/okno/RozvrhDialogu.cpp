/*
 * Holds the dialogs' sizes within the screen, gives tables and labels their minimum heights, and
 * tames the Tab key and the wheel. The functions are independent of each other; the only thing
 * shared is one event filter that serves every control given to KoleckoJenSFokusem.
 */
#include "okno/RozvrhDialogu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace {

class TKolecko : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        // ignore() lets Qt offer the event to the parent widget, and returning true keeps the
        // control itself from turning.
        if (udalost->type() == QEvent::Wheel && !static_cast<QWidget*>(objekt)->hasFocus()) {
            udalost->ignore();
            return true;
        }
        return QObject::eventFilter(objekt, udalost);
    }
};

} // namespace

void VejdiSeNaObrazovku(QWidget* dialog, QSize chtena) {
    // The limit starts at 1280 × 640; a screen with 600 pixels of free height lowers it to 560.
    // The dialog's own minimum is applied last and wins over both.
    QSize mez = NejmensiObrazovka - QSize(0, RezervaObrazovky);
    if (const QScreen* obrazovka = dialog->screen())
        mez = mez.boundedTo(obrazovka->availableGeometry().size() - QSize(0, RezervaObrazovky / 2));
    dialog->resize(chtena.boundedTo(mez).expandedTo(dialog->minimumSizeHint()));
}

void NejmeneRadku(QTableView* tabulka, int radku) {
    const int radek = tabulka->verticalHeader()->defaultSectionSize();
    const int zahlavi =
        tabulka->horizontalHeader()->isHidden() ? 0 : tabulka->horizontalHeader()->sizeHint().height();
    tabulka->setMinimumHeight(zahlavi + radku * radek + 2 * tabulka->frameWidth() +
                              tabulka->horizontalScrollBar()->sizeHint().height());
}

void CelyPopis(QLabel* popis, int sirka) {
    popis->setMinimumHeight(popis->heightForWidth(sirka));
}

void JednaZastavka(QAbstractItemView* tabulka) {
    tabulka->setTabKeyNavigation(false);
}

void KoleckoJenSFokusem(QWidget* ovladac) {
    static TKolecko* const kolecko = new TKolecko(QCoreApplication::instance());
    ovladac->setFocusPolicy(Qt::StrongFocus);
    ovladac->installEventFilter(kolecko);
}
