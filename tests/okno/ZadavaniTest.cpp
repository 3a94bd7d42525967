// Typing shares and turnouts: the checks and their messages, the question before the whole
// country overwrites the regions, the copy to every region, and where the cursor goes next.

#include "Prostredi.h"

#include "okno/MrizkaVysledku.h"
#include "volby/Model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The index is both the combo box position and the position in Volby().Kraje: 0 is the whole
// country, regions start at 1.
void UkazKraj(TForm1& okno, int kraj) {
    Vyber(okno.CBNazevKraje, kraj);
}

// Stores `text` as the share of the party in grid row `radek` of the record shown.
void ZadejProcenta(TForm1& okno, int radek, const QString& text) {
    // The row has to be chosen before typing, because a share is stored for the party of the
    // current row. Rows count from 1 and Vysledky from 0, so row 3 is Vysledky[2].
    okno.GridKraj->NastavRow(radek);
    NapisAEnter(okno.EditProc, text);
}

} // namespace

// Each test builds its own TProstredi and starts the window from it, so records, edit flags and
// collected messages never carry over between tests. A test that doesn't call UkazKraj works on
// the whole country, Kraje[0].
class ZadavaniTest : public QObject {
    Q_OBJECT
private slots:
    void enterPredPrvnimPolemNedelaNic() {
        TProstredi p;
        TForm1& okno = p.Spust();
        // 0 means that neither field has been entered yet, so Enter and the button have nothing to
        // store. Entering the share field makes it 1, the turnout field 2.
        QCOMPARE(okno.TagBtnCislo(), 0);
        QTest::keyClick(okno.CBMetoda, Qt::Key_Return);
        QTest::mouseClick(okno.BtnCislo, Qt::LeftButton);
        QVERIFY(p.zpravy.zobrazene.empty());
        QVERIFY(!okno.Pracoviste().StavUdaju().KrajeUpraveny && !okno.Pracoviste().StavUdaju().RepublikaUpravena);
        // An empty field stores nothing either.
        okno.EditProc->setFocus();
        // Focus has already made the share field the target, so this Enter differs from the one
        // above: there is a field to store from, but no text in it.
        okno.EditProc->clear();
        QTest::keyClick(okno.EditProc, Qt::Key_Return);
        QVERIFY(p.zpravy.zobrazene.empty());
        QVERIFY(!okno.Pracoviste().StavUdaju().KrajeUpraveny);
    }

    // The tag of the button remembers which field it serves, and the button moves to the height of
    // that field.
    void vstupDoPolePresuneOK() {
        TProstredi p;
        TForm1& okno = p.Spust();
        okno.EditUcast->setFocus();
        QCOMPARE(okno.TagBtnCislo(), 2);
        QCOMPARE(okno.BtnCislo->y(), okno.EditUcast->y());
        okno.EditProc->setFocus();
        QCOMPARE(okno.TagBtnCislo(), 1);
        QCOMPARE(okno.BtnCislo->y(), okno.EditProc->y());

        // Enter in a control that does not use it stores the field entered last, as "OK" does.
        okno.EditUcast->setFocus();
        // The text is set without Enter, so nothing but the key press in CBMetoda below can store
        // it. The tag stays 2 when the focus moves to the combo box, which is why 55 ends up in
        // the turnout.
        okno.EditUcast->setText("55");
        okno.CBMetoda->setFocus();
        QTest::keyClick(okno.CBMetoda, Qt::Key_Return);
        QCOMPARE(okno.Volby().Kraje[0].Ucast, 55.0);
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // Both fields go through the same nine inputs. Valid numbers run from 0 to 100 with both ends
    // included, so -1 is free to mark a refusal in the "ulozeno" column.
    void cislaPrijataAOdmitnuta_data() {
        QTest::addColumn<bool>("ucast");
        QTest::addColumn<char>("oddelovac");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("ulozeno"); // -1: refused
        QTest::addColumn<QString>("titulek");
        for (bool ucast : {false, true}) {
            const char* pole = ucast ? "účast" : "procenta";
            QTest::addRow("%s 12,5 s čárkou", pole) << ucast << ',' << "12,5" << 12.5 << QString();
            QTest::addRow("%s 12.5 s tečkou", pole) << ucast << '.' << "12.5" << 12.5 << QString();
            QTest::addRow("%s 12.5 s čárkou", pole)
                << ucast << ',' << "12.5" << -1.0 << QString::fromUtf8("Špatný formát");
            QTest::addRow("%s 12,5 s tečkou", pole)
                << ucast << '.' << "12,5" << -1.0 << QString::fromUtf8("Špatný formát");
            QTest::addRow("%s slovo", pole)
                << ucast << ',' << "deset" << -1.0 << QString::fromUtf8("Špatný formát");
            QTest::addRow("%s 0", pole) << ucast << ',' << "0" << 0.0 << QString();
            QTest::addRow("%s 100", pole) << ucast << ',' << "100" << 100.0 << QString();
            // This text is a readable number that is out of range, so it gets a different title
            // from text that can't be read with the current separator.
            QTest::addRow("%s 100,01", pole)
                << ucast << ',' << "100,01" << -1.0 << QString::fromUtf8("Špatné číslo");
            QTest::addRow("%s -1", pole) << ucast << ',' << "-1" << -1.0 << QString::fromUtf8("Špatné číslo");
        }
    }
    void cislaPrijataAOdmitnuta() {
        QFETCH(bool, ucast);
        QFETCH(char, oddelovac);
        QFETCH(QString, text);
        QFETCH(double, ulozeno);
        QFETCH(QString, titulek);
        TProstredi p(oddelovac);
        TForm1& okno = p.Spust();
        UkazKraj(okno, 2);
        okno.GridKraj->NastavRow(3);
        NapisAEnter(ucast ? okno.EditUcast : okno.EditProc, text);

        const TKraj& kraj = okno.Volby().Kraje[2];
        if (ulozeno >= 0) {
            QVERIFY(p.zpravy.zobrazene.empty());
            if (ucast) {
                QCOMPARE(kraj.Ucast, ulozeno);
            } else {
                QCOMPARE(kraj.Vysledky[2].ZadanaProcenta, ulozeno);
                // The flag tells an entered zero from a share never entered: for the row "0" the
                // stored value is 0 and JeZadana must still be true.
                QVERIFY(kraj.Vysledky[2].JeZadana);
            }
            // Editing one region marks only the regions as edited. The country question depends on
            // this flag.
            QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
            QVERIFY(!okno.Pracoviste().StavUdaju().RepublikaUpravena);
            return;
        }
        // QCOMPARE leaves the test when it fails, so front() below is not reached with an empty
        // list.
        QCOMPARE(p.zpravy.zobrazene.size(), std::size_t(1));
        const auto& box = p.zpravy.zobrazene.front();
        QCOMPARE(QString::fromStdString(box.titulek), titulek);
        QCOMPARE(box.priznaky, MB_ICONERROR);
        // Only the format message ends by naming the expected separator, for example "znak <,>."
        // when it is a comma.
        if (titulek == QString::fromUtf8("Špatný formát"))
            QVERIFY(QString::fromStdString(box.text).endsWith(QString("znak <%1>.").arg(oddelovac)));
        // A refused number changes nothing and stays in its field.
        QCOMPARE(kraj.Ucast, 71.5);
        QVERIFY(!kraj.Vysledky[2].JeZadana);
        QVERIFY(!okno.Pracoviste().StavUdaju().KrajeUpraveny);
        QCOMPARE((ucast ? okno.EditUcast : okno.EditProc)->text(), text);
        // An accepted share would have moved the cursor on to row 4.
        QCOMPARE(okno.GridKraj->Row(), 3);
    }

    void ulozenaProcentaPosunouNaDalsiStranu() {
        TProstredi p;
        TForm1& okno = p.Spust();
        UkazKraj(okno, 1);
        // Written straight into the model, so that row 2 has a value to show once the cursor
        // arrives there.
        okno.Volby().Kraje[1].Vysledky[1].ZadanaProcenta = 7.25;
        ZadejProcenta(okno, 1, "30");
        QCOMPARE(okno.GridKraj->Row(), 2);
        // The next party's entered share, selected so that typing replaces it.
        QCOMPARE(okno.EditProc->text(), QString("7,25"));
        QCOMPARE(okno.EditProc->selectedText(), QString("7,25"));
        QVERIFY(okno.EditProc->hasFocus());
        QCOMPARE(Bunka(okno.GridKraj, 1, 1), QString("30,00"));

        // On the last row the row stays and the typed text with it.
        ZadejProcenta(okno, 4, "5,5");
        QCOMPARE(okno.GridKraj->Row(), 4);
        QCOMPARE(okno.EditProc->text(), QString("5,5"));
        QCOMPARE(okno.Volby().Kraje[1].Vysledky[3].ZadanaProcenta, 5.5);

        // A turnout keeps the row and its text.
        NapisAEnter(okno.EditUcast, "64");
        QCOMPARE(okno.GridKraj->Row(), 4);
        QCOMPARE(okno.EditUcast->text(), QString("64"));
        QCOMPARE(okno.EditUcast->selectedText(), QString("64"));
        QCOMPARE(okno.Volby().Kraje[1].Ucast, 64.0);
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    void soucetNad100_data() {
        QTest::addColumn<QList<int>>("poradi");
        // All six orders of the three parties, each row named by its order, such as "201".
        const QList<QList<int>> poradi = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (const QList<int>& p : poradi)
            QTest::addRow("%d%d%d", p[0], p[1], p[2]) << p;
    }
    void soucetNad100() {
        // 0 + 0,2 + 83,9 + 15,9 in doubles is a little above 100, whichever comes last.
        QFETCH(QList<int>, poradi);
        const QString hodnoty[] = {"0,2", "83,9", "15,9"};
        TProstredi p;
        TForm1& okno = p.Spust();
        UkazKraj(okno, 3);
        // For the order 2, 0, 1 this types 15,9 in row 3, then 0,2 in row 1, then 83,9 in row 2.
        // The first two are accepted and the third is refused, so exactly one message is expected.
        // A limit check with a tolerance would fail here.
        for (int strana : poradi)
            ZadejProcenta(okno, strana + 1, hodnoty[strana]);
        QCOMPARE(p.Titulky(), std::vector<std::string>{"Velké číslo"});
        QVERIFY(!okno.Volby().Kraje[3].Vysledky[poradi.last()].JeZadana);
        QVERIFY(okno.Volby().Kraje[3].Vysledky[poradi[0]].JeZadana);
        QVERIFY(okno.Volby().Kraje[3].Vysledky[poradi[1]].JeZadana);
    }

    // A share typed again replaces the old one in the sum. With 60 and 30 stored, 70 gives 70 + 30
    // = 100, which is still allowed, not 160. Then 70,5 gives 100,5 and is refused, so 70 stays.
    void nahrazeniProcentSeNeScita() {
        TProstredi p;
        TForm1& okno = p.Spust();
        UkazKraj(okno, 1);
        ZadejProcenta(okno, 1, "60");
        ZadejProcenta(okno, 2, "30");
        ZadejProcenta(okno, 1, "70");
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(okno.Volby().Kraje[1].Vysledky[0].ZadanaProcenta, 70.0);
        ZadejProcenta(okno, 1, "70,5");
        QCOMPARE(p.Titulky(), std::vector<std::string>{"Velké číslo"});
        QCOMPARE(okno.Volby().Kraje[1].Vysledky[0].ZadanaProcenta, 70.0);
    }

    void republikaSeKopirujeDoKraju() {
        TProstredi p;
        TForm1& okno = p.Spust();
        // Seats planted in one region let the loop below check that copying the shares brings the
        // country's seats along too.
        okno.Volby().Kraje[2].Vysledky[3].Mandaty = 9;
        ZadejProcenta(okno, 1, "40");
        ZadejProcenta(okno, 3, "12");
        QVERIFY(okno.Pracoviste().StavUdaju().RepublikaUpravena);
        QVERIFY(!okno.Pracoviste().StavUdaju().KrajeUpraveny);
        // The loop starts at 1 because record 0 is the source of the copy, and it covers all
        // MaxStran slots.
        for (int k = 1; k < okno.Volby().PocetKraju; ++k)
            for (int j = 0; j < MaxStran; ++j) {
                const TStranaVKraji& e = okno.Volby().Kraje[k].Vysledky[j];
                const TStranaVKraji& r = okno.Volby().Kraje[0].Vysledky[j];
                QCOMPARE(e.ZadanaProcenta, r.ZadanaProcenta);
                QCOMPARE(e.JeZadana, r.JeZadana);
                QCOMPARE(e.Mandaty, r.Mandaty);
                QCOMPARE(e.Strana, j);
            }
        // Comparing the records with each other would also pass if nothing had been stored, so one
        // typed value is checked by itself.
        QCOMPARE(okno.Volby().Kraje[3].Vysledky[2].ZadanaProcenta, 12.0);
        QCOMPARE(Bunka(okno.GridCelkem, 1, 1), QString("40,00"));

        // A turnout goes to every region and leaves their shares.
        okno.Volby().Kraje[2].Vysledky[1].ZadanaProcenta = 3;
        NapisAEnter(okno.EditUcast, "65,5");
        for (int k = 0; k < okno.Volby().PocetKraju; ++k)
            QCOMPARE(okno.Volby().Kraje[k].Ucast, 65.5);
        QCOMPARE(okno.Volby().Kraje[2].Vysledky[1].ZadanaProcenta, 3.0);
        // The values written directly into region 2 don't count as region edits, so the country
        // could be edited without a question.
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    void nebezpeciPredPrepsanimKraju_data() {
        QTest::addColumn<bool>("ucast");
        QTest::addColumn<int>("odpoved");
        // The casts keep the values of the same type as the int column, which Qt Test requires.
        QTest::newRow("procenta, ano") << false << int(IDYES);
        QTest::newRow("procenta, ne") << false << int(IDNO);
        QTest::newRow("účast, ano") << true << int(IDYES);
        QTest::newRow("účast, ne") << true << int(IDNO);
    }
    // Region 2 gets both a share and a turnout, so that after a country edit it shows which of the
    // two was overwritten.
    void nebezpeciPredPrepsanimKraju() {
        QFETCH(bool, ucast);
        QFETCH(int, odpoved);
        TProstredi p;
        TForm1& okno = p.Spust();
        UkazKraj(okno, 2);
        ZadejProcenta(okno, 1, "25");
        NapisAEnter(okno.EditUcast, "50");
        UkazKraj(okno, 0);
        // The answer must be waiting before Enter, since the question is asked while the number is
        // being stored.
        p.zpravy.Odpovez(odpoved);
        if (ucast)
            NapisAEnter(okno.EditUcast, "80");
        else
            ZadejProcenta(okno, 2, "10");
        QCOMPARE(p.zpravy.zobrazene.size(), std::size_t(1));
        const auto& otazka = p.zpravy.zobrazene.front();
        QCOMPARE(otazka.titulek, std::string("Nebezpečí!"));
        QCOMPARE(otazka.priznaky, MB_ICONWARNING | MB_YESNO);
        QVERIFY(
            otazka.text.starts_with("Editování republikových údajů zničí všechny vložené údaje\ndo krajů."));
        QCOMPARE(p.zpravy.nezodpovezene, 0);
        // Cleared so that the last check of the test sees only messages from the edit after this
        // one.
        p.zpravy.zobrazene.clear();

        if (odpoved == IDNO) {
            QVERIFY(okno.Pracoviste().StavUdaju().KrajeUpraveny);
            QVERIFY(!okno.Pracoviste().StavUdaju().RepublikaUpravena);
            QCOMPARE(okno.Volby().Kraje[2].Vysledky[0].ZadanaProcenta, 25.0);
            QCOMPARE(okno.Volby().Kraje[2].Ucast, 50.0);
            QCOMPARE(okno.Volby().Kraje[0].Ucast, 71.5);
            QVERIFY(!okno.Volby().Kraje[0].Vysledky[1].JeZadana);
            // Row 2 holds in both cases. The refused share was typed there, and in the turnout
            // case the share stored in region 2 had moved the cursor from row 1 to row 2.
            QCOMPARE(okno.GridKraj->Row(), 2);
            return;
        }
        // Agreeing swaps the flags: the regions no longer count as edited, which is why the next
        // country edit needs no question.
        QVERIFY(!okno.Pracoviste().StavUdaju().KrajeUpraveny);
        QVERIFY(okno.Pracoviste().StavUdaju().RepublikaUpravena);
        if (ucast) {
            QCOMPARE(okno.Volby().Kraje[2].Ucast, 80.0);
            // A country turnout replaces only the turnouts, so the 25 typed into the region
            // survives.
            QCOMPARE(okno.Volby().Kraje[2].Vysledky[0].ZadanaProcenta, 25.0);
        } else {
            // A country share replaces the region's whole set of shares, not just the party typed.
            // Party 1 has no share entered for the country, so the region's 25 is no longer marked
            // as entered, while its turnout stays at 50.
            QVERIFY(!okno.Volby().Kraje[2].Vysledky[0].JeZadana);
            QCOMPARE(okno.Volby().Kraje[2].Vysledky[1].ZadanaProcenta, 10.0);
            QCOMPARE(okno.Volby().Kraje[2].Ucast, 50.0);
        }
        // Once stored, the next edit of the country does not ask again.
        ZadejProcenta(okno, 4, "1");
        QVERIFY(p.zpravy.zobrazene.empty());
    }
};

// Generates main, which creates the application object and runs the private slots as tests. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(ZadavaniTest)
#include "ZadavaniTest.moc"
