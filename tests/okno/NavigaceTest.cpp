// Choosing the record shown (list, arrows, map click) and the division.

#include "Prostredi.h"

#include "okno/MapaObrazek.h"
#include "okno/MrizkaVysledku.h"
#include "volby/Model.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The record shown is checked in two places that must agree: the index in CBNazevKraje and the Tag
// of GridKraj. Record 0 is the whole country, so the three-region division used at the start has
// four records. Files are written before Spust, as the window reads the catalogue, regions and map
// when it starts.
class NavigaceTest : public QObject {
    Q_OBJECT
private slots:
    void sipkyAzNaKonce() {
        TProstredi p;
        TForm1& okno = p.Spust();
        // Written straight into the data, past the edit field, to show that the field is filled
        // from the record when that record is reached.
        okno.Volby().Kraje[3].Ucast = 33;
        QCOMPARE(okno.BtnVlevo->isEnabled(), false);
        for (int i = 1; i <= 3; ++i) {
            QTest::mouseClick(okno.BtnVpravo, Qt::LeftButton);
            QCOMPARE(okno.CBNazevKraje->currentIndex(), i);
            QCOMPARE(okno.GridKraj->Tag(), i);
            QVERIFY(okno.BtnVlevo->isEnabled());
            // Record 3 is the last, so the right arrow goes dead exactly there.
            QCOMPARE(okno.BtnVpravo->isEnabled(), i < 3);
        }
        QCOMPARE(okno.EditUcast->text(), QString("33,00"));
        for (int i = 2; i >= 0; --i)
            QTest::mouseClick(okno.BtnVlevo, Qt::LeftButton);
        QCOMPARE(okno.CBNazevKraje->currentIndex(), 0);
        QVERIFY(!okno.BtnVlevo->isEnabled());
        QVERIFY(okno.BtnVpravo->isEnabled());
    }

    // Text typed without Enter is neither stored nor lost when the region changes, and the chosen
    // row stays too; only the record behind the grid is replaced.
    void prepnutiKrajeNechaPoleProcent() {
        TProstredi p;
        TForm1& okno = p.Spust();
        okno.GridKraj->NastavRow(3);
        okno.EditProc->setText("12,34");
        Vyber(okno.CBNazevKraje, 2);
        QCOMPARE(okno.EditProc->text(), QString("12,34"));
        QCOMPARE(okno.GridKraj->Row(), 3);
        QCOMPARE(okno.GridKraj->Tag(), 2);
    }

    // The test map is 33 pixels wide with three stripes of 11: x = 3 lies in the first, 15 in the
    // second, 25 and 29 in the third. At x = 10, the edge of the first stripe, the border matches
    // no region. An expected region of 0 means that the whole country stays selected. An empty
    // format means that no picture is written.
    void klikDoMapy_data() {
        QTest::addColumn<QString>("mapa");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("aktivni");
        QTest::addColumn<int>("kraj");
        QTest::newRow("bitmapa, červená") << "tri.bmp" << QByteArray("BMP") << 3 << true << 1;
        QTest::newRow("bitmapa, zelená") << "tri.bmp" << QByteArray("BMP") << 15 << true << 2;
        QTest::newRow("bitmapa, modrá") << "tri.bmp" << QByteArray("BMP") << 29 << true << 3;
        QTest::newRow("bitmapa, hranice") << "tri.bmp" << QByteArray("BMP") << 10 << true << 0;
        QTest::newRow("PNG, modrá") << "tri.png" << QByteArray("PNG") << 25 << true << 3;
        // A JPEG's colours drift from those of the region file; clicks are ignored.
        QTest::newRow("JPEG, modrá") << "tri.jpg" << QByteArray("JPG") << 25 << true << 0;
        QTest::newRow("bez mapy") << "" << QByteArray() << 3 << false << 0;
        QTest::newRow("chybějící mapa") << "nic.bmp" << QByteArray() << 3 << false << 0;
        QTest::newRow("neznámý formát") << "tri.xyz" << QByteArray() << 3 << false << 0;
    }
    void klikDoMapy() {
        QFETCH(QString, mapa);
        QFETCH(QByteArray, format);
        QFETCH(int, x);
        QFETCH(bool, aktivni);
        QFETCH(int, kraj);
        TProstredi p;
        if (!format.isEmpty())
            TProstredi::ZapisMapu(mapa.toStdString(), {Cervena, Zelena, Modra}, format.constData());
        // The file exists but holds no picture, so this case differs from the missing one: it is
        // found and cannot be read as an image.
        if (mapa == "tri.xyz") ZapisSoubor1250("tri.xyz", "neni obrazek");
        p.ZapisKatalog(mapa.isEmpty() ? "" : ".\\" + mapa.toStdString());
        TForm1& okno = p.Spust();
        QCOMPARE(okno.MapaAktivni, aktivni);
        // A division without a map says so; one whose map failed shows the placeholder.
        if (mapa.isEmpty()) {
            QVERIFY(okno.Mapa->pixmap().isNull());
            QCOMPARE(okno.Mapa->text(),
                     QString::fromUtf8("Rozdělení „Tři kraje“ nemá mapu.\nKraj vyber v seznamu vpravo."));
            QVERIFY(okno.Mapa->width() >= okno.Mapa->fontMetrics().horizontalAdvance(
                                              QString::fromUtf8("Rozdělení „Tři kraje“ nemá mapu.")));
        } else if (!aktivni) {
            // The placeholder has a fixed size and no text, which tells a failed map from a
            // division that has none.
            QCOMPARE(okno.Mapa->size(), QSize(313, 188));
            QVERIFY(okno.Mapa->text().isEmpty());
        }
        // The click is sent even without an active map, where it must change nothing and show no
        // message.
        QTest::mouseClick(okno.Mapa, Qt::LeftButton, {}, QPoint(x, 5));
        QCOMPARE(okno.CBNazevKraje->currentIndex(), kraj);
        QCOMPARE(okno.GridKraj->Tag(), kraj);
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // When regions share a colour, the first in order wins. The number keeps red in its lowest
    // byte, so 255 is red and $FF0000 is blue: a click in the red stripe skips region 1 and picks
    // 2, not 3.
    void stejnaBarvaVybiraPrvniKraj() {
        TProstredi p;
        ZapisSoubor1250("Tri.ini", "[1]\nBarva=$FF0000\n[2]\nBarva=255\n[3]\nBarva=255\n");
        TForm1& okno = p.Spust();
        QTest::mouseClick(okno.Mapa, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(okno.CBNazevKraje->currentIndex(), 2);
        // Released outside the picture after a drag: nothing.
        Vyber(okno.CBNazevKraje, 0);
        QTest::mouseRelease(okno.Mapa, Qt::LeftButton, {}, QPoint(-4, 3));
        QCOMPARE(okno.CBNazevKraje->currentIndex(), 0);
    }

    void zmenaRozdeleni_data() {
        QTest::addColumn<bool>("zadano");
        QTest::addColumn<int>("odpoved");
        QTest::newRow("nic nezadáno") << false << 0;
        QTest::newRow("zadáno, ano") << true << int(IDYES);
        QTest::newRow("zadáno, ne") << true << int(IDNO);
    }
    // Changing the division throws away entered data, so it asks only if there are any. A yes or
    // an empty form switches over; a no must put the list back on the old division and leave the
    // data, the shown region and the map as they were.
    void zmenaRozdeleni() {
        QFETCH(bool, zadano);
        QFETCH(int, odpoved);
        TProstredi p;
        TForm1& okno = p.Spust();
        if (zadano) {
            Vyber(okno.CBNazevKraje, 3);
            NapisAEnter(okno.EditProc, "12");
        }
        // Zero stands for no answer queued, for the case in which no question may appear; IDYES
        // and IDNO are both nonzero.
        if (odpoved) p.zpravy.Odpovez(odpoved);
        Vyber(okno.CBRozdeleni, 1);

        if (zadano) {
            QCOMPARE(p.zpravy.zobrazene.size(), std::size_t(1));
            QCOMPARE(p.zpravy.zobrazene[0].titulek, std::string("Jseš si fakt jistý?"));
            QCOMPARE(p.zpravy.zobrazene[0].priznaky, MB_ICONQUESTION | MB_YESNO);
            QCOMPARE(
                p.zpravy.zobrazene[0].text,
                std::string("Změnou rozdělení krajů se ztratí všechna tebou vložená data.\n\nPřesto chceš "
                            "pokračovat?"));
        } else {
            QVERIFY(p.zpravy.zobrazene.empty());
        }
        if (odpoved == IDNO) {
            QCOMPARE(okno.CBRozdeleni->currentIndex(), 0);
            QCOMPARE(okno.Volby().PocetKraju, 4);
            QCOMPARE(okno.CBNazevKraje->count(), 4);
            QCOMPARE(okno.CBNazevKraje->currentIndex(), 3);
            QVERIFY(okno.Volby().Kraje[3].Vysledky[0].JeZadana);
            QCOMPARE(okno.Mapa->size(), QSize(33, 10));
            QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
            // The division in force is still the one chosen again when asked once more.
            p.zpravy.Odpovez(IDNO);
            // The list went back to index 0 after the refusal, so choosing 1 is a real change
            // again and must ask again.
            Vyber(okno.CBRozdeleni, 1);
            QCOMPARE(okno.CBRozdeleni->currentIndex(), 0);
            return;
        }
        // Three records are the whole country and two regions. The region shown returns to 0,
        // since the old index 3 does not exist in the new division.
        QCOMPARE(okno.Volby().PocetKraju, 3);
        QCOMPARE(okno.CBNazevKraje->itemText(2), QString::fromUtf8("Východ"));
        QCOMPARE(okno.CBNazevKraje->currentIndex(), 0);
        QCOMPARE(okno.EditUcast->text(), QString("71,50"));
        QVERIFY(!okno.Volby().Kraje[0].Vysledky[0].JeZadana);
        QVERIFY(!okno.Pracoviste().StavUdaju().KrajeUpraveny && !okno.Pracoviste().StavUdaju().RepublikaUpravena);
        QCOMPARE(okno.Mapa->size(), QSize(22, 10));
        QVERIFY(okno.MapaAktivni);
        QVERIFY(!okno.PozadovanoUkonceni());
    }

    void zmenaRozdeleniPoOtevreniSeZepta_data() {
        QTest::addColumn<bool>("noveVolby");
        QTest::addColumn<int>("odpoved");
        QTest::newRow("otevřeno, ne") << false << int(IDNO);
        QTest::newRow("otevřeno, ano") << false << int(IDYES);
        QTest::newRow("otevřeno a vynulováno") << true << 0;
    }
    // Data opened from a file count as data to lose, even though nobody typed them. New elections
    // wipe them, and after that the division changes without a question.
    void zmenaRozdeleniPoOtevreniSeZepta() {
        QFETCH(bool, noveVolby);
        QFETCH(int, odpoved);
        TProstredi p;
        // The section is the region and the key the party counted from 0, so 1=60 under [2] ends
        // up in Kraje[2].Vysledky[1].
        ZapisSoubor1250("volby.trk", "[Rozdeleni]\nNazev=Tři kraje\n[2]\n1=60\n");
        TForm1& okno = p.Spust();
        p.dialogy->odpovedi << "volby.trk";
        okno.Otevrit1->trigger();
        QVERIFY(okno.Volby().Kraje[2].Vysledky[1].JeZadana);
        if (noveVolby) okno.Novevolby1->trigger();
        if (odpoved) p.zpravy.Odpovez(odpoved);
        Vyber(okno.CBRozdeleni, 1);

        // Opened data are lost only when the user says so, as entered ones are.
        QCOMPARE(p.Titulky(),
                 noveVolby ? std::vector<std::string>{} : std::vector<std::string>{"Jseš si fakt jistý?"});
        // The reset case has the answer 0, which is not IDNO, so it expects the switch just as a
        // yes does.
        QCOMPARE(okno.CBRozdeleni->currentIndex(), odpoved == IDNO ? 0 : 1);
        QCOMPARE(okno.Volby().PocetKraju, odpoved == IDNO ? 4 : 3);
        if (odpoved == IDNO) QVERIFY(okno.Volby().Kraje[2].Vysledky[1].JeZadana);
        // Every box that opened had an answer waiting, so no question came up unexpectedly.
        QCOMPARE(p.zpravy.nezodpovezene, 0);
        // The new division's data were entered by nobody.
        if (odpoved != IDNO) {
            Vyber(okno.CBRozdeleni, 0);
            QVERIFY(p.zpravy.zobrazene.empty());
        }
    }

    void rozdeleniSChybejicimSouboremNechaPlatne_data() {
        QTest::addColumn<bool>("situace");
        QTest::addColumn<std::vector<std::string>>("titulky");
        QTest::newRow("výběr v seznamu")
            << false << std::vector<std::string>{"Jseš si fakt jistý?", "Soubor nenalezen"};
        QTest::newRow("otevření situace")
            << true << std::vector<std::string>{"Neuložené údaje", "Soubor nenalezen"};
    }
    // The new division fails to load after the user has already agreed to lose the data, so the
    // old one may be given up only once the new one is complete. Both ways in are tried, the list
    // and opening a situation, and each shows its own question followed by the message about the
    // file not found.
    void rozdeleniSChybejicimSouboremNechaPlatne() {
        QFETCH(bool, situace);
        QFETCH(std::vector<std::string>, titulky);
        TProstredi p;
        // Adds a second division to the catalogue whose files are not all there, next to the
        // working one at index 0.
        p.ZapisKatalog(".\\tri.bmp", "[Rozbité]\nMapa=.\\dva.png\n");
        ZapisSoubor1250("rozbita.trk", "[Rozdeleni]\nNazev=Rozbité\n");
        TForm1& okno = p.Spust();
        Vyber(okno.CBNazevKraje, 3);
        NapisAEnter(okno.EditProc, "12");
        if (situace) {
            // The typed share was never saved; the user would let it go for the situation.
            p.zpravy.Odpovez(IDNO);
            p.dialogy->odpovedi << "rozbita.trk";
            okno.Otevrit1->trigger();
        } else {
            p.zpravy.Odpovez(IDYES);
            Vyber(okno.CBRozdeleni, 1);
        }
        QCOMPARE(p.Titulky(), titulky);
        QVERIFY(!okno.PozadovanoUkonceni());
        // The division in force stays, with its regions, its data, their flags and its map.
        QCOMPARE(okno.CBRozdeleni->currentIndex(), 0);
        QCOMPARE(okno.Volby().PocetKraju, 4);
        QCOMPARE(okno.CBNazevKraje->count(), 4);
        QCOMPARE(okno.CBNazevKraje->currentIndex(), 3);
        QVERIFY(okno.Volby().Kraje[3].Vysledky[0].JeZadana);
        QCOMPARE(okno.Volby().Kraje[0].Volicu, 4000000);
        // The flag must survive the failed switch: without it the next change of division would
        // drop the share without asking, which the end of this test checks.
        QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
        QCOMPARE(okno.Mapa->size(), QSize(33, 10));
        QVERIFY(okno.MapaAktivni);

        // What was entered can be saved and computed, and is not dropped without a question.
        p.dialogy->odpovedi << "zachrana.trk";
        okno.Ulozit1->trigger();
        QVERIFY(p.zpravy.zobrazene.empty());
        // The 12 typed for the first party is saved under key 0, which shows that the kept data
        // are whole and not just still on screen.
        QVERIFY(PrectiBajty("zachrana.trk").find("0=12") != std::string::npos);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        // The last change is refused, so the broken division is not even tried and only the
        // question appears.
        p.zpravy.Odpovez(IDNO);
        Vyber(okno.CBRozdeleni, 1);
        QCOMPARE(p.Titulky(), std::vector<std::string>{"Jseš si fakt jistý?"});
        QCOMPARE(okno.Volby().PocetKraju, 4);
    }
};

// The tests click and measure real widgets, so main has to create a full application object and
// not just a core one.
QTEST_MAIN(NavigaceTest)
#include "NavigaceTest.moc"
