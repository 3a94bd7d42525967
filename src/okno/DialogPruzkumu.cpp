/*
 * Takes a national share for each party, typed or pasted, and hands the whole list to a callback
 * that projects it. The cells of the last column are the store of the shares until OK: editing or
 * pasting changes them, their itemChanged signal refreshes the sum below, and accept reads them
 * once more. The sum reads the cells silently, while accept goes through Podil, which reports a
 * bad one. Both add with PrictiProcenta and test with PruzkumPresahujeSto, so the red sum and the
 * refusal agree. OK closes the dialog only when the callback is empty or returns true.
 */
#include "okno/DialogPruzkumu.h"

#include "okno/PrevodTextu.h"
#include "okno/RozvrhDialogu.h"
#include "platforma/Cisla.h"
#include "platforma/Zpravy.h"
#include "volby/CteniPruzkumu.h"
#include "volby/Model.h"
#include "volby/Pruzkum.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString DveDesetinna(double hodnota, char oddelovac) {
    return ZAnsi(FloatToStrF(hodnota, ffFixed, 5, 2, oddelovac));
}

// The share typed in a cell: empty is 0; "%" may follow; either decimal separator, as a share
// pasted from elsewhere may have the other one.
std::optional<double> CtiPodil(QString text, char oddelovac) {
    text = text.trimmed();
    if (text.endsWith('%')) text.chop(1);
    // The second trim takes off the space that stood before the percent sign: " 12,5 % " becomes
    // "12,5 ", then "12,5". A lone "%" ends up empty and so counts as 0.
    text = text.trimmed();
    if (text.isEmpty()) return 0.0;
    text.replace(',', QChar(oddelovac)).replace('.', QChar(oddelovac));
    return CtiCislo(DoAnsi(text), oddelovac);
}

void ChybaPruzkumu(TZpravy& zpravy, const std::string& text) {
    zpravy.MessageBox(text, "Špatný vstup", MB_ICONERROR);
}

} // namespace

TDialogPruzkumu::TDialogPruzkumu(const TVolby& volby, char oddelovac, TZpravy& zpravy, QWidget* rodic,
                                 TPromitnuti promitni)
    : QDialog(rodic), volby_(volby), oddelovac_(oddelovac), zpravy_(zpravy), promitni_(std::move(promitni)),
      tabulka_(new QTableWidget(volby.PocetStran, 3, this)), soucet_(new QLabel(this)) {
    setWindowTitle(QString::fromUtf8("Průzkum"));
    auto* popis = new QLabel(
        QString::fromUtf8(
            "Zadej celostátní procenta stran podle &průzkumu, nebo je vlož z tabulky (zkratka "
            "a procenta ve dvou sloupcích, nebo jen sloupec procent). Strana bez čísla dostane 0.\n"
            "Každý kraj si ponechá svůj profil ze současných údajů: procenta strany v krajích se "
            "změní ve stejném poměru a celá republika bude mít přesně procenta průzkumu."),
        this);
    popis->setWordWrap(true);
    popis->setBuddy(tabulka_);

    // The shares now, as the computation would form them; none when the regions have no votes.
    TZakladProjekce zaklad;
    const bool maZaklad = !ZakladProjekce(volby, zaklad);
    tabulka_->setHorizontalHeaderLabels(
        {QString::fromUtf8("Strana"), QString::fromUtf8("Nyní %"), QString::fromUtf8("Průzkum %")});
    for (int j = 0; j < volby.PocetStran; ++j) {
        auto* nazev = new QTableWidgetItem(ZAnsi(volby.Strany[j].Zkratka));
        nazev->setToolTip(ZAnsi(volby.Strany[j].Nazev));
        auto* nyni =
            new QTableWidgetItem(maZaklad ? DveDesetinna(zaklad.Celostatni[j], oddelovac) : QString());
        nyni->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Without the editable and selectable flags these two columns are only for reading; the
        // cursor and the typing belong to the poll column.
        for (QTableWidgetItem* bunka : {nazev, nyni})
            bunka->setFlags(Qt::ItemIsEnabled);
        auto* pruzkum = new QTableWidgetItem;
        pruzkum->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each row gets an item in all three columns, and the table owns them. The other methods
        // use item(j, SloupecPruzkumu) without a null test, so the poll cell must exist even when
        // it is empty.
        tabulka_->setItem(j, 0, nazev);
        tabulka_->setItem(j, 1, nyni);
        tabulka_->setItem(j, SloupecPruzkumu, pruzkum);
    }
    tabulka_->verticalHeader()->hide();
    tabulka_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    JednaZastavka(tabulka_);
    NejmeneRadku(tabulka_);
    tabulka_->setCurrentCell(0, SloupecPruzkumu);
    // Connected only once the table is full: setItem signals itemChanged too, and ObnovSoucet
    // would then reach for the items of rows that have none yet.
    connect(tabulka_, &QTableWidget::itemChanged, this, &TDialogPruzkumu::ObnovSoucet);

    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("Pro&mítnout do krajů"));
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("&Storno"));
    QPushButton* vlozit =
        tlacitka->addButton(QString::fromUtf8("&Vložit ze schránky"), QDialogButtonBox::ActionRole);
    // A button in a dialog is otherwise auto-default and would take Enter when it has the focus.
    vlozit->setAutoDefault(false);
    connect(vlozit, &QPushButton::clicked, this, &TDialogPruzkumu::VlozitZeSchrankyClick);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &TDialogPruzkumu::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(popis);
    rozvrh->addWidget(tabulka_, 1);
    rozvrh->addWidget(soucet_);
    rozvrh->addWidget(tlacitka);
    soucet_->setWordWrap(true);
    constexpr int NejmensiSirka = 420;
    setMinimumWidth(NejmensiSirka);
    const int okraje = rozvrh->contentsMargins().left() + rozvrh->contentsMargins().right();
    // The width handed over is what the text has in the narrowest dialog: with margins of 11 on
    // either side it is 420 - 22 = 398.
    CelyPopis(popis, NejmensiSirka - okraje);
    VejdiSeNaObrazovku(this, QSize(460, 520));
    // The cells were filled before the signal was connected, so the first sum has to be asked for.
    ObnovSoucet();
}

void TDialogPruzkumu::keyPressEvent(QKeyEvent* udalost) {
    // The dialog gets the key only when the focused widget has left it. While a cell is being
    // edited, its line edit takes the paste into that one cell instead.
    if (udalost->matches(QKeySequence::Paste)) {
        VlozitZeSchrankyClick();
        return;
    }
    QDialog::keyPressEvent(udalost);
}

void TDialogPruzkumu::VlozitZeSchrankyClick() {
    Vloz(QApplication::clipboard()->text());
}

void TDialogPruzkumu::Vloz(const QString& text) {
    const QStringList radky = text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    // One line with a tab or a semicolon is enough for the whole text to be read as two columns.
    const bool dvaSloupce = std::any_of(radky.begin(), radky.end(),
                                        [](const QString& r) { return r.contains('\t') || r.contains(';'); });
    if (dvaSloupce) {
        std::string chyba;
        // All or nothing: a text that cannot be read returns with its message before a single cell
        // is changed.
        const auto pruzkum = PrectiPruzkum(volby_, text.toStdString(), chyba);
        if (!pruzkum) {
            ChybaPruzkumu(zpravy_, chyba);
            return;
        }
        // Every row is written, so a share left from earlier disappears where the pasted poll has
        // none.
        for (int j = 0; j < volby_.PocetStran; ++j)
            tabulka_->item(j, SloupecPruzkumu)
                ->setText((*pruzkum)[j] > 0 ? DveDesetinna((*pruzkum)[j], oddelovac_) : QString());
        return;
    }
    // With no current cell currentRow is -1, and the column then starts at the first party. Lines
    // beyond the last party are ignored, and the rows not reached keep what they had.
    int radek = std::max(tabulka_->currentRow(), 0);
    for (const QString& hodnota : radky) {
        if (radek >= tabulka_->rowCount()) break;
        tabulka_->item(radek++, SloupecPruzkumu)->setText(hodnota.trimmed());
    }
}

std::optional<double> TDialogPruzkumu::Podil(int radek) {
    const QString text = tabulka_->item(radek, SloupecPruzkumu)->text();
    const std::optional<double> podil = CtiPodil(text, oddelovac_);
    // Written as a negated range so that NaN is refused as well, since every comparison with it is
    // false.
    if (!podil || !(*podil >= 0 && *podil <= 100)) {
        ChybaPruzkumu(zpravy_, "Procenta strany " + volby_.Strany[radek].Zkratka.ToUtf8() + " („" +
                                   text.toStdString() + "“) musí být číslo od 0 do 100.");
        return std::nullopt;
    }
    return podil;
}

void TDialogPruzkumu::ObnovSoucet() {
    double soucet = 0;
    bool platny = true;
    // Stops at the first cell that is not a number, as no sum can be given then. The range of a
    // single share is left to Podil, so that no message pops up during typing.
    for (int j = 0; j < tabulka_->rowCount() && platny; ++j) {
        const std::optional<double> podil = CtiPodil(tabulka_->item(j, SloupecPruzkumu)->text(), oddelovac_);
        platny = podil.has_value();
        if (podil) soucet = PrictiProcenta(soucet, *podil);
    }
    // At a sum of 90.5 the remainder is 9.50; at 103 it is held at 0.00 rather than shown as
    // negative.
    soucet_->setText(platny ? QString::fromUtf8("Součet: %1 %, zbytek %2 % připadne stranám mimo seznam.")
                                  .arg(DveDesetinna(soucet, oddelovac_),
                                       DveDesetinna(std::max(0.0, 100 - soucet), oddelovac_))
                            : QString::fromUtf8("Součet: některá procenta nejsou číslo."));
    QPalette paleta = soucet_->palette();
    paleta.setColor(QPalette::WindowText,
                    platny && !PruzkumPresahujeSto(soucet) ? palette().color(QPalette::WindowText) : Qt::red);
    soucet_->setPalette(paleta);
}

// Collects into a local list, so that pruzkum_ keeps its previous value when a check fails. The
// first bad cell ends the loop, after Podil has shown its message; the user gets one message per
// attempt.
void TDialogPruzkumu::accept() {
    std::vector<double> pruzkum;
    double soucet = 0;
    for (int j = 0; j < volby_.PocetStran; ++j) {
        const std::optional<double> podil = Podil(j);
        if (!podil) return;
        pruzkum.push_back(*podil);
        soucet = PrictiProcenta(soucet, *podil);
    }
    if (PruzkumPresahujeSto(soucet)) {
        ChybaPruzkumu(zpravy_, "Procenta stran v průzkumu dávají dohromady víc než 100 %.");
        return;
    }
    // An untouched table arrives here as a list of zeros, which is valid share by share and in its
    // sum.
    if (PruzkumJePrazdny(pruzkum)) {
        ::Ukaz(zpravy_, Oznameni(TChyba{TKodChyby::PrazdnyPruzkum}));
        return;
    }
    pruzkum_ = std::move(pruzkum);
    // The callback runs while the dialog is still open, so a refusal leaves the typed shares in
    // place for another attempt.
    if (promitni_ && !promitni_(pruzkum_)) return;
    QDialog::accept();
}
