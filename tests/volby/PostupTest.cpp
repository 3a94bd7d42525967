// The steps of a computation: worked by hand on small elections, and rebuilt into the result from the
// steps alone on the shipped elections and on random ones.

#include "PrehraniPostupu.h"
#include "VolbyVPameti.h"

#include "platforma/Losovani.h"
#include "volby/PopisPostupu.h"
#include "volby/Pracoviste.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

class Postup : public VolbyVPameti {
protected:
    // The method alone on the regions PripravKraj made, with the steps recorded.
    bool SpoctiMetodouSPostupem(int metoda) {
        const TPravidla pravidla = PripravVysledek(metoda);
        TVypocet c{volby, pravidla, losovani, vysledek, &postup};
        return Dokonci(Metody[metoda].Spocti(c));
    }
    bool SpoctiSPostupem(const TPravidla& pravidla) {
        return !Spocti(volby, pravidla, losovani, vysledek, &postup);
    }

    TPostup postup;
};

std::vector<int> StranyPoradi(const TPostupKraje& kraj) {
    std::vector<int> strany;
    for (const TMandatPodilem& m : kraj.Poradi)
        strany.push_back(m.Strana);
    return strany;
}

// Two lists of equal shares tie for every seat: the order of the seats is the order the draws gave
// them, whichever list each draw picked.
TEST_F(Postup, PoradiMandatuPodleLosu) {
    NastavStrany(volby, 2);
    NastavKraje(volby, {{10000, 50, {50, 50}}});
    TPravidla pravidla;
    pravidla.Mandatu = 4;
    pravidla.Metoda = IndexMetody("dhondt").value();
    int prvniS1 = 0;
    for (std::uint32_t semeno = 0; semeno < 16; ++semeno) {
        SCOPED_TRACE(semeno);
        losovani.Randomize(semeno);
        ASSERT_TRUE(SpoctiSPostupem(pravidla));
        ASSERT_EQ(postup.Kraje.size(), 1u);
        // Seats 1 and 3 are drawn; 2 and 4 go to the other list, which then holds fewer seats.
        ASSERT_EQ(postup.Losy.size(), 2u);
        const std::vector<int> poradi = StranyPoradi(postup.Kraje[0]);
        EXPECT_EQ(poradi, (std::vector<int>{postup.Losy[0].Vitez, 1 - postup.Losy[0].Vitez,
                                            postup.Losy[1].Vitez, 1 - postup.Losy[1].Vitez}));
        prvniS1 += postup.Losy[0].Vitez == 1;
    }
    // Both lists win the first draw in some of the seeds.
    EXPECT_GT(prvniS1, 0);
    EXPECT_LT(prvniS1, 16);
}

TEST_F(Postup, DHondtVKrajiPodleTabulkyPodilu) {
    // Seven seats, shares 48, 32 and 20; the quotients of the shares:
    //          ÷1    ÷2    ÷3      ÷4    ÷5
    //   S0     48    24    16      12    9,6
    //   S1     32    16    10,67    8
    //   S2     20    10     6,67
    // Seats: 48 S0, 32 S1, 24 S0, 20 S2, 16 S0 (equal to S1's 16, but S0 holds more seats), 16 S1,
    // 12 S0. The last winning quotient is 12, the first losing one 10,67 of S1.
    NastavStrany(volby, 3);
    NastavKraje(volby, {{10001, 50, {48, 32, 20}}});
    TPravidla pravidla;
    pravidla.Mandatu = 7;
    pravidla.Metoda = IndexMetody("dhondt").value();
    ASSERT_TRUE(SpoctiSPostupem(pravidla));

    ASSERT_EQ(postup.Kraje.size(), 1u);
    const TPostupKraje& kraj = postup.Kraje[0];
    EXPECT_EQ(kraj.Mandatu, 7);
    EXPECT_EQ(kraj.Delitele, (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(kraj.Strany, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(kraj.Podily[0][2], 16.0);
    EXPECT_EQ(kraj.Podily[1][1], 16.0);
    EXPECT_DOUBLE_EQ(kraj.Podily[2][2], 20.0 / 3);
    EXPECT_EQ(StranyPoradi(kraj), (std::vector<int>{0, 1, 0, 2, 0, 1, 0}));
    EXPECT_EQ(kraj.Poradi.back().Podil, 12.0);
    EXPECT_EQ(kraj.PrvniNevitezny.Strana, 1);
    EXPECT_DOUBLE_EQ(kraj.PrvniNevitezny.Podil, 32.0 / 3);
    EXPECT_EQ(std::vector<int>(vysledek.Kraje[0].Mandaty, vysledek.Kraje[0].Mandaty + 3),
              (std::vector<int>{4, 2, 1}));
    EXPECT_TRUE(postup.Losy.empty());
    EXPECT_EQ(postup.HlasuKraju, (std::vector<std::int32_t>{0, 5000}));

    const std::string text = PopisTextem(PopisPostupu(volby, pravidla, postup, {}));
    EXPECT_NE(text.find("Pořadí mandátů: 1. S0 (48,0000), 2. S1 (32,0000), 3. S0 (24,0000), 4. S2 (20,0000), "
                        "5. S0 (16,0000), 6. S1 (16,0000), 7. S0 (12,0000)."),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Poslední vítězný podíl 12,0000 (S0), první nevítězný 10,6667 (S1)."),
              std::string::npos);
}

TEST_F(Postup, KvotaVKrajiSVracenimMandatu) {
    // Imperiali, two seats, 100 000 hundredths of votes of passing lists: quota 100 000 / (2 + 2) =
    // 25 000. Whole quotas S0 34 000 → 1 (9 000 left), S1 33 500 → 1 (8 500), S2 32 500 → 1 (7 500):
    // three seats for two, and S2, the smallest remainder, gives its seat back.
    NastavStrany(volby, 3);
    NastavPostupujici(volby, {true, true, true});
    PripravKrajZHlasu(volby, 1, 2, {340, 335, 325});
    ASSERT_TRUE(SpoctiMetodouSPostupem(IndexMetody("imperiali").value()));

    ASSERT_EQ(postup.Kraje.size(), 1u);
    const TPostupKraje& kraj = postup.Kraje[0];
    EXPECT_TRUE(kraj.Setiny);
    EXPECT_EQ(kraj.Delitel, 4);
    EXPECT_EQ(kraj.HlasuPostupujicich, 100000);
    EXPECT_EQ(kraj.Kvota, 25000);
    ASSERT_EQ(kraj.Radky.size(), 3u);
    EXPECT_EQ(kraj.Radky[2].Hlasu, 32500);
    EXPECT_EQ(kraj.Radky[2].Celych, 1);
    EXPECT_EQ(kraj.Radky[2].Zbytek, 7500);
    ASSERT_EQ(kraj.Vraceno.size(), 1u);
    EXPECT_EQ(kraj.Vraceno[0].Strana, 2);
    EXPECT_EQ(kraj.Vraceno[0].Zbytek, 7500);
    EXPECT_EQ(kraj.Vraceno[0].Prebyva, 1);
    EXPECT_FALSE(kraj.Vraceno[0].Losem);
    EXPECT_EQ(Mandaty(volby, 1), (std::vector<int>{1, 1, 0}));
    EXPECT_FALSE(postup.Druhe.Probehlo);

    const std::string text = PopisTextem(PopisPostupu(volby, PripravVysledek(6), postup, {}));
    EXPECT_NE(
        text.find(
            "volební číslo je 1 000,00 hlasů postupujících stran ÷ (2 + 2) = 250,0000, zaokrouhleno 250,00."),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Celá čísla převýšila mandáty kraje o 1; mandát vrací S2 s nejmenším zbytkem 75,00."),
              std::string::npos);
}

TEST(CislaPopisu, MezeryMeziTisiciADesetinnaCarka) {
    EXPECT_EQ(CeleCislo(0), "0");
    EXPECT_EQ(CeleCislo(712345), "712 345");
    EXPECT_EQ(CeleCislo(5621717), "5 621 717");
    EXPECT_EQ(CeleCislo(-1234), "−1 234");
    EXPECT_EQ(DesetinneCislo(27398.456, 2), "27 398,46");
    EXPECT_EQ(DesetinneCislo(0.05, 2), "0,05");
    EXPECT_EQ(DesetinneCislo(-0.5, 2), "−0,50");
    EXPECT_EQ(DesetinneCislo(17965.714, 0), "17 966");
}

TEST_F(Postup, DruheSkrutiniumZeZbytku) {
    // Hare, two regions of three seats, in hundredths. Region 1: S0 50 000, S1 30 000, S2 20 000, quota
    // 33 333: S0 one seat, remainders 16 667, 30 000, 20 000. Region 2: S0 20 000, S1 50 000, S2 30 000:
    // S1 one seat, remainders 20 000, 16 667, 30 000. Four seats open; summed remainders S0 36 667,
    // S1 46 667, S2 50 000 = 133 334, quota 133 334 / 4 = 33 333: one whole quota each, the fourth seat
    // to S2's remainder 16 667 (S0 3 334, S1 13 334).
    NastavStrany(volby, 3);
    NastavPostupujici(volby, {true, true, true});
    PripravKrajZHlasu(volby, 1, 3, {500, 300, 200});
    PripravKrajZHlasu(volby, 2, 3, {200, 500, 300});
    ASSERT_TRUE(SpoctiMetodouSPostupem(IndexMetody("hare").value()));

    const TPostupDruhehoSkrutinia& d = postup.Druhe;
    ASSERT_TRUE(d.Probehlo);
    EXPECT_EQ(d.Volnych, 4);
    EXPECT_EQ(d.Delitel, 4);
    EXPECT_EQ(d.SoucetZbytku, 133334);
    EXPECT_EQ(d.Kvota, 33333);
    ASSERT_EQ(d.Radky.size(), 3u);
    EXPECT_EQ(d.Radky[0].Hlasu, 36667);
    EXPECT_EQ(d.Radky[0].Zbytek, 3334);
    EXPECT_EQ(d.Radky[2].Celych, 1);
    EXPECT_EQ(d.Radky[2].Zbytek, 16667);
    EXPECT_EQ(d.ZbyleMandaty, (std::vector<int>{2}));
    EXPECT_TRUE(d.Vraceno.empty());
    EXPECT_EQ(Mandaty(volby, 0), (std::vector<int>{2, 2, 2}));
}

TEST_F(Postup, MandatyKrajumPodleZakonaZRoku2021) {
    // Votes 4 000, 2 500 and 1 500 (voters 8 001, 5 001, 3 001 at a turnout of 50 %), seven seats:
    // quota 8 000 / 7 = 1 142,86, rounded 1 143. Whole quotas 3 (571 left), 2 (214), 1 (357); the
    // seventh seat to region 1, the largest remainder.
    NastavStrany(volby, 2);
    NastavKraje(volby, {{8001, 50, {60}}, {5001, 50, {60}}, {3001, 50, {60}}});
    TPravidla pravidla;
    pravidla.Mandatu = 7;
    pravidla.Metoda = IndexMetody("imperiali-2021").value();
    ASSERT_TRUE(SpoctiSPostupem(pravidla));

    const TPostupKrajum& s = postup.Krajum;
    EXPECT_TRUE(s.Od2021);
    EXPECT_EQ(s.Hlasu, 8000);
    EXPECT_EQ(s.Kvota, 1143);
    EXPECT_EQ(s.Celych, (std::vector<std::int32_t>{0, 3, 2, 1}));
    EXPECT_EQ(s.Zbytek, (std::vector<std::int64_t>{0, 571, 214, 357}));
    EXPECT_EQ(s.ZbyleMandaty, (std::vector<int>{1}));
    EXPECT_TRUE(s.Minimum.empty());
    EXPECT_EQ(s.Prideleno, (std::vector<std::int32_t>{7, 4, 2, 1}));
}

TEST_F(Postup, SnizeniPrahu) {
    // 91,7 %, 4,5 % and a coalition of two with 3,8 %: at 5 and 7 % only S0 passes, at 4 and 6 % S0 and S1.
    NastavStrany(volby, 3, {2});
    NastavKraje(volby, {{100001, 50, {91.7, 4.5, 3.8}}});
    TPravidla pravidla;
    pravidla.Mandatu = 10;
    pravidla.Prahy = TPrahy{5, 7};
    pravidla.Metoda = IndexMetody("dhondt").value();
    ASSERT_TRUE(SpoctiSPostupem(pravidla));

    const TPostupPrahu& p = postup.Prahy;
    ASSERT_EQ(p.Kola.size(), 2u);
    EXPECT_EQ(p.Kola[0], (TPrahy{5, 7}));
    EXPECT_EQ(p.Kola[1], (TPrahy{4, 6}));
    EXPECT_EQ(p.Prah, (std::vector<double>{4, 4, 6}));
    EXPECT_EQ(p.Prosla, (std::vector<bool>{true, true, false}));
    EXPECT_DOUBLE_EQ(p.Podil[1], 4.5);
    EXPECT_EQ(vysledek.Snizeni, 1);
}

// With the thresholds in each region, each region lowers its own: the steps give every region its
// rounds, its lists' shares and thresholds, and the document names the thresholds tried and the lists
// that passed where they went down.
TEST_F(Postup, SnizeniPrahuVKraji) {
    struct Pripad {
        const char* popis;
        std::vector<double> procenta; // of the lowered region Sever; Jih has 40, 30, 26, 4
        bool bezPrahuS2;
        std::vector<TPrahy> kola;
        std::vector<double> prah;
        std::vector<bool> prosla;
        std::vector<std::string> snizeni; // the thresholds tried in Sever after the given ones
        std::string prosly;               // the lists that passed there, as the document names them
    };
    const Pripad pripady[] = {
        // Only S0 reaches 5 %; at 2 % S1 with 2 % reaches it too, the coalition S2 with 2 % not its 4 %.
        {"tři snížení",
         {96, 2, 2, 0},
         false,
         {{5, 7}, {4, 6}, {3, 5}, {2, 4}},
         {2, 2, 4, 2},
         {true, true, false, false},
         {"strany 4 %, koalice 6 %", "strany 3 %, koalice 5 %", "strany 2 %, koalice 4 %"},
         "S0 (96,00 %), S1 (2,00 %)"},
        // At 4 and 6 % S1 reaches 4 %; the coalition S2 with 4.5 % stays below its 6 %.
        {"koalice zůstane pod svým prahem",
         {91.5, 4, 4.5, 0},
         false,
         {{5, 7}, {4, 6}},
         {4, 4, 6, 4},
         {true, true, false, false},
         {"strany 4 %, koalice 6 %"},
         "S0 (91,50 %), S1 (4,00 %)"},
        // The exempt S2 takes part from the first round, but it counts among the two only once it
        // reaches a threshold: S3 with 1.5 % reaches 1 %, S2 with 0.5 % never.
        {"listina bez prahu",
         {98, 0, 0.5, 1.5},
         true,
         {{5, 7}, {4, 6}, {3, 5}, {2, 4}, {1, 3}},
         {1, 1, 3, 1},
         {true, false, true, true},
         {"strany 4 %, koalice 6 %", "strany 3 %, koalice 5 %", "strany 2 %, koalice 4 %",
          "strany 1 %, koalice 3 %"},
         "S0 (98,00 %), S2 (0,50 %, bez prahu), S3 (1,50 %)"},
    };
    for (const Pripad& p : pripady) {
        for (int m = 0; m < PocetMetod; ++m) {
            SCOPED_TRACE(std::string(p.popis) + ", " + Metody[m].Klic);
            NastavStrany(volby, 4, {2});
            volby.Strany[2].BezPrahu = p.bezPrahuS2;
            NastavKraje(volby, {{100000, 50, p.procenta}, {100000, 50, {40, 30, 26, 4}}});
            volby.Kraje[1].Nazev = AnsiString::Ascii("Sever");
            volby.Kraje[2].Nazev = AnsiString::Ascii("Jih");
            TPravidla pravidla;
            pravidla.Mandatu = 20;
            pravidla.Prahy = TPrahy{5, 7};
            pravidla.Metoda = m;
            pravidla.PrahVKraji = true;
            ASSERT_TRUE(SpoctiSPostupem(pravidla));

            const TPostupPrahu& s = postup.Prahy;
            ASSERT_EQ(s.VKrajich.size(), 3u);
            const TPrahyKraje& sever = s.VKrajich[1];
            EXPECT_EQ(sever.Kola, p.kola);
            EXPECT_EQ(sever.Prah, p.prah);
            EXPECT_EQ(sever.Prosla, p.prosla);
            EXPECT_DOUBLE_EQ(sever.Podil[0], p.procenta[0]);
            EXPECT_EQ(vysledek.SnizeniVKraji[1], static_cast<int>(p.kola.size()) - 1);
            // Jih keeps the given thresholds, and the national ones are not lowered.
            EXPECT_EQ(s.VKrajich[2].Kola, (std::vector<TPrahy>{{5, 7}}));
            EXPECT_EQ(s.VKrajich[2].Prosla, (std::vector<bool>{true, true, true, false}));
            EXPECT_EQ(s.Kola, (std::vector<TPrahy>{{5, 7}}));
            EXPECT_EQ(RozdilyPrehrani(postup, vysledek), std::vector<std::string>{});

            const std::string text = PopisTextem(PopisPostupu(volby, pravidla, postup, {}));
            std::vector<std::string> vety;
            for (const std::string& prahy : p.snizeni)
                vety.push_back(
                    "Sever: prahu dosáhla méně než dvě strany; prahy se tam snížily o 1 bod: " + prahy + ".");
            vety.push_back("Sever: prošly " + p.prosly + ".");
            std::size_t od = 0;
            for (const std::string& veta : vety) {
                const std::size_t kde = text.find(veta, od);
                EXPECT_NE(kde, std::string::npos) << veta;
                if (kde != std::string::npos) od = kde + veta.size();
            }
            EXPECT_EQ(text.find("Jih: prahu"), std::string::npos);
            EXPECT_EQ(text.find("Jih: prošly"), std::string::npos);
        }
    }
}

// A draw is named by the step it decided: the one national district of the Slovak quota has no second
// scrutiny, only seats left to the largest remainders and seats given back by the smallest.
TEST_F(Postup, LosyPodleKrokuMetody) {
    struct Pripad {
        const char* popis;
        const char* metoda;
        std::vector<double> procenta;
        int mandatu;
        TKrokLosu krok;
        std::string veta; // the start of the document's sentence about the draw
    };
    const Pripad pripady[] = {
        // The quota 1000 ÷ 6 rounded up = 167: 2 quotas each, remainders 166 and 166, votes 500 and 500.
        {"zbylý mandát",
         "hagenbach-bischoff",
         {50, 50},
         5,
         TKrokLosu::ZbylyMandatCelostatne,
         "Los (zbylý mandát celostátního dělení největšímu zbytku): shodní S0, S1; vylosován(a) S"},
        // The quota 1000 ÷ 4 = 250: one quota each is four seats for three, all remainders 0.
        {"vrácení",
         "hagenbach-bischoff",
         {25, 25, 25, 25},
         3,
         TKrokLosu::VraceniCelostatne,
         "Los (vrácení mandátu celostátního dělení s nejmenším zbytkem): shodní S0, S1, S2, S3; vylosován(a) "
         "S"},
        // Hare: the quota 200 gives 2 seats each with 100 left; the second quota 200 ÷ 1 none.
        {"druhé skrutinium",
         "hare",
         {50, 50},
         5,
         TKrokLosu::MandatDruhehoSkrutinia,
         "Los (mandát druhého skrutinia): shodní S0, S1; vylosován(a) S"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        NastavStrany(volby, static_cast<int>(p.procenta.size()));
        NastavKraje(volby, {{1000, 100, p.procenta}});
        TPravidla pravidla;
        pravidla.Mandatu = p.mandatu;
        pravidla.Prahy = TPrahy{0, 0};
        pravidla.Metoda = IndexMetody(p.metoda).value();
        pravidla.MinimumKraje = 1;
        ASSERT_TRUE(SpoctiSPostupem(pravidla));
        ASSERT_EQ(postup.Losy.size(), 1u);
        EXPECT_EQ(postup.Losy[0].Krok, p.krok);
        EXPECT_TRUE(postup.Losy[0].Rozhodl);
        EXPECT_EQ(RozdilyPrehrani(postup, vysledek), std::vector<std::string>{});
        const std::string text = PopisTextem(PopisPostupu(volby, pravidla, postup, {}));
        EXPECT_NE(text.find(p.veta), std::string::npos) << text;
        // The Slovak quota's steps say nothing of a second scrutiny anywhere.
        const bool jedenObvod = Metody[pravidla.Metoda].Krajum == TMandatyKrajum::Zadne;
        EXPECT_EQ(text.find("skrutini") == std::string::npos, jedenObvod) << text;
    }
}

// Steps that do not follow from their numbers are found: each case spoils one recorded number of the
// thresholds in each region.
TEST_F(Postup, PrehraniPoznaChybneKolaPrahuVKraji) {
    NastavStrany(volby, 4, {2});
    NastavKraje(volby, {{100000, 50, {96, 2, 2, 0}}, {100000, 50, {40, 30, 26, 4}}});
    TPravidla pravidla;
    pravidla.Mandatu = 20;
    pravidla.Prahy = TPrahy{5, 7};
    pravidla.Metoda = IndexMetody("dhondt").value();
    pravidla.PrahVKraji = true;
    ASSERT_TRUE(SpoctiSPostupem(pravidla));
    ASSERT_EQ(RozdilyPrehrani(postup, vysledek), std::vector<std::string>{});
    struct Pripad {
        const char* popis;
        std::function<void(TPostupPrahu&)> pokaz;
    };
    const Pripad pripady[] = {
        {"kolo navíc",
         [](TPostupPrahu& s) {
             s.VKrajich[1].Kola.push_back({1, 3});
         }},
        {"chybějící kolo", [](TPostupPrahu& s) { s.VKrajich[1].Kola.pop_back(); }},
        {"snížení v kraji, kde prošly tři",
         [](TPostupPrahu& s) {
             s.VKrajich[2].Kola.push_back({4, 6});
         }},
        {"neprošlá strana v kraji", [](TPostupPrahu& s) { s.VKrajich[2].Prosla[1] = false; }},
        {"celostátně prošla, v žádném kraji ne", [](TPostupPrahu& s) { s.Prosla[3] = true; }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        TPostup pokazeny = postup;
        p.pokaz(pokazeny.Prahy);
        EXPECT_NE(RozdilyPrehrani(pokazeny, vysledek), std::vector<std::string>{});
    }
}

TEST_F(Postup, BezZaznamuNicNezaznamena) {
    NastavStrany(volby, 3);
    NastavKraje(volby, {{10001, 50, {48, 32, 20}}});
    TPravidla pravidla;
    pravidla.Mandatu = 7;
    postup.HlasuKraju = {42};
    ASSERT_FALSE(Spocti(volby, pravidla, losovani, vysledek));
    EXPECT_EQ(postup.HlasuKraju, (std::vector<std::int32_t>{42}));
}

// Every method and every law, on the shipped elections opened as the window opens them.
class PostupDodanychVoleb : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::current_path(TARNIK_DATA_DIR); }
    void TearDown() override { std::filesystem::current_path(puvodni_); }

private:
    std::filesystem::path puvodni_ = std::filesystem::current_path();
};

TEST_F(PostupDodanychVoleb, PrehraniDaVysledekKazdeMetody) {
    TPracoviste p;
    THlaseni hlaseni;
    ASSERT_TRUE(p.Nacti(hlaseni));
    const std::vector<int> roky = DodaneVolby();
    ASSERT_EQ(roky.size(), 9u);
    int vypoctu = 0;
    for (const int rok : roky) {
        const TZakon* zakon = p.OtevriVolby(rok, hlaseni);
        ASSERT_NE(zakon, nullptr) << rok;
        for (int m = -1; m < PocetMetod; ++m) {
            SCOPED_TRACE(std::to_string(rok) + ", metoda " + std::to_string(m));
            TPravidla pravidla = zakon->Pravidla;
            pravidla.Mandatu = 200;
            if (m >= 0) pravidla.Metoda = m;
            p.Zamichej(static_cast<std::uint32_t>(rok));
            ASSERT_FALSE(p.Spocti(pravidla));
            TPostup postup;
            ASSERT_TRUE(p.PostupVysledku(postup));
            EXPECT_EQ(RozdilyPrehrani(postup, *p.Vysledek()), std::vector<std::string>{});
            ++vypoctu;
        }
    }
    EXPECT_EQ(vypoctu, 9 * (PocetMetod + 1));
}

// The elections abroad: districts of fixed seats, an exempt list, and the Slovak quota among the
// methods, each also with the thresholds in each district.
TEST_F(PostupDodanychVoleb, PrehraniVolebVJinychZemich) {
    TPracoviste p;
    THlaseni hlaseni;
    ASSERT_TRUE(p.Nacti(hlaseni));
    for (const TZakon& zakon : ZakonyJinychZemi) {
        ASSERT_TRUE(p.OtevriVolby(zakon, hlaseni)) << zakon.Nazev;
        for (int m = 0; m < PocetMetod; ++m) {
            for (const bool prahVKraji : {false, true}) {
                SCOPED_TRACE(std::string(zakon.Nazev) + ", metoda " + Metody[m].Klic +
                             (prahVKraji ? ", v krajích" : ""));
                TPravidla pravidla = zakon.Pravidla;
                pravidla.Mandatu = SoucetPevnychMandatu(p.Volby());
                pravidla.Metoda = m;
                pravidla.PrahVKraji = prahVKraji;
                p.Zamichej(1);
                ASSERT_FALSE(p.Spocti(pravidla));
                TPostup postup;
                ASSERT_TRUE(p.PostupVysledku(postup));
                EXPECT_EQ(RozdilyPrehrani(postup, *p.Vysledek()), std::vector<std::string>{});
                // The document tells how the seats went to the districts.
                const std::string text = PopisTextem(PopisPostupu(p.Volby(), pravidla, postup, {}));
                const bool jedenObvod = Metody[m].Krajum == TMandatyKrajum::Zadne;
                EXPECT_NE(text.find(jedenObvod ? "Celá země je jeden volební obvod"
                                               : "Obvody mají pevný počet mandátů"),
                          std::string::npos);
                EXPECT_EQ(text.find("Celostátní dělení") != std::string::npos, jedenObvod);
            }
        }
    }
}

TEST(PostupNahodnychVoleb, PrehraniDaVysledekIPriLosech) {
    // A thousand random elections, each under every method, a third of them with the thresholds in
    // each region; parties without an entered share in a
    // region split its rest evenly, which gives equal quotients and remainders, and so draws.
    auto volby = std::make_unique<TVolby>();
    auto vysledek = std::make_unique<TVysledek>();
    int spocteno = 0, sLosem = 0, seSnizenimVKraji = 0;
    for (std::uint32_t semeno = 0; semeno < 1000; ++semeno) {
        NahodneVolby(*volby, 1 + semeno % 14, 2 + semeno % 12, semeno);
        for (int m = 0; m < PocetMetod; ++m) {
            TPravidla pravidla;
            pravidla.Mandatu = 20 + static_cast<int>(semeno % 181);
            pravidla.Metoda = m;
            pravidla.MinimumKraje = 1;
            // Every third election with the thresholds in each region.
            pravidla.PrahVKraji = semeno % 3 == 0;
            TLosovani losovani;
            losovani.Randomize(semeno);
            TPostup postup;
            if (Spocti(*volby, pravidla, losovani, *vysledek, &postup)) continue;
            ++spocteno;
            if (!postup.Losy.empty()) ++sLosem;
            for (const TPrahyKraje& kraj : postup.Prahy.VKrajich)
                if (kraj.Kola.size() > 1) {
                    ++seSnizenimVKraji;
                    break;
                }
            EXPECT_EQ(RozdilyPrehrani(postup, *vysledek), std::vector<std::string>{})
                << "semeno " << semeno << ", metoda " << m;
        }
    }
    // Most random elections compute; the draws must have been exercised too.
    EXPECT_GT(spocteno, 6000);
    EXPECT_GT(sLosem, 500);
    EXPECT_GT(seSnizenimVKraji, 100);
}

} // namespace
