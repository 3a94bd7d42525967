/*
 * Runs the real main window on small data files and drives it as a user would, with keys, clicks
 * and wheel turns. The constructor of TProstredi redirects the settings and writes the files, so
 * both are ready before Spust builds the window. Spust hands the window a scripted answerer for
 * file dialogs and keeps its address in dialogy, where tests queue answers and read the questions
 * asked. The free functions below read grid cells, type into widgets and check a dialog's size,
 * Tab chain and access keys. A QVERIFY that fails inside such a helper records the failure and
 * returns from the helper, while the calling test goes on.
 */
#include "Prostredi.h"

#include "okno/DialogPostupu.h"
#include "okno/MrizkaVysledku.h"
#include "volby/Model.h"

#include "okno/RozvrhDialogu.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

// The question is recorded before the answer is looked up, so a test can read dotazy.back() even
// after a cancelled dialog. Answers are used up in order; with none left, the null string counts
// as a cancel.
QString TVolbaZeScenare::Vyber(const TDialogSouboru& dialog) {
    dotazy.push_back(dialog);
    return odpovedi.isEmpty() ? QString() : odpovedi.takeFirst();
}

TProstredi::TProstredi(char oddelovac) : oddelovac_(oddelovac) {
    QStandardPaths::setTestModeEnabled(true);
    // QSettings objects that already exist keep their old path, so this must come before the
    // window is built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((slozka.Cesta() / "nastaveni").string()));
    ZapisSoubor1250("Strany.ini", "[A]\nNazev=Alfa\n[B]\nNazev=Beta\n[C]\nNazev=Céčko a spol.\nKoalice=1\n"
                                  "[D]\nNazev=Delta\n");
    ZapisKatalog(".\\tri.bmp", "[Dva kraje]\nSoubor=.\\Dva.ini\nMapa=.\\dva.png\n");
    // The colours use three notations, 255, $00FF00 and 0xFF0000, and equal Cervena, Zelena and
    // Modra, the columns painted into tri.bmp below. Change one and the region no longer matches
    // its column.
    ZapisSoubor1250("Tri.ini", "[1]\nNazev=Severní\nVolicu=1000000\nBarva=255\n"
                               "[2]\nNazev=Střední\nVolicu=2000000\nBarva=$00FF00\n"
                               "[3]\nNazev=Jižní\nVolicu=1000000\nBarva=0xFF0000\n");
    // 65280 is 0x00FF00, the Zelena of the second column of dva.png.
    ZapisSoubor1250("Dva.ini", "[1]\nNazev=Západ\nVolicu=1500000\nBarva=255\n"
                               "[2]\nNazev=Východ\nVolicu=1500000\nBarva=65280\n");
    ZapisMapu("tri.bmp", {Cervena, Zelena, Modra});
    ZapisMapu("dva.png", {Cervena, Zelena});
}

TProstredi::~TProstredi() {
    // The window was built with zpravy, so it goes while that member and the folder still exist,
    // whatever the order in which the members are declared.
    okno_.reset();
}

// With a null `format`, QImage picks the format from the suffix of the file name. A failed save
// ends the whole test program through qFatal.
void TProstredi::ZapisMapu(const std::string& soubor, const std::vector<int>& barvy, const char* format) {
    QImage mapa(static_cast<int>(barvy.size()) * 11, 10, QImage::Format_RGB32);
    mapa.fill(Qt::black);
    // Colour i starts at x = 11 * i and fills ten pixels; the eleventh keeps the black fill as a
    // border. Three colours give an image of 33 × 10. The lowest byte is red, so Modra (0xFF0000)
    // becomes qRgb(0, 0, 255).
    for (std::size_t i = 0; i < barvy.size(); ++i)
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                mapa.setPixel(static_cast<int>(i) * 11 + x, y,
                              qRgb(barvy[i] & 0xFF, (barvy[i] >> 8) & 0xFF, (barvy[i] >> 16) & 0xFF));
    if (!mapa.save(QString::fromStdString(soubor), format)) qFatal("nelze zapsat %s", soubor.c_str());
}

// `dalsi` is appended as it stands, so it must bring its own section header and line ends.
void TProstredi::ZapisKatalog(const std::string& mapaPrvniho, const std::string& dalsi) {
    ZapisSoubor1250("Rozdel.ini", "[Tři kraje]\nSoubor=.\\Tri.ini\nMapa=" + mapaPrvniho + "\n" + dalsi);
}

TForm1& TProstredi::Spust() {
    auto volba = std::make_unique<TVolbaZeScenare>();
    // The plain pointer is taken before the move empties `volba`. It belongs to this window:
    // another Spust sets a new one, and queued answers do not carry over.
    dialogy = volba.get();
    okno_ = std::make_unique<TForm1>(zpravy, oddelovac_, std::move(volba));
    okno_->show();
    okno_->activateWindow();
    if (!QTest::qWaitForWindowActive(okno_.get())) qWarning("okno se nestalo aktivním");
    return *okno_;
}

// Clearing makes each call report just the boxes since the previous one. The texts go with the
// titles, so a test that needs them reads zobrazene first.
std::vector<std::string> TProstredi::Titulky() {
    std::vector<std::string> titulky;
    for (const auto& zprava : zpravy.zobrazene)
        titulky.push_back(zprava.titulek);
    zpravy.zobrazene.clear();
    return titulky;
}

// Rows count from 1 and columns from 0: Bunka(grid, 1, 1) reads model row 0, column 1.
QString Bunka(const TMrizkaVysledku* mrizka, int radek, int sloupec) {
    return mrizka->model()->index(radek - 1, sloupec).data(Qt::DisplayRole).toString();
}

// True when every cell of the row has the same colour and it is red. A row without a colour of its
// own, or with mixed colours, gives false.
bool Cervene(const TMrizkaVysledku* mrizka, int radek) {
    const QVariant barva = mrizka->model()->index(radek - 1, 0).data(Qt::ForegroundRole);
    if (!barva.isValid()) return false;
    for (int sloupec = 1; sloupec < mrizka->model()->columnCount(); ++sloupec)
        if (mrizka->model()->index(radek - 1, sloupec).data(Qt::ForegroundRole) != barva) return false;
    return barva.value<QColor>() == QColor(Qt::red);
}

TDialogPostupu* CekejNaPostup(TForm1& okno) {
    // The margins of a shipped election take a few seconds, much longer in a build with checks.
    if (!QTest::qWaitFor([&] { return okno.findChild<TDialogPostupu*>() != nullptr; }, 300000))
        return nullptr;
    return okno.findChild<TDialogPostupu*>();
}

// Selecting the old text lets the first typed key replace it. An empty `text` types nothing, so
// the old content would stay.
void NapisAEnter(QLineEdit* pole, const QString& text) {
    QVERIFY(Aktivuj(pole->window()));
    pole->setFocus(Qt::TabFocusReason);
    pole->selectAll();
    QTest::keyClicks(pole, text);
    QTest::keyClick(pole, Qt::Key_Return);
}

void Vyber(QComboBox* seznam, int index) {
    // Setting the index in code does not send activated(), which Qt keeps for the user's choice,
    // so it is emitted by hand, after the index has changed.
    seznam->setCurrentIndex(index);
    emit seznam->activated(index);
}

namespace {

// Every word-wrapped text of `dialog` has room for all its lines.
bool TextyCele(QDialog* dialog) {
    // heightForWidth tells how tall the wrapped text must be at the label's present width. Hidden
    // labels, such as those of another tab, are skipped.
    for (const QLabel* popis : dialog->findChildren<QLabel*>())
        if (popis->isVisible() && popis->wordWrap() &&
            popis->height() < popis->heightForWidth(popis->width()))
            return false;
    return true;
}

} // namespace

void OverRozmery(QDialog* dialog, const QList<QTableView*>& tabulky) {
    const QSize obrazovka = NejmensiObrazovka - QSize(0, RezervaObrazovky);
    QVERIFY2(dialog->width() <= obrazovka.width() && dialog->height() <= obrazovka.height(),
             qPrintable(QStringLiteral("%1 × %2").arg(dialog->width()).arg(dialog->height())));
    // The first check took the size at opening; from here on the dialog is as small as its layout
    // and its own minimum allow.
    dialog->resize(dialog->minimumSizeHint().expandedTo(dialog->minimumSize()));
    // Layout changes arrive as posted events; without this the checks below could measure the old
    // geometry.
    QApplication::processEvents();
    QVERIFY(dialog->width() <= obrazovka.width() && dialog->height() <= obrazovka.height());
    QVERIFY(TextyCele(dialog));
    for (const QTableView* tabulka : tabulky) {
        if (!tabulka->isVisible()) continue;
        const int radek = tabulka->verticalHeader()->defaultSectionSize();
        // The viewport leaves out the header and scroll bars, so this is the room for rows alone.
        QVERIFY2(tabulka->viewport()->height() >= 5 * radek,
                 qPrintable(QStringLiteral("%1 < 5 × %2").arg(tabulka->viewport()->height()).arg(radek)));
    }
    const auto* tlacitka = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(dialog->rect().contains(QRect(tlacitka->mapTo(dialog, QPoint(0, 0)), tlacitka->size())));
}

namespace {

// The controls a user reaches by the keyboard: shown, enabled and taking the focus by Tab.
QList<QWidget*> OvladaceKlavesnice(QWidget* okno) {
    QList<QWidget*> ovladace;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        // A header is an item view as well, hence its exclusion.
        const bool druh = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                          qobject_cast<QTabBar*>(w) ||
                          (qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QHeaderView*>(w));
        if (druh && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) ovladace << w;
    }
    return ovladace;
}

QString Nazev(const QWidget* w) {
    if (const auto* tlacitko = qobject_cast<const QAbstractButton*>(w);
        tlacitko && !tlacitko->text().isEmpty())
        return tlacitko->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// The letter after the "&" of `text`, or none.
QChar Klavesa(const QString& text) {
    // "&&" stands for a plain ampersand and is skipped as a pair: "A && &B" gives 'b'. Lower case
    // makes "&S" and "&s" the same key.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

bool NaZalozce(const QWidget* w) {
    for (const QWidget* rodic = w->parentWidget(); rodic; rodic = rodic->parentWidget())
        if (qobject_cast<const QTabWidget*>(rodic)) return true;
    return false;
}

} // namespace

QStringList MimoKruhTabulatoru(QWidget* okno) {
    const QList<QWidget*> ovladace = OvladaceKlavesnice(okno);
    // Reported as an entry, because an empty list would read as success.
    if (ovladace.isEmpty() || !Aktivuj(okno)) return {QStringLiteral("nic k navštívení")};
    ovladace.front()->setFocus(Qt::TabFocusReason);
    // The focus is read back, since it may have landed on a child of the control; the chain has to
    // return to this widget.
    QWidget* const prvni = okno->focusWidget();
    QList<QWidget*> navstivene{prvni};
    bool vratilSe = false;
    // The limit ends a chain that circles without meeting its first stop: five controls allow 20
    // steps, which leaves room for stops not in the list.
    for (int krok = 0; krok < 4 * ovladace.size() && !vratilSe; ++krok) {
        QTest::keyClick(okno->focusWidget(), Qt::Key_Tab);
        vratilSe = okno->focusWidget() == prvni;
        navstivene << okno->focusWidget();
    }
    QStringList mimo;
    // A control also counts as reached when the focus was on a widget inside it.
    for (QWidget* ovladac : ovladace)
        if (std::none_of(navstivene.begin(), navstivene.end(),
                         [ovladac](QWidget* w) { return w == ovladac || ovladac->isAncestorOf(w); }))
            mimo << Nazev(ovladac);
    if (!vratilSe) mimo << QStringLiteral("nevrací se");
    return mimo;
}

QStringList BezKlavesyPristupu(QWidget* okno) {
    QStringList bez;
    QMap<QChar, QString> klavesy;
    // The first owner of a key stays in the map, so a third control with that key is reported
    // against the first too.
    const auto pridej = [&](const QString& text, const QString& nazev) {
        const QChar klavesa = Klavesa(text);
        if (klavesa.isNull())
            bez << nazev;
        else if (klavesy.contains(klavesa))
            bez << QStringLiteral("%1 a %2: %3").arg(klavesy[klavesa], nazev, klavesa);
        else
            klavesy[klavesa] = nazev;
    };
    QMap<const QWidget*, QString> popisky;
    for (const QLabel* popisek : okno->findChildren<QLabel*>())
        if (popisek->buddy() && popisek->isVisible()) popisky[popisek->buddy()] = popisek->text();
    for (QWidget* ovladac : OvladaceKlavesnice(okno)) {
        // Buttons are judged by their own text and a tab bar by each tab. Other controls take the
        // text of their buddy label; without one the text is empty and they are reported, unless
        // they sit on a tab page.
        if (const auto* tlacitko = qobject_cast<QAbstractButton*>(ovladac))
            pridej(tlacitko->text(), Nazev(ovladac));
        else if (const auto* zalozky = qobject_cast<QTabBar*>(ovladac))
            for (int i = 0; i < zalozky->count(); ++i)
                pridej(zalozky->tabText(i), zalozky->tabText(i));
        else if (!popisky.contains(ovladac) && NaZalozce(ovladac))
            continue; // the tab's own key shows it
        else
            pridej(popisky.value(ovladac), Nazev(ovladac));
    }
    return bez;
}

// A widget gets the real keyboard focus only in an active window, so helpers that type wait here
// first.
bool Aktivuj(QWidget* okno) {
    okno->activateWindow();
    return QTest::qWaitFor([okno] { return okno->isActiveWindow(); });
}

void NapisDoBunky(QTableWidget* tabulka, int radek, int sloupec, const QString& text) {
    tabulka->setFocus(Qt::OtherFocusReason);
    tabulka->setCurrentCell(radek, sloupec);
    QVERIFY(Aktivuj(tabulka->window()));
    QTest::keyClick(tabulka, Qt::Key_F2);
    QWidget* pole = QApplication::focusWidget();
    // Proves that F2 opened an editor inside the table; otherwise the keys would go elsewhere.
    QVERIFY(pole && tabulka->isAncestorOf(pole));
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string sends no key and would leave the selected text in place.
    if (text.isEmpty())
        QTest::keyClick(pole, Qt::Key_Delete);
    else
        QTest::keyClicks(pole, text);
    QTest::keyClick(pole, Qt::Key_Return);
}

void Kolecko(QWidget* ovladac) {
    QWidget* okno = ovladac->window();
    const QPoint bod = ovladac->mapTo(okno, ovladac->rect().center());
    // childAt returns the innermost widget at the point, which may be a part of the control or
    // something lying over it.
    QWidget* cil = okno->childAt(bod);
    QVERIFY(cil);
    const QPointF mistni = cil->mapFrom(okno, bod);
    // An angle of 120 is one notch, and the minus sign turns it downwards.
    QWheelEvent kolecko(mistni, cil->mapToGlobal(mistni), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the system delivers it: sendEvent would take it for the program's own, which goes to one
    // widget only.
    QSpontaneKeyEvent::setSpontaneous(&kolecko);
    QApplication::instance()->notify(cil, &kolecko);
}

// A run over 30 seconds gives a warning, not a failure. Output that is not a JSON object leaves
// `json` empty, so a test should look at `zprava` then.
TBehCli SpustCli(const QString& cesta, const QStringList& argumenty) {
    QProcess cli;
    cli.start(cesta, argumenty);
    if (!cli.waitForFinished(30000)) qWarning("tarnik-cli neskončil");
    return {QJsonDocument::fromJson(cli.readAllStandardOutput()).object(),
            QString::fromUtf8(cli.readAllStandardError()).trimmed()};
}
