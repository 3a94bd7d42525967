#include "VolbyVPameti.h"

#include "platforma/Losovani.h"
#include "volby/Losy.h"
#include "volby/PorovnaniMetod.h"
#include "volby/Vypocet.h"

namespace {

AnsiString A(const char* text) { return AnsiString::Ascii(text); }

enum { Droop = 0, DHondt = 1, SainteLague = 3, Hare = 5 };

using Losy_ = VolbyVPameti;

bool Spocti(const char* mandatu, int metoda) { return SpoctiVolby(A(mandatu), A("5"), A("7"), metoda); }

TEST_F(Losy_, UplnaRemizaZapiseLosovanyMandat) {
    // Two equal parties, five seats under d'Hondt: seats 1, 3 and 5 are drawn between the two,
    // each a tie of equal quotients and equal seat counts.
    NastavStrany(2);
    NastavKraje({{1000, 100, {50, 50}}});
    Losovani.Randomize(1);
    ASSERT_TRUE(Spocti("5", DHondt));
    ASSERT_EQ(PocetLosu, 3);
    for (int i = 0; i < PocetLosu; ++i) {
        EXPECT_EQ(Losy[i].Zaznam, 1);
        EXPECT_EQ(Losy[i].Kandidatu, 2);
        EXPECT_FALSE(Losy[i].Vracen);
    }
    const int vitez = Mandaty(1)[0] == 3 ? 0 : 1;
    ASSERT_NE(LosMandatu(1, vitez), nullptr);
    ASSERT_NE(LosMandatu(0, vitez), nullptr) << "the national count includes the region's draw";
    EXPECT_EQ(LosMandatu(2, vitez), nullptr);
}

TEST_F(Losy_, PevnaPravidlaLosNezapisi) {
    struct Pripad {
        const char* popis;
        int metoda;
        std::vector<double> procenta;
        const char* mandatu;
    } pripady[] = {
        // the second seat: quotients 30 and 30, the party holding a seat wins
        {"stejné podíly, různé počty mandátů", DHondt, {60, 30, 10}, "4"},
        // the third seat: 50/5 and 10/1 are both 10
        {"Sainte-Laguë 50 a 10", SainteLague, {50, 10, 40}, "4"},
        // quotas with equal remainders decided by the shares
        {"Droop 60/40", Droop, {60, 40}, "4"},
        {"Hare 60/40", Hare, {60, 40}, "4"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        NastavStrany(static_cast<int>(p.procenta.size()));
        NastavKraje({{1000, 100, p.procenta}});
        ASSERT_TRUE(Spocti(p.mandatu, p.metoda));
        EXPECT_EQ(PocetLosu, 0);
        EXPECT_EQ(LosMandatu(0, 0), nullptr);
        VynulujKraje();
    }
}

TEST_F(Losy_, VraceniMandatuLosemVKvotoveMetode) {
    // Droop, one region of 4 seats, three equal parties: quota 1000 * 100 / 5 = 20000 gives each of
    // 33 1/3 % one seat and a remainder of 13333, so a seat is left for the second scrutiny, where
    // the three equal remainders draw for it.
    NastavStrany(3);
    NastavKraje({{1000, 100, {}}});
    Losovani.Randomize(7);
    ASSERT_TRUE(Spocti("4", Droop));
    ASSERT_EQ(PocetLosu, 1);
    EXPECT_EQ(Losy[0].Zaznam, 0);
    EXPECT_EQ(Losy[0].Kandidatu, 3);
    EXPECT_EQ(Mandaty(0)[Losy[0].Strana], 2);
    EXPECT_NE(LosMandatu(0, Losy[0].Strana), nullptr);
    EXPECT_EQ(LosMandatu(1, Losy[0].Strana), nullptr) << "the second scrutiny's seat is national";
}

TEST_F(Losy_, PorovnaniNezmeniVysledekModelAniLosovani) {
    NastavStrany(3);
    NastavKraje({{1000, 100, {45, 30, 25}}, {2000, 60, {50, 50, 0}}});
    Losovani.Randomize(11);
    ASSERT_TRUE(Spocti("10", DHondt));
    const std::vector<int> celkem = Mandaty(0), kraj2 = Mandaty(2);
    const int losu = PocetLosu;
    const std::uint32_t stav = Losovani.Stav();

    const std::vector<TVysledekMetody> porovnani = PorovnejMetody(A("10"), A("5"), A("7"));

    EXPECT_EQ(Mandaty(0), celkem);
    EXPECT_EQ(Mandaty(2), kraj2);
    EXPECT_EQ(PocetLosu, losu);
    EXPECT_EQ(Losovani.Stav(), stav);
    EXPECT_TRUE(VysledkyPlatne);
    ASSERT_EQ(porovnani.size(), 7u);
    for (int m = 0; m < 7; ++m) {
        ASSERT_TRUE(porovnani[m].Spocteno) << m << porovnani[m].Zprava;
        EXPECT_EQ(porovnani[m].Mandaty[0] + porovnani[m].Mandaty[1] + porovnani[m].Mandaty[2], 10) << m;
    }
    // Each method from the generator's state before the comparison: the same as computing it now.
    Losovani.Randomize(99);
    const std::uint32_t pred = Losovani.Stav();
    const auto znovu = PorovnejMetody(A("10"), A("5"), A("7"));
    for (int m = 0; m < 7; ++m) {
        Losovani = TLosovani();
        Losovani.Randomize(99);
        ASSERT_EQ(Losovani.Stav(), pred);
        ASSERT_TRUE(Spocti("10", m));
        EXPECT_EQ(Mandaty(0), std::vector<int>(znovu[m].Mandaty, znovu[m].Mandaty + 3)) << m;
    }
}

TEST_F(Losy_, PorovnaniZapiseOdmitnutiBezZpravy) {
    NastavStrany(2);
    NastavKraje({{1000, 100, {60, 40}}});
    const auto porovnani = PorovnejMetody(A("0"), A("5"), A("7"));
    for (const TVysledekMetody& v : porovnani) {
        EXPECT_FALSE(v.Spocteno);
        EXPECT_EQ(v.Zprava, "Špatný vstup: Počet poslanců musí být kladné číslo");
    }
    EXPECT_TRUE(zpravy.zobrazene.empty()) << "the comparison shows no box";
}

} // namespace
