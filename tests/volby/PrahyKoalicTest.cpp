// Thresholds by the size of a coalition: the member count that the party list gives, the items of
// the coalition list that carry a threshold for each size, and the lowering of all of them.

#include "VolbyVPameti.h"

#include "podpora/Soubory.h"
#include "volby/NacitaniDat.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using PrahyKoalic = VolbyVPameti;

const int DHondt = IndexMetody("dhondt").value();

int Polozka(const char* text) {
    return IndexPolozkyMinima(text, true).value();
}

TEST_F(PrahyKoalic, ClenoveKoaliceZeSeznamuStran) {
    DocasnaSlozka slozka;
    struct {
        const char* radek; // the key "Koalice" as the file has it, or nothing
        bool koalice;
        double prah; // under the thresholds 5 / 7 / 9 / 11
    } const pripady[] = {
        {"Koalice=0", false, 5},    {"Koalice=1", true, 7},
        {"Koalice=2", true, 7},     {"Koalice=3", true, 9},
        {"Koalice=4", true, 11},    {"Koalice=-3", true, 7},
        {"Koalice=0x10", true, 11}, {"Koalice=ano", false, 5},
        {"Koalice=", false, 5},     {"", false, 5},
    };
    std::string seznam;
    for (std::size_t i = 0; i < std::size(pripady); ++i)
        seznam += "[S" + std::to_string(i) + "]\n" + pripady[i].radek + "\n";
    ZapisSoubor1250("Strany.ini", seznam);
    ASSERT_TRUE(NactiStrany(volby, zpravy, AnsiString::Ascii(VychoziStrany)));
    const TPrahy prahy(5, 7, 9, 11);
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        SCOPED_TRACE(pripady[i].radek);
        EXPECT_EQ(volby.Strany[i].Koalice, pripady[i].koalice);
        EXPECT_EQ(prahy.Prah(volby.Strany[i]), pripady[i].prah);
    }
    EXPECT_EQ(volby.Strany[3].ClenuKoalice, 3);
    EXPECT_EQ(volby.Strany[5].ClenuKoalice, -3) << "kept as the file says it";
    for (const char* zprava : {"[S7] klíč Koalice hodnotu „ano“", "[S8] klíč Koalice hodnotu „“"})
        OcekavejZpravu(std::string("V souboru .\\Strany.ini má v sekci ") + zprava +
                           ", která není celé číslo.\nStrana je samostatná, ne koalice.",
                       "Chybná hodnota v souboru", MB_ICONWARNING);
}

TEST(PolozkyMinima, PrahyZakonuPodleVelikosti) {
    struct {
        const char* text;
        double dvou, tri, ctyr;
    } const pripady[] = {
        {"0", 0, 0, 0},       {"7", 7, 7, 7},           {"15", 15, 15, 15},
        {"7/9/11", 7, 9, 11}, {"10/15/20", 10, 15, 20}, {"8/11", 8, 11, 11},
        {"7/7/10", 7, 7, 10}, {"8", 8, 8, 8},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        const std::optional<TPrahy> prahy = PrahyPolozek(2, Polozka(p.text));
        ASSERT_TRUE(prahy);
        EXPECT_EQ(prahy->Strany, 5);
        EXPECT_EQ(prahy->Koalice[0], p.dvou);
        EXPECT_EQ(prahy->Koalice[1], p.tri);
        EXPECT_EQ(prahy->Koalice[2], p.ctyr);
    }
    // The seven items keep their positions; the party list has no items of the laws.
    EXPECT_EQ(IndexPolozkyMinima("7", true), 3);
    EXPECT_EQ(IndexPolozkyMinima("15", false), 6);
    EXPECT_EQ(IndexPolozkyMinima("7/9/11", true), 7);
    EXPECT_EQ(IndexPolozkyMinima("8/11", true), 9);
    EXPECT_EQ(IndexPolozkyMinima("8/11", false), std::nullopt);
    // Later items follow, since situation files keep positions.
    EXPECT_EQ(IndexPolozkyMinima("7/7/10", true), 10);
    EXPECT_EQ(IndexPolozkyMinima("8", true), 11);
    EXPECT_EQ(IndexPolozkyMinima("8", false), std::nullopt);
    EXPECT_EQ(PrahyPolozek(Polozka("8/11"), 2), std::nullopt);
    EXPECT_EQ(PrahyPolozek(2, PocetPolozekMinimaKoalice), std::nullopt);
}

TEST(PrahyKoalicTextem, JednoCisloNeboPodleVelikosti) {
    EXPECT_EQ(PrahyKoalicTextem(TPrahy(5, 7), ','), "7");
    EXPECT_EQ(PrahyKoalicTextem(TPrahy(5, 7.5), ','), "7,5");
    EXPECT_EQ(PrahyKoalicTextem(TPrahy(5, 7, 9, 11), ','), "7/9/11");
    EXPECT_EQ(PrahyKoalicTextem(TPrahy(5, 8, 11, 11), '.'), "8/11");
    EXPECT_EQ(PrahyKoalicTextem(TPrahy(5, 8, 8, 11), ','), "8/8/11");
}

// One region, two large parties that pass in any case and a coalition just above or just below the
// threshold of its size.
TEST_F(PrahyKoalic, KoaliceTesneNadAPodPrahemSveVelikosti) {
    struct {
        const char* polozka;
        int clenu;
        double procenta;
        bool prosla;
    } const pripady[] = {
        {"7/9/11", 2, 6.99, false},
        {"7/9/11", 2, 7, true},
        {"7/9/11", 3, 8.99, false},
        {"7/9/11", 3, 9, true},
        {"7/9/11", 5, 10.99, false},
        {"7/9/11", 5, 11, true},
        {"10/15/20", 2, 9.99, false},
        {"10/15/20", 3, 15, true},
        {"10/15/20", 5, 19.99, false},
        {"10/15/20", 5, 20, true},
        {"8/11", 2, 7.99, false},
        {"8/11", 2, 8, true},
        {"8/11", 3, 10.99, false},
        {"8/11", 5, 11, true},
        {"8/11", 5, 10.99, false},
        {"7/7/10", 2, 6.99, false},
        {"7/7/10", 3, 7, true},
        {"7/7/10", 4, 9.99, false},
        {"7/7/10", 4, 10, true},
        // One threshold for every coalition.
        {"10", 2, 9.99, false},
        {"10", 5, 10, true},
        {"8", 4, 7.99, false},
        {"8", 4, 8, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.polozka) + ", " + std::to_string(p.clenu) + " stran, " +
                     std::to_string(p.procenta) + " %");
        NastavStrany(volby, 3, {2});
        volby.Strany[2].ClenuKoalice = p.clenu;
        NastavKraje(volby, {{100000, 100, {40, 35, p.procenta}}});
        ASSERT_TRUE(
            SpoctiVolby(volby, zpravy, AnsiString::Ascii("10"), PrahyPolozek(2, Polozka(p.polozka)), DHondt));
        EXPECT_TRUE(volby.Strany[0].Prosla && volby.Strany[1].Prosla);
        EXPECT_EQ(volby.Strany[2].Prosla, p.prosla);
    }
}

// When fewer than two lists pass, every threshold goes down by one point, together, until two do.
TEST_F(PrahyKoalic, SnizovaniVsechPrahu) {
    struct {
        const char* popis;
        std::vector<int> clenu;       // 0 for a party
        std::vector<double> procenta; // the first party passes alone
        std::vector<bool> prosla;
    } const pripady[] = {
        // 8/11 → 7/10 and the party threshold 5 → 4: the coalition of 2 at 7.2, that of 3 at 10.5
        // and the party at 4.5 pass; the coalition of 4 at 9.99 stays below 10.
        {"o bod", {0, 2, 3, 0, 4}, {60, 7.2, 10.5, 4.5, 9.99}, {true, true, true, true, false}},
        // One point is not enough for anyone (6.5 < 7, 3.5 < 4, 9.5 < 10), two are: 6, 9 and 3;
        // the coalition of 3 at 8.9 stays below 9.
        {"o dva body", {0, 2, 3, 0, 3}, {70, 6.5, 9.5, 3.5, 8.9}, {true, true, true, true, false}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        NastavStrany(volby, static_cast<int>(p.clenu.size()));
        for (std::size_t j = 0; j < p.clenu.size(); ++j) {
            volby.Strany[j].Koalice = p.clenu[j] != 0;
            volby.Strany[j].ClenuKoalice = p.clenu[j];
        }
        NastavKraje(volby, {{100000, 100, p.procenta}});
        ASSERT_TRUE(
            SpoctiVolby(volby, zpravy, AnsiString::Ascii("10"), PrahyPolozek(2, Polozka("8/11")), DHondt));
        for (std::size_t j = 0; j < p.prosla.size(); ++j)
            EXPECT_EQ(volby.Strany[j].Prosla, p.prosla[j]) << "strana " << j;
    }
}

// A law whose thresholds stay: whoever reaches them passes, one list alone too, and no list
// reaching them is refused, nationally or in the region that has none.
TEST_F(PrahyKoalic, PrahyBezSnizovani) {
    struct {
        const char* popis;
        bool prahVKraji;
        std::vector<TZadanyKraj> kraje;
        std::vector<bool> prosla; // under thresholds that stay
        std::vector<bool> poBodu; // under the Czech law's lowering
        std::optional<TKodChyby> chyba;
    } const pripady[] = {
        {"jedna strana",
         false,
         {{100000, 100, {60, 4.5, 3.9}}},
         {true, false, false},
         {true, true, false},
         {}},
        {"nikdo", false, {{100000, 100, {4, 4.5, 3}}}, {}, {true, true, false}, TKodChyby::NikdoNeprosel},
        {"v kraji nikdo",
         true,
         {{100000, 100, {60, 20, 20}}, {100000, 100, {4, 4, 4}}},
         {},
         {true, true, true},
         TKodChyby::NikdoNeprosel},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        VynulujKraje(volby);
        NastavStrany(volby, 3);
        NastavKraje(volby, p.kraje);
        TPravidla pravidla;
        pravidla.Mandatu = 10;
        pravidla.Metoda = DHondt;
        pravidla.PrahVKraji = p.prahVKraji;
        ASSERT_FALSE(Spocti(volby, pravidla, losovani, vysledek));
        EXPECT_EQ(std::vector<bool>(vysledek.Prosla, vysledek.Prosla + 3), p.poBodu);
        pravidla.SnizeniPrahu = TSnizeniPrahu::Zadne;
        const std::optional<TChyba> chyba = Spocti(volby, pravidla, losovani, vysledek);
        ASSERT_EQ(chyba.has_value(), p.chyba.has_value());
        if (chyba) {
            EXPECT_EQ(chyba->Kod, *p.chyba);
            EXPECT_EQ(chyba->Kraj.empty(), !p.prahVKraji) << "the region without a list is named";
            continue;
        }
        EXPECT_EQ(std::vector<bool>(vysledek.Prosla, vysledek.Prosla + 3), p.prosla);
        EXPECT_EQ(vysledek.Kraje[0].Mandaty[0], 10) << "a list alone takes every seat";
    }
}

} // namespace
