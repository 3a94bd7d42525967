// The menu commands that work with files: saving and opening a situation, another party list,
// and an error of the platform shown in a box while the program goes on.

#include "Prostredi.h"

#include "okno/MrizkaVysledku.h"
#include "volby/Model.h"
#include "volby/Situace.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <sys/stat.h>

namespace {

// The commands that replace the data shown, by the number of a test's row.
enum TPrikaz { ZavritOkno, Vynulovat, OtevritSituaci, OtevritVolby, OtevritStrany, ZmenitRozdeleni };

// Runs `prikaz` as the user does; `soubor` answers its file dialog.
void Spust(TProstredi& p, TForm1& okno, int prikaz, const QString& soubor = {}) {
    if (!soubor.isEmpty()) p.dialogy->odpovedi << soubor;
    switch (prikaz) {
    case ZavritOkno:
        okno.close();
        break;
    case Vynulovat:
        okno.Novevolby1->trigger();
        break;
    case OtevritSituaci:
        okno.Otevrit1->trigger();
        break;
    case OtevritVolby:
        okno.Volbydosnemovny1->actions().front()->trigger();
        break;
    case OtevritStrany:
        okno.Otevritseznamstran1->trigger();
        break;
    case ZmenitRozdeleni:
        Vyber(okno.CBRozdeleni, 1);
        break;
    }
}

} // namespace

class SouboryOknaTest : public QObject {
    Q_OBJECT
private slots:
    void ulozeniAOtevreniSituace() {
        TProstredi p;
        TForm1& okno = p.Spust();
        Vyber(okno.CBRozdeleni, 1);
        Vyber(okno.CBNazevKraje, 2);
        okno.GridKraj->NastavRow(2);
        NapisAEnter(okno.EditProc, "33,5");
        NapisAEnter(okno.EditUcast, "61");
        okno.EditMandaty->setText("150");
        Vyber(okno.CBMinStrany, 4);
        p.dialogy->odpovedi << QDir::current().filePath("volby.trk");
        okno.Ulozit1->trigger();
        QVERIFY(QFile::exists("volby.trk"));

        // Everything else changed, then the file opened again.
        okno.Novevolby1->trigger();
        Vyber(okno.CBRozdeleni, 0);
        okno.EditMandaty->setText("99");
        Vyber(okno.CBMinStrany, 0);
        Vyber(okno.CBMinKoalice, 6);
        NapisAEnter(okno.EditUcast, "20");
        p.zpravy.zobrazene.clear();
        // The turnout typed since is let go.
        p.zpravy.Odpovez(IDNO);
        p.dialogy->odpovedi << QDir::current().filePath("volby.trk");
        okno.Otevrit1->trigger();

        QCOMPARE(p.Titulky(), std::vector<std::string>{"Neuložené údaje"});
        QCOMPARE(okno.CBRozdeleni->currentIndex(), 1);
        QCOMPARE(okno.Volby().PocetKraju, 3);
        QCOMPARE(okno.EditMandaty->text(), QString("150"));
        QCOMPARE(okno.CBMinStrany->currentIndex(), 4);
        QCOMPARE(okno.CBMinKoalice->currentIndex(), 3);
        QCOMPARE(okno.Volby().Kraje[2].Vysledky[1].ZadanaProcenta, 33.5);
        QVERIFY(okno.Volby().Kraje[2].Vysledky[1].JeZadana);
        QVERIFY(!okno.Volby().Kraje[2].Vysledky[0].JeZadana);
        QCOMPARE(okno.Volby().Kraje[2].Ucast, 61.0);
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr) && !okno.Pracoviste().StavUdaju().KrajeUpraveny && !okno.Pracoviste().StavUdaju().RepublikaUpravena);
        // The whole country is shown, with its turnout.
        QCOMPARE(okno.CBNazevKraje->currentIndex(), 0);
        QCOMPARE(okno.EditUcast->text(), QString("71,50"));

        // A cancelled dialog changes nothing.
        okno.Otevrit1->trigger();
        QCOMPARE(okno.Volby().Kraje[2].Vysledky[1].ZadanaProcenta, 33.5);
        QCOMPARE(p.dialogy->dotazy.size(), std::size_t(3));
    }

    // Closing the window, "Nové volby", "Otevřít...", a shipped election and another party list ask
    // before entered data that were never saved are lost: save (and go on), discard (and go on) or
    // cancel (nothing changes). Without new data there is no question.
    void neulozeneUdajeSeNeztratiBezOtazky_data() {
        QTest::addColumn<int>("prikaz");
        QTest::addColumn<int>("odpoved");
        const char* prikazy[] = {"zavření okna", "Nové volby", "Otevřít", "Volby do Sněmovny",
                                 "Otevřít seznam stran"};
        const std::pair<int, const char*> odpovedi[] = {
            {IDCANCEL, "zrušit"}, {IDNO, "zahodit"}, {IDYES, "uložit"}};
        for (int prikaz = 0; prikaz < 5; ++prikaz)
            for (const auto& [odpoved, nazev] : odpovedi)
                QTest::addRow("%s, %s", prikazy[prikaz], nazev) << prikaz << odpoved;
    }
    void neulozeneUdajeSeNeztratiBezOtazky() {
        QFETCH(int, prikaz);
        QFETCH(int, odpoved);
        TProstredi p;
        const char* const jina = "[Rozdeleni]\nNazev=Tři kraje\nPoslancu=30\n[1]\nUcast=50\n0=20\n";
        ZapisSoubor1250("jina.trk", jina);
        ZapisSoubor1250("Volby2017.trk", jina);
        ZapisSoubor1250("Dve.ini", "[X]\nNazev=Iks\n[Y]\nNazev=Ypsilon\n");
        TForm1& okno = p.Spust();
        Vyber(okno.CBNazevKraje, 1);
        okno.GridKraj->NastavRow(1);
        NapisAEnter(okno.EditProc, "45");
        const auto zadano = [&okno] { return okno.Volby().Kraje[1].Vysledky[0].ZadanaProcenta == 45.0; };
        QVERIFY(zadano());

        if (odpoved == IDYES) p.dialogy->odpovedi << "ulozeno.trk";
        p.zpravy.Odpovez(odpoved);
        const char* const soubory[] = {"", "", "jina.trk", "", "Dve.ini"};
        Spust(p, okno, prikaz, soubory[prikaz]);
        QCOMPARE(p.zpravy.zobrazene.size(), 1u);
        QCOMPARE(p.zpravy.zobrazene[0].titulek, std::string("Neuložené údaje"));
        QCOMPARE(p.zpravy.zobrazene[0].text,
                 std::string("Zadané údaje nejsou uložené.\n\nChceš je nejdřív uložit?"));
        QCOMPARE(p.zpravy.zobrazene[0].priznaky, MB_ICONQUESTION | MB_SAVEDISCARDCANCEL);
        QCOMPARE(QFile::exists("ulozeno.trk"), odpoved == IDYES);
        if (odpoved == IDYES) {
            QVERIFY(PrectiBajty("ulozeno.trk").find("0=45") != std::string::npos);
        }
        if (odpoved == IDCANCEL) {
            QVERIFY(zadano());
            QVERIFY(okno.isVisible());
            QCOMPARE(p.dialogy->dotazy.size(), std::size_t(0));
            return;
        }
        QCOMPARE(okno.isVisible(), prikaz != 0);
        if (prikaz == 0) return;
        QVERIFY(!zadano());
        // What is there now came from a file, or is nothing: no question.
        p.zpravy.zobrazene.clear();
        okno.Novevolby1->trigger();
        QVERIFY(p.zpravy.zobrazene.empty());
        QVERIFY(okno.close());
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // "Zadej procenta:" shows the share of the party selected in the data now there, not what the
    // election before left in it.
    void zadanaProcentaPoZmeneUdaju_data() {
        QTest::addColumn<int>("prikaz");
        QTest::addColumn<QString>("procenta");
        QTest::newRow("Otevřít") << int(OtevritSituaci) << "1,86";
        QTest::newRow("Volby do Sněmovny") << int(OtevritVolby) << "1,86";
        QTest::newRow("změna rozdělení") << int(ZmenitRozdeleni) << "0,00";
        QTest::newRow("Nové volby") << int(Vynulovat) << "0,00";
    }
    void zadanaProcentaPoZmeneUdaju() {
        QFETCH(int, prikaz);
        QFETCH(QString, procenta);
        TProstredi p;
        ZapisSoubor1250("a.trk", "[Rozdeleni]\nNazev=Tři kraje\n[0]\n0=40\n1=5,23\n");
        const char* const b = "[Rozdeleni]\nNazev=Tři kraje\n[0]\n0=40\n1=1,86\n";
        ZapisSoubor1250("b.trk", b);
        ZapisSoubor1250("Volby2017.trk", b);
        TForm1& okno = p.Spust();
        p.dialogy->odpovedi << "a.trk";
        okno.Otevrit1->trigger();
        okno.GridKraj->NastavRow(2);
        QCOMPARE(okno.EditProc->text(), QString("5,23"));
        p.zpravy.Odpovez(IDYES);
        Spust(p, okno, prikaz, prikaz == OtevritSituaci ? "b.trk" : "");
        QCOMPARE(okno.GridKraj->Row(), 2);
        QCOMPARE(okno.EditProc->text(), procenta);
        QCOMPARE(Bunka(okno.GridKraj, 2, 1), procenta);
    }

    void situaceNeznamehoRozdeleni() {
        TProstredi p;
        ZapisSoubor1250("cizi.trk", "[Rozdeleni]\nNazev=Jinde\n");
        TForm1& okno = p.Spust();
        Vyber(okno.CBNazevKraje, 1);
        NapisAEnter(okno.EditUcast, "44");
        p.zpravy.Odpovez(IDNO);
        p.dialogy->odpovedi << "cizi.trk";
        okno.Otevrit1->trigger();
        QCOMPARE(p.Titulky(), (std::vector<std::string>{"Neuložené údaje", "Chyba při otevírání"}));
        QCOMPARE(okno.Volby().Kraje[1].Ucast, 44.0);
        QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
    }

    void situaceSJinymSeznamemStran() {
        TProstredi p;
        ZapisSoubor1250("Dve.ini", "[X]\nNazev=Iks\n[Y]\nNazev=Ypsilon\n");
        ZapisSoubor1250("jine.trk", "[Rozdeleni]\nNazev=Tři kraje\nStrany=.\\Dve.ini\n[1]\n1=60\n");
        TForm1& okno = p.Spust();
        p.dialogy->odpovedi << "jine.trk";
        okno.Otevrit1->trigger();
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(okno.GridKraj->RowCount(), 3);
        QCOMPARE(okno.GridCelkem->RowCount(), 3);
        QCOMPARE(Bunka(okno.GridCelkem, 2, 0), QString("Y"));
        QCOMPARE(okno.Volby().Kraje[1].Vysledky[1].ZadanaProcenta, 60.0);
    }

    // A share entered belongs to the party of its row: a new list starts without shares, after the
    // question about unsaved data; a list that did not load keeps them.
    void seznamStran_data() {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<int>("stran");
        QTest::addColumn<int>("radku");
        QTest::addColumn<QStringList>("titulky");
        QTest::addColumn<double>("procenta");
        QTest::newRow("dvě strany") << "Dve.ini" << 2 << 3 << QStringList{"Neuložené údaje"} << 0.0;
        QTest::newRow("chybějící soubor")
            << "Nic.ini" << 0 << 5 << QStringList{"Neuložené údaje", "Soubor nenalezen"} << 25.0;
        QTest::newRow("zrušený dialog") << "" << 4 << 5 << QStringList{"Neuložené údaje"} << 25.0;
    }
    void seznamStran() {
        QFETCH(QString, soubor);
        QFETCH(int, stran);
        QFETCH(int, radku);
        QFETCH(QStringList, titulky);
        QFETCH(double, procenta);
        TProstredi p;
        ZapisSoubor1250("Dve.ini", "[X]\nNazev=Iks\n[Y]\nNazev=Ypsilon\n");
        TForm1& okno = p.Spust();
        Vyber(okno.CBNazevKraje, 1);
        NapisAEnter(okno.EditProc, "25");
        okno.GridKraj->NastavRow(1);
        p.dialogy->odpovedi << soubor;
        p.zpravy.Odpovez(IDNO);
        okno.Otevritseznamstran1->trigger();
        QCOMPARE(p.dialogy->dotazy.back().titulek, QString::fromUtf8("Otevřít soubor s definicí stran"));
        QCOMPARE(p.dialogy->dotazy.back().filtr, QString("INI soubory (*.ini)"));
        QCOMPARE(p.dialogy->dotazy.back().pripona, QString("ini"));
        QStringList ukazane;
        for (const std::string& t : p.Titulky())
            ukazane << QString::fromStdString(t);
        QCOMPARE(ukazane, titulky);
        QCOMPARE(okno.Volby().PocetStran, stran);
        QCOMPARE(okno.GridKraj->RowCount(), radku);
        QCOMPARE(okno.GridCelkem->RowCount(), radku);
        QCOMPARE(okno.Volby().Kraje[1].Vysledky[0].ZadanaProcenta, procenta);
        QCOMPARE(okno.Volby().Kraje[1].Vysledky[0].JeZadana, procenta > 0);
        QCOMPARE(okno.Volby().Kraje[0].Vysledky[0].JeZadana, false);
        if (stran > 0)
            QCOMPARE(Bunka(okno.GridKraj, 1, 1), procenta > 0 ? QString("25,00") : QString("0,00"));
        QCOMPARE(okno.EditProc->text(), procenta > 0 ? QString("25,00") : QString("0,00"));
        if (stran == 0) QCOMPARE(Bunka(okno.GridKraj, 1, 0), QString());
    }

    // Names that Windows-1250 cannot hold reach the file system as the dialog gave them, so that no
    // other file of the folder is opened or overwritten in their place.
    void jmenaMimoWindows1250() {
        TProstredi p;
        const std::string moskva = "[Rozdeleni]\r\nNazev=Dva kraje\r\nPoslancu=111\r\n";
        ZapisBajty("Москва.trk", moskva);
        TForm1& okno = p.Spust();
        okno.EditMandaty->setText("150");
        p.dialogy->odpovedi << QDir::current().filePath(QString::fromUtf8("Выборы.trk"))
                            << QString::fromUtf8("😀.trk");
        okno.Ulozit1->trigger();
        okno.Ulozit1->trigger();
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(PrectiBajty("Москва.trk"), moskva);
        QVERIFY(QFile::exists(QString::fromUtf8("Выборы.trk")));
        QVERIFY(QFile::exists(QString::fromUtf8("😀.trk")));
        QVERIFY(!QFile::exists("?.trk"));

        okno.EditMandaty->setText("99");
        p.dialogy->odpovedi << QString::fromUtf8("Выборы.trk");
        okno.Otevrit1->trigger();
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(okno.EditMandaty->text(), QString("150"));
    }

    // One rule with the CSV export: a read-only file is refused, and the message says why.
    void ulozeniDoSouboruJenProCteni() {
        TProstredi p;
        TForm1& okno = p.Spust();
        ZapisBajty("jen.trk", "[Rozdeleni]\r\n");
        std::filesystem::permissions("jen.trk", std::filesystem::perms::owner_read);
        p.dialogy->odpovedi << "jen.trk";
        okno.Ulozit1->trigger();
        QCOMPARE(p.zpravy.zobrazene.size(), std::size_t(1));
        QCOMPARE(p.zpravy.zobrazene[0].titulek, std::string("Tarnik"));
        QVERIFY(p.zpravy.zobrazene[0].text.ends_with("\nSoubor nelze uložit: soubor je jen pro čtení."));
        QCOMPARE(PrectiBajty("jen.trk"), std::string("[Rozdeleni]\r\n"));
    }

    // A map that is a pipe is not read (the window would wait for a writer): the placeholder is shown.
    void mapaJakoRouraSeNecte() {
        TProstredi p;
        QCOMPARE(::mkfifo("roura.bmp", 0600), 0);
        p.ZapisKatalog(".\\roura.bmp");
        TForm1& okno = p.Spust();
        QVERIFY(p.zpravy.zobrazene.empty());
        QVERIFY(!okno.MapaAktivni);
    }

    // tarnik-cli reads a situation's seats with the core's PoslancuJakoVPoli; the seat field must
    // make the same of any text, so that a file gives the same seats in both.
    void poleMandatuJakoJadro() {
        TProstredi p;
        TForm1& okno = p.Spust();
        for (const char* text : {"200", "2100000000", "1a2", " 12", "-5", "007", "abc", "", "1,5", "0x10", "9999",
                                 "12 ", "x9y8z7w6"}) {
            okno.EditMandaty->setText(QString::fromUtf8(text));
            QCOMPARE(okno.EditMandaty->text(),
                     QString::fromStdString(PoslancuJakoVPoli(AnsiString::FromUtf8(text)).ToUtf8()));
        }
    }

    void chybaZapisuSeUkazeAProgramJedeDal() {
        TProstredi p;
        TForm1& okno = p.Spust();
        p.dialogy->odpovedi << QDir::current().filePath("neni/volby.trk");
        okno.Ulozit1->trigger();
        QCOMPARE(p.zpravy.zobrazene.size(), std::size_t(1));
        QCOMPARE(p.zpravy.zobrazene[0].titulek, std::string("Tarnik"));
        QCOMPARE(p.zpravy.zobrazene[0].priznaky, MB_ICONERROR);
        QVERIFY(p.zpravy.zobrazene[0].text.starts_with("Unable to write to "));
        // The window still answers.
        Vyber(okno.CBNazevKraje, 2);
        QCOMPARE(okno.GridKraj->Tag(), 2);
    }
};

QTEST_MAIN(SouboryOknaTest)
#include "SouboryOknaTest.moc"
