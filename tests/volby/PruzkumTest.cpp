// Projection of a national poll onto the regions, and reading a poll from text.

#include "VolbyVPameti.h"

#include "platforma/Cisla.h"
#include "volby/CteniPruzkumu.h"
#include "volby/Pruzkum.h"
#include "volby/Vypocet.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// What the computation makes of the national shares.
constexpr double PresnostCelostatnich = 1e-9;

// Computes `volby` and returns the country's shares as the computation forms them.
std::vector<double> CelostatniPodily(TVolby& volby, TZpravy& zpravy) {
    // Index 0 of Kraje is the country and the regions start at 1, so PocetKraju − 1 regions give
    // four seats for each region. Thresholds of 0 keep a party's size from mattering. EXPECT_TRUE
    // is used because ASSERT_TRUE cannot stand in a function that returns a value.
    TLosovani losovani;
    auto vysledek = std::make_unique<TVysledek>();
    EXPECT_TRUE(SpoctiVolby(volby, zpravy, IntToStr(4 * (volby.PocetKraju - 1)), TPrahy{0, 0}, 1, losovani, *vysledek));
    std::vector<double> podily;
    for (int j = 0; j < volby.PocetStran; ++j)
        podily.push_back(volby.Kraje[0].Vysledky[j].Procenta);
    return podily;
}

// A random poll: some parties not polled, the rest summing to between 90 and 100.
std::vector<double> NahodnyPruzkum(int stran, std::mt19937& nahoda) {
    std::uniform_real_distribution<double> jednotka(0.0, 1.0);
    std::vector<double> pruzkum(stran);
    double soucet = 0;
    // A share takes one draw to decide whether the party is polled (0 with probability 0.2) and,
    // if it is, a second draw that is squared, which makes small shares frequent: 0.5 becomes
    // 0.25.
    for (double& p : pruzkum)
        soucet += p = jednotka(nahoda) < 0.2 ? 0.0 : std::pow(jednotka(nahoda), 2.0);
    // Half of the polls aim at the full 100, where rounding matters most, the others at a total
    // that leaves up to 10 points to nobody.
    const double cil = jednotka(nahoda) < 0.5 ? 100.0 : 90.0 + 10.0 * jednotka(nahoda);
    // Scaling to exactly 100 could round the sum above it, so the factor pulls the total down by
    // about 1e-13. When nobody was polled the shares stay 0 instead of dividing by zero.
    for (double& p : pruzkum)
        p = soucet > 0 ? p * cil / soucet * (1 - 1e-15) : 0.0;
    return pruzkum;
}

// Adds in list order through PrictiProcenta, as the tests do for a poll's own total. A
// floating-point sum depends on how it is added, so the strict limit of 100 below is meant for
// this sum.
double SoucetZadanych(const TKraj& kraj, int stran) {
    double soucet = 0;
    for (int j = 0; j < stran; ++j)
        soucet = PrictiProcenta(soucet, kraj.Vysledky[j].ZadanaProcenta);
    return soucet;
}

class Projekce : public VolbyVPameti {};

TEST_F(Projekce, CelostatniPodilyJsouPruzkumNaNahodnychZakladech) {
    // One generator runs through all the seeds, so the poll of a given seed depends on the draws
    // made before it; starting the loop elsewhere gives other polls.
    std::mt19937 nahoda(13);
    for (std::uint32_t semeno = 1; semeno <= 120; ++semeno) {
        SCOPED_TRACE("semeno " + std::to_string(semeno));
        // Gives 1 to 20 regions and 2 to 41 parties. As 7 and 40 share no divisor, every party
        // count comes up within 40 seeds; seed 1 gives 2 regions and 9 parties.
        const int kraju = 1 + semeno % 20, stran = 2 + (semeno * 7) % 40;
        NahodneVolby(volby, kraju, stran, semeno);
        // Every region votes, so that the computation reaches the national shares.
        for (int k = 1; k <= kraju; ++k)
            if (volby.Kraje[k].Volicu == 0) volby.Kraje[k].Volicu = 1000, volby.Kraje[k].Ucast = 50;
        // The loop above may have given voters to some regions, so the country's total has to be
        // summed again before anything is computed from it.
        volby.Kraje[0].Volicu = 0;
        for (int k = 1; k <= kraju; ++k)
            volby.Kraje[0].Volicu += volby.Kraje[k].Volicu;
        // Saved before the projection, which may change shares but must leave every turnout as it
        // was. Region k is at index k − 1 here.
        std::vector<double> ucasti;
        for (int k = 1; k <= kraju; ++k)
            ucasti.push_back(volby.Kraje[k].Ucast);

        const std::vector<double> pruzkum = NahodnyPruzkum(stran, nahoda);
        ASSERT_TRUE(PromitniPruzkum(volby, zpravy, pruzkum));
        for (int k = 1; k <= kraju; ++k) {
            EXPECT_EQ(volby.Kraje[k].Ucast, ucasti[k - 1]);
            // No tolerance here: a region whose entered shares exceed 100 even by rounding fails.
            EXPECT_LE(SoucetZadanych(volby.Kraje[k], stran), 100.0);
            for (int j = 0; j < stran; ++j) {
                // A party polled at 0 must be marked as entered too, or it would be treated as
                // left out and get a part of the region's rest.
                EXPECT_TRUE(volby.Kraje[k].Vysledky[j].JeZadana);
                EXPECT_GE(volby.Kraje[k].Vysledky[j].ZadanaProcenta, 0.0);
            }
        }
        for (int j = 0; j < stran; ++j)
            EXPECT_EQ(volby.Kraje[0].Vysledky[j].ZadanaProcenta, pruzkum[j]);
        // Closes the circle: the projected regional shares, weighted by each region's votes in the
        // real computation, must add up to the poll again.
        const std::vector<double> celostatni = CelostatniPodily(volby, zpravy);
        for (int j = 0; j < stran; ++j)
            EXPECT_NEAR(celostatni[j], pruzkum[j], PresnostCelostatnich) << "strana " << j;
    }
}

TEST_F(Projekce, PruzkumRovnyZakladuVratiKrajeZakladu) {
    for (std::uint32_t semeno = 1; semeno <= 60; ++semeno) {
        SCOPED_TRACE("semeno " + std::to_string(semeno));
        NahodneVolby(volby, 1 + semeno % 14, 2 + semeno % 26, semeno);
        const int stran = volby.PocetStran;
        // The base has to be collected before PromitniPruzkum overwrites the entered shares it is
        // computed from.
        std::vector<std::vector<double>> zaklad;
        for (int k = 1; k < volby.PocetKraju; ++k) {
            // A copy, so that SpoctiProcenta leaves the election itself untouched for the
            // projection.
            TKraj kraj = volby.Kraje[k];
            kraj.SpoctiProcenta(stran);
            zaklad.emplace_back();
            for (int j = 0; j < stran; ++j)
                zaklad.back().push_back(kraj.Vysledky[j].Procenta);
        }
        TZakladProjekce z;
        if (const std::optional<TChyba> chyba = ZakladProjekce(volby, z)) {
            // Random elections may have no votes at all.
            EXPECT_EQ(chyba->Kod, TKodChyby::ZadniVoliciPruzkumu);
            continue;
        }
        // Celostatni has one element more than there are parties; it is dropped so that the poll
        // holds exactly one share for each party.
        ASSERT_TRUE(PromitniPruzkum(volby, zpravy,
                                    std::vector<double>(z.Celostatni.begin(), z.Celostatni.end() - 1)));
        for (int k = 1; k < volby.PocetKraju; ++k)
            for (int j = 0; j < stran; ++j)
                EXPECT_NEAR(volby.Kraje[k].Vysledky[j].ZadanaProcenta, zaklad[k - 1][j], 1e-10)
                    << "kraj " << k << ", strana " << j;
    }
}

// Two regions of equal votes. Party C has no votes in the base; A has votes only in region 1, where
// at most its 100 % gives it 50 % of the country, so a poll of 60 % cannot come from its own regions
// alone.
TEST_F(Projekce, StranaBezHlasuAStranaNadMoznostiSvychKraju) {
    NastavStrany(volby, 3);
    NastavKraje(volby, {{1000, 100, {50, 50, 0}}, {1000, 100, {0, 100, 0}}});

    // With equal votes a national share is the mean of the two regional ones. A's 30 is (60 + 0) /
    // 2; with C at 10 in both, B is left 30 and 90, whose mean is its 60.
    ASSERT_TRUE(PromitniPruzkum(volby, zpravy, {30, 60, 10}));
    for (int k = 1; k <= 2; ++k)
        EXPECT_DOUBLE_EQ(volby.Kraje[k].Vysledky[2].ZadanaProcenta, 10.0);
    // Proportional swing: A keeps its regional ratio, 50 : 0.
    EXPECT_NEAR(volby.Kraje[1].Vysledky[0].ZadanaProcenta, 60.0, 1e-9);
    EXPECT_NEAR(volby.Kraje[2].Vysledky[0].ZadanaProcenta, 0.0, 1e-9);

    // The election is not reset, so this poll meets the shares written by the first. A would need
    // 120 % in region 1 alone, so at least 20 % must appear in region 2; only the national shares
    // are checked, not how the regions divide them.
    ASSERT_TRUE(PromitniPruzkum(volby, zpravy, {60, 30, 10}));
    const std::vector<double> celostatni = CelostatniPodily(volby, zpravy);
    EXPECT_NEAR(celostatni[0], 60, PresnostCelostatnich);
    EXPECT_NEAR(celostatni[1], 30, PresnostCelostatnich);
    EXPECT_NEAR(celostatni[2], 10, PresnostCelostatnich);
}

TEST_F(Projekce, SpatnyPruzkumNicNezmeni) {
    NastavStrany(volby, 3);
    NastavKraje(volby, {{1000, 60, {50, 30}}});
    // A full copy taken before the first bad poll; the loop at the end compares both the share and
    // its mark with it, after all three refusals.
    const TVolby pred = volby;
    // The shares add up to 100.5. Each refusal is followed at once by the check of its message,
    // before the next poll is tried.
    ASSERT_FALSE(PromitniPruzkum(volby, zpravy, {60, 30, 10.5}));
    OcekavejZpravu("Podíly stran v průzkumu dávají dohromady víc než 100 %.", "Špatný vstup", MB_ICONERROR);
    ASSERT_FALSE(PromitniPruzkum(volby, zpravy, {-1, 30, 10}));
    OcekavejZpravu("Podíl strany S0 v průzkumu musí být číslo od 0 do 100.", "Špatný vstup", MB_ICONERROR);
    ASSERT_FALSE(PromitniPruzkum(volby, zpravy, {0, 0, 0}));
    OcekavejZpravu("V průzkumu nemá žádná strana kladný podíl.", "Špatný vstup", MB_ICONERROR);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(volby.Kraje[1].Vysledky[j].ZadanaProcenta, pred.Kraje[1].Vysledky[j].ZadanaProcenta);
        EXPECT_EQ(volby.Kraje[1].Vysledky[j].JeZadana, pred.Kraje[1].Vysledky[j].JeZadana);
    }
}

// Shares that type to 100 add up to a few units of the last place more in binary; the reader and the
// projection take them as 100, and the rest goes to nobody.
TEST_F(Projekce, PruzkumSouctuStoPrijmeICteniIProjekce) {
    NastavStrany(volby, 6);
    const char* const zkratky[] = {"ANO", "SPOLU", "STAN", "SPD", "Piráti", "Motoristé"};
    for (int j = 0; j < 6; ++j)
        volby.Strany[j].Zkratka = AnsiString::FromUtf8(zkratky[j]);
    // At 60 % turnout the regions cast 600 and 1800 votes, so they weigh 1/4 and 3/4: the first
    // party's base is 20/4 + 30·3/4 = 27.5 %.
    NastavKraje(volby, {{1000, 60, {20, 20, 20, 20, 10, 10}}, {3000, 60, {30, 10, 20, 20, 10, 10}}});
    const std::vector<double> podily = {10.5, 22.1, 28.0, 31.8, 4.4, 3.2};
    double soucet = 0;
    for (double p : podily)
        soucet = PrictiProcenta(soucet, p);
    ASSERT_GT(soucet, 100.0) << "the case needs a binary sum above 100";
    std::string chyba;
    const auto pruzkum =
        PrectiPruzkum(volby, "ANO;10,5\nSPOLU;22,1\nSTAN;28,0\nSPD;31,8\nPiráti;4,4\nMotoristé;3,2\n", chyba);
    ASSERT_TRUE(pruzkum) << chyba;
    // Exact equality on purpose: a decimal comma in the text must give the very same double as the
    // literal with a point.
    EXPECT_EQ(*pruzkum, podily);
    ASSERT_TRUE(PromitniPruzkum(volby, zpravy, *pruzkum));
    for (int k = 1; k <= 2; ++k)
        EXPECT_LE(SoucetZadanych(volby.Kraje[k], 6), 100.0);
    const std::vector<double> celostatni = CelostatniPodily(volby, zpravy);
    for (int j = 0; j < 6; ++j)
        EXPECT_NEAR(celostatni[j], podily[j], PresnostCelostatnich);
}

// A rest of the regions' shares that only the rounding of their sum leaves is no vote for anyone:
// what a poll leaves below 100 goes to every region alike. A real rest is a profile like any other.
TEST_F(Projekce, ZbytekZeZaokrouhleniNeniHlasem) {
    NastavStrany(volby, 3);
    // 0,1 + 33,3 + 66,6 adds up to a few units of the last place below 100 in one region, to 100
    // in the other.
    NastavKraje(volby, {{1000, 60, {0.1, 33.3, 66.6}}, {1000, 60, {50, 25, 25}}});
    // Summed in the wider type and narrowed only at the end, so that the tiny difference from 100
    // is not lost on the way.
    const double zbytek = static_cast<double>(TRozsirene(100.0) - (TRozsirene(0.1) + 33.3 + 66.6));
    ASSERT_GT(zbytek, 0.0) << "the case needs a rounding rest";
    ASSERT_LT(zbytek, 1e-13);
    for (const double soucetPruzkumu : {92.5, 70.0}) {
        // A fresh copy for each total, so that the second poll is not projected from the result of
        // the first.
        auto kopie = std::make_unique<TVolby>(volby);
        ASSERT_TRUE(
            PromitniPruzkum(*kopie, zpravy, {soucetPruzkumu / 2, soucetPruzkumu / 4, soucetPruzkumu / 4}));
        // Were the rounding rest taken for a profile, region 1 would get everything the poll
        // leaves out: at 92.5 the missing 7.5 points of the country would be 15 there, giving sums
        // of 85 and 100 instead of 92.5 twice.
        for (int k = 1; k <= 2; ++k)
            EXPECT_NEAR(SoucetZadanych(kopie->Kraje[k], 3), soucetPruzkumu, 1e-9) << "kraj " << k;
    }
    // Here region 1 really leaves 20 % and region 2 nothing. The poll equals the national base,
    // (40 + 50) / 2 = 45 and 22.5 twice, so the regions must keep their sums of 80 and 100.
    NastavKraje(volby, {{1000, 60, {40, 20, 20}}, {1000, 60, {50, 25, 25}}});
    ASSERT_TRUE(PromitniPruzkum(volby, zpravy, {45, 22.5, 22.5}));
    EXPECT_NEAR(SoucetZadanych(volby.Kraje[1], 3), 80.0, 1e-9);
    EXPECT_NEAR(SoucetZadanych(volby.Kraje[2], 3), 100.0, 1e-9);
}

// Sets the short names the texts refer to. Their order fixes the order of the expected shares, and
// the accented letter in the second name makes the encoding and letter-case cases meaningful.
class CteniPruzkumu : public VolbyVPameti {
protected:
    void SetUp() override {
        NastavStrany(volby, 3);
        volby.Strany[0].Zkratka = AnsiString::FromUtf8("ANO");
        volby.Strany[1].Zkratka = AnsiString::FromUtf8("Piráti");
        volby.Strany[2].Zkratka = AnsiString::FromUtf8("SPD");
    }
};

TEST_F(CteniPruzkumu, PrijmeObvyklePodoby) {
    struct Pripad {
        const char* popis;
        std::string text;
        std::vector<double> pruzkum;
    };
    // The expected shares follow the list of parties, not the order of the lines, and a party
    // missing from the text gets 0: SPD 12 and Piráti 9,1 give {0, 9.1, 12}.
    const std::vector<Pripad> pripady = {
        {"čárka a tečka", "ANO;34,5\nPiráti;8.25\n", {34.5, 8.25, 0}},
        {"záhlaví, CRLF, mezery, procenta",
         "zkratka;procenta\r\n ANO ; 30 %\r\n\r\nSPD;7,5%\r\n",
         {30, 0, 7.5}},
        {"tabulátor ze schránky", "SPD\t12\nPiráti\t9,1", {0, 9.1, 12}},
        {"Windows-1250", "Pir\xE1ti;10\n", {0, 10, 0}},
        {"BOM", "\xEF\xBB\xBFSPD;5\n", {0, 0, 5}},
        {"součet přesně 100", "ANO;50\nPiráti;25\nSPD;25\n", {50, 25, 25}},
        {"velikost písmen jako v datech", "ano;30\npIRÁTI;10\n", {30, 10, 0}},
        {"řádky končí CR", "ANO;30\rSPD;5\r\rPiráti;1", {30, 1, 5}},
    };
    for (const Pripad& p : pripady) {
        std::string chyba;
        const auto pruzkum = PrectiPruzkum(volby, p.text, chyba);
        ASSERT_TRUE(pruzkum) << p.popis << ": " << chyba;
        EXPECT_EQ(*pruzkum, p.pruzkum) << p.popis;
    }
}

// A short name that fits two parties only without regard to letter case names neither.
TEST_F(CteniPruzkumu, ZkratkaDvouStranJeNejednoznacna) {
    // The list now holds both "ANO" and "ano". Even "ANO", which matches the first party exactly,
    // is refused, so an exact match does not settle the ambiguity.
    volby.Strany[1].Zkratka = AnsiString::FromUtf8("ano");
    std::string chyba;
    EXPECT_FALSE(PrectiPruzkum(volby, "Ano;30\n", chyba));
    EXPECT_EQ(chyba, "Řádek 1: zkratka „Ano“ odpovídá více stranám seznamu.");
    EXPECT_FALSE(PrectiPruzkum(volby, "SPD;10\nANO;30\n", chyba));
    EXPECT_EQ(chyba, "Řádek 2: zkratka „ANO“ odpovídá více stranám seznamu.");
}

TEST_F(CteniPruzkumu, ChybaJmenujeRadek) {
    const std::vector<std::pair<std::string, std::string>> pripady = {
        {"ANO;30\nODS;20\n", "Řádek 2: strana „ODS“ není v seznamu stran."},
        {"ANO;30\n\nSPD;hodně\n", "Řádek 3: „hodně“ není číslo."},
        {"ANO;60\nPiráti;30\nSPD;10,5\n", "Řádek 3: podíly stran dávají dohromady víc než 100 %."},
        {"ANO;30\nANO;20\n", "Řádek 2: strana „ANO“ už v průzkumu je."},
        {"ANO 30\n", "Řádek 1: čekám „zkratka;procenta“, chybí středník."},
        {"SPD;-3\n", "Řádek 1: podíl strany „SPD“ musí být od 0 do 100 %."},
        {"SPD;\n", "Řádek 1: „“ není číslo."},
        {"ano;30\nANO;20\n", "Řádek 2: strana „ANO“ už v průzkumu je."},
        {"ANO;30\rODS;20\r", "Řádek 2: strana „ODS“ není v seznamu stran."},
        {"ANO;30\r\nODS;20\r\n", "Řádek 2: strana „ODS“ není v seznamu stran."},
        {"", "V průzkumu nemá žádná strana kladný podíl."},
        {"zkratka;procenta\nANO;0\nSPD;0,0\n", "V průzkumu nemá žádná strana kladný podíl."},
        // What the message quotes of a line is short and printable.
        {"SPD;" + std::string(10'000'000, '7') + "x\n",
         "Řádek 1: „" + std::string(40, '7') + "…“ není číslo."},
        {std::string("SPD;1\0"
                     "2\x01\n",
                     9),
         "Řádek 1: „1?2?“ není číslo."},
        {"X\x81;5\n", "Řádek 1: strana „X\uFFFD“ není v seznamu stran."},
    };
    for (const auto& [text, zprava] : pripady) {
        std::string chyba;
        EXPECT_FALSE(PrectiPruzkum(volby, text, chyba)) << text;
        // The whole message is compared, so any change to its wording, quotes or shortening has to
        // be made here as well.
        EXPECT_EQ(chyba, zprava);
    }
}

} // namespace
