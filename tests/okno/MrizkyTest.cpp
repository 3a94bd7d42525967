// The two result grids before and after "Spočti!", and what makes a shown result out of date.

#include "Prostredi.h"

#include "okno/MrizkaVysledku.h"
#include "platforma/Cisla.h"
#include "volby/Model.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Whole-country shares 50, 44, 4 (the coalition, below its 7 %) and 2 (below 5 %).
void ZadejRepubliku(TForm1& okno) {
    // The shares add up to 100, so no part of the vote is left over to be spread among parties
    // without an entry.
    const char* procenta[] = {"50", "44", "4", "2"};
    // The row is chosen just once: each Enter in EditProc stores the share and moves on to the
    // next row, so the four values land in rows 1 to 4. What is typed goes to the record shown, so
    // the whole country must be selected when this runs.
    okno.GridKraj->NastavRow(1);
    for (const char* p : procenta)
        NapisAEnter(okno.EditProc, p);
}

// Goes through the real button, so the result must be looked up afterwards in
// Pracoviste().Vysledek(), which is null while there is none.
void Spocti(TForm1& okno) {
    QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
}

// Checks that a grid shows the given shares but no outcome: question marks for seats and no row in
// red. Rows count from 1 and columns from 0, hence the shift into procenta, which needs four
// entries. A failed QCOMPARE returns from this helper alone; the calling test is marked as failed
// but runs on.
void OvernNevypocteno(const TMrizkaVysledku* mrizka, const QStringList& procenta) {
    for (int radek = 1; radek <= 4; ++radek) {
        QCOMPARE(Bunka(mrizka, radek, 1), procenta[radek - 1]);
        QCOMPARE(Bunka(mrizka, radek, 2), QString("?"));
        // Only the whole-country grid has a fourth column, the share of seats; the region grid
        // stops at three.
        if (mrizka->model()->columnCount() == 4) QCOMPARE(Bunka(mrizka, radek, 3), QString("?"));
        QVERIFY(!Cervene(mrizka, radek));
    }
}

} // namespace

// Each test builds its own TProstredi and then starts the window with Spust, so no entry or result
// carries over. Answers to message boxes are queued with Odpovez before the step that opens the
// box, because the box is answered while that step is still running. Titulky hands over the titles
// shown so far and empties the list, so a later check for no messages covers only what came after
// it.
class MrizkyTest : public QObject {
    Q_OBJECT
private slots:
    void predVypoctem() {
        TProstredi p;
        TForm1& okno = p.Spust();
        QCOMPARE(okno.GridKraj->model()->columnCount(), 3);
        QCOMPARE(okno.GridCelkem->model()->columnCount(), 4);
        const QStringList nadpisy = {"Strana", "%", QString::fromUtf8("Mandátů"), "% mand."};
        for (int s = 0; s < 4; ++s)
            QCOMPARE(okno.GridCelkem->model()->headerData(s, Qt::Horizontal).toString(), nadpisy[s]);
        const QStringList zkratky = {"A", "B", "C", "D"};
        for (int radek = 1; radek <= 4; ++radek) {
            QCOMPARE(Bunka(okno.GridCelkem, radek, 0), zkratky[radek - 1]);
            QCOMPARE(Bunka(okno.GridKraj, radek, 0), zkratky[radek - 1]);
        }
        // A share not yet entered shows as zero, while seats not yet computed show as a question
        // mark.
        const QStringList nuly(4, "0,00");
        OvernNevypocteno(okno.GridCelkem, nuly);
        OvernNevypocteno(okno.GridKraj, nuly);
        // The alignment role holds combined flags, so the horizontal one is masked out before
        // comparing. The model counts rows from 0 without the heading, so index 0 is the first
        // party.
        QCOMPARE(okno.GridCelkem->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                 int(Qt::AlignRight));
    }

    void poVypoctu() {
        TProstredi p;
        TForm1& okno = p.Spust();
        ZadejRepubliku(okno);
        // Index 0 in the list is the whole country and the regions follow from 1.
        Vyber(okno.CBNazevKraje, 1);
        NapisAEnter(okno.EditUcast, "50");
        Vyber(okno.CBNazevKraje, 0);
        NapisAEnter(okno.EditUcast, "0");
        // Setting the turnout of the whole country to 60 asks first, and a yes spreads it over the
        // regions. That overwrites the 50 of region 1, so it is typed once more below, while
        // regions 2 and 3 keep 60.
        p.zpravy.Odpovez(IDYES);
        NapisAEnter(okno.EditUcast, "60");
        Vyber(okno.CBNazevKraje, 1);
        NapisAEnter(okno.EditUcast, "50");
        // The whole country must be shown again before computing, since the turnout checked below
        // is the computed one of that record.
        Vyber(okno.CBNazevKraje, 0);
        // Drops the question answered above, so that the next check speaks of the computation
        // alone.
        p.zpravy.zobrazene.clear();

        Spocti(okno);
        QVERIFY(p.zpravy.zobrazene.empty());
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        // Votes 499 999 + 1 199 999 + 599 999 of 4 000 000 voters.
        QCOMPARE(okno.EditUcast->text(), QString("57,50"));
        const QStringList procenta = {"50,00", "44,00", "4,00", "2,00"};
        int soucet = 0;
        for (int radek = 1; radek <= 4; ++radek) {
            const int mandaty = okno.Volby().Kraje[0].Vysledky[radek - 1].Mandaty;
            soucet += mandaty;
            QCOMPARE(Bunka(okno.GridCelkem, radek, 1), procenta[radek - 1]);
            QCOMPARE(Bunka(okno.GridCelkem, radek, 2), QString::number(mandaty));
            // With 200 seats in all, half the seat count is the percentage: 101 seats are 101 /
            // 200 = 50,50 %. The sum checked after the loop confirms the 200 this relies on.
            QCOMPARE(Bunka(okno.GridCelkem, radek, 3),
                     QString::fromStdString(FloatToStrF(mandaty / 2.0, ffFixed, 5, 2, okno.DecimalSeparator).ToUtf8()));
            // Rows 3 and 4 fall below their thresholds, 4 < 7 and 2 < 5, and must be red in both
            // grids.
            QCOMPARE(Cervene(okno.GridCelkem, radek), radek >= 3);
            QCOMPARE(Cervene(okno.GridKraj, radek), radek >= 3);
        }
        QCOMPARE(soucet, 200);
        QVERIFY(okno.Volby().Kraje[0].Vysledky[0].Mandaty > okno.Volby().Kraje[0].Vysledky[1].Mandaty);
        QCOMPARE(Bunka(okno.GridCelkem, 3, 2), QString("0"));
        QCOMPARE(Bunka(okno.GridCelkem, 4, 3), QString("0,00"));

        // Each region shows its own seats; the turnout field follows the region.
        Vyber(okno.CBNazevKraje, 2);
        // Region 2 kept the 60 spread from the whole country, which tells it apart from the
        // computed 57,50.
        QCOMPARE(okno.EditUcast->text(), QString("60,00"));
        QCOMPARE(Bunka(okno.GridKraj, 1, 2), QString::number(okno.Volby().Kraje[2].Vysledky[0].Mandaty));
        QVERIFY(okno.Volby().Kraje[2].Vysledky[0].Mandaty < okno.Volby().Kraje[0].Vysledky[0].Mandaty);
        QVERIFY(Cervene(okno.GridKraj, 4));
        // Computing while a region is shown leaves the turnout field to the region.
        Spocti(okno);
        QCOMPARE(okno.EditUcast->text(), QString("60,00"));
    }

    // The grid shows the share used in the computation, the edit field the share typed. With 40
    // entered for one party, the remaining 60 is split among the other three, so row 3 shows 20,00
    // in the grid, yet selecting it puts 0,00 in the field, as nobody typed anything there.
    void vyberRadkuUkazeZadanaProcenta() {
        TProstredi p;
        TForm1& okno = p.Spust();
        Vyber(okno.CBNazevKraje, 1);
        okno.GridKraj->NastavRow(1);
        NapisAEnter(okno.EditProc, "40");
        Spocti(okno);
        QCOMPARE(Bunka(okno.GridKraj, 3, 1), QString("20,00"));
        // Model row 2 is grid row 3, because Row() and NastavRow count from 1.
        const QModelIndex bunka = okno.GridKraj->model()->index(2, 1);
        QTest::mouseClick(okno.GridKraj->viewport(), Qt::LeftButton, {},
                          okno.GridKraj->visualRect(bunka).center());
        QCOMPARE(okno.GridKraj->Row(), 3);
        QCOMPARE(okno.EditProc->text(), QString("0,00"));
        okno.GridKraj->NastavRow(1);
        QCOMPARE(okno.EditProc->text(), QString("40,00"));
    }

    void zmenaMetodyNeboPrahuMazeVysledek_data() {
        QTest::addColumn<int>("seznam");
        QTest::newRow("metoda") << 0;
        QTest::newRow("práh strany") << 1;
        QTest::newRow("práh koalice") << 2;
    }
    // The same steps run for each of the three lists. The second choice, 4, differs from the
    // first, 1, so the selection really changes while a result exists. The entered shares must
    // survive; only seats and red marks go.
    void zmenaMetodyNeboPrahuMazeVysledek() {
        QFETCH(int, seznam);
        TProstredi p;
        TForm1& okno = p.Spust();
        QComboBox* seznamy[] = {okno.CBMetoda, okno.CBMinStrany, okno.CBMinKoalice};
        ZadejRepubliku(okno);
        // Without a result a new choice changes nothing on screen.
        Vyber(seznamy[seznam], 1);
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        Spocti(okno);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        // A new seat count does not clear the result.
        okno.EditMandaty->setText("150");
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        Vyber(seznamy[seznam], 4);
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        OvernNevypocteno(okno.GridCelkem, {"50,00", "44,00", "4,00", "2,00"});
        OvernNevypocteno(okno.GridKraj, {"50,00", "44,00", "4,00", "2,00"});
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // A region's new turnout invalidates the result of the whole country too, so the whole-country
    // grid is checked although region 3 is the one shown.
    void zadaniMazeVysledek() {
        TProstredi p;
        TForm1& okno = p.Spust();
        ZadejRepubliku(okno);
        Spocti(okno);
        Vyber(okno.CBNazevKraje, 3);
        QVERIFY(Cervene(okno.GridCelkem, 3));
        NapisAEnter(okno.EditUcast, "70");
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        OvernNevypocteno(okno.GridCelkem, {"50,00", "44,00", "4,00", "2,00"});
    }

    // Starting new elections clears shares, seats, the result and both flags of edited data, but
    // keeps the region shown and the turnouts, here the 66 typed for region 2. The loops start at
    // 0 so that the whole-country record is covered as well.
    void noveVolby() {
        TProstredi p;
        TForm1& okno = p.Spust();
        ZadejRepubliku(okno);
        Vyber(okno.CBNazevKraje, 2);
        okno.GridKraj->NastavRow(2);
        NapisAEnter(okno.EditProc, "40");
        NapisAEnter(okno.EditUcast, "66");
        Spocti(okno);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));

        // The data typed were never saved: the user lets them go.
        p.zpravy.Odpovez(IDNO);
        okno.Novevolby1->trigger();
        QCOMPARE(p.Titulky(), std::vector<std::string>{"Neuložené údaje"});
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr) && !okno.Pracoviste().StavUdaju().KrajeUpraveny && !okno.Pracoviste().StavUdaju().RepublikaUpravena);
        for (int k = 0; k < okno.Volby().PocetKraju; ++k)
            for (int j = 0; j < okno.Volby().PocetStran; ++j) {
                QVERIFY(!okno.Volby().Kraje[k].Vysledky[j].JeZadana);
                QCOMPARE(okno.Volby().Kraje[k].Vysledky[j].Mandaty, 0);
            }
        QCOMPARE(okno.Volby().Kraje[2].Ucast, 66.0);
        QCOMPARE(okno.EditUcast->text(), QString("66,00"));
        QCOMPARE(okno.CBNazevKraje->currentIndex(), 2);
        OvernNevypocteno(okno.GridCelkem, QStringList(4, "0,00"));
        OvernNevypocteno(okno.GridKraj, QStringList(4, "0,00"));
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    void sedmStranBezPosuvniku_data() {
        QTest::addColumn<int>("stran");
        QTest::addColumn<bool>("posuvnik");
        QTest::newRow("sedm") << 7 << false;
        QTest::newRow("osm") << 8 << true;
    }
    // Seven parties are the most that fit without a scroll bar; the eighth brings it up.
    // Strany.ini has to be written before Spust, since the window takes its parties from there
    // when it starts.
    void sedmStranBezPosuvniku() {
        QFETCH(int, stran);
        QFETCH(bool, posuvnik);
        TProstredi p;
        std::string strany;
        for (int i = 0; i < stran; ++i)
            strany += "[S" + std::to_string(i) + "]\n";
        ZapisSoubor1250("Strany.ini", strany);
        TForm1& okno = p.Spust();
        QCOMPARE(okno.GridKraj->verticalScrollBar()->isVisible(), posuvnik);
        if (posuvnik) return;
        // The last row whole, its grid line included.
        const QRect posledni = okno.GridKraj->visualRect(okno.GridKraj->model()->index(stran - 1, 0));
        QVERIFY(okno.GridKraj->viewport()->rect().contains(posledni));
    }

    void dlouhaZkratkaCelaVNapovede_data() {
        QTest::addColumn<QString>("zkratka");
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<QString>("napoveda");
        const QString dlouha = QString::fromUtf8("Unie H.A.V.E.L.");
        QTest::newRow("krátká") << "ODS" << QString::fromUtf8("Občanská demokratická strana")
                                << QString::fromUtf8("Občanská demokratická strana");
        QTest::newRow("dlouhá") << dlouha << QString::fromUtf8("Unie Hrdosti, Aktivity")
                                << QString::fromUtf8("Unie H.A.V.E.L. – Unie Hrdosti, Aktivity");
        QTest::newRow("dlouhá, název stejný") << dlouha << dlouha << dlouha;
    }
    // The hint depends on the row under the mouse, not the column: the first move points into
    // column 1 of the first row, the second into column 0 of the second. A short abbreviation
    // gives the name alone, a long one is put in front of the name, and one equal to the name is
    // not repeated.
    void dlouhaZkratkaCelaVNapovede() {
        QFETCH(QString, zkratka);
        QFETCH(QString, nazev);
        QFETCH(QString, napoveda);
        TProstredi p;
        ZapisSoubor1250("Strany.ini",
                        ("[" + zkratka + "]\nNazev=" + nazev + "\n[B]\nNazev=Beta\n").toStdString());
        TForm1& okno = p.Spust();
        for (TMrizkaVysledku* mrizka : {okno.GridKraj, okno.GridCelkem}) {
            QTest::mouseMove(mrizka->viewport(), QPoint(mrizka->columnWidth(0) + 5, 5));
            QCOMPARE(okno.PanelNapovedy->text(), napoveda);
            QTest::mouseMove(mrizka->viewport(), QPoint(5, mrizka->DefaultRowHeight() + 5));
            QCOMPARE(okno.PanelNapovedy->text(), QString("Beta"));
        }
    }

    // Works on painted pixels, because the model still reports row 4 as red; only the drawing of
    // the selected cell changes the colour. Focus is set so that the active palette, the one
    // compared with, is in use.
    void neuspesnaStranaVeVybraneBunceMaKontrastVyberu() {
        TProstredi p;
        TForm1& okno = p.Spust();
        ZadejRepubliku(okno);
        Spocti(okno);
        QVERIFY(Cervene(okno.GridKraj, 4));
        okno.GridKraj->NastavRow(4);
        okno.GridKraj->setFocus();
        const QColor vyber = okno.GridKraj->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor textVyberu = okno.GridKraj->palette().color(QPalette::Active, QPalette::HighlightedText);
        QVERIFY(vyber != textVyberu);
        for (int radek : {3, 4}) {
            const QRect bunka = okno.GridKraj->visualRect(okno.GridKraj->model()->index(radek - 1, 0));
            const QImage obraz = okno.GridKraj->viewport()->grab(bunka).toImage();
            int cervenych = 0, svetlych = 0;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x) {
                    const QColor barva = obraz.pixelColor(x, y);
                    // Counts clearly red pixels only: pure red 255, 0, 0 passes, while white fails
                    // on green and blue.
                    cervenych += barva.red() > 150 && barva.green() < 100 && barva.blue() < 100;
                    // The letters are smoothed into the ground: near the text colour is enough.
                    svetlych += std::abs(barva.lightness() - textVyberu.lightness()) < 40;
                }
            // The row not chosen keeps its red; the chosen cell reads in the selection's colours.
            if (radek == 3) {
                QVERIFY(cervenych > 5);
            } else {
                QCOMPARE(cervenych, 0);
                QVERIFY(svetlych > 5);
            }
        }
    }

    // An empty seat count gives a message and no result, and the window stays usable: once a
    // number is typed, the next computation succeeds without a message.
    void spatnyPocetMandatu() {
        TProstredi p;
        TForm1& okno = p.Spust();
        okno.EditMandaty->setText("");
        Spocti(okno);
        QCOMPARE(p.Titulky(), std::vector<std::string>{"Špatný vstup"});
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        // The field takes at most three digits.
        okno.EditMandaty->setFocus();
        okno.EditMandaty->selectAll();
        // Keys are sent one by one so that the field's own limits apply to typing: 4 and x are
        // refused, leaving 123.
        QTest::keyClicks(okno.EditMandaty, "1234x");
        QCOMPARE(okno.EditMandaty->text(), QString("123"));
        Spocti(okno);
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(okno.Volby().Kraje[0].Mandatu, 123);
    }
};

// Provides main with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(MrizkyTest)
#include "MrizkyTest.moc"
