// The shipped elections in the menu "Soubor", each opened with the method and thresholds of its law,
// the seats a region was allotted and elected under the law of 2021, and the elections abroad with
// their districts' fixed seats and the thresholds in each region.

#include "Prostredi.h"

#include "cli/Prikaz.h"
#include "okno/DialogPorovnani.h"
#include "okno/DialogPostupu.h"
#include "okno/MrizkaVysledku.h"
#include "volby/Model.h"
#include "volby/Pracoviste.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Zakony.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

// 20 seats for the test division's 1, 2 and 1 million voters: 5, 10 and 5 seats by the national quota
// of 200,000. Under the law of 2021 the quotas 1,000,000 / 7 = 142,857 and 2,000,000 / 12 = 166,667
// elect 4, 10 and 4. Remainders 158,094, 414,285, 363,333 and 254,762, quota 1,190,474 / 3 = 396,825:
// one seat to B by a whole quota, one to C by the largest remainder. B's largest remainder is in
// Střední (159,999), C's in Severní (140,000): Severní elects 5 of 5, Střední 11 of 10, Jižní 4 of 5.
const char* const SituaceRoku2021 = "[Rozdeleni]\nNazev=Tři kraje\nPoslancu=20\nMinStrany=0\nMinKoalice=0\n"
                                    "[1]\nUcast=100\n0=32\n1=28\n2=14\n3=26\n"
                                    "[2]\nUcast=100\n0=43\n1=33\n2=15\n3=9\n"
                                    "[3]\nUcast=100\n0=24\n1=26\n2=9\n3=41\n";

QStringList Polozky(const QMenu* menu) {
    QStringList texty;
    for (const QAction* akce : menu->actions())
        texty << akce->text();
    return texty;
}

QAction* Polozka(const QMenu* menu, const QString& text) {
    for (QAction* akce : menu->actions())
        if (akce->text() == text) return akce;
    return nullptr;
}

// The shipped data files into the test's working folder.
void ZkopirujDodanaData() {
    for (const auto& soubor : std::filesystem::directory_iterator(TARNIK_DATA_DIR))
        std::filesystem::copy_file(soubor.path(), soubor.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

const QString PopisGroupBox1 = QString::fromUtf8("Údaje v jednom volebním &kraji");

// A law defined here alone: Sainte-Laguë, 10 % for a party and for a coalition, thresholds that stay
// however few lists reach them. In its election only Alfa reaches 10 %; the Czech law would lower
// the thresholds to 9 % and let Beta in.
constexpr TZakon ZakonTestu{"test", "Testovací země",    ".\\zakon.trk", 2030, "sainte-lague", "10",
                            "10",   TSnizeniPrahu::Zadne};
const char* const VolbyZakonaTestu = "[Rozdeleni]\nNazev=Tři kraje\nPoslancu=20\nMinStrany=0\nMinKoalice=0\n"
                                     "[1]\nUcast=60\n0=50\n1=9\n2=8\n3=7\n"
                                     "[2]\nUcast=60\n0=50\n1=9\n2=8\n3=7\n"
                                     "[3]\nUcast=60\n0=50\n1=9\n2=8\n3=7\n";

} // namespace

class ZakonyOknaTest : public QObject {
    Q_OBJECT
private slots:
    void nabidkaDodanychVoleb() {
        TProstredi p;
        for (const char* soubor : {"Volby2006.trk", "volby2021.TRK", "Volby1998.trk", "Volby1990.trk",
                                   "Volby2013.trk.bak", "Volby20x3.trk"})
            ZapisSoubor1250(soubor, SituaceRoku2021);
        QDir().mkdir("Volby2010.trk");
        TForm1& okno = p.Spust();
        // 1990 came before the first law; the others are no situations of an election.
        QCOMPARE(Polozky(okno.Volbydosnemovny1), (QStringList{"1998", "2006", "2021"}));
        QVERIFY(okno.Volbydosnemovny1->isEnabled());
        QCOMPARE(okno.Volbydosnemovny1->menuAction()->text(), QString::fromUtf8("&Volby do Sněmovny"));
        QVERIFY(okno.Soubor1->actions().contains(okno.Volbydosnemovny1->menuAction()));
    }

    void bezDodanychVolebJeNabidkaNeaktivni() {
        TProstredi p;
        TForm1& okno = p.Spust();
        QVERIFY(okno.Volbydosnemovny1->isEmpty());
        QVERIFY(!okno.Volbydosnemovny1->isEnabled());
    }

    void volbyVybirajiMetoduAMinimaZakona_data() {
        QTest::addColumn<QString>("rok");
        QTest::addColumn<QString>("metoda");
        QTest::addColumn<QString>("minKoalice");
        QTest::newRow("1998") << "1998" << QString::fromUtf8("Droop (před r.2002)") << "7/9/11";
        QTest::newRow("2006") << "2006" << QString::fromUtf8("d\u00B4Hondt (od r.2002)") << "10/15/20";
        QTest::newRow("2021") << "2021" << QString::fromUtf8("Imperiali (od r.2021)") << "8/11";
    }
    void volbyVybirajiMetoduAMinimaZakona() {
        QFETCH(QString, rok);
        QFETCH(QString, metoda);
        QFETCH(QString, minKoalice);
        TProstredi p;
        ZapisSoubor1250("Volby" + rok.toStdString() + ".trk", SituaceRoku2021);
        TForm1& okno = p.Spust();
        Vyber(okno.CBMetoda, 3);
        Polozka(okno.Volbydosnemovny1, rok)->trigger();
        QVERIFY(p.zpravy.zobrazene.empty());
        // The situation is open, and the law's items stand where the file had 0 and 0.
        QCOMPARE(okno.EditMandaty->text(), QString("20"));
        QVERIFY(okno.Volby().Kraje[3].Vysledky[3].JeZadana);
        QCOMPARE(okno.CBMetoda->currentText(), metoda);
        QCOMPARE(okno.CBMinStrany->currentText(), QString("5"));
        QCOMPARE(okno.CBMinKoalice->currentText(), minKoalice);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        QVERIFY(p.zpravy.zobrazene.empty());

        // Opened data count as entered: a change of division asks first, and No keeps them.
        p.zpravy.Odpovez(IDNO);
        Vyber(okno.CBRozdeleni, 1);
        QCOMPARE(p.Titulky(), std::vector<std::string>{"Jseš si fakt jistý?"});
        QCOMPARE(okno.CBRozdeleni->currentIndex(), 0);
        QVERIFY(okno.Volby().Kraje[3].Vysledky[3].JeZadana);
    }

    // The shipped data: "2025" from the menu and "Spočti!" give the official result, and the two
    // regions whose seats the second scrutiny changed show it (README of the public data).
    void dodaneVolbyRoku2025() {
        TProstredi p;
        ZkopirujDodanaData();
        TForm1& okno = p.Spust();
        QCOMPARE(Polozky(okno.Volbydosnemovny1),
                 (QStringList{"1996", "1998", "2002", "2006", "2010", "2013", "2017", "2021", "2025"}));
        Polozka(okno.Volbydosnemovny1, "2025")->trigger();
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        QVERIFY(p.zpravy.zobrazene.empty());
        const std::map<QString, int> mandaty = {{"ANO", 80},  {"SPOLU", 52},
                                                {"STAN", 22}, {QString::fromUtf8("Piráti"), 18},
                                                {"SPD", 15},  {QString::fromUtf8("Motoristé"), 13}};
        for (int radek = 1; radek <= okno.Volby().PocetStran; ++radek) {
            const auto uredni = mandaty.find(Bunka(okno.GridCelkem, radek, 0));
            QCOMPARE(Bunka(okno.GridCelkem, radek, 2).toInt(), uredni == mandaty.end() ? 0 : uredni->second);
        }
        const std::map<QString, QString> kraje = {
            {QString::fromUtf8("Karlovarský kraj"), QString::fromUtf8("&Kraj: přiděleno 5, zvoleno 4")},
            {QString::fromUtf8("Liberecký kraj"), QString::fromUtf8("&Kraj: přiděleno 8, zvoleno 6")}};
        for (const auto& [kraj, popis] : kraje) {
            Vyber(okno.CBNazevKraje, okno.CBNazevKraje->findText(kraj));
            QCOMPARE(okno.GroupBox1->title(), popis);
        }
    }

    void volbyVJinychZemich_data() {
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("zakon");
        QTest::addColumn<QString>("mandatu");
        QTest::addColumn<QString>("minStrany");
        QTest::addColumn<QString>("minKoalice");
        QTest::addColumn<QString>("nejsilnejsi");
        QTest::addColumn<int>("mandatuNejsilnejsi");
        QTest::newRow("Polsko 2023") << "Polsko 2023"
                                     << "pl2023"
                                     << "460"
                                     << "5"
                                     << "8"
                                     << "PiS" << 194;
        QTest::newRow("Portugalsko 2024") << "Portugalsko 2024"
                                          << "pt2024"
                                          << "230"
                                          << "0"
                                          << "0"
                                          << "PS" << 78;
    }
    // The shipped elections abroad open with their law and give every list in every district the seats
    // of tarnik-cli --pravidla, which the data's tests hold to the official ones; the seat field shows
    // the districts' sum, and another count is refused with the sum named.
    void volbyVJinychZemich() {
        QFETCH(QString, polozka);
        QFETCH(QString, zakon);
        QFETCH(QString, mandatu);
        QFETCH(QString, minStrany);
        QFETCH(QString, minKoalice);
        QFETCH(QString, nejsilnejsi);
        QFETCH(int, mandatuNejsilnejsi);
        TProstredi p;
        ZkopirujDodanaData();
        TForm1& okno = p.Spust();
        const QList<QAction*> soubor = okno.Soubor1->actions();
        QCOMPARE(soubor.indexOf(okno.Volbyvjinychzemich1->menuAction()),
                 soubor.indexOf(okno.Volbydosnemovny1->menuAction()) + 1);
        QCOMPARE(Polozky(okno.Volbyvjinychzemich1), (QStringList{"Polsko 2023", "Portugalsko 2024"}));
        okno.ChBPrahVKraji->setChecked(true);
        Polozka(okno.Volbyvjinychzemich1, polozka)->trigger();
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(okno.EditMandaty->text(), mandatu);
        QCOMPARE(okno.CBMetoda->currentText(), QString::fromUtf8("d\u00B4Hondt (od r.2002)"));
        QCOMPARE(okno.CBMinStrany->currentText(), minStrany);
        QCOMPARE(okno.CBMinKoalice->currentText(), minKoalice);
        QVERIFY(!okno.ChBPrahVKraji->isChecked());
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        QVERIFY(p.zpravy.zobrazene.empty());
        for (int radek = 1; radek <= okno.Volby().PocetStran; ++radek)
            if (Bunka(okno.GridCelkem, radek, 0) == nejsilnejsi)
                QCOMPARE(Bunka(okno.GridCelkem, radek, 2).toInt(), mandatuNejsilnejsi);
        const TBehCli cli = SpustCli(QStringLiteral(TARNIK_CLI), {"-C", QDir::currentPath(), "--pravidla",
                                                                  zakon, "-s", "1", "-f", "json"});
        QCOMPARE(cli.zprava, QString());
        const QJsonArray krajeCli = cli.json["kraje"].toArray();
        QCOMPARE(krajeCli.size(), okno.Volby().PocetKraju - 1);
        for (int k = 1; k < okno.Volby().PocetKraju; ++k) {
            const QJsonObject krajCli = krajeCli[k - 1].toObject();
            QCOMPARE(krajCli["nazev"].toString(),
                     QString::fromStdString(okno.Volby().Kraje[k].Nazev.ToUtf8()));
            for (const QJsonValue strana : krajCli["strany"].toArray())
                QCOMPARE(okno.Volby().Kraje[k].Vysledky[strana["index"].toInt()].Mandaty,
                         strana["mandaty"].toInt());
        }

        okno.EditMandaty->setText("200");
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QCOMPARE(p.Titulky(), std::vector<std::string>{"Špatný vstup"});
        // Another division follows the votes again and keeps the count typed.
        p.zpravy.Odpovez(IDYES);
        Vyber(okno.CBRozdeleni, 0);
        QCOMPARE(okno.EditMandaty->text(), QString("200"));
        Vyber(okno.CBRozdeleni,
              okno.CBRozdeleni->findText(QString::fromUtf8(
                  polozka.startsWith("Polsko") ? "Polsko (41 obvodů)" : "Portugalsko (22 obvodů)")));
        QCOMPARE(okno.EditMandaty->text(), mandatu);
    }

    // The elections abroad in the comparison of methods, the steps and a saved situation: every method
    // fills the districts' seats, the steps tell that they are fixed, and the situation saved and
    // opened again gives the same result.
    void jineZemePorovnaniPostupAUlozeni_data() { volbyVJinychZemich_data(); }
    void jineZemePorovnaniPostupAUlozeni() {
        QFETCH(QString, polozka);
        QFETCH(QString, mandatu);
        TProstredi p;
        ZkopirujDodanaData();
        TForm1& okno = p.Spust();
        Polozka(okno.Volbyvjinychzemich1, polozka)->trigger();
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        const int stran = okno.Volby().PocetStran;
        const int kraju = okno.Volby().PocetKraju;
        std::vector<std::vector<int>> mandaty(static_cast<std::size_t>(kraju));
        for (int k = 0; k < kraju; ++k)
            for (int j = 0; j < stran; ++j)
                mandaty[static_cast<std::size_t>(k)].push_back(okno.Volby().Kraje[k].Vysledky[j].Mandaty);

        okno.Porovnatmetody1->trigger();
        auto* porovnani = okno.findChild<TDialogPorovnani*>();
        QVERIFY(porovnani != nullptr);
        const int metoda = okno.CBMetoda->currentIndex();
        for (int m = 0; m < PocetMetod; ++m) {
            int soucet = 0;
            for (int j = 0; j < stran; ++j) {
                const QString bunka =
                    porovnani->Mandaty()->item(j, TDialogPorovnani::SloupecMetody(m))->text();
                soucet += bunka.toInt();
                if (m == metoda) QCOMPARE(bunka.toInt(), mandaty[0][static_cast<std::size_t>(j)]);
            }
            QCOMPARE(QString::number(soucet), mandatu);
        }
        porovnani->reject();

        okno.Postupvypoctu1->trigger();
        auto* postup = CekejNaPostup(okno);
        QVERIFY(postup != nullptr);
        QVERIFY(postup->Dokument()->toPlainText().contains(
            QString::fromUtf8("Obvody mají pevný počet mandátů ze souboru rozdělení, dohromady %1;")
                .arg(mandatu)));
        postup->close();

        p.dialogy->odpovedi << QDir::current().filePath("zeme.trk");
        okno.Ulozit1->trigger();
        okno.Novevolby1->trigger();
        Vyber(okno.CBRozdeleni, 0);
        p.dialogy->odpovedi << QDir::current().filePath("zeme.trk");
        okno.Otevrit1->trigger();
        QCOMPARE(okno.EditMandaty->text(), mandatu);
        QCOMPARE(okno.CBMetoda->currentIndex(), metoda);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        QCOMPARE(okno.Volby().PocetKraju, kraju);
        for (int k = 0; k < kraju; ++k)
            for (int j = 0; j < stran; ++j)
                QCOMPARE(okno.Volby().Kraje[k].Vysledky[j].Mandaty,
                         mandaty[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]);
        QCOMPARE(p.Titulky(), std::vector<std::string>{});
        QCOMPARE(p.zpravy.nezodpovezene, 0);
    }

    // The check box of the thresholds in each region makes the result out of date, goes into the
    // rules and is saved with the situation and opened again.
    // The law is one value: the workbench, tarnik-cli and the window each take all of it from the
    // value alone, what no control shows included.
    void zakonJeJednaHodnota() {
        TProstredi p;
        ZapisSoubor1250("zakon.trk", VolbyZakonaTestu);

        TPracoviste pracoviste;
        THlaseni hlaseni;
        QVERIFY(pracoviste.Nacti(hlaseni));
        QVERIFY(pracoviste.OtevriVolby(ZakonTestu, hlaseni));
        const std::variant<TPravidla, TChyba> pravidla = pracoviste.Pravidla();
        QVERIFY(std::holds_alternative<TPravidla>(pravidla));
        QVERIFY(!pracoviste.Spocti(std::get<TPravidla>(pravidla)));
        QCOMPARE(pracoviste.Vysledek()->Kraje[0].Mandaty[0], 20);
        TPravidla ceske = std::get<TPravidla>(pravidla);
        ceske.SnizeniPrahu = TSnizeniPrahu::PoBodu;
        QVERIFY(!pracoviste.Spocti(ceske));
        QVERIFY(pracoviste.Vysledek()->Kraje[0].Mandaty[1] > 0);

        TArgumentyCli argumenty;
        argumenty.slozka = QDir::currentPath().toStdString();
        argumenty.pravidla = &ZakonTestu;
        argumenty.seed = 1;
        argumenty.format = TFormatVystupu::Json;
        std::ostringstream vystup, chyby;
        QCOMPARE(SpustCli(argumenty, vystup, chyby), 0);
        QCOMPARE(QString::fromStdString(chyby.str()), QString());
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(vystup.str())).object();
        QCOMPARE(json["metoda"].toString(), QString::fromUtf8("Sainte-Laguë"));
        QCOMPARE(json["strany"].toArray()[0].toObject()["mandaty"].toInt(), 20);

        TForm1& okno = p.Spust();
        okno.Volbyvjinychzemich1Click(ZakonTestu);
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(okno.CBMetoda->currentText(), QString::fromUtf8("Sainte-Laguë"));
        QCOMPARE(okno.CBMinStrany->currentText(), QString("10"));
        QCOMPARE(okno.CBMinKoalice->currentText(), QString("10"));
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(Bunka(okno.GridCelkem, 1, 2), QString("20"));
        QCOMPARE(Bunka(okno.GridCelkem, 2, 2), QString("0"));
        // Another situation opened brings no law: the thresholds go down again as the Czech law's.
        p.dialogy->odpovedi << QDir::current().filePath("zakon.trk");
        okno.Otevrit1->trigger();
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY(Bunka(okno.GridCelkem, 2, 2).toInt() > 0);
    }

    void prahVKrajiVOkne() {
        TProstredi p;
        TForm1& okno = p.Spust();
        okno.EditMandaty->setText("20");
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        QVERIFY(!okno.Pracoviste().PravidlaVysledku().PrahVKraji);
        QTest::mouseClick(okno.ChBPrahVKraji, Qt::LeftButton);
        QVERIFY(okno.ChBPrahVKraji->isChecked());
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY(okno.Pracoviste().PravidlaVysledku().PrahVKraji);

        // Its caption is whole, beside the threshold lists and clear of every other control; a click on
        // the caption and the caption's mnemonic toggle it too.
        const QRect pole = okno.ChBPrahVKraji->geometry();
        QVERIFY(okno.ChBPrahVKraji->sizeHint().width() <= pole.width());
        QVERIFY(okno.ChBPrahVKraji->sizeHint().height() <= pole.height());
        QCOMPARE(okno.ChBPrahVKraji->text(), QString::fromUtf8("v kra&jích"));
        for (const QWidget* jiny : okno.GroupBox2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (jiny != okno.ChBPrahVKraji && jiny->isVisible())
                QVERIFY2(!jiny->geometry().intersects(pole),
                         qPrintable(jiny->objectName() + jiny->metaObject()->className()));
        const QRect strany = okno.CBMinStrany->geometry(), koalice = okno.CBMinKoalice->geometry();
        QVERIFY(pole.left() > koalice.right() && pole.left() - koalice.right() <= 4);
        QVERIFY(pole.top() >= strany.top() && pole.bottom() <= koalice.bottom());
        QTest::mouseClick(okno.ChBPrahVKraji, Qt::LeftButton, {},
                          QPoint(pole.width() / 2, pole.height() - 3));
        QVERIFY(!okno.ChBPrahVKraji->isChecked());
        QTest::keyClick(&okno, Qt::Key_J, Qt::AltModifier);
        QTRY_VERIFY(okno.ChBPrahVKraji->isChecked()); // a mnemonic clicks after a moment, as if pressed

        p.dialogy->odpovedi << QDir::current().filePath("kraje.trk");
        okno.Ulozit1->trigger();
        QVERIFY(PrectiBajty("kraje.trk").find("PrahVKraji=1") != std::string::npos);
        okno.ChBPrahVKraji->setChecked(false);
        p.dialogy->odpovedi << QDir::current().filePath("kraje.trk");
        okno.Otevrit1->trigger();
        QVERIFY(okno.ChBPrahVKraji->isChecked());
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    void pridelenoAZvolenoVKraji() {
        TProstredi p;
        ZapisSoubor1250("Volby2021.trk", SituaceRoku2021);
        TForm1& okno = p.Spust();
        Polozka(okno.Volbydosnemovny1, "2021")->trigger();
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        const struct {
            int kraj;
            const char* popis;
            int mandatu;
        } kraje[] = {{1, "&Kraj: přiděleno 5, zvoleno 5", 5},
                     {2, "&Kraj: přiděleno 10, zvoleno 11", 11},
                     {3, "&Kraj: přiděleno 5, zvoleno 4", 4}};
        for (const auto& k : kraje) {
            Vyber(okno.CBNazevKraje, k.kraj);
            QCOMPARE(okno.GroupBox1->title(), QString::fromUtf8(k.popis));
            // The grid shows the seats elected in the region.
            int vGridu = 0;
            for (int radek = 1; radek <= okno.Volby().PocetStran; ++radek)
                vGridu += Bunka(okno.GridKraj, radek, 2).toInt();
            QCOMPARE(vGridu, k.mandatu);
        }
        // The whole country has no allotment of its own.
        Vyber(okno.CBNazevKraje, 0);
        QCOMPARE(okno.GroupBox1->title(), PopisGroupBox1);

        // Under a method that keeps every region's seats, and when no result is shown, the box is
        // captioned as ever.
        Vyber(okno.CBNazevKraje, 3);
        Vyber(okno.CBMetoda, 1);
        QCOMPARE(okno.GroupBox1->title(), PopisGroupBox1);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        QCOMPARE(okno.GroupBox1->title(), PopisGroupBox1);
        Vyber(okno.CBMetoda, 7);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QCOMPARE(okno.GroupBox1->title(), QString::fromUtf8("&Kraj: přiděleno 5, zvoleno 4"));
        NapisAEnter(okno.EditUcast, "90");
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        QCOMPARE(okno.GroupBox1->title(), PopisGroupBox1);
        QVERIFY(p.zpravy.zobrazene.empty());
    }
};

QTEST_MAIN(ZakonyOknaTest)
#include "ZakonyOknaTest.moc"
