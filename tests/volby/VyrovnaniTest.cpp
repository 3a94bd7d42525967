// The levelling tier of the Storting's law: district seats by modified Sainte-Laguë with the first
// divisor 1.4, a national apportionment among the lists reaching the threshold with the lists over
// their share set aside, and the levelling seats placed in the districts by the highest quotient.

#include "VolbyVPameti.h"

#include "volby/PorovnaniMetod.h"
#include "volby/Postup.h"
#include "volby/Pruzkum.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"
#include "volby/Vypocet.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

const int SainteLagueUpr = *IndexMetody("sainte-lague-upr");

class Vyrovnani : public VolbyVPameti {
protected:
    // Districts of whole votes (voters at a turnout of 100 %), their district and levelling seats.
    struct TObvod {
        std::vector<std::int64_t> hlasu;
        int mandatu;
        int vyrovnavacich;
    };
    void Priprav(const std::vector<TObvod>& obvody) {
        VynulujKraje(volby);
        NastavStrany(volby, static_cast<int>(obvody[0].hlasu.size()));
        std::vector<TZadanyKraj> kraje;
        for (const TObvod& o : obvody) {
            const std::int64_t celkem = std::accumulate(o.hlasu.begin(), o.hlasu.end(), std::int64_t{0});
            TZadanyKraj kraj{static_cast<int>(celkem), 100.0, {}};
            for (const std::int64_t h : o.hlasu)
                kraj.procenta.push_back(100.0 * static_cast<double>(h) / static_cast<double>(celkem));
            kraje.push_back(kraj);
        }
        NastavKraje(volby, kraje);
        for (std::size_t k = 0; k < obvody.size(); ++k) {
            volby.Kraje[k + 1].PevnychMandatu = obvody[k].mandatu;
            volby.Kraje[k + 1].VyrovnavacichMandatu = obvody[k].vyrovnavacich;
        }
    }
    // Norway's rules: no threshold in the districts, 4 % for the levelling, the first divisor 1.4.
    TPravidla Norsko(double prvniDelitel = 1.4) const {
        TPravidla p;
        p.Mandatu = SoucetPevnychMandatu(volby);
        p.Prahy = TPrahy{0, 0};
        p.SnizeniPrahu = TSnizeniPrahu::Zadne;
        p.Metoda = SainteLagueUpr;
        p.PrvniDelitel = prvniDelitel;
        p.Vyrovnani.Prah = 4.0;
        return p;
    }
    std::vector<int> Mandaty(int k) const {
        return {vysledek.Kraje[k].Mandaty, vysledek.Kraje[k].Mandaty + volby.PocetStran};
    }
    std::vector<int> Vyrovnavacich(int k) const {
        return {vysledek.Kraje[k].Vyrovnavacich, vysledek.Kraje[k].Vyrovnavacich + volby.PocetStran};
    }
};

// Worked on paper. Lists A, B, C, D; districts of 4, 3 and 3 district seats and one levelling seat
// each, 13 seats in all.
//   District 1 (A 3000, B 5000, C 1600, D 4200): B 5000/1.4 = 3571.4, D 3000.0, A 2142.9,
//     B 5000/3 = 1666.7 → A 1, B 2, D 1 (next: C 1142.9).
//   District 2 (A 400, B 5800, C 1100, D 800): B 4142.9, B 1933.3, B 1160.0 → B 3 (next: C 785.7).
//   District 3 (A 2400, B 3100, C 5600, D 1600): C 4000.0, B 2214.3, C 1866.7 → B 1, C 2.
//   District seats: A 1, B 6, C 2, D 1. National votes A 5800, B 13900, C 8300, D 6600: all above 4 %.
//   Round 1, 13 seats: B 9928.6, C 5928.6, D 4714.3, B 4633.3, A 4142.9, B 2780.0, C 2766.7, D 2200.0,
//     B 1985.7, A 1933.3, C 1660.0, B 1544.4, D 1320.0 → A 2, B 5, C 3, D 3. B won 6 > 5: set aside.
//   Round 2, 13 − 6 = 7 seats: C 5928.6, D 4714.3, A 4142.9, C 2766.7, D 2200.0, A 1933.3, C 1660.0
//     → A 2, C 3, D 2 (next: D 1320.0). Levelling seats: A 1, C 1, D 1.
//   Votes per district seat: district 1 13800/4 = 3450, district 2 8100/3 = 2700, district 3 12700/3.
//   Quotients: A 1000/3450 = 0.2899, 400/2700 = 0.1481, 2400/4233.3 = 0.5669;
//     C 1600/3450 = 0.4638, 1100/2700 = 0.4074, 1120/4233.3 = 0.2646;
//     D 1400/3450 = 0.4058, 800/2700 = 0.2963, 1600/4233.3 = 0.3780.
//   1st: A in district 3 (0.5669). 2nd: C in district 1 (0.4638 over C 0.4074 and D 0.4058).
//   3rd: D in district 2, the only one left (0.2963).
TEST_F(Vyrovnani, RucneSpoctenyPrikladSOdlozenouStranou) {
    Priprav(
        {{{3000, 5000, 1600, 4200}, 4, 1}, {{400, 5800, 1100, 800}, 3, 1}, {{2400, 3100, 5600, 1600}, 3, 1}});
    TPostup postup;
    ASSERT_FALSE(::Spocti(volby, Norsko(), losovani, vysledek, &postup));

    EXPECT_EQ(Mandaty(1), (std::vector<int>{1, 2, 1, 1}));
    EXPECT_EQ(Mandaty(2), (std::vector<int>{0, 3, 0, 1}));
    EXPECT_EQ(Mandaty(3), (std::vector<int>{1, 1, 2, 0}));
    EXPECT_EQ(Vyrovnavacich(1), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(Vyrovnavacich(2), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(Vyrovnavacich(3), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(Mandaty(0), (std::vector<int>{2, 6, 3, 2}));
    EXPECT_EQ(Vyrovnavacich(0), (std::vector<int>{1, 0, 1, 1}));
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(vysledek.Kraje[k].Mandatu, volby.Kraje[k].PevnychMandatu + 1) << k;
    EXPECT_TRUE(vysledek.Odlozena[1]);

    const TPostupVyrovnani& v = postup.Vyrovnani;
    ASSERT_EQ(v.Kola.size(), 2u);
    EXPECT_EQ(v.Kola[0].Mandatu, 13);
    EXPECT_EQ(v.Kola[0].Podil, (std::vector<int>{2, 5, 3, 3}));
    EXPECT_EQ(v.Kola[0].Odlozene, std::vector<int>{1});
    EXPECT_EQ(v.Kola[1].Mandatu, 7);
    EXPECT_EQ(v.Kola[1].Strany, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(v.Kola[1].Podil, (std::vector<int>{2, 3, 2}));
    ASSERT_EQ(v.Umisteni.size(), 3u);
    const int strany[] = {0, 2, 3}, kraje[] = {3, 1, 2};
    const double podily[] = {2400.0 / (12700.0 / 3), 1600.0 / 3450, 800.0 / 2700};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v.Umisteni[i].Vitez.Strana, strany[i]) << i;
        EXPECT_EQ(v.Umisteni[i].Vitez.Kraj, kraje[i]) << i;
        EXPECT_NEAR(v.Umisteni[i].Vitez.Podil, podily[i], 1e-3) << i;
    }
    // The second seat was compared with C in district 2 and D in district 1.
    ASSERT_GE(v.Umisteni[1].Porovnano.size(), 2u);
    EXPECT_NEAR(v.Umisteni[1].Porovnano[0].Podil, 1100.0 / 2700, 1e-3);
    EXPECT_NEAR(v.Umisteni[1].Porovnano[1].Podil, 1400.0 / 3450, 1e-3);
}

// A list below the levelling threshold keeps the district seat it won, and the seats apportioned
// nationally are the others. E wins district 3's second seat (3300/1.4 = 2357.1 over A's 6500/3 =
// 2166.7) with 3300 of 29800 votes nationally, 11.1 %, below a threshold of 12 %.
TEST_F(Vyrovnani, StranaPodPrahemSiPonechaMandatZObvodu) {
    Priprav({{{6000, 4000, 0}, 3, 1}, {{5000, 5000, 0}, 3, 1}, {{6500, 0, 3300}, 2, 1}});
    TPostup postup;
    TPravidla pravidla = Norsko();
    pravidla.Vyrovnani.Prah = 12.0;
    ASSERT_FALSE(::Spocti(volby, pravidla, losovani, vysledek, &postup));
    EXPECT_FALSE(vysledek.Vyrovnava[2]);
    EXPECT_EQ(vysledek.Kraje[0].Mandaty[2], 1);
    EXPECT_EQ(vysledek.Kraje[0].Vyrovnavacich[2], 0);
    // 11 seats less E's district seat go to A and B.
    EXPECT_EQ(postup.Vyrovnani.Kola[0].Mandatu, 10);
    EXPECT_EQ(vysledek.Kraje[0].Mandaty[0] + vysledek.Kraje[0].Mandaty[1], 10);
}

// Equal quotients for a levelling seat are drawn: A 5000/5 and B 3000/3 in district 1 over 10000/4 are
// both 0.4, and each seed's draw is recorded.
TEST_F(Vyrovnani, ShodnePodilyRozhodneLos) {
    Priprav(
        {{{5000, 3000, 1700, 300}, 4, 1}, {{6000, 2000, 1000, 1000}, 3, 1}, {{5500, 1000, 500, 3000}, 3, 1}});
    std::vector<int> vitezove;
    for (std::uint32_t seminko = 1; seminko <= 20; ++seminko) {
        losovani.Randomize(seminko);
        TPostup postup;
        ASSERT_FALSE(::Spocti(volby, Norsko(), losovani, vysledek, &postup));
        ASSERT_FALSE(postup.Vyrovnani.Umisteni.empty());
        const TUmisteniVyrovnavaciho& prvni = postup.Vyrovnani.Umisteni[0];
        EXPECT_TRUE(prvni.Losem);
        EXPECT_EQ(prvni.Vitez.Kraj, 1);
        vitezove.push_back(prvni.Vitez.Strana);
        ASSERT_GE(vysledek.PocetLosu, 1);
        EXPECT_EQ(vysledek.Losy[0].Zaznam, 1);
        EXPECT_EQ(vysledek.Losy[0].Kandidatu, 2);
    }
    // 20 draws between two: each wins at least once unless the generator is broken (2^-19).
    EXPECT_NE(std::count(vitezove.begin(), vitezove.end(), 0), 0);
    EXPECT_NE(std::count(vitezove.begin(), vitezove.end(), 1), 0);
}

// The first divisor replaces the method's own: in a district of 2 seats, A's second quotient 64/3 =
// 21.33 against B's first, 30/1.4 = 21.43 but 30/1.42 = 21.13; and 26/1.2 = 21.67 but 26/1.4 = 18.57.
TEST_F(Vyrovnani, PrvniDelitel) {
    struct Pripad {
        std::optional<double> prvni;
        std::vector<std::int64_t> hlasu;
        std::vector<int> mandaty;
    };
    const Pripad pripady[] = {
        {1.4, {6400, 3000, 600}, {1, 1, 0}},
        {std::nullopt, {6400, 3000, 600}, {2, 0, 0}},
        {1.2, {6400, 2600, 1000}, {1, 1, 0}},
        {1.4, {6400, 2600, 1000}, {2, 0, 0}},
    };
    for (const Pripad& p : pripady) {
        Priprav({{p.hlasu, 2, 0}});
        TPravidla pravidla = Norsko();
        pravidla.PrvniDelitel = p.prvni;
        ASSERT_FALSE(::Spocti(volby, pravidla, losovani, vysledek));
        EXPECT_EQ(Mandaty(1), p.mandaty) << p.prvni.value_or(1.42) << " " << p.hlasu[1];
    }
}

TEST_F(Vyrovnani, SpatneKombinaceJsouOdmitnuty) {
    struct Pripad {
        const char* metoda;
        std::optional<double> prvni;
        double prah;
        TKodChyby kod;
    };
    const Pripad pripady[] = {
        {"droop", std::nullopt, 4, TKodChyby::VyrovnaniBezDelitelskeMetody},
        {"imperiali-2021", std::nullopt, 4, TKodChyby::VyrovnaniBezDelitelskeMetody},
        {"hare", 1.4, 4, TKodChyby::PrvniDelitelBezDelitelskeMetody},
        {"sainte-lague-upr", 0.0, 4, TKodChyby::PrvniDelitelNeniKladny},
        {"dhondt", -1.0, 4, TKodChyby::PrvniDelitelNeniKladny},
        {"dhondt", std::nullopt, 101, TKodChyby::NeplatnyPrahVyrovnani},
        {"dhondt", std::nullopt, -1, TKodChyby::NeplatnyPrahVyrovnani},
    };
    Priprav({{{3000, 5000, 1600}, 4, 1}, {{400, 5800, 1100}, 3, 1}});
    for (const Pripad& p : pripady) {
        TPravidla pravidla = Norsko();
        pravidla.Metoda = *IndexMetody(p.metoda);
        pravidla.PrvniDelitel = p.prvni;
        pravidla.Vyrovnani.Prah = p.prah;
        const std::optional<TChyba> chyba = ::Spocti(volby, pravidla, losovani, vysledek);
        ASSERT_TRUE(chyba) << p.metoda;
        EXPECT_EQ(chyba->Kod, p.kod) << p.metoda;
        // The message names the key the user has to change.
        const std::string text = Oznameni(*chyba).Text;
        EXPECT_TRUE(text.find("Vyrovnavacich") != std::string::npos ||
                    text.find("PrvniDelitel") != std::string::npos ||
                    text.find("PrahVyrovnani") != std::string::npos)
            << text;
    }
}

// The comparison of methods, the projection of a poll and the simulation work on an election with
// levelling seats: the divisor methods level and fill parliament, the others are refused with the
// levelling message, and every projected or simulated election gives all its seats.
TEST_F(Vyrovnani, PorovnaniPruzkumASimulace) {
    Priprav(
        {{{3000, 5000, 1600, 4200}, 4, 1}, {{400, 5800, 1100, 800}, 3, 1}, {{2400, 3100, 5600, 1600}, 3, 1}});
    const TPravidla pravidla = Norsko();
    const std::vector<TVysledekMetody> metody = PorovnejMetody(volby, pravidla, losovani);
    ASSERT_EQ(metody.size(), static_cast<std::size_t>(PocetMetod));
    for (int m = 0; m < PocetMetod; ++m) {
        SCOPED_TRACE(Metody[m].Klic);
        const bool delitelska = std::holds_alternative<TDelitelskyMotor>(Metody[m].Motor);
        // The first divisor belongs to the divisor methods, so the others are refused either way.
        EXPECT_EQ(metody[m].Spocteno, delitelska) << metody[m].Zprava;
        if (delitelska) {
            EXPECT_EQ(std::accumulate(metody[m].Mandaty, metody[m].Mandaty + volby.PocetStran, 0), 13);
        }
    }

    ASSERT_FALSE(PromitniPruzkum(volby, {40, 30, 20, 10}));
    ASSERT_FALSE(::Spocti(volby, pravidla, losovani, vysledek));
    EXPECT_EQ(std::accumulate(vysledek.Kraje[0].Mandaty, vysledek.Kraje[0].Mandaty + 4, 0), 13);
    EXPECT_EQ(std::accumulate(vysledek.Kraje[0].Vyrovnavacich, vysledek.Kraje[0].Vyrovnavacich + 4, 0), 3);

    const auto zadani = ZadaniSimulace(volby, pravidla);
    ASSERT_TRUE(std::holds_alternative<TZadaniSimulace>(zadani));
    TZadaniSimulace z = std::get<TZadaniSimulace>(zadani);
    EXPECT_EQ(z.PrvniDelitel, 1.4);
    EXPECT_EQ(z.PrahVyrovnani, 4.0);
    z.Behu = 200;
    const TVysledekSimulace s = Simuluj(volby, z, 1);
    EXPECT_EQ(s.Behu, 200);
    EXPECT_EQ(s.Nespocteno, 0) << s.Zprava;
    // Every run fills parliament: the mean seats of the lists add up to 13.
    double prumeru = 0;
    for (int j = 0; j < 4; ++j)
        prumeru += SouhrnStrany(s, j).Prumer;
    EXPECT_NEAR(prumeru, 13.0, 1e-9);
}

// Random elections with levelling seats (seed 30): the seats of every district and list add up, each list
// that levels ends with the share the last round gave it (checked against a plain apportionment here), a
// list set aside or below the threshold with its district seats alone, and the steps rebuild the
// levelling seats of every district.
TEST_F(Vyrovnani, NahodneVolbySouhlasiSeSoucty) {
    std::mt19937 nahoda(30);
    auto cislo = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
    int spocteno = 0;
    for (int volbyCislo = 0; volbyCislo < 300; ++volbyCislo) {
        const int stran = cislo(2, 8), obvodu = cislo(1, 6);
        std::vector<TObvod> obvody;
        for (int k = 0; k < obvodu; ++k) {
            TObvod o{{}, cislo(1, 12), cislo(0, 3)};
            for (int j = 0; j < stran; ++j)
                o.hlasu.push_back(cislo(0, 3) == 0 ? cislo(0, 300) : cislo(100, 10000));
            obvody.push_back(o);
        }
        obvody[0].vyrovnavacich = std::max(obvody[0].vyrovnavacich, 1);
        Priprav(obvody);
        TPravidla pravidla = Norsko(cislo(0, 1) ? 1.4 : 1.2);
        pravidla.Vyrovnani.Prah = cislo(0, 8);
        TPostup postup;
        if (::Spocti(volby, pravidla, losovani, vysledek, &postup)) continue;
        ++spocteno;
        SCOPED_TRACE(volbyCislo);
        const TPostupVyrovnani& v = postup.Vyrovnani;
        ASSERT_TRUE(v.Probehlo);
        std::vector<std::vector<int>> znovu(static_cast<std::size_t>(obvodu + 1), std::vector<int>(stran, 0));
        for (const TUmisteniVyrovnavaciho& u : v.Umisteni)
            ++znovu[static_cast<std::size_t>(u.Vitez.Kraj)][static_cast<std::size_t>(u.Vitez.Strana)];
        int celkem = 0;
        for (int k = 1; k <= obvodu; ++k) {
            const std::vector<int> vyr = Vyrovnavacich(k);
            EXPECT_EQ(vyr, znovu[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(std::accumulate(vyr.begin(), vyr.end(), 0), volby.Kraje[k].VyrovnavacichMandatu) << k;
            const std::vector<int> m = Mandaty(k);
            EXPECT_EQ(std::accumulate(m.begin(), m.end(), 0) - volby.Kraje[k].VyrovnavacichMandatu,
                      volby.Kraje[k].PevnychMandatu)
                << k;
            celkem += vysledek.Kraje[k].Mandatu;
        }
        EXPECT_EQ(celkem, pravidla.Mandatu);

        // The last round again, by a plain apportionment of the national shares.
        const TKoloVyrovnani& posledni = v.Kola.back();
        std::vector<int> podil(posledni.Strany.size(), 0);
        for (int m = 0; m < posledni.Mandatu; ++m) {
            std::size_t nejlepsi = 0;
            double nejvyssi = -1;
            for (std::size_t r = 0; r < posledni.Strany.size(); ++r) {
                const double q = vysledek.Kraje[0].Procenta[posledni.Strany[r]] /
                                 (podil[r] == 0 ? *pravidla.PrvniDelitel : 2 * podil[r] + 1);
                if (q > nejvyssi) {
                    nejvyssi = q;
                    nejlepsi = r;
                }
            }
            ++podil[nejlepsi];
        }
        for (int j = 0; j < stran; ++j) {
            const auto r = std::find(posledni.Strany.begin(), posledni.Strany.end(), j);
            const int obvodnich = vysledek.Kraje[0].Mandaty[j] - vysledek.Kraje[0].Vyrovnavacich[j];
            EXPECT_EQ(obvodnich, v.Obvodnich[j]) << j;
            if (r == posledni.Strany.end()) {
                EXPECT_EQ(vysledek.Kraje[0].Vyrovnavacich[j], 0) << j;
                EXPECT_EQ(vysledek.Odlozena[j], vysledek.Vyrovnava[j]) << j;
            } else {
                EXPECT_EQ(vysledek.Kraje[0].Mandaty[j],
                          podil[static_cast<std::size_t>(r - posledni.Strany.begin())])
                    << j;
            }
        }
    }
    // Only elections where no list with votes reaches the threshold are refused.
    EXPECT_GT(spocteno, 250);
}

} // namespace
