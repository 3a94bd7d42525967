// The menu "Průzkum": the projection of a poll typed or pasted into its dialog, and the simulation
// with its progress, its stop, its tables, chart and exports.

#include "Prostredi.h"

#include "okno/DialogPruzkumu.h"
#include "okno/DialogSimulace.h"
#include "okno/GrafRozdeleni.h"
#include "okno/MrizkaVysledku.h"
#include "platforma/Cisla.h"
#include "volby/ExportSimulace.h"
#include "volby/Model.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <cmath>

namespace {

// Three regions of different leanings: A strongest in the north, B in the south.
const char* const SituaceProfilu = "[Rozdeleni]\nNazev=Tři kraje\nPoslancu=30\nMinStrany=2\nMinKoalice=3\n"
                                   "[1]\nUcast=60\n0=50\n1=30\n2=15\n3=5\n"
                                   "[2]\nUcast=60\n0=30\n1=40\n2=20\n3=10\n"
                                   "[3]\nUcast=60\n0=20\n1=50\n2=20\n3=10\n";
constexpr int DHondt = 1;

TForm1& OtevriProfil(TProstredi& p) {
    ZapisSoubor1250("profil.trk", SituaceProfilu);
    TForm1& okno = p.Spust();
    p.dialogy->odpovedi << "profil.trk";
    okno.Otevrit1->trigger();
    Vyber(okno.CBMetoda, DHondt);
    return okno;
}

TDialogPruzkumu* OtevriPruzkum(TForm1& okno) {
    okno.Promitnoutpruzkum1->trigger();
    return okno.findChild<TDialogPruzkumu*>();
}

void Napis(TDialogPruzkumu* dialog, const QStringList& podily) {
    for (int j = 0; j < podily.size(); ++j)
        dialog->Tabulka()->item(j, TDialogPruzkumu::SloupecPruzkumu)->setText(podily[j]);
}

void Potvrd(QDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

std::vector<double> ZadanaProcenta(const TVolby& volby, int kraj) {
    std::vector<double> procenta;
    for (int j = 0; j < volby.PocetStran; ++j)
        procenta.push_back(volby.Kraje[kraj].Vysledky[j].ZadanaProcenta);
    return procenta;
}

TDialogSimulace* OtevriSimulaci(TForm1& okno, int behu, int seminko) {
    okno.Simulace1->trigger();
    auto* dialog = okno.findChild<TDialogSimulace*>();
    if (dialog == nullptr) return nullptr;
    dialog->Behu()->setValue(behu);
    dialog->Seminko()->setValue(seminko);
    return dialog;
}

// What the core gives for the window's election and the dialog's inputs.
TVysledekSimulace Ocekavany(TForm1& okno, const TDialogSimulace* dialog, std::int64_t behu) {
    TZadaniSimulace z = dialog->Vysledek()->Zadani;
    z.Behu = behu;
    return Simuluj(okno.Volby(), z, 1);
}

} // namespace

class PruzkumOknaTest : public QObject {
    Q_OBJECT
private slots:
    void nabidkaZaNapovedouAVzdyPovolena() {
        TProstredi p;
        TForm1& okno = p.Spust();
        const QList<QAction*> menu = okno.menuBar()->actions();
        QCOMPARE(menu.indexOf(okno.Pruzkum1->menuAction()), menu.indexOf(okno.Npovda1->menuAction()) + 1);
        QCOMPARE(okno.Pruzkum1->actions(), (QList<QAction*>{okno.Promitnoutpruzkum1, okno.Simulace1}));
        QCOMPARE(okno.Pruzkum1->title(), QString::fromUtf8("Průzk&um"));
        emit okno.Vysledky1->aboutToShow();
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        QVERIFY(okno.Promitnoutpruzkum1->isEnabled());
        QVERIFY(okno.Simulace1->isEnabled());
    }

    void projekceDaCelostatniPruzkumAKrajumPonechaProfil() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        QVERIFY(dialog);
        QCOMPARE(dialog->Tabulka()->rowCount(), 4);
        // The shares now: the regions weighted 1 : 2 : 1.
        QCOMPARE(dialog->Tabulka()->item(0, 1)->text(), QString("32,50"));
        Napis(dialog, {"40", "35,5", "", "10 %"});
        QCOMPARE(dialog->Soucet()->text(),
                 QString::fromUtf8("Součet: 85,50 %, zbytek 14,50 % připadne stranám mimo seznam."));
        Potvrd(dialog);
        QVERIFY(p.zpravy.zobrazene.empty());
        const TVolby& volby = okno.Volby();
        QCOMPARE(ZadanaProcenta(volby, 0), (std::vector<double>{40, 35.5, 0, 10}));
        QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
        // The north stays A's best region and the south B's.
        QVERIFY(volby.Kraje[1].Vysledky[0].ZadanaProcenta > volby.Kraje[3].Vysledky[0].ZadanaProcenta + 10);
        QVERIFY(volby.Kraje[3].Vysledky[1].ZadanaProcenta > volby.Kraje[1].Vysledky[1].ZadanaProcenta + 10);
        QCOMPARE(volby.Kraje[2].Vysledky[2].ZadanaProcenta, 0.0);

        // Entered shares like typed ones: saved and opened again, then computed.
        const std::vector<double> stred = ZadanaProcenta(volby, 2);
        p.dialogy->odpovedi << "projekce.trk" << "projekce.trk";
        okno.Ulozit1->trigger();
        okno.Novevolby1->trigger();
        okno.Otevrit1->trigger();
        for (int j = 0; j < 4; ++j)
            QVERIFY(std::abs(ZadanaProcenta(okno.Volby(), 2)[j] - stred[j]) < 1e-12);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        for (const auto& [radek, text] :
             std::vector<std::pair<int, QString>>{{1, "40,00"}, {2, "35,50"}, {3, "0,00"}, {4, "10,00"}})
            QCOMPARE(Bunka(okno.GridCelkem, radek, 1), text);
        QVERIFY(std::abs(okno.Volby().Kraje[0].Vysledky[1].Procenta - 35.5) < 1e-9);
    }

    void predPrepsanimKrajuSePta() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        Vyber(okno.CBNazevKraje, 1);
        okno.GridKraj->setCurrentIndex(okno.GridKraj->model()->index(0, 0));
        NapisAEnter(okno.EditProc, "45");
        QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
        const std::vector<double> sever = ZadanaProcenta(okno.Volby(), 1);

        p.zpravy.Odpovez(IDNO);
        Napis(OtevriPruzkum(okno), {"40", "40", "10", "10"});
        Potvrd(okno.findChild<TDialogPruzkumu*>());
        QCOMPARE(p.Titulky(), (std::vector<std::string>{"Nebezpečí!"}));
        QCOMPARE(ZadanaProcenta(okno.Volby(), 1), sever);

        p.zpravy.Odpovez(IDYES);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        Napis(dialog, {"40", "40", "10", "10"});
        Potvrd(dialog);
        QCOMPARE(p.Titulky(), (std::vector<std::string>{"Nebezpečí!"}));
        QVERIFY(ZadanaProcenta(okno.Volby(), 1) != sever);
        // The region's grid shows the projection at once.
        QCOMPARE(
            Bunka(okno.GridKraj, 1, 1),
            QString::fromStdString(
                FloatToStrF(okno.Volby().Kraje[1].Vysledky[0].ZadanaProcenta, ffFixed, 5, 2, ',').ToUtf8()));
    }

    void spatnyPruzkumNechaDialogOtevreny() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        const std::vector<double> pred = ZadanaProcenta(okno.Volby(), 2);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
        Napis(dialog, {"40", "abc"});
        QCOMPARE(dialog->Soucet()->text(), QString::fromUtf8("Součet: některá procenta nejsou číslo."));
        Potvrd(dialog);
        QCOMPARE(p.zpravy.zobrazene.size(), 1u);
        QCOMPARE(p.zpravy.zobrazene[0].text,
                 std::string("Procenta strany B („abc“) musí být číslo od 0 do 100."));
        QCOMPARE(p.zpravy.zobrazene[0].titulek, std::string("Špatný vstup"));
        QVERIFY(dialog->isVisible());
        Napis(dialog, {"60", "30", "10,5"});
        Potvrd(dialog);
        QCOMPARE(p.zpravy.zobrazene.back().text,
                 std::string("Procenta stran v průzkumu dávají dohromady víc než 100 %."));
        QVERIFY(dialog->isVisible());
        dialog->reject();
        QCOMPARE(ZadanaProcenta(okno.Volby(), 2), pred);
    }

    void vlozeniZTabulky() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogPruzkumu* dialog = OtevriPruzkum(okno);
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
        dialog->Vloz("30\n12\n");
        QCOMPARE(sloupec(), (QStringList{"41,00", "30", "12", "10,50"}));
        dialog->Vloz("X;5\n");
        QCOMPARE(p.zpravy.zobrazene.back().text, std::string("Řádek 1: strana „X“ není v seznamu stran."));
        QCOMPARE(sloupec(), (QStringList{"41,00", "30", "12", "10,50"}));
    }

    void simulaceSeSpletenymiMandatySeNeotevre() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        okno.EditMandaty->setText("");
        okno.Simulace1->trigger();
        QVERIFY(!okno.findChild<TDialogSimulace*>());
        QCOMPARE(p.zpravy.zobrazene.back().text, std::string("Počet poslanců musí být kladné číslo"));
    }

    void simulaceDobehneAUkazeVysledekJadra() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, 3000, 5);
        QVERIFY(dialog);
        QCOMPARE(dialog->Strany()->rowCount(), 4);
        QVERIFY(dialog->TextKoalice()->text().startsWith(QString::fromUtf8("Zaškrtni")));
        dialog->Strany()->item(0, 0)->setCheckState(Qt::Checked);
        dialog->Strany()->item(2, 0)->setCheckState(Qt::Checked);
        QCOMPARE(dialog->TextKoalice()->text(), QString::fromUtf8("Koalice A + C: spusť simulaci."));
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QVERIFY(!dialog->Spustit()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Bezi(), 60000);
        QVERIFY(dialog->Spustit()->isEnabled());
        QVERIFY(!dialog->Zastavit()->isEnabled());
        QVERIFY(dialog->Prubeh()->format().startsWith(QString::fromUtf8("Hotovo: 3000 běhů za ")));

        const TVysledekSimulace& v = *dialog->Vysledek();
        QCOMPARE(v.Zadani.Metoda, DHondt);
        QCOMPARE(v.Zadani.Mandatu, 30);
        QCOMPARE(v.Zadani.Seminko, 5u);
        QCOMPARE(v.Zadani.SledovanaKoalice, (std::vector<int>{0, 2}));
        QVERIFY(v == Ocekavany(okno, dialog, 3000));
        const TSouhrnRozdeleni a = SouhrnStrany(v, 0);
        QCOMPARE(dialog->Strany()->item(0, 3)->text(), QString::number(a.Median));
        QCOMPARE(dialog->Strany()->item(0, 4)->text(), QString::fromUtf8("%1–%2").arg(a.Od).arg(a.Do));
        QCOMPARE(
            dialog->Strany()->item(0, 5)->text(),
            QString::fromStdString(FloatToStrF(100.0 * v.Prosla[0] / 3000, ffFixed, 5, 2, ',').ToUtf8()));
        QVERIFY(dialog->TextKoalice()->text().startsWith(QString::fromUtf8("Koalice A + C: většina v ")));
        // The chart shows the party of the selected row, then the coalition counted.
        QCOMPARE(dialog->Graf()->Pocty(),
                 std::vector<std::int64_t>(v.Mandaty.begin(), v.Mandaty.begin() + 31));
        dialog->GrafKoaliceClick();
        QCOMPARE(dialog->Graf()->Pocty(), v.MandatyKoalice);
        // Coalitions sorted by their probability; a click ticks the coalition's parties.
        QVERIFY(dialog->Koalice()->rowCount() > 0);
        const std::vector<TKoalice> koalice = Koalice(v);
        QCOMPARE(dialog->Koalice()->rowCount(), static_cast<int>(koalice.size()));
        emit dialog->Koalice()->cellClicked(0, 0);
        QCOMPARE(dialog->ZaskrtnuteStrany(), koalice.front().Strany);
        // Its seats were counted only if it is the coalition ticked when the runs started.
        const bool sledovana = koalice.front().Strany == std::vector<int>{0, 2};
        QCOMPARE(dialog->TextKoalice()->text().endsWith(
                     QString::fromUtf8("Rozdělení jejích mandátů ukáže další „Spustit“.")),
                 !sledovana);
    }

    void zastaveniPonechaUcelenyVysledek() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, static_cast<int>(MaxBehu), 9);
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QVERIFY(dialog->Zastavit()->isEnabled());
        // The progress is shown while the runs go on, with the time left.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->Prubeh()->value() > 0, 30000);
        QVERIFY(dialog->Prubeh()->format().contains(QString::fromUtf8(" z 1000000 běhů, zbývá ")));
        QTest::mouseClick(dialog->Zastavit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Bezi(), 30000);
        const TVysledekSimulace& v = *dialog->Vysledek();
        QVERIFY(v.Behu > 0 && v.Behu < MaxBehu);
        QCOMPARE(dialog->Prubeh()->value(), static_cast<int>(v.Behu));
        QCOMPARE(dialog->Prubeh()->format(),
                 QString::fromUtf8("Zastaveno: započteno %1 z 1000000 běhů").arg(v.Behu));
        // Runs 0 … Behu − 1 exactly, as a simulation of that many gives them.
        TVysledekSimulace cely = Ocekavany(okno, dialog, v.Behu);
        cely.Zadani.Behu = MaxBehu;
        QVERIFY(cely == v);

        // Closing the dialog while it runs stops the runs.
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QVERIFY(dialog->Bezi());
        dialog->reject();
        QTRY_VERIFY(!okno.findChild<TDialogSimulace*>());
    }

    void exportSouhrnuAGrafu() {
        TProstredi p;
        TForm1& okno = OtevriProfil(p);
        TDialogSimulace* dialog = OtevriSimulaci(okno, 500, 3);
        QTest::mouseClick(dialog->Spustit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Bezi(), 60000);

        p.dialogy->odpovedi << "souhrn.csv"
                            << "graf.png"
                            << "graf.svg";
        dialog->UlozitCsvClick();
        QFile csv("souhrn.csv");
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QCOMPARE(csv.readAll().toStdString(),
                 CsvSimulace(*dialog->Vysledek(), Metody[DHondt].Nazev, CsvProTabulku));
        dialog->UlozitGrafClick();
        const QImage png("graf.png");
        QCOMPARE(png.width(), 1600);
        dialog->UlozitGrafClick();
        QFile svg("graf.svg");
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray obsah = svg.readAll();
        QVERIFY(obsah.contains("<svg"));
        QVERIFY(obsah.contains(dialog->Graf()->Titulek().toUtf8()));
        QCOMPARE(p.dialogy->dotazy.back().filtr,
                 QString::fromUtf8("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"));
        QVERIFY(p.zpravy.zobrazene.empty());
    }
};

QTEST_MAIN(PruzkumOknaTest)
#include "PruzkumOknaTest.moc"
