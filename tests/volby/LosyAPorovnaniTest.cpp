#include "VolbyVPameti.h"

#include "volby/PorovnaniMetod.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

namespace {

AnsiString A(const char* text) { return AnsiString::Ascii(text); }

enum { Droop = 0, DHondt = 1, SainteLague = 3, Hare = 5 };

class Losy_ : public VolbyVPameti {
protected:
    bool Spocti(TVolby& v, TZpravy& z, const char* mandatu, int metoda) {
        return SpoctiVolby(v, z, A(mandatu), TPrahy{5, 7}, metoda);
    }
};

// Ten seats, thresholds 5 and 7, under whatever method the comparison sets.
TPravidla Pravidla(int mandatu) {
    TPravidla pravidla;
    pravidla.Mandatu = mandatu;
    pravidla.Prahy = TPrahy{5, 7};
    return pravidla;
}

TEST_F(Losy_, UplnaRemizaZapiseLosovanyMandat) {
    // Two equal parties, five seats under d'Hondt: seats 1, 3 and 5 are drawn between the two, each
    // a tie of equal quotients and equal seat counts. At seats 1 and 3 both get a seat in turn (two
    // tied, two or more seats left), so only the fifth seat is decided by lot.
    NastavStrany(volby, 2);
    NastavKraje(volby, {{1000, 100, {50, 50}}});
    losovani.Randomize(1);
    ASSERT_TRUE(Spocti(volby, zpravy, "5", DHondt));
    ASSERT_EQ(vysledek.PocetLosu, 1);
    for (int i = 0; i < vysledek.PocetLosu; ++i) {
        EXPECT_EQ(vysledek.Losy[i].Zaznam, 1);
        EXPECT_EQ(vysledek.Losy[i].Kandidatu, 2);
        EXPECT_FALSE(vysledek.Losy[i].Vracen);
    }
    const int vitez = Mandaty(volby, 1)[0] == 3 ? 0 : 1;
    ASSERT_NE(LosMandatu(vysledek, 1, vitez), nullptr);
    ASSERT_NE(LosMandatu(vysledek, 0, vitez), nullptr) << "the national count includes the region's draw";
    EXPECT_EQ(LosMandatu(vysledek, 2, vitez), nullptr);
}

// A draw that only orders seats that every tied party receives decides nothing: no seat is marked,
// and every seed gives the same result.
TEST_F(Losy_, LosKteryJenRadiNeniZapsan) {
    struct Pripad {
        const char* popis;
        int metoda;
        std::vector<double> procenta; // the other parties share the rest equally
        int stran;
        const char* mandatu;
        int losu;
    } pripady[] = {
        // 60 % and eight parties of 5 %: quotients 60/(k+1) and 5/(n+1) meet at k + 1 = 12(n + 1), so
        // 991 = 599 + 8 × 49 seats come out even; the eight tie for every block of eight seats.
        {"d'Hondt, osm stejných stran, 991 mandátů", DHondt, {60}, 9, "991", 0},
        // Three equal parties and two seats: the draw decides both.
        {"d'Hondt, tři stejné strany, 2 mandáty", DHondt, {}, 3, "4", 1},
        // Droop, three equal parties, one seat of the second scrutiny for three equal remainders.
        {"Droop, tři stejné zbytky, jeden volný mandát", Droop, {}, 3, "4", 1},
        // Hare, four equal parties, 8 seats: quota 250 gives each two, nothing is left to draw.
        {"Hare, čtyři stejné strany, 8 mandátů", Hare, {}, 4, "8", 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        std::vector<int> prvni;
        for (std::uint32_t seminko = 1; seminko <= 6; ++seminko) {
            NastavStrany(volby, p.stran);
            NastavKraje(volby, {{1000000, 100, p.procenta}});
            losovani.Randomize(seminko);
            ASSERT_TRUE(Spocti(volby, zpravy, p.mandatu, p.metoda));
            EXPECT_EQ(vysledek.PocetLosu > 0, p.losu > 0) << "seed " << seminko;
            if (p.losu == 0) {
                if (prvni.empty()) prvni = Mandaty(volby, 0);
                EXPECT_EQ(Mandaty(volby, 0), prvni) << "seed " << seminko;
            }
            VynulujKraje(volby);
        }
    }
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
        NastavStrany(volby, static_cast<int>(p.procenta.size()));
        NastavKraje(volby, {{1000, 100, p.procenta}});
        ASSERT_TRUE(Spocti(volby, zpravy, p.mandatu, p.metoda));
        EXPECT_EQ(vysledek.PocetLosu, 0);
        EXPECT_EQ(LosMandatu(vysledek, 0, 0), nullptr);
        VynulujKraje(volby);
    }
}

TEST_F(Losy_, VraceniMandatuLosemVKvotoveMetode) {
    // Droop, one region of 4 seats, three equal parties: quota 1000 * 100 / 5 = 20000 gives each of
    // 33 1/3 % one seat and a remainder of 13333, so a seat is left for the second scrutiny, where
    // the three equal remainders draw for it.
    NastavStrany(volby, 3);
    NastavKraje(volby, {{1000, 100, {}}});
    losovani.Randomize(7);
    ASSERT_TRUE(Spocti(volby, zpravy, "4", Droop));
    ASSERT_EQ(vysledek.PocetLosu, 1);
    EXPECT_EQ(vysledek.Losy[0].Zaznam, 0);
    EXPECT_EQ(vysledek.Losy[0].Kandidatu, 3);
    EXPECT_EQ(Mandaty(volby, 0)[vysledek.Losy[0].Strana], 2);
    EXPECT_NE(LosMandatu(vysledek, 0, vysledek.Losy[0].Strana), nullptr);
    EXPECT_EQ(LosMandatu(vysledek, 1, vysledek.Losy[0].Strana), nullptr) << "the second scrutiny's seat is national";
}

TEST_F(Losy_, PorovnaniNezmeniVysledekModelAniLosovani) {
    NastavStrany(volby, 3);
    NastavKraje(volby, {{1000, 100, {45, 30, 25}}, {2000, 60, {50, 50, 0}}});
    losovani.Randomize(11);
    ASSERT_TRUE(Spocti(volby, zpravy, "10", DHondt));
    const std::vector<int> celkem = Mandaty(volby, 0), kraj2 = Mandaty(volby, 2);
    const int losu = vysledek.PocetLosu;
    const std::uint32_t stav = losovani.Stav();

    const std::vector<TVysledekMetody> porovnani = PorovnejMetody(volby, Pravidla(10), losovani);

    EXPECT_EQ(Mandaty(volby, 0), celkem);
    EXPECT_EQ(Mandaty(volby, 2), kraj2);
    EXPECT_EQ(vysledek.PocetLosu, losu);
    EXPECT_EQ(losovani.Stav(), stav);
    ASSERT_EQ(porovnani.size(), static_cast<std::size_t>(PocetMetod));
    for (int m = 0; m < PocetMetod; ++m) {
        ASSERT_TRUE(porovnani[m].Spocteno) << m << porovnani[m].Zprava;
        EXPECT_EQ(porovnani[m].Mandaty[0] + porovnani[m].Mandaty[1] + porovnani[m].Mandaty[2], 10) << m;
    }
    // Each method from the generator's state before the comparison: the same as computing it now.
    losovani.Randomize(99);
    const std::uint32_t pred = losovani.Stav();
    const auto znovu = PorovnejMetody(volby, Pravidla(10), losovani);
    for (int m = 0; m < PocetMetod; ++m) {
        losovani = TLosovani();
        losovani.Randomize(99);
        ASSERT_EQ(losovani.Stav(), pred);
        ASSERT_TRUE(Spocti(volby, zpravy, "10", m));
        EXPECT_EQ(Mandaty(volby, 0), std::vector<int>(znovu[m].Mandaty, znovu[m].Mandaty + 3)) << m;
    }
}

TEST_F(Losy_, PorovnaniZapiseOdmitnutiBezZpravy) {
    NastavStrany(volby, 2);
    NastavKraje(volby, {{1000, 100, {60, 40}}});
    const auto porovnani = PorovnejMetody(volby, Pravidla(0), losovani);
    for (const TVysledekMetody& v : porovnani) {
        EXPECT_FALSE(v.Spocteno);
        EXPECT_EQ(v.Zprava, "Špatný vstup: Počet poslanců musí být kladné číslo");
    }
    EXPECT_TRUE(zpravy.zobrazene.empty()) << "the comparison shows no box";
}

} // namespace
