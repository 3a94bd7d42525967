// The menu "Výsledky" (method comparison, parliament chart, CSV export) and the seats drawn by lot
// in the grids.

#include "Prostredi.h"

#include "okno/DialogGrafu.h"
#include "okno/DialogPorovnani.h"
#include "okno/GrafParlamentu.h"
#include "okno/MrizkaVysledku.h"
#include "okno/SpolecneGrafu.h"
#include "platforma/Cisla.h"
#include "volby/Losy.h"
#include "volby/Model.h"
#include "volby/PaletaStran.h"
#include "volby/ScitaciMetoda.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

#include <csignal>
#include <map>
#include <optional>
#include <sys/resource.h>

namespace {

// Three regions of unequal sizes with their own shares: the methods disagree on 25 seats, and D
// stays below its threshold.
const char* const SituaceTriKraju = "[Rozdeleni]\nNazev=Tři kraje\nPoslancu=25\nMinStrany=2\nMinKoalice=3\n"
                                    "[1]\nUcast=60\n0=38,5\n1=31\n2=17,5\n3=3\n"
                                    "[2]\nUcast=55\n0=44\n1=21\n2=9\n3=4\n"
                                    "[3]\nUcast=70\n0=29\n1=40,2\n2=12\n3=3,5\n";

// Two equal parties in one region of five seats: d'Hondt draws seats 1, 3 and 5 by lot.
const char* const SituaceRemizy = "[Rozdeleni]\nNazev=Jeden kraj\nPoslancu=5\nStrany=.\\Dve.ini\n"
                                  "[1]\nUcast=100\n0=50\n1=50\n";

void ZapisSituace(TProstredi& p) {
    p.ZapisKatalog(".\\tri.bmp", "[Jeden kraj]\nSoubor=.\\Jeden.ini\n");
    ZapisSoubor1250("Jeden.ini", "[1]\nNazev=Celek\nVolicu=1000\n");
    ZapisSoubor1250("Dve.ini", "[X]\nNazev=Iks\n[Y]\nNazev=Ypsilon\n");
    ZapisSoubor1250("tri.trk", SituaceTriKraju);
    ZapisSoubor1250("remiza.trk", SituaceRemizy);
}

// Opens a situation as the user does and computes it with method `metoda`, the tie-break generator
// seeded with `seed` when one is given.
void OtevriASpocti(TProstredi& p, TForm1& okno, const QString& situace, int metoda,
                   std::optional<std::uint32_t> seed = std::nullopt) {
    p.dialogy->odpovedi << situace;
    okno.Otevrit1->trigger();
    Vyber(okno.CBMetoda, metoda);
    if (seed) okno.Pracoviste().Zamichej(*seed);
    QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
    QVERIFY2((okno.Pracoviste().Vysledek() != nullptr),
             p.zpravy.zobrazene.empty() ? "" : p.zpravy.zobrazene.front().text.c_str());
}

QString Dvema(double hodnota, char oddelovac) {
    return QString::fromStdString(FloatToStrF(hodnota, ffFixed, 5, 2, oddelovac).ToUtf8());
}

QStringList ObsahMrizky(const TMrizkaVysledku* mrizka) {
    QStringList bunky;
    for (int radek = 1; radek <= mrizka->model()->rowCount(); ++radek)
        for (int sloupec = 0; sloupec < mrizka->model()->columnCount(); ++sloupec)
            bunky << Bunka(mrizka, radek, sloupec);
    return bunky;
}

// The status bar's text with the mouse over a data cell of a grid.
QString NapovedaBunky(TForm1& okno, TMrizkaVysledku* mrizka, int radek, int sloupec) {
    const QPoint bod = mrizka->visualRect(mrizka->model()->index(radek - 1, sloupec)).center();
    QMouseEvent pohyb(QEvent::MouseMove, bod, mrizka->viewport()->mapToGlobal(QPointF(bod)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(mrizka->viewport(), &pohyb);
    return okno.PanelNapovedy->text();
}

TBehCli Cli(const QStringList& argumenty) {
    return SpustCli(QStringLiteral(TARNIK_CLI), argumenty);
}

// A CSV file as rows of fields, the fields unquoted.
QList<QStringList> PrectiCsv(const QString& text) {
    QList<QStringList> radky;
    QStringList radek;
    QString pole;
    bool vUvozovkach = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar z = text[i];
        if (vUvozovkach) {
            if (z == '"' && i + 1 < text.size() && text[i + 1] == '"')
                pole += text[++i];
            else if (z == '"')
                vUvozovkach = false;
            else
                pole += z;
        } else if (z == '"') {
            vUvozovkach = true;
        } else if (z == ';') {
            radek << pole;
            pole.clear();
        } else if (z == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            radek << pole;
            radky << radek;
            radek.clear();
            pole.clear();
            ++i;
        } else {
            pole += z;
        }
    }
    return radky;
}

// The seats in the order the chart fills them, left to right, each row from its inner end.
std::vector<int> StranyZlevaDoprava(const TRozlozeniParlamentu& rozlozeni) {
    std::vector<std::pair<double, int>> podleUhlu;
    for (const TSedadlo& s : rozlozeni.Sedadla)
        podleUhlu.push_back({-std::atan2(s.Y, s.X), s.Strana});
    std::stable_sort(podleUhlu.begin(), podleUhlu.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> strany;
    for (const auto& [uhel, strana] : podleUhlu)
        strany.push_back(strana);
    return strany;
}

// The window on 31 lists, as in 2017, the first with 30 % in every region, computed.
TForm1& SpoctiMnohoStran(TProstredi& p) {
    std::string strany;
    for (int j = 0; j < 31; ++j)
        strany += "[S" + std::to_string(j) + "]\nNazev=Strana " + std::to_string(j) + "\n";
    ZapisSoubor1250("Strany.ini", strany);
    TForm1& okno = p.Spust();
    okno.GridKraj->NastavRow(1);
    NapisAEnter(okno.EditProc, "30");
    QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
    return okno;
}

} // namespace

class VysledkyTest : public QObject {
    Q_OBJECT
private slots:
    void nabidkaJenSVysledkem() {
        TProstredi p;
        TForm1& okno = p.Spust();
        const QList<QAction*> polozky = okno.Vysledky1->actions();
        QCOMPARE(polozky, (QList<QAction*>{okno.Porovnatmetody1, okno.Grafparlamentu1,
                                           okno.Exportovatvysledky1, okno.Postupvypoctu1}));
        // Between "Soubor" and "Nápověda".
        const QList<QAction*> menu = okno.menuBar()->actions();
        QCOMPARE(menu.indexOf(okno.Vysledky1->menuAction()), menu.indexOf(okno.Soubor1->menuAction()) + 1);
        QCOMPARE(menu.indexOf(okno.Npovda1->menuAction()), menu.indexOf(okno.Vysledky1->menuAction()) + 1);
        auto povoleno = [&] {
            int povolenych = 0;
            for (QAction* a : polozky)
                povolenych += a->isEnabled();
            return povolenych;
        };
        QCOMPARE(povoleno(), 0);
        // A disabled item does nothing even when triggered.
        okno.Exportovatvysledky1->trigger();
        QVERIFY(p.dialogy->dotazy.empty());

        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QCOMPARE(povoleno(), 4);
        NapisAEnter(okno.EditUcast, "70");
        QVERIFY(!(okno.Pracoviste().Vysledek() != nullptr));
        QCOMPARE(povoleno(), 0);
        // A result that came about outside the menu handlers shows when the menu opens.
        okno.BtnSpoctiRepClick();
        QCOMPARE(povoleno(), 0);
        emit okno.Vysledky1->aboutToShow();
        QCOMPARE(povoleno(), 4);
        okno.Novevolby1->trigger();
        QCOMPARE(povoleno(), 0);
    }

    void porovnaniJakoCli_data() {
        QTest::addColumn<QString>("situace");
        QTest::addColumn<int>("metoda");
        QTest::addColumn<int>("seed");
        // Typed after "Spočti!", empty for none: the comparison keeps to the seats of the result shown.
        QTest::addColumn<QString>("mandaty");
        QTest::newRow("tři kraje, Droop") << "tri.trk" << 0 << 3 << "";
        QTest::newRow("tři kraje, Sainte-Laguë") << "tri.trk" << 3 << 11 << "";
        QTest::newRow("remíza, los 1") << "remiza.trk" << 1 << 1 << "";
        QTest::newRow("remíza, los 2") << "remiza.trk" << 1 << 2 << "";
        QTest::newRow("remíza, jiný počet mandátů napsaný potom") << "remiza.trk" << 5 << 7 << "6";
        // Fewer seats than four per region typed afterwards would make every method refuse.
        QTest::newRow("málo mandátů napsaných potom") << "tri.trk" << 1 << 5 << "11";
    }
    void porovnaniJakoCli() {
        QFETCH(QString, situace);
        QFETCH(int, metoda);
        QFETCH(int, seed);
        QFETCH(QString, mandaty);
        TProstredi p;
        ZapisSituace(p);
        TForm1& okno = p.Spust();
        OtevriASpocti(p, okno, situace, metoda, static_cast<std::uint32_t>(seed));
        const QString mandatuVysledku = okno.EditMandaty->text();
        if (!mandaty.isEmpty()) okno.EditMandaty->setText(mandaty);
        const QStringList predtimCelkem = ObsahMrizky(okno.GridCelkem);
        const QStringList predtimKraj = ObsahMrizky(okno.GridKraj);

        // Draws after the result must not change what is compared: it starts from the draws of the result.
        okno.Pracoviste().Zamichej(static_cast<std::uint32_t>(seed) + 1000);
        const std::uint32_t stavLosovani = okno.Pracoviste().StavLosovani();
        okno.Porovnatmetody1->trigger();
        auto* dialog = okno.findChild<TDialogPorovnani*>();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(p.zpravy.zobrazene.empty());

        QStringList argumenty{
            "-f",         "json",  "-s",        QString::number(seed), "-m", QString::number(metoda),
            "--porovnat", situace, "--mandaty", mandatuVysledku};
        const TBehCli beh = Cli(argumenty);
        // When the method in force refuses, tarnik-cli says why instead of printing the comparison.
        QJsonArray metody = beh.json["metody"].toArray();
        if (metody.isEmpty())
            for (int m = 0; m < PocetMetod; ++m)
                metody.append(QJsonObject{{"metoda", QString::fromUtf8(Metody[m].Nazev)},
                                          {"mandaty", QJsonValue::Null},
                                          {"zprava", beh.zprava}});
        QCOMPARE(metody.size(), PocetMetod);
        const QTableWidget* tabulka = dialog->Mandaty();
        const QTableWidget* indexy = dialog->Indexy();
        QCOMPARE(tabulka->rowCount(), okno.Volby().PocetStran);
        QCOMPARE(indexy->rowCount(), TDialogPorovnani::PocetIndexu);
        const QJsonArray vzor = metody[metoda].toObject()["mandaty"].toArray();
        int odmitlo = 0, rozdilu = 0;
        for (int m = 0; m < PocetMetod; ++m) {
            const QJsonObject cli = metody[m].toObject();
            const int sloupec = TDialogPorovnani::SloupecMetody(m);
            QVERIFY(tabulka->horizontalHeaderItem(sloupec)->text().startsWith(
                cli["metoda"].toString().section(' ', 0, 0)));
            if (cli["mandaty"].isNull()) {
                ++odmitlo;
                QCOMPARE(indexy->item(0, sloupec)->text(), cli["zprava"].toString());
                for (int j = 0; j < okno.Volby().PocetStran; ++j)
                    QCOMPARE(tabulka->item(j, sloupec)->text(), QString::fromUtf8("–"));
                continue;
            }
            const QJsonArray mandatyCli = cli["mandaty"].toArray();
            QCOMPARE(mandatyCli.size(), okno.Volby().PocetStran);
            for (int j = 0; j < okno.Volby().PocetStran; ++j) {
                const QTableWidgetItem* bunka = tabulka->item(j, sloupec);
                QCOMPARE(bunka->text(), QString::number(mandatyCli[j].toInt()));
                // Differences to the method in force stand out; the others do not.
                const bool jinak = !vzor.isEmpty() && mandatyCli[j].toInt() != vzor[j].toInt();
                QCOMPARE(bunka->font().bold(), jinak);
                rozdilu += jinak;
                QCOMPARE(!bunka->toolTip().isEmpty(), jinak);
                QCOMPARE(bunka->foreground().style() != Qt::NoBrush, !okno.Volby().Strany[j].Prosla);
            }
            const QJsonObject indexyCli = cli["indexy"].toObject();
            const char* klice[] = {"gallagher", "loosemore_hanby", "enp_hlasy", "enp_mandaty",
                                   "bonus_nejvetsi"};
            for (int i = 0; i < TDialogPorovnani::PocetIndexu; ++i)
                QCOMPARE(indexy->item(i, sloupec)->text(),
                         Dvema(indexyCli[klice[i]].toDouble(), p.Oddelovac()));
        }
        QCOMPARE(odmitlo, 0);
        // The column of the method in force is the result in the grids, draws included.
        for (int j = 0; j < okno.Volby().PocetStran; ++j)
            QCOMPARE(tabulka->item(j, TDialogPorovnani::SloupecMetody(metoda))->text(),
                     QString::number(okno.Volby().Kraje[0].Vysledky[j].Mandaty));
        if (situace == "tri.trk" && !odmitlo) {
            QVERIFY(rozdilu > 0);
            QVERIFY(!okno.Volby().Strany[3].Prosla);
        }

        // The result shown, the flag and the generator are as they were.
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        QCOMPARE(okno.Pracoviste().StavLosovani(), stavLosovani);
        QCOMPARE(ObsahMrizky(okno.GridCelkem), predtimCelkem);
        QCOMPARE(ObsahMrizky(okno.GridKraj), predtimKraj);
        dialog->reject();
    }

    void rozlozeniParlamentu_data() {
        QTest::addColumn<std::vector<int>>("mandaty");
        QTest::newRow("jeden mandát") << std::vector<int>{1};
        QTest::newRow("pět mandátů") << std::vector<int>{3, 2};
        QTest::newRow("200 mandátů, strana bez mandátu")
            << std::vector<int>{78, 25, 0, 22, 22, 15, 15, 10, 7, 6};
        QTest::newRow("999 mandátů") << std::vector<int>{400, 1, 300, 298};
        QTest::newRow("bez mandátů") << std::vector<int>{0, 0};
    }
    void rozlozeniParlamentu() {
        QFETCH(std::vector<int>, mandaty);
        const TRozlozeniParlamentu r = RozlozParlament(mandaty);
        std::vector<int> pocty(mandaty.size());
        for (const TSedadlo& s : r.Sedadla) {
            ++pocty[s.Strana];
            // Within the half ring, dots included.
            const double od = std::hypot(s.X, s.Y);
            QVERIFY(s.Y >= -1e-12 && od - r.Polomer >= 0.4 - 1e-9 && od + r.Polomer <= 1 + 1e-9);
        }
        QCOMPARE(pocty, mandaty);
        // No two dots overlap.
        for (std::size_t i = 0; i < r.Sedadla.size(); ++i)
            for (std::size_t k = i + 1; k < r.Sedadla.size(); ++k)
                QVERIFY(std::hypot(r.Sedadla[i].X - r.Sedadla[k].X, r.Sedadla[i].Y - r.Sedadla[k].Y) >=
                        2 * r.Polomer);
        // Party by party from the left.
        const std::vector<int> strany = StranyZlevaDoprava(r);
        QVERIFY(std::is_sorted(strany.begin(), strany.end()));
    }

    void grafMnohaStran_data() {
        QTest::addColumn<QSize>("velikost");
        QTest::newRow("výchozí") << QSize();
        QTest::newRow("640 × 440") << QSize(640, 440);
        QTest::newRow("nejmenší") << QSize(330, 250);
        QTest::newRow("široký a nízký") << QSize(1200, 400);
    }
    void grafMnohaStran() {
        QFETCH(QSize, velikost);
        TProstredi p;
        // 31 lists as in 2017: some with colours of their own (two of them yellow), the rest from
        // the palette, which repeats after twelve.
        std::string strany;
        for (int j = 0; j < 31; ++j) {
            strany += "[" + std::string(j == 20 ? "SPRRSČ M.Sládka" : "Strana " + std::to_string(j)) + "]\n";
            if (j == 3) strany += "Barva=0x00C2F2\n";
            if (j == 9) strany += "Barva=0x0000CC\n";
        }
        ZapisSoubor1250("Strany.ini", strany);
        TForm1& okno = p.Spust();
        okno.GridKraj->NastavRow(1);
        NapisAEnter(okno.EditProc, "60");
        okno.EditMandaty->setText("999");
        Vyber(okno.CBMetoda, 1);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        okno.Grafparlamentu1->trigger();
        auto* dialog = okno.findChild<TDialogGrafu*>();
        QVERIFY(dialog && dialog->isVisible());
        if (velikost.isValid()) dialog->resize(velikost);
        QTest::qWait(0);
        TGrafParlamentu* graf = dialog->Graf();
        QCOMPARE(graf->Mandatu(), 999);

        const TRozvrhGrafu r = graf->Rozvrhni(graf->rect());
        QCOMPARE(r.Legenda.size(), std::size_t(31));
        // The half circle keeps at least half of the chart's height, under the title.
        QVERIFY2(r.Oblouk.height() >= graf->height() / 2.0,
                 qPrintable(QString("%1 < %2").arg(r.Oblouk.height()).arg(graf->height() / 2.0)));
        QVERIFY(r.Titulek.bottom() <= r.Oblouk.top());
        QVERIFY(QRectF(graf->rect()).contains(r.Oblouk));
        // The legend below it in columns, every entry whole within the chart and apart from the others.
        for (std::size_t i = 0; i < r.Legenda.size(); ++i) {
            QVERIFY(r.Legenda[i].top() >= r.Oblouk.bottom());
            QVERIFY(QRectF(graf->rect()).contains(r.Legenda[i]));
            for (std::size_t k = i + 1; k < r.Legenda.size(); ++k) {
                // Neighbours may touch, within rounding.
                const QRectF spolecne = r.Legenda[i] & r.Legenda[k];
                QVERIFY(spolecne.width() * spolecne.height() < 1e-6);
            }
        }
        QSet<qreal> sloupce;
        for (const QRectF& polozka : r.Legenda)
            sloupce << polozka.left();
        QVERIFY(sloupce.size() > 1);
        // At the size the chart asks for (a screen may allow less), the legend reads well.
        const double citelne = graf->Rozvrhni(QRectF(QPointF(), graf->sizeHint())).PismoLegendy;
        QVERIFY2(citelne >= 10, qPrintable(QString::number(citelne)));
        QVERIFY(graf->sizeHint().height() > 440);

        // No two parties alike; colours given by the list stay.
        const std::vector<TStranaGrafu>& sGrafu = graf->Strany();
        for (std::size_t i = 0; i < sGrafu.size(); ++i)
            for (std::size_t k = i + 1; k < sGrafu.size(); ++k) {
                const auto windows = [](const QColor& c) {
                    return c.red() | c.green() << 8 | c.blue() << 16;
                };
                QVERIFY2(RozdilBarev(windows(sGrafu[i].Barva), windows(sGrafu[k].Barva)) >=
                             RozlisitelnyRozdil,
                         qPrintable(sGrafu[i].Zkratka + " / " + sGrafu[k].Zkratka));
            }
        QCOMPARE(sGrafu[3].Barva, QColor(0xF2, 0xC2, 0x00));
        QCOMPARE(sGrafu[9].Barva, QColor(0xCC, 0x00, 0x00));
        dialog->reject();
    }

    void grafParlamentu() {
        TProstredi p;
        ZapisSoubor1250("Strany.ini", "[A]\nNazev=Alfa\nBarva=0x0000FF\n[B]\nNazev=Beta\n[C]\nNazev=Céčko\n"
                                      "Koalice=1\n[D]\nNazev=Delta\nBarva=$FF0000\n");
        TForm1& okno = p.Spust();
        okno.GridKraj->NastavRow(1);
        for (const char* procenta : {"45", "30", "4", "21"})
            NapisAEnter(okno.EditProc, procenta);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        okno.Grafparlamentu1->trigger();
        auto* dialog = okno.findChild<TDialogGrafu*>();
        QVERIFY(dialog && dialog->isVisible());
        TGrafParlamentu* graf = dialog->Graf();
        QCOMPARE(graf->Mandatu(), 200);
        QCOMPARE(graf->Vetsina(), 101);
        std::map<int, int> tecek;
        for (const TSedadlo& s : graf->Rozlozeni().Sedadla)
            ++tecek[s.Strana];
        for (int j = 0; j < okno.Volby().PocetStran; ++j)
            QCOMPARE(tecek[j], okno.Volby().Kraje[0].Vysledky[j].Mandaty);
        QCOMPARE(tecek[2], 0);

        // Painted in the parties' colours, the given ones and the palette's, at any size.
        for (const QSize velikost : {QSize(700, 500), QSize(330, 250)}) {
            dialog->resize(velikost);
            const QImage obraz = graf->grab().toImage();
            QCOMPARE(obraz.size(), graf->size());
            const std::int32_t paleta = BarvaZPalety(1);
            const QColor barvy[] = {QColor(255, 0, 0),
                                    QColor(paleta & 0xFF, (paleta >> 8) & 0xFF, paleta >> 16),
                                    QColor(0, 0, 255)};
            for (const QColor& barva : barvy) {
                int pixelu = 0;
                for (int y = 0; y < obraz.height(); ++y)
                    for (int x = 0; x < obraz.width(); ++x)
                        pixelu += obraz.pixelColor(x, y) == barva;
                QVERIFY2(pixelu > 20, qPrintable(barva.name()));
            }
        }

        // Saved as PNG and SVG through the file dialog; the SVG draws one dot per seat.
        p.dialogy->odpovedi << "graf.png"
                            << "graf.svg";
        dialog->UlozitObrazekClick();
        dialog->UlozitObrazekClick();
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(p.dialogy->dotazy.back().filtr,
                 QString::fromUtf8("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"));
        const QImage png(QStringLiteral("graf.png"), "PNG");
        QCOMPARE(png.width(), 1600);
        QFile svg(QStringLiteral("graf.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray xml = svg.readAll();
        QVERIFY(xml.contains("<svg"));
        QCOMPARE(xml.count("<ellipse") + xml.count("<circle"), 200);
        QVERIFY(xml.contains(QString::fromUtf8("Většina: 101").toUtf8()));
        dialog->reject();
    }

    // Two lists' colours closer than the chart tells apart: the larger party keeps its own, the
    // smaller one's moves, wherever they stand in the list.
    void vetsiStranaSiPonechaBarvu() {
        TProstredi p;
        ZapisSoubor1250("Strany.ini", "[A]\nNazev=Alfa\nBarva=0xC8864A\n[B]\nNazev=Beta\nBarva=0xB05F1F\n"
                                      "[C]\nNazev=Céčko\n[D]\nNazev=Delta\n");
        TForm1& okno = p.Spust();
        okno.GridKraj->NastavRow(1);
        for (const char* procenta : {"12", "58", "20", "10"})
            NapisAEnter(okno.EditProc, procenta);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY(okno.Volby().Kraje[0].Vysledky[1].Mandaty > okno.Volby().Kraje[0].Vysledky[0].Mandaty);
        QVERIFY(okno.Volby().Kraje[0].Vysledky[0].Mandaty > 0);
        okno.Grafparlamentu1->trigger();
        const std::vector<TStranaGrafu>& strany = okno.findChild<TDialogGrafu*>()->Graf()->Strany();
        QCOMPARE(strany[1].Barva, BarvaStrany(0xB05F1F));
        QVERIFY(strany[0].Barva != BarvaStrany(0xC8864A));
        QVERIFY(
            RozdilBarev(strany[0].Barva.red() | strany[0].Barva.green() << 8 | strany[0].Barva.blue() << 16,
                        0xB05F1F) >= RozlisitelnyRozdil);
    }

    // The dialogs of the results fit a screen of 1280 × 720, also with the 31 lists of 2017.
    void dialogyVysledkuSeVejdou() {
        TProstredi p;
        TForm1& okno = SpoctiMnohoStran(p);
        okno.Porovnatmetody1->trigger();
        auto* porovnani = okno.findChild<TDialogPorovnani*>();
        QVERIFY(porovnani);
        OverRozmery(porovnani, {});
        porovnani->reject();
        okno.Grafparlamentu1->trigger();
        auto* graf = okno.findChild<TDialogGrafu*>();
        OverRozmery(graf, {});
    }

    // The comparison by the keyboard: Tab reaches both tables and "Zavřít", each has its access key,
    // and the arrows go down to the last of 31 parties, which then shows.
    void porovnaniKlavesnici() {
        TProstredi p;
        TForm1& okno = SpoctiMnohoStran(p);
        okno.Porovnatmetody1->trigger();
        auto* porovnani = okno.findChild<TDialogPorovnani*>();
        QVERIFY(porovnani);
        QCOMPARE(MimoKruhTabulatoru(porovnani).join(", "), QString());
        QCOMPARE(BezKlavesyPristupu(porovnani).join(", "), QString());
        QTest::keyClick(porovnani, Qt::Key_I, Qt::AltModifier);
        QCOMPARE(porovnani->focusWidget(), porovnani->Indexy());
        QTest::keyClick(porovnani, Qt::Key_M, Qt::AltModifier);
        QTableWidget* mandaty = porovnani->Mandaty();
        QCOMPARE(porovnani->focusWidget(), mandaty);
        QTest::keyClick(mandaty, Qt::Key_Home, Qt::ControlModifier);
        const QModelIndex posledni = mandaty->model()->index(30, 1);
        QVERIFY(!mandaty->viewport()->rect().contains(mandaty->visualRect(posledni)));
        for (int j = 0; j < 30; ++j)
            QTest::keyClick(mandaty, Qt::Key_Down);
        QCOMPARE(mandaty->currentIndex().row(), 30);
        QVERIFY(mandaty->viewport()->rect().contains(mandaty->visualRect(posledni)));
    }

    void exportCsvJakoMrizky() {
        // The user's point against the file's comma; a region whose name needs quoting.
        TProstredi p('.');
        ZapisSoubor1250("Tri.ini", "[1]\nNazev=Severní; \"horní\"\nVolicu=1000000\nBarva=255\n"
                                   "[2]\nNazev=Střední\nVolicu=2000000\nBarva=$00FF00\n"
                                   "[3]\nNazev=Jižní\nVolicu=1000000\nBarva=0xFF0000\n");
        ZapisSituace(p);
        TForm1& okno = p.Spust();
        OtevriASpocti(p, okno, "tri.trk", 1);
        p.dialogy->odpovedi << "vysledky.csv";
        okno.Exportovatvysledky1->trigger();
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(p.dialogy->dotazy.back().pripona, QString("csv"));
        QVERIFY(p.dialogy->dotazy.back().ukladani);

        QFile soubor("vysledky.csv");
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        const QByteArray bajty = soubor.readAll();
        QVERIFY(bajty.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> radky = PrectiCsv(QString::fromUtf8(bajty.mid(3)));
        QCOMPARE(radky.size(), 1 + okno.Volby().PocetKraju * okno.Volby().PocetStran);
        QCOMPARE(radky[0],
                 QString::fromUtf8("Záznam;Kraj;Strana;Zadaná procenta;Procenta;Prošla;Mandáty").split(';'));
        for (int k = 0; k < okno.Volby().PocetKraju; ++k) {
            Vyber(okno.CBNazevKraje, k);
            for (int j = 0; j < okno.Volby().PocetStran; ++j) {
                const QStringList& r = radky[1 + k * okno.Volby().PocetStran + j];
                QCOMPARE(r.size(), 7);
                QCOMPARE(r[0], QString::number(k));
                QCOMPARE(r[1],
                         k == 0 ? QString::fromUtf8("Celá republika") : okno.CBNazevKraje->currentText());
                QCOMPARE(r[2], Bunka(okno.GridKraj, j + 1, 0));
                const TStranaVKraji& e = okno.Volby().Kraje[k].Vysledky[j];
                QCOMPARE(r[3], e.JeZadana ? Dvema(e.ZadanaProcenta, ',') : QString());
                // The grid's text, with the file's comma.
                QCOMPARE(QString(r[4]).replace(',', p.Oddelovac()), Bunka(okno.GridKraj, j + 1, 1));
                QVERIFY(QRegularExpression(QStringLiteral("^\\d+,\\d\\d$")).match(r[4]).hasMatch());
                QCOMPARE(r[5], Cervene(okno.GridKraj, j + 1) ? QString("ne") : QString("ano"));
                QCOMPARE(r[6], Bunka(okno.GridKraj, j + 1, 2));
            }
        }
        QCOMPARE(radky[1][1], QString::fromUtf8("Celá republika"));
        QCOMPARE(radky[1 + okno.Volby().PocetStran][1], QString::fromUtf8("Severní; \"horní\""));
    }

    void neuspesnyExportNechaStaryObsah() {
        TProstredi p;
        TForm1& okno = p.Spust();
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        ZapisBajty("stary.csv", "starý obsah");

        // A folder that does not exist.
        p.dialogy->odpovedi << "nikde/vysledky.csv";
        okno.Exportovatvysledky1->trigger();
        QCOMPARE(p.Titulky(), std::vector<std::string>{"Chyba při ukládání"});
        QVERIFY(!QFile::exists("nikde"));

        // A disk that fills up while the file is written: the old file stays whole, no remnant beside it.
        struct rlimit puvodni;
        getrlimit(RLIMIT_FSIZE, &puvodni);
        const auto puvodniSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit male = puvodni;
        male.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &male);
        p.dialogy->odpovedi << "stary.csv";
        okno.Exportovatvysledky1->trigger();
        setrlimit(RLIMIT_FSIZE, &puvodni);
        std::signal(SIGXFSZ, puvodniSignal);
        QCOMPARE(p.zpravy.zobrazene.size(), std::size_t(1));
        QCOMPARE(p.zpravy.zobrazene[0].priznaky, MB_ICONERROR);
        QVERIFY(QString::fromStdString(p.zpravy.zobrazene[0].text).contains("stary.csv"));
        QCOMPARE(PrectiBajty("stary.csv"), std::string("starý obsah"));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden).filter("stary").size(), 1);
    }

    // One rule with the situation save: a read-only file is refused, also for the administrator, and
    // the message says why.
    void exportDoSouboruJenProCteni() {
        TProstredi p;
        TForm1& okno = p.Spust();
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        ZapisBajty("jen.csv", "starý obsah");
        const auto jenCteni = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
        std::filesystem::permissions("jen.csv", jenCteni);
        p.dialogy->odpovedi << "jen.csv";
        okno.Exportovatvysledky1->trigger();
        QCOMPARE(p.zpravy.zobrazene.size(), std::size_t(1));
        QCOMPARE(p.zpravy.zobrazene[0].text,
                 std::string("Soubor jen.csv se nepodařilo uložit: soubor je jen pro "
                             "čtení.\nPokud už existoval, zůstal beze změny."));
        QCOMPARE(PrectiBajty("jen.csv"), std::string("starý obsah"));
        QCOMPARE(std::filesystem::status("jen.csv").permissions(), jenCteni);
    }

    void mandatyLosemVMrizkach() {
        TProstredi p;
        ZapisSituace(p);
        TForm1& okno = p.Spust();
        OtevriASpocti(p, okno, "remiza.trk", 1);
        Vyber(okno.CBNazevKraje, 1);
        // Of seats 1, 3 and 5 drawn between the two, only the fifth decides who gets it.
        QCOMPARE(okno.Pracoviste().Vysledek()->PocetLosu, 1);
        int oznacenych = 0;
        for (TMrizkaVysledku* mrizka : {okno.GridCelkem, okno.GridKraj})
            for (int j = 0; j < okno.Volby().PocetStran; ++j) {
                bool losem = false;
                for (int i = 0; i < okno.Pracoviste().Vysledek()->PocetLosu; ++i)
                    losem = losem || okno.Pracoviste().Vysledek()->Losy[i].Strana == j;
                const QString mandaty = QString::number(okno.Volby().Kraje[0].Vysledky[j].Mandaty);
                QCOMPARE(Bunka(mrizka, j + 1, 2), losem ? mandaty + "*" : mandaty);
                QCOMPARE(NapovedaBunky(okno, mrizka, j + 1, 2),
                         losem ? QString::fromUtf8("Mandát přidělen losem mezi 2 stranami.")
                               : QString::fromStdString(okno.Volby().Strany[j].Nazev.ToUtf8()));
                // The other cells of the row keep the party's name.
                QCOMPARE(NapovedaBunky(okno, mrizka, j + 1, 1),
                         QString::fromStdString(okno.Volby().Strany[j].Nazev.ToUtf8()));
                oznacenych += losem;
            }
        QVERIFY(oznacenych >= 2);

        // The digits of every count stand where the marked one's stand: the mark takes room of its
        // own at the right of the column.
        for (TMrizkaVysledku* mrizka : {okno.GridCelkem, okno.GridKraj}) {
            const QImage obraz = mrizka->viewport()->grab().toImage();
            const auto pravyOkrajTextu = [&](int radek) {
                const QRect bunka = mrizka->visualRect(mrizka->model()->index(radek - 1, 2));
                int nejvic = -1;
                for (int x = bunka.left(); x < bunka.right(); ++x)
                    for (int y = bunka.top() + 1; y < bunka.bottom(); ++y)
                        if (qGray(obraz.pixel(x, y)) < 100) nejvic = std::max(nejvic, x);
                return nejvic;
            };
            const int sirkaZnacky = mrizka->fontMetrics().horizontalAdvance(TModelMrizky::ZnackaLosu);
            for (int j = 1; j <= okno.Volby().PocetStran; ++j)
                if (!Bunka(mrizka, j, 2).endsWith(TModelMrizky::ZnackaLosu)) {
                    const QRect bunka = mrizka->visualRect(mrizka->model()->index(j - 1, 2));
                    QVERIFY(pravyOkrajTextu(j) >= 0);
                    QVERIFY2(pravyOkrajTextu(j) < bunka.right() - sirkaZnacky,
                             "the digits leave room for the mark");
                }
        }

        // A seat given back by lot is told apart from one won by lot.
        QCOMPARE(TModelMrizky::VysvetleniLosu({.Zaznam = 1, .Strana = 0, .Kandidatu = 3, .Vracen = true}),
                 QString::fromUtf8("Mandát odebrán losem mezi 3 stranami."));

        // No result, no mark.
        NapisAEnter(okno.EditUcast, "90");
        QCOMPARE(Bunka(okno.GridCelkem, 1, 2), QString("?"));
        QCOMPARE(NapovedaBunky(okno, okno.GridKraj, 1, 2), QString("Iks"));
    }

    void bezLosuBezZnacky() {
        TProstredi p;
        ZapisSituace(p);
        TForm1& okno = p.Spust();
        OtevriASpocti(p, okno, "tri.trk", 1);
        QCOMPARE(okno.Pracoviste().Vysledek()->PocetLosu, 0);
        for (int j = 0; j < okno.Volby().PocetStran; ++j)
            QCOMPARE(Bunka(okno.GridCelkem, j + 1, 2),
                     QString::number(okno.Volby().Kraje[0].Vysledky[j].Mandaty));
    }
};

QTEST_MAIN(VysledkyTest)
#include "VysledkyTest.moc"
