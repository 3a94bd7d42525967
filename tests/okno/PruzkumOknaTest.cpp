// The menu "Průzkum": the projection of a poll typed or pasted into its dialog, and the simulation
// with its progress, its stop, its tables, chart and exports.

#include "Prostredi.h"

#include "okno/DialogPruzkumu.h"
#include "okno/DialogSimulace.h"
#include "okno/GrafRozdeleni.h"
#include "okno/MrizkaVysledku.h"
#include "okno/RozvrhDialogu.h"
#include "platforma/Cisla.h"
#include "volby/ExportSimulace.h"
#include "volby/Model.h"
#include "volby/Pruzkum.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {

// Three regions of different leanings: A strongest in the north, B in the south.
const char* const SituaceProfilu = "[Rozdeleni]\nNazev=Tři kraje\nPoslancu=30\nMinStrany=2\nMinKoalice=3\n"
                                   "[1]\nUcast=60\n0=50\n1=30\n2=15\n3=5\n"
                                   "[2]\nUcast=60\n0=30\n1=40\n2=20\n3=10\n"
                                   "[3]\nUcast=60\n0=20\n1=50\n2=20\n3=10\n";
// One number serves as the item of CBMetoda, the index into Metody and the value expected in
// Zadani.Metoda, so the three must keep the same order.
constexpr int DHondt = 1;

// The answer is queued after Spust, because dialogy is set there, and before the trigger, which
// asks for the file at once.
TForm1& OtevriProfil(TProstredi& p) {
    ZapisSoubor1250("profil.trk", SituaceProfilu);
    TForm1& okno = p.Spust();
    p.dialogy->odpovedi << "profil.trk";
    okno.Otevrit1->trigger();
    Vyber(okno.CBMetoda, DHondt);
    return okno;
}

// The dialog is looked up among the window's children right after the trigger, so it has to open
// without blocking. The result is nullptr when it did not open.
TDialogPruzkumu* OtevriPruzkum(TForm1& okno) {
    okno.Promitnoutpruzkum1->trigger();
    return okno.findChild<TDialogPruzkumu*>();
}

// Writes the cells directly, without an editor; NapisDoBunky is the way to test real typing. Rows
// beyond `podily` keep their text, and the list must not be longer than the table.
void Napis(TDialogPruzkumu* dialog, const QStringList& podily) {
    for (int j = 0; j < podily.size(); ++j)
        dialog->Tabulka()->item(j, TDialogPruzkumu::SloupecPruzkumu)->setText(podily[j]);
}

// Clicks the real OK button, so the dialog's own checks run and may keep it open. A dialog that
// closes can outlive the click for a moment, hence the QTRY_VERIFY in the tests.
void Potvrd(QDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Index 0 of Kraje is the whole country and 1 to 3 are the regions of the profile. The parties
// count from 0, so A is Vysledky[0].
std::vector<double> ZadanaProcenta(const TVolby& volby, int kraj) {
    std::vector<double> procenta;
    for (int j = 0; j < volby.PocetStran; ++j)
        procenta.push_back(volby.Kraje[kraj].Vysledky[j].ZadanaProcenta);
    return procenta;
}

// Types a number into a spin box as the user does: the field gets the focus, its text is typed over.
void NapisCislo(QSpinBox* pole, const QString& text) {
    // No Enter follows: the tests read the value straight after typing, and in a dialog Enter can
    // press the default button.
    pole->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pole, text);
}

// Gives nullptr when the window refused to open the dialog. Both numbers are typed over whatever
// the dialog remembered, so that a run can be repeated from its seed.
TDialogSimulace* OtevriSimulaci(TForm1& okno, int behu, int seminko) {
    okno.Simulace1->trigger();
    auto* dialog = okno.findChild<TDialogSimulace*>();
    if (dialog == nullptr) return nullptr;
    if (!Aktivuj(dialog)) qWarning("dialog se nestal aktivním");
    NapisCislo(dialog->Behu(), QString::number(behu));
    NapisCislo(dialog->Seminko(), QString::number(seminko));
    return dialog;
}

// What the core gives for the window's election and the dialog's inputs.
TVysledekSimulace Ocekavany(TForm1& okno, const TDialogSimulace* dialog, std::int64_t behu) {
    // Everything but the number of runs comes from the dialog's own result, seed and followed
    // coalition included, so a result must already exist. Replacing `Behu` lets a stopped
    // simulation be compared with a shorter complete one.
    TZadaniSimulace z = dialog->Vysledek()->Zadani;
    z.Behu = behu;
    return Simuluj(okno.Volby(), z, 1);
}

} // namespace

// Each slot builds its own TProstredi, with its own folder, settings and window, so the tests do
// not depend on their order.
class PruzkumOknaTest : public QObject {
    Q_OBJECT
private slots:
    void nabidkaZaNapovedouAVzdyPovolena() {
        TProstredi p;
        TForm1& okno = p.Spust();
        const QList<QAction*> menu = okno.menuBar()->actions();
        // The poll menu must stand directly behind the help menu.
        QCOMPARE(menu.indexOf(okno.Pruzkum1->menuAction()), menu.indexOf(okno.Npovda1->menuAction()) + 1);
        QCOMPARE(okno.Pruzkum1->actions(), (QList<QAction*>{okno.Promitnoutpruzkum1, okno.Simulace1}));
        QCOMPARE(okno.Pruzkum1->title(), QString::fromUtf8("Průzk&um"));
        // No menu is really opened, so its signal is emitted by hand before the actions are
        // checked. Both must be enabled although nothing has been computed yet.
        emit okno.Vysledky1->aboutToShow();
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        QVERIFY(okno.Promitnoutpruzkum1->isEnabled());
        QVERIFY(okno.Simulace1->isEnabled());
    }

    // Follows a poll from the dialog into the regions, through a file and into the computed
    // result. The starting share of A comes from the profile: (50 + 2 * 30 + 20) / 4 = 32.5, with
    // the regions weighted by their voters at equal turnout.
    void projekceDaCelostatniPruzkumAKrajumPonechaProfil() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        QVERIFY(dialog);
        QCOMPARE(dialog->Tabulka()->rowCount(), 4);
        // The shares now: the regions weighted 1 : 2 : 1.
        QCOMPARE(dialog->Tabulka()->item(0, 1)->text(), QString("32,50"));
        // Covers three ways of writing a share: a decimal comma, an empty cell that counts as 0,
        // and a number with a percent sign. The sum is 40 + 35.5 + 0 + 10 = 85.5, which leaves
        // 14.5.
        Napis(dialog, {"40", "35,5", "", "10 %"});
        QCOMPARE(dialog->Soucet()->text(),
                 QString::fromUtf8("Součet: 85,50 %, zbytek 14,50 % připadne stranám mimo seznam."));
        Potvrd(dialog);
        // No question appears, because the regions come from the opened file and were not edited
        // by hand; predPrepsanimKrajuSePta covers the other case.
        QVERIFY(p.zpravy.zobrazene.empty());
        const TVolby& volby = okno.Volby();
        QCOMPARE(ZadanaProcenta(volby, 0), (std::vector<double>{40, 35.5, 0, 10}));
        QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
        // The north stays A's best region and the south B's.
        QVERIFY(volby.Kraje[1].Vysledky[0].ZadanaProcenta > volby.Kraje[3].Vysledky[0].ZadanaProcenta + 10);
        QVERIFY(volby.Kraje[3].Vysledky[1].ZadanaProcenta > volby.Kraje[1].Vysledky[1].ZadanaProcenta + 10);
        // A party without a share in the poll falls to zero in the regions too; C had 20 % here
        // before.
        QCOMPARE(volby.Kraje[2].Vysledky[2].ZadanaProcenta, 0.0);

        // Entered shares like typed ones: saved and opened again, then computed.
        const std::vector<double> stred = ZadanaProcenta(volby, 2);
        // Two answers with the same name: the first goes to the save dialog, the second to the
        // open dialog.
        p.dialogy->odpovedi << "projekce.trk" << "projekce.trk";
        okno.Ulozit1->trigger();
        okno.Novevolby1->trigger();
        okno.Otevrit1->trigger();
        // The tolerance allows for the shares having passed through text in the file.
        for (int j = 0; j < 4; ++j)
            QVERIFY(std::abs(ZadanaProcenta(okno.Volby(), 2)[j] - stred[j]) < 1e-12);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        for (const auto& [radek, text] :
             std::vector<std::pair<int, QString>>{{1, "40,00"}, {2, "35,50"}, {3, "0,00"}, {4, "10,00"}})
            QCOMPARE(Bunka(okno.GridCelkem, radek, 1), text);
        // `Procenta` is computed back from the regions, unlike the entered `ZadanaProcenta`, so it
        // meets the poll only up to rounding.
        QVERIFY(std::abs(okno.Volby().Kraje[0].Vysledky[1].Procenta - 35.5) < 1e-9);
    }

    // Once a region has been edited by hand, a projection asks before it overwrites the regions.
    // The test answers no and then yes in the same dialog.
    void predPrepsanimKrajuSePta() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        // Item 1 of the list is Kraje[1], and row 0 of its grid is party A; the typed 45 replaces
        // the 50 of the file and sets KrajeUpraveny.
        Vyber(okno.CBNazevKraje, 1);
        okno.GridKraj->setCurrentIndex(okno.GridKraj->model()->index(0, 0));
        NapisAEnter(okno.EditProc, "45");
        QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
        const std::vector<double> sever = ZadanaProcenta(okno.Volby(), 1);

        // "Ne" returns to the dialog with the poll as typed.
        p.zpravy.Odpovez(IDNO);
        // The answer is already queued, because the question comes up while OK is being clicked.
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        QVERIFY(Aktivuj(dialog));
        const QStringList podily = {"40", "40,5", "", "10"};
        // Typed through the cell editor, so that the text checked after the refusal is what a user
        // would have left there.
        for (int j = 0; j < podily.size(); ++j)
            NapisDoBunky(dialog->Tabulka(), j, TDialogPruzkumu::SloupecPruzkumu, podily[j]);
        Potvrd(dialog);
        // Titulky also empties the record, so the same comparison after the second OK proves that
        // the question came again.
        QCOMPARE(p.Titulky(), (std::vector<std::string>{"Nebezpečí!"}));
        QCOMPARE(ZadanaProcenta(okno.Volby(), 1), sever);
        QVERIFY(dialog->isVisible());
        for (int j = 0; j < podily.size(); ++j)
            QCOMPARE(dialog->Tabulka()->item(j, TDialogPruzkumu::SloupecPruzkumu)->text(), podily[j]);

        p.zpravy.Odpovez(IDYES);
        // Nothing is typed again: the poll kept from the refused attempt is the one projected.
        Potvrd(dialog);
        QCOMPARE(p.Titulky(), (std::vector<std::string>{"Nebezpečí!"}));
        // The closed dialog is deleted from the event loop, so its absence has to be waited for.
        QTRY_VERIFY(!okno.findChild<TDialogPruzkumu*>());
        QVERIFY(ZadanaProcenta(okno.Volby(), 1) != sever);
        QCOMPARE(okno.Volby().Kraje[0].Vysledky[1].ZadanaProcenta, 40.5);
        // The region's grid shows the projection at once.
        QCOMPARE(
            Bunka(okno.GridKraj, 1, 1),
            QString::fromStdString(
                FloatToStrF(okno.Volby().Kraje[1].Vysledky[0].ZadanaProcenta, ffFixed, 5, 2, ',').ToUtf8()));
    }

    // Two bad polls in turn, one that is not a number and one with too large a sum. Each must
    // bring its message, leave the dialog open and the regions untouched.
    void spatnyPruzkumNechaDialogOtevreny() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        const std::vector<double> pred = ZadanaProcenta(okno.Volby(), 2);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        Napis(dialog, {"40", "abc"});
        QCOMPARE(dialog->Soucet()->text(), QString::fromUtf8("Součet: některá procenta nejsou číslo."));
        Potvrd(dialog);
        // Exactly one box, although the cells of C and D are empty: an empty cell is no error.
        QCOMPARE(p.zpravy.zobrazene.size(), 1u);
        QCOMPARE(p.zpravy.zobrazene[0].text,
                 std::string("Procenta strany B („abc“) musí být číslo od 0 do 100."));
        QCOMPARE(p.zpravy.zobrazene[0].titulek, std::string("Špatný vstup"));
        QVERIFY(dialog->isVisible());
        // Each share is in range, but 60 + 30 + 10.5 makes 100.5. The row of D was never filled
        // and adds nothing.
        Napis(dialog, {"60", "30", "10,5"});
        Potvrd(dialog);
        // The record was not cleared, so the new message is the last one.
        QCOMPARE(p.zpravy.zobrazene.back().text,
                 std::string("Procenta stran v průzkumu dávají dohromady víc než 100 %."));
        QVERIFY(dialog->isVisible());
        // Leaving the dialog without OK must keep the regions exactly, hence the comparison
        // without a tolerance.
        dialog->reject();
        QCOMPARE(ZadanaProcenta(okno.Volby(), 2), pred);
    }

    // A poll that gives no party a share would empty every region: refused in the dialog.
    void prazdnyPruzkumSeOdmitne() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        const std::vector<double> pred = ZadanaProcenta(okno.Volby(), 2);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        QVERIFY(Aktivuj(dialog));
        // One typed zero beside three empty cells: every share counts as 0, so there is nothing to
        // project.
        NapisDoBunky(dialog->Tabulka(), 1, TDialogPruzkumu::SloupecPruzkumu, "0");
        Potvrd(dialog);
        QCOMPARE(p.zpravy.zobrazene.size(), 1u);
        QCOMPARE(p.zpravy.zobrazene[0].text, std::string("V průzkumu nemá žádná strana kladný podíl."));
        QCOMPARE(p.zpravy.zobrazene[0].titulek, std::string("Špatný vstup"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(ZadanaProcenta(okno.Volby(), 2), pred);
    }

    // Shares that type to 100 add up to a hair over 100 in binary: the dialog takes them.
    void pruzkumNaStoPresneSePrijme() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        QVERIFY(Aktivuj(dialog));
        const QStringList podily = {"47,5", "12,2", "17,1", "23,2"};
        double soucet = 0;
        for (int j = 0; j < podily.size(); ++j) {
            NapisDoBunky(dialog->Tabulka(), j, TDialogPruzkumu::SloupecPruzkumu, podily[j]);
            soucet = PrictiProcenta(soucet, QString(podily[j]).replace(',', '.').toDouble());
        }
        // Guards the premise: if the sum did not exceed 100, the test would pass without trying
        // the tolerance.
        QVERIFY2(soucet > 100, "the case needs a binary sum above 100");
        // The sum keeps the dialog's ordinary text colour, so it is not marked as an error.
        QCOMPARE(dialog->Soucet()->palette().color(QPalette::WindowText),
                 dialog->palette().color(QPalette::WindowText));
        Potvrd(dialog);
        QVERIFY(p.zpravy.zobrazene.empty());
        QTRY_VERIFY(!okno.findChild<TDialogPruzkumu*>());
        QCOMPARE(okno.Volby().Kraje[0].Vysledky[3].ZadanaProcenta, 23.2);
    }

    void vlozeniZTabulky() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        // Lines that name their party find their row in whatever order they come. D goes to row 3
        // and A to row 0, both rewritten with two decimals, while B and C stay empty.
        dialog->Vloz("D\t10,5\r\nA\t41\r\n");
        auto sloupec = [&] {
            QStringList podily;
            for (int j = 0; j < 4; ++j)
                podily << dialog->Tabulka()->item(j, TDialogPruzkumu::SloupecPruzkumu)->text();
            return podily;
        };
        QCOMPARE(sloupec(), (QStringList{"41,00", "", "", "10,50"}));
        // A column of shares alone goes down from the selected row.
        dialog->Tabulka()->setCurrentCell(1, TDialogPruzkumu::SloupecPruzkumu);
        // Row 1 takes 30 and row 2 takes 12. Shares without names keep their text as pasted, and
        // the rows outside the two lines do not change.
        dialog->Vloz("30\n12\n");
        QCOMPARE(sloupec(), (QStringList{"41,00", "30", "12", "10,50"}));
        // A semicolon separates columns as a tab does. The unknown party turns the paste down, and
        // the column stays as it was.
        dialog->Vloz("X;5\n");
        QCOMPARE(p.zpravy.zobrazene.back().text, std::string("Řádek 1: strana „X“ není v seznamu stran."));
        QCOMPARE(sloupec(), (QStringList{"41,00", "30", "12", "10,50"}));
    }

    void simulaceSeSpletenymiMandatySeNeotevre() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        // Without a number of seats there is nothing to simulate, so the window shows the message
        // instead of opening the dialog.
        okno.EditMandaty->setText("");
        okno.Simulace1->trigger();
        QVERIFY(!okno.findChild<TDialogSimulace*>());
        QCOMPARE(p.zpravy.zobrazene.back().text, std::string("Počet poslanců musí být kladné číslo"));
    }

    // Runs a whole simulation in the dialog and compares it with the core's result for the same
    // inputs, then checks that the table, the chart and the list of coalitions show that result.
    void simulaceDobehneAUkazeVysledekJadra() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, 3000, 5);
        QVERIFY(dialog);
        QCOMPARE(dialog->Strany()->rowCount(), 4);
        QVERIFY(dialog->TextKoalice()->text().startsWith(QString::fromUtf8("Zaškrtni")));
        // A and C are ticked before the start, because the seats of a coalition are counted during
        // the runs. They return below as SledovanaKoalice {0, 2}.
        dialog->Strany()->item(0, 0)->setCheckState(Qt::Checked);
        dialog->Strany()->item(2, 0)->setCheckState(Qt::Checked);
        QCOMPARE(dialog->TextKoalice()->text(), QString::fromUtf8("Koalice A + C: spusť simulaci."));
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        // The click returns while the runs go on elsewhere, so the button must be disabled at
        // once. QTRY_VERIFY keeps the event loop going until they end.
        QVERIFY(!dialog->Spustit()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Bezi(), 60000);
        QVERIFY(dialog->Spustit()->isEnabled());
        QVERIFY(!dialog->Zastavit()->isEnabled());
        QVERIFY(dialog->StavBehu()->text().startsWith(QString::fromUtf8("Hotovo: 3000 běhů za ")));

        const TVysledekSimulace& v = *dialog->Vysledek();
        QCOMPARE(v.Zadani.Metoda, DHondt);
        QCOMPARE(v.Zadani.Mandatu, 30);
        QCOMPARE(v.Zadani.Seminko, 5u);
        QCOMPARE(v.Zadani.SledovanaKoalice, (std::vector<int>{0, 2}));
        // Compares the whole result, which holds because the same seed gives the same runs.
        QVERIFY(v == Ocekavany(okno, dialog, 3000));
        const TSouhrnRozdeleni a = SouhrnStrany(v, 0);
        // Columns 3 to 5 of the party table hold the median, the interval and the percentage of
        // runs in which the party got in, here Prosla[0] out of 3000.
        QCOMPARE(dialog->Strany()->item(0, 3)->text(), QString::number(a.Median));
        QCOMPARE(dialog->Strany()->item(0, 4)->text(), QString::fromUtf8("%1–%2").arg(a.Od).arg(a.Do));
        QCOMPARE(
            dialog->Strany()->item(0, 5)->text(),
            QString::fromStdString(FloatToStrF(100.0 * v.Prosla[0] / 3000, ffFixed, 5, 2, ',').ToUtf8()));
        QVERIFY(dialog->TextKoalice()->text().startsWith(QString::fromUtf8("Koalice A + C: většina v ")));
        // The chart shows the party of the selected row, then the coalition counted.
        QCOMPARE(dialog->Graf()->Pocty(),
                 std::vector<std::int64_t>(v.Mandaty.begin(), v.Mandaty.begin() + 31));
        // The first 31 counters of `Mandaty`, compared above, belong to A: one for each number of
        // seats from 0 to 30. After this click the chart must show the counters of the followed
        // coalition instead.
        dialog->GrafKoaliceClick();
        QCOMPARE(dialog->Graf()->Pocty(), v.MandatyKoalice);
        // Coalitions sorted by their probability; a click ticks the coalition's parties.
        QVERIFY(dialog->Koalice()->rowCount() > 0);
        // Worked out again from the result, so that the number of rows and the first coalition can
        // be checked against the core.
        const std::vector<TKoalice> koalice = Koalice(v).Vypsane;
        QCOMPARE(dialog->Koalice()->rowCount(), static_cast<int>(koalice.size()));
        emit dialog->Koalice()->cellClicked(0, 0);
        QCOMPARE(dialog->ZaskrtnuteStrany(), koalice.front().Strany);
        // Its seats were counted only if it is the coalition ticked when the runs started.
        const bool sledovana = koalice.front().Strany == std::vector<int>{0, 2};
        // The hint to start again must appear exactly when the clicked coalition is not the one
        // followed, so the test holds whichever coalition comes first.
        QCOMPARE(dialog->TextKoalice()->text().endsWith(
                     QString::fromUtf8("Rozdělení jejích mandátů ukáže další „Spustit“.")),
                 !sledovana);
    }

    // A stopped simulation must leave a valid result of fewer runs. The largest allowed number of
    // runs gives time to press the button before they end.
    void zastaveniPonechaUcelenyVysledek() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, static_cast<int>(MaxBehu), 9);
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QVERIFY(dialog->Zastavit()->isEnabled());
        // The progress is shown while the runs go on, with the time left.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->Prubeh()->value() > 0, 30000);
        QVERIFY(dialog->StavBehu()->text().contains(QString::fromUtf8(" z 1000000 běhů, zbývá ")));
        // The text stands beside the bar, where the bar's fill never covers it.
        QVERIFY(!dialog->Prubeh()->isTextVisible());
        // The two geometries can be compared because both widgets are placed in the same parent.
        QVERIFY(dialog->StavBehu()->geometry().left() >= dialog->Prubeh()->geometry().right());
        QCOMPARE(dialog->StavBehu()->y() + dialog->StavBehu()->height() / 2,
                 dialog->Prubeh()->y() + dialog->Prubeh()->height() / 2);
        QTest::mouseClick(dialog->Zastavit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Bezi(), 30000);
        const TVysledekSimulace& v = *dialog->Vysledek();
        // Strictly between the limits: with no run done or with all of them done, the stop would
        // not have been tested.
        QVERIFY(v.Behu > 0 && v.Behu < MaxBehu);
        QCOMPARE(dialog->Prubeh()->value(), static_cast<int>(v.Behu));
        QCOMPARE(dialog->StavBehu()->text(),
                 QString::fromUtf8("Zastaveno: započteno %1 z 1000000 běhů").arg(v.Behu));
        // Runs 0 … Behu − 1 exactly, as a simulation of that many gives them.
        TVysledekSimulace cely = Ocekavany(okno, dialog, v.Behu);
        // The stopped result keeps the number of runs asked for in `Zadani.Behu` and the number
        // done in `Behu`. The shorter simulation has the smaller number in both, so this field is
        // set to match before the comparison.
        cely.Zadani.Behu = MaxBehu;
        QVERIFY(cely == v);

        // Closing the dialog while it runs stops the runs.
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QVERIFY(dialog->Bezi());
        // Closing must end the running computation too; the dialog then has to disappear without
        // the stop button.
        dialog->reject();
        QTRY_VERIFY(!okno.findChild<TDialogSimulace*>());
    }

    void exportSouhrnuAGrafu() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, 500, 3);
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Bezi(), 60000);

        // One answer for each of the three exports below, in the order in which they ask.
        p.dialogy->odpovedi << "souhrn.csv"
                            << "graf.png"
                            << "graf.svg";
        dialog->UlozitCsvClick();
        QFile csv("souhrn.csv");
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const std::string souhrn = csv.readAll().toStdString();
        // The file must be, byte for byte, what the core's export writes for this result and
        // method.
        QCOMPARE(souhrn, CsvSimulace(*dialog->Vysledek(), Metody[DHondt].Nazev, CsvProTabulku));
        // Headers as the dialog's and the results export's, probabilities in percent.
        QVERIFY(souhrn.starts_with("\xEF\xBB\xBF"
                                   "Běhů;Respondentů;Semínko;Metoda;"));
        // The line ends around the header row are checked as well: CR and LF.
        QVERIFY(
            souhrn.find(
                "\r\nStrana;Podíl %;Průměr;Medián;90% interval od;90% interval do;Projde %;Největší %\r\n") !=
            std::string::npos);
        // The dialogs suggest a name from the situation and start where files of the kind went last.
        QCOMPARE(p.dialogy->dotazy.back().navrh, QString("simulace-profil.csv"));
        QCOMPARE(p.dialogy->dotazy.back().druh, QString("tabulka"));
        dialog->UlozitGrafClick();
        const QImage png("graf.png");
        QCOMPARE(png.width(), 1600);
        QCOMPARE(p.dialogy->dotazy.back().navrh, QString("simulace-profil.png"));
        QCOMPARE(p.dialogy->dotazy.back().druh, QString("obrazek"));
        // The same click as before, but the answer now ends in .svg, and the suffix decides the
        // format written.
        dialog->UlozitGrafClick();
        QFile svg("graf.svg");
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray obsah = svg.readAll();
        QVERIFY(obsah.contains("<svg"));
        // The title is found in the file as plain text.
        QVERIFY(obsah.contains(dialog->Graf()->Titulek().toUtf8()));
        QCOMPARE(p.dialogy->dotazy.back().filtr,
                 QString::fromUtf8("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"));
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // Both dialogs of the menu fit a screen of 1280 × 720 and keep their contents at their smallest.
    void dialogySeVejdouNaObrazovku() {
        // The poll dialog is closed before the simulation opens. The runs are finished before
        // measuring, so the sizes are those of a dialog filled with results.
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogPruzkumu* pruzkum = OtevriPruzkum(okno);
        OverRozmery(pruzkum, {pruzkum->Tabulka()});
        pruzkum->reject();
        TDialogSimulace* simulace = OtevriSimulaci(okno, 500, 3);
        QTest::mouseClick(simulace->Spustit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!simulace->Bezi(), 60000);
        OverRozmery(simulace, {simulace->Strany()});
        // OverRozmery skips a table that is not visible, so the tab with the coalitions must be in
        // front before its table is measured.
        simulace->findChild<QTabWidget*>()->setCurrentIndex(1);
        OverRozmery(simulace, {simulace->Koalice()});
    }

    // A table is one stop of the Tab chain; the arrows move inside it.
    void tabulkaJeJednouZastavkou() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogPruzkumu* pruzkum = OtevriPruzkum(okno);
        QVERIFY(Aktivuj(pruzkum));
        TDialogSimulace* simulace = nullptr;
        // The null pointer stands for the simulation's table, which does not exist until the poll
        // dialog is closed and the other one opened inside the loop.
        for (QTableWidget* tabulka : {pruzkum->Tabulka(), static_cast<QTableWidget*>(nullptr)}) {
            if (tabulka == nullptr) {
                pruzkum->reject();
                simulace = OtevriSimulaci(okno, 200, 1);
                tabulka = simulace->Strany();
            }
            tabulka->setFocus(Qt::TabFocusReason);
            // The last column of the first row: Down must go to row 1 and keep the focus in the
            // table.
            tabulka->setCurrentCell(0, tabulka->columnCount() - 1);
            QTest::keyClick(tabulka, Qt::Key_Down);
            QCOMPARE(tabulka->currentRow(), 1);
            QCOMPARE(QApplication::focusWidget(), tabulka);
            QTest::keyClick(tabulka, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != tabulka);
            // The focus must not have moved to a widget inside the table either, such as a cell
            // editor.
            QVERIFY(!tabulka->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // Both dialogs are used by the keyboard alone: Tab reaches every control and comes back, every
    // control has its own access key, and the key takes the focus there.
    void klavesnice() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogPruzkumu* pruzkum = OtevriPruzkum(okno);
        // The names are joined so that a failure prints which controls are missed; an empty string
        // means none.
        QCOMPARE(MimoKruhTabulatoru(pruzkum).join(", "), QString());
        QCOMPARE(BezKlavesyPristupu(pruzkum).join(", "), QString());
        // Takes the focus away from the table first, or Alt+P would have nothing to prove.
        pruzkum->findChild<QPushButton*>()->setFocus();
        QTest::keyClick(pruzkum, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(pruzkum->focusWidget(), pruzkum->Tabulka());
        pruzkum->reject();

        TDialogSimulace* simulace = OtevriSimulaci(okno, 200, 1);
        // With a result, so that its buttons are enabled too.
        QTest::mouseClick(simulace->Spustit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!simulace->Bezi(), 60000);
        QCOMPARE(MimoKruhTabulatoru(simulace).join(", "), QString());
        QCOMPARE(BezKlavesyPristupu(simulace).join(", "), QString());
        simulace->findChild<QTabWidget*>()->setCurrentIndex(1);
        // The second tab shows other controls, so the chain is walked again there.
        QCOMPARE(MimoKruhTabulatoru(simulace).join(", "), QString());
        QTest::keyClick(simulace, Qt::Key_R, Qt::AltModifier);
        // The focus of a number field may lie in the line edit inside it, so both cases count.
        QVERIFY(simulace->Respondentu()->isAncestorOf(simulace->focusWidget()) ||
                simulace->focusWidget() == simulace->Respondentu());
    }

    // The wheel over the numbers of "Simulace..." changes them only when they have the focus.
    void koleckoMeniJenPoleSFokusem() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, 2000, 7);
        for (QSpinBox* pole : {dialog->Behu(), dialog->Respondentu(), dialog->Seminko()}) {
            // Puts the focus on a button, so that the field under the wheel has none.
            dialog->Spustit()->setFocus();
            const int puvodni = pole->value();
            Kolecko(pole);
            QCOMPARE(pole->value(), puvodni);
            // The wheel must not bring the focus either, or a second notch would change the
            // number.
            QVERIFY(!pole->hasFocus());
            pole->setFocus(Qt::TabFocusReason);
            Kolecko(pole);
            // The notch goes downwards, so the field must start above its minimum; at the minimum
            // nothing would change.
            QVERIFY(pole->value() != puvodni);
        }
    }

    // The range of the runs and respondents stands where they are typed; a number outside it stays
    // as typed, in red, and "Spustit" refuses it with a message.
    void pocetMimoRozsahSeOdmitne() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, 2000, 7);
        // Finds the label by its row in the form layout. The range is part of the label, and "&b"
        // gives the field its access key.
        const auto* formular = dialog->findChild<QFormLayout*>();
        QCOMPARE(static_cast<QLabel*>(formular->labelForField(dialog->Behu()))->text(),
                 QString::fromUtf8("Počet &běhů (1 až 1 000 000):"));
        const struct {
            QSpinBox* pole;
            const char* text;
            const char* zprava;
        } pripady[] = {
            {dialog->Behu(), "0", "Počet běhů musí být od 1 do 1 000 000."},
            {dialog->Behu(), "5000000", "Počet běhů musí být od 1 do 1 000 000."},
            {dialog->Respondentu(), "0", "Počet respondentů musí být od 1 do 1 000 000 000."},
        };
        for (const auto& pripad : pripady) {
            // Both fields get valid numbers first, so that each case has a single wrong one and
            // its message is certain.
            NapisCislo(dialog->Behu(), "2000");
            NapisCislo(dialog->Respondentu(), "1000");
            NapisCislo(pripad.pole, pripad.text);
            QCOMPARE(pripad.pole->text(), QString(pripad.text));
            // The spin box has to hold the number outside the range as its value. A range set on
            // the widget itself would stop or correct the typing before the red text and the
            // message could appear.
            QCOMPARE(pripad.pole->value(), QString(pripad.text).toInt());
            QCOMPARE(pripad.pole->palette().color(QPalette::Text), QColor(Qt::red));
            // Drops the boxes of the earlier cases, so that exactly one is expected after the
            // click.
            p.zpravy.zobrazene.clear();
            QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
            QVERIFY(!dialog->Bezi());
            QCOMPARE(p.zpravy.zobrazene.size(), 1u);
            QCOMPARE(p.zpravy.zobrazene[0].text, std::string(pripad.zprava));
            // After the message the focus is back in the wrong field, ready for a correction.
            QVERIFY(pripad.pole->hasFocus());
        }
        NapisCislo(dialog->Respondentu(), "1000");
        // The upper limit belongs to the range, so 1000000 must not be red.
        NapisCislo(dialog->Behu(), "1000000");
        QVERIFY(dialog->Behu()->palette().color(QPalette::Text) != QColor(Qt::red));
    }

    // The inputs and the last result stay while the program runs; the result until the data change.
    void simulaceSiPamatujeVstupyAVysledek() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, 700, 4);
        NapisCislo(dialog->Respondentu(), "500");
        // The click ticks the box, which starts unticked; the reopened dialog must show it ticked.
        QTest::mouseClick(dialog->RozptylKraju(), Qt::LeftButton);
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Bezi(), 60000);
        // A copy, because the dialog and its result are gone when the reopened one is compared.
        const TVysledekSimulace vysledek = *dialog->Vysledek();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close),
                          Qt::LeftButton);
        QTRY_VERIFY(!okno.findChild<TDialogSimulace*>());

        // Opened directly, not through OtevriSimulaci, which would type over the remembered
        // numbers.
        okno.Simulace1->trigger();
        dialog = okno.findChild<TDialogSimulace*>();
        QCOMPARE(dialog->Behu()->value(), 700);
        QCOMPARE(dialog->Respondentu()->value(), 500);
        QCOMPARE(dialog->Seminko()->value(), 4);
        QVERIFY(dialog->RozptylKraju()->isChecked());
        QVERIFY(dialog->Vysledek() && *dialog->Vysledek() == vysledek);
        QCOMPARE(dialog->Strany()->item(0, 3)->text(), QString::number(SouhrnStrany(vysledek, 0).Median));
        dialog->reject();
        QTRY_VERIFY(!okno.findChild<TDialogSimulace*>());

        // Another share in a region: the result is of other data, the inputs stay.
        Vyber(okno.CBNazevKraje, 1);
        okno.GridKraj->setCurrentIndex(okno.GridKraj->model()->index(0, 0));
        NapisAEnter(okno.EditProc, "45");
        QCOMPARE(okno.Volby().Kraje[1].Vysledky[0].ZadanaProcenta, 45.0);
        okno.Simulace1->trigger();
        dialog = okno.findChild<TDialogSimulace*>();
        QCOMPARE(dialog->Behu()->value(), 700);
        // With the result dropped, the party table has no item in the median column at all, not an
        // empty text.
        QVERIFY(!dialog->Vysledek());
        QVERIFY(!dialog->Strany()->item(0, 3));
    }

    // Runs that the computation refused are counted beside the summary, which leaves them out.
    void odmitnuteBehyUSouhrnu() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        // An ordinary run with nothing refused, in which the note stays hidden. Its result is the
        // basis for the second dialog.
        TDialogSimulace* dialog = OtevriSimulaci(okno, 300, 2);
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Bezi(), 60000);
        QVERIFY(dialog->Nespocteno()->isHidden());
        TPametSimulace pamet;
        pamet.Vysledek = *dialog->Vysledek();
        // Refused runs are written into a copy of the result, so the test needs no election that
        // fails now and then.
        pamet.Vysledek->Nespocteno = 7;
        pamet.Vysledek->Zprava = "Špatný vstup: zkouška";
        // Taken from the same election and inputs as the result; a remembered result of other data
        // is dropped, as simulaceSiPamatujeVstupyAVysledek checks.
        pamet.Zaklad = ZakladSimulace(okno.Volby(), pamet.Vysledek->Zadani);
        // A local with the window as its parent: it is destroyed before `p` and its window, so the
        // window does not delete it a second time. `pamet` is declared earlier and outlives it.
        TDialogSimulace jiny(okno.Volby(), pamet.Vysledek->Zadani, ',', *p.dialogy, p.zpravy, pamet,
                             QString(), &okno);
        jiny.show();
        QVERIFY(jiny.Nespocteno()->isVisible());
        QCOMPARE(jiny.Nespocteno()->text(),
                 QString::fromUtf8("Výpočet odmítl 7 z 300 běhů; do výsledku se "
                                   "nepočítají. První zpráva: Špatný vstup: zkouška"));
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The class is declared
// in a source file, so the output of moc has to be included below it.
QTEST_MAIN(PruzkumOknaTest)
#include "PruzkumOknaTest.moc"
