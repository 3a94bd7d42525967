#include "VolbyVPameti.h"

#include "volby/DelitelskeMetody.h"
#include "volby/Postup.h"
#include "volby/ScitaciMetoda.h"

#include <cmath>
#include <random>

namespace {

enum { DHondt = 1, ModDHondt = 2, SainteLague = 3, ModSainteLague = 4 };

using DelitelskeMetody = VolbyVPameti;

TEST_F(DelitelskeMetody, KrajDostaneMandatyPodleNejvetsichPodilu) {
    struct Pripad {
        const char* popis;
        int metoda;
        int mandatu;
        std::vector<double> procenta;
        std::vector<bool> prosla;
        std::vector<int> mandaty;
    };
    // Expected seats for 999 seats come from the same rules in exact fractions.
    const Pripad pripady[] = {
        {"rovný podíl 30 vyhraje strana s mandátem", DHondt, 3, {60, 30}, {true, true}, {2, 1}},
        {"totéž při opačném pořadí stran", DHondt, 3, {30, 60}, {true, true}, {1, 2}},
        {"50/5 = 10/1 vyhraje strana se dvěma mandáty", SainteLague, 3, {50, 10}, {true, true}, {3, 0}},
        {"totéž při opačném pořadí stran", SainteLague, 3, {10, 50}, {true, true}, {0, 3}},
        {"první dělitel 1,42", ModDHondt, 2, {30, 20, 10}, {true, true, true}, {2, 0, 0}},
        {"prostý d'Hondt pro srovnání", DHondt, 2, {30, 20, 10}, {true, true, true}, {1, 1, 0}},
        {"neprošlá strana nedostane nic", DHondt, 4, {70, 20, 10}, {false, true, true}, {0, 3, 1}},
        {"kraj bez mandátů", SainteLague, 0, {60, 40}, {true, true}, {0, 0}},
        {"přes 500 mandátů strany, d'Hondt", DHondt, 999, {75, 25}, {true, true}, {750, 249}},
        {"přes 500 mandátů strany, upr. d'Hondt",
         ModDHondt,
         999,
         {60, 25, 15},
         {true, true, true},
         {600, 250, 149}},
        {"přes 500 mandátů strany, Sainte-Laguë", SainteLague, 999, {75, 25}, {true, true}, {749, 250}},
        {"přes 500 mandátů strany, upr. Sainte-Laguë",
         ModSainteLague,
         999,
         {60, 25, 15},
         {true, true, true},
         {599, 250, 150}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        NastavStrany(volby, static_cast<int>(p.procenta.size()));
        NastavPostupujici(volby, p.prosla);
        PripravKraj(volby, 1, 1000, p.mandatu, p.procenta);

        ASSERT_TRUE(SpoctiMetodou(p.metoda));

        EXPECT_EQ(Mandaty(volby, 1), p.mandaty);
        EXPECT_EQ(Mandaty(volby, 0), p.mandaty);
        VynulujKraje(volby);
    }
}

TEST_F(DelitelskeMetody, ShoduRozhodneLos) {
    // Draws after seeding with 0: 346, then 130; with 3: 32467, then 32686; with 5: 32036, then 21622.
    struct Pripad {
        std::uint32_t semeno;
        std::vector<double> procenta;
        std::vector<int> mandaty;
        int dalsiLos;
    };
    const Pripad pripady[] = {
        {0, {40, 40}, {1, 0}, 130},          // 346 is even: the lower index
        {3, {40, 40}, {0, 1}, 32686},        // 32467 is odd: the higher index
        {0, {30, 30, 30}, {0, 1, 0}, 130},   // 346 mod 3 = 1
        {5, {30, 30, 30}, {0, 0, 1}, 21622}, // 32036 mod 3 = 2
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << "semeno " << p.semeno << ", stran " << p.procenta.size());
        NastavStrany(volby, static_cast<int>(p.procenta.size()));
        NastavPostupujici(volby, std::vector<bool>(p.procenta.size(), true));
        PripravKraj(volby, 1, 1000, 1, p.procenta);
        losovani.Randomize(p.semeno);

        ASSERT_TRUE(SpoctiMetodou(DHondt));

        EXPECT_EQ(Mandaty(volby, 1), p.mandaty);
        EXPECT_EQ(losovani.Random(), p.dalsiLos) << "právě jedno losování";
        VynulujKraje(volby);
    }
}

TEST_F(DelitelskeMetody, KrajBezHlasuPostupujicichStranVypocetZastavi) {
    NastavStrany(volby, 3);
    NastavPostupujici(volby, {true, true, false});
    PripravKraj(volby, 1, 1000, 5, {60, 40, 0});
    PripravKraj(volby, 2, 1000, 4, {0, 0, 100});
    PripravKraj(volby, 3, 1000, 4, {50, 50, 0});

    EXPECT_FALSE(SpoctiMetodou(SainteLague));

    OcekavejZpravu("Postupující strany nemají v kraji č. 2 žádné hlasy, jeho mandáty proto nelze rozdělit.",
                   "Špatný vstup", MB_ICONERROR);
    EXPECT_EQ(Mandaty(volby, 1), (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(Mandaty(volby, 2), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Mandaty(volby, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Mandaty(volby, 0), Mandaty(volby, 1));
}

// The series goes on past 500 divisors by its own rule, since a region can have up to 999 seats.
TEST_F(DelitelskeMetody, RadaDeliteluPokracujeZa500Mandatu) {
    struct Pripad {
        int metoda;
        double prvni, druhy, posledni, zaTabulkou, nejvyssi;
    };
    const Pripad pripady[] = {
        {DHondt, 1, 2, 500, 501, 999},
        {ModDHondt, 1.42, 2, 500, 501, 999},
        {SainteLague, 1, 3, 999, 1001, 1997},
        {ModSainteLague, 1.42, 3, 999, 1001, 1997},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(Metody[p.metoda].Nazev);
        const auto* metoda = std::get_if<TDelitelskyMotor>(&Metody[p.metoda].Motor);
        ASSERT_NE(metoda, nullptr);
        EXPECT_EQ(metoda->Delitel(0), p.prvni);
        EXPECT_EQ(metoda->Delitel(1), p.druhy);
        EXPECT_EQ(metoda->Delitel(499), p.posledni);
        EXPECT_EQ(metoda->Delitel(500), p.zaTabulkou);
        EXPECT_EQ(metoda->Delitel(998), p.nejvyssi);
    }
}

// A new divisor method is one row: the series 2, 3, 4, … (Imperiali's divisors), in a table of
// the test's own.
constexpr double DelitelImperiali(int mandatu) { return mandatu + 2; }
constexpr TScitaciMetoda MistniMetody[] = {
    {.Klic = "imperiali-delitele", .Nazev = "Imperiali (dělitelé)", .Motor = TDelitelskyMotor{.Delitel = DelitelImperiali}},
};

TEST_F(DelitelskeMetody, NovaMetodaJeJedenRadek) {
    // Quotients of 50 / 30 / 20 by 2, 3, 4, 5: 25, 16.7, 12.5, 10 / 15, 10 / 10, 6.7. The seats go
    // to 25, 16.7, 15, 12.5, and the fifth is a tie of three 10s, won by the party with most seats
    // here. d'Hondt (50, 30, 25, 20, 16.7) gives 3 / 1 / 1.
    NastavStrany(volby, 3);
    NastavPostupujici(volby, {true, true, true});
    PripravKraj(volby, 1, 1000, 5, {50, 30, 20});
    const TPravidla pravidla = PripravVysledek(DHondt);
    TVypocet c{volby, pravidla, losovani, vysledek};
    ASSERT_TRUE(Dokonci(MistniMetody[0].Spocti(c)));
    EXPECT_EQ(Mandaty(volby, 1), (std::vector<int>{4, 1, 0}));

    ASSERT_TRUE(SpoctiMetodou(DHondt));
    EXPECT_EQ(Mandaty(volby, 1), (std::vector<int>{3, 1, 1}));
}

} // namespace

// The seats found from an estimated divisor are those of the seats one by one, which the steps
// record: seats, lots drawn and the generator's state after, over random regions with equal shares,
// shares a unit of the last place apart, lists without votes or not passing, up to 128 lists and 999
// seats, and series whose first divisor is lowered or raised.
constexpr double DelitelPrvniPolovina(int mandatu) {
    return mandatu == 0 ? 0.5 : mandatu + 1;
}
constexpr double DelitelPrvniVyssi(int mandatu) {
    return mandatu == 0 ? 1.9 : mandatu + 1;
}
constexpr TScitaciMetoda RadyTestu[] = {
    {.Klic = "dhondt-0.5",
     .Nazev = "d'Hondt, první dělitel 0,5",
     .Motor = TDelitelskyMotor{.Delitel = DelitelPrvniPolovina}},
    {.Klic = "dhondt-1.9",
     .Nazev = "d'Hondt, první dělitel 1,9",
     .Motor = TDelitelskyMotor{.Delitel = DelitelPrvniVyssi}},
    {.Klic = "imperiali-delitele",
     .Nazev = "Imperiali (dělitelé)",
     .Motor = TDelitelskyMotor{.Delitel = DelitelImperiali}},
};

TEST_F(DelitelskeMetody, OdhademStejneJakoMandatPoMandatu) {
    std::vector<const TDelitelskyMotor*> motory;
    for (const int m : {DHondt, ModDHondt, SainteLague, ModSainteLague})
        motory.push_back(&std::get<TDelitelskyMotor>(Metody[m].Motor));
    for (const TScitaciMetoda& m : RadyTestu)
        motory.push_back(&std::get<TDelitelskyMotor>(m.Motor));
    std::mt19937 nahoda(2026);
    std::uniform_real_distribution<double> jednotka(0.0, 1.0);
    auto cele = [&](int od, int po) { return std::uniform_int_distribution<int>(od, po)(nahoda); };
    int sLosem = 0;
    for (int pripad = 0; pripad < 3000; ++pripad) {
        const int stran = cele(2, pripad % 4 == 0 ? 128 : 12);
        NastavStrany(volby, stran);
        std::vector<bool> prosla(stran);
        for (int j = 0; j < stran; ++j)
            prosla[j] = jednotka(nahoda) < 0.9;
        prosla[cele(0, stran - 1)] = true;
        NastavPostupujici(volby, prosla);
        const int kraju = cele(1, 3);
        for (int k = 1; k <= kraju; ++k) {
            std::vector<double> procenta(stran);
            for (int j = 0; j < stran; ++j) {
                const double x = jednotka(nahoda);
                // Equal to an earlier list's share, a few units of the last place off it, none, or its own.
                procenta[j] = j > 0 && x < 0.3    ? procenta[cele(0, j - 1)]
                              : j > 0 && x < 0.45 ? std::nextafter(procenta[j - 1], x < 0.4 ? 100.0 : 0.0)
                              : x < 0.5           ? 0.0
                                                  : 100.0 * std::pow(jednotka(nahoda), 2) / stran;
            }
            const int mandatu = pripad % 5 == 0 ? cele(900, 999) : cele(0, 60);
            PripravKraj(volby, k, 100000, mandatu, procenta);
        }
        const TDelitelskyMotor& motor = *motory[pripad % motory.size()];
        const TPravidla pravidla = PripravVysledek(DHondt);
        const std::uint32_t semeno = nahoda();

        auto spocti = [&](TPostup* postup) {
            losovani.Randomize(semeno);
            PripravVysledek(DHondt);
            TVypocet c{volby, pravidla, losovani, vysledek, postup};
            const std::optional<TChyba> chyba = motor.Spocti(c);
            std::vector<int> stav{chyba ? static_cast<int>(chyba->Kod) : -1,
                                  static_cast<int>(losovani.Stav())};
            for (int k = 0; k <= kraju; ++k)
                for (int j = 0; j < stran; ++j)
                    stav.push_back(vysledek.Kraje[k].Mandaty[j]);
            for (int i = 0; i < vysledek.PocetLosu; ++i) {
                const TLosovanyMandat& los = vysledek.Losy[i];
                stav.insert(stav.end(), {los.Zaznam, los.Strana, los.Kandidatu, los.Vracen});
            }
            return stav;
        };
        TPostup postup;
        const std::vector<int> poJednom = spocti(&postup);
        ASSERT_EQ(spocti(nullptr), poJednom) << "případ " << pripad;
        sLosem += !postup.Losy.empty();
        VynulujKraje(volby);
    }
    // Ties are common enough in these cases to be tried many times.
    EXPECT_GT(sLosem, 500);
}
