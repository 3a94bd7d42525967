/*
 * Runs the quota methods on small elections set up in memory and compares seats, remainders and
 * error messages with values worked out by hand. Each case fills the regions directly, with the
 * passing parties already chosen, so the thresholds play no part. The successful cases call the
 * method's engine themselves to see the remainders it hands to the second scrutiny; the failing
 * ones go through SpoctiMetodou and check the message. Regions are cleared between cases because
 * they share one fixture.
 */
#include "VolbyVPameti.h"

#include "volby/KvotoveMetody.h"
#include "volby/ScitaciMetoda.h"

#include <cstdint>

namespace {

// Indices into Metody, so they must follow the order of that table.
enum { Droop = 0, Hare = 5, Imperiali = 6 };

// One region's input. The engine works with votes times per cent, so 1000 votes at 60 % count as
// 60000, and the quotas and remainders below are on that scale.
struct TKrajMetody {
    int hlasu;
    int mandatu;
    std::vector<double> procenta;
};

class KvotoveMetody : public VolbyVPameti {
protected:
    // Computes with quota method `metoda` as SpoctiMetodou does; `zbytky` gets the remainders its
    // second scrutiny divided.
    bool SpoctiKvotou(int metoda) {
        const TPravidla pravidla = PripravVysledek(metoda);
        TVypocet c{volby, pravidla, losovani, vysledek};
        TZbytkyStran vsechny;
        const bool spocteno = Dokonci(std::get<TKvotovyMotor>(Metody[metoda].Motor).Spocti(c, vsechny));
        // Only the first PocetStran entries belong to parties of this case; copying just those
        // lets the vector be compared whole.
        zbytky.assign(vsechny, vsechny + volby.PocetStran);
        return spocteno;
    }
    std::vector<std::int64_t> zbytky;
};

// The length of `prosla` sets the number of parties. Regions are filled from index 1, as index 0
// holds the national totals.
void PripravKraje(TVolby& volby, const std::vector<TKrajMetody>& kraje, const std::vector<bool>& prosla) {
    NastavStrany(volby, static_cast<int>(prosla.size()));
    NastavPostupujici(volby, prosla);
    for (std::size_t k = 0; k < kraje.size(); ++k)
        PripravKraj(volby, static_cast<int>(k) + 1, kraje[k].hlasu, kraje[k].mandatu, kraje[k].procenta);
}

TEST_F(KvotoveMetody, KrajeADruheSkrutinium) {
    struct Pripad {
        const char* popis;
        int metoda;
        std::vector<TKrajMetody> kraje;
        std::vector<bool> prosla;
        std::vector<int> mandaty;
        // Summed over the regions, after any seat given back there. Imperiali 60/40 with 4 seats:
        // quota 100000 / 6 → 16667 gives 3 and 2 seats, remainders 9999 and 6666; the second party
        // returns one, so its remainder grows to 6666 + 16667 = 23333.
        std::vector<std::int64_t> zbytky;
    };
    const Pripad pripady[] = {
        {"kvóta 20000, přebytečný mandát vrátí menší strana",
         Droop,
         {{1000, 4, {60, 40}}},
         {true, true},
         {3, 1},
         {0, 20000}},
        {"kvóta 25000, volný mandát získá větší zbytek",
         Hare,
         {{1000, 4, {60, 40}}},
         {true, true},
         {2, 2},
         {10000, 15000}},
        {"kvóta 16666667 dá 5 mandátů, vrátí je strana se zbytkem 16666665",
         Imperiali,
         {{1000000, 4, {100, 0}}},
         {true, true},
         {4, 0},
         {16666665 + 16666667, 0}},
        {"kvóta 16667, přebytečný mandát vrátí menší zbytek",
         Imperiali,
         {{1000, 4, {60, 40}}},
         {true, true},
         {3, 1},
         {9999, 23333}},
        {"dva kraje, 2. skrutinium dá mandát první a třetí straně",
         Droop,
         {{1000, 5, {45, 35, 15, 5}}, {800, 4, {30, 30, 25, 15}}},
         {true, true, true, false},
         {4, 3, 2, 0},
         {23734, 13734, 21400, 0}},
        {"2. kvóta 8285 dá o mandát víc, vrátí ho menší druhý zbytek",
         Imperiali,
         {{100, 5, {37, 12, 31, 10}}, {1000, 6, {18, 8, 37, 21}}},
         {true, true, true, true},
         {3, 1, 5, 2},
         {8628, 9200, 6028, 1000}},
        {"dva volné mandáty dostanou dva největší zbytky",
         Hare,
         {{1000, 7, {40, 35, 25}}},
         {true, true, true},
         {3, 2, 2},
         {11428, 6428, 10714}},
        {"kvóta přesně 62,5 se zaokrouhlí dolů", Hare, {{5, 8, {50, 50}}}, {true, true}, {4, 4}, {2, 2}},
        {"neprošlá strana nemá mandáty ani zbytky",
         Hare,
         {{1000, 4, {70, 20, 10}}},
         {false, true, true},
         {0, 3, 1},
         {0, 5000, 2500}},
        {"kraje obsadí vše, 2. skrutinium neběží", Hare, {{1000, 4, {50, 50}}}, {true, true}, {2, 2}, {0, 0}},
        // Quotas rounded to the nearest vote can give more seats than the quota's own allowance: the
        // smallest remainders give back all of them.
        {"kvóta 1,4 zaokrouhlená na 1 dá o mandát víc, než Hare dovolí; vrátí ho menší podíl",
         Hare,
         {{1, 4, {3.0, 2.6}}},
         {true, true},
         {3, 1},
         {0, 1}},
        {"2. kvóta 1 ze zbytků 1 a 2 dá tři mandáty na dva volné; vrátí ho menší součet zbytků",
         Hare,
         {{2, 4, {0.7, 4.4}}},
         {true, true},
         {0, 4},
         {1, 2}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        PripravKraje(volby, p.kraje, p.prosla);

        ASSERT_TRUE(SpoctiKvotou(p.metoda));

        EXPECT_EQ(Mandaty(volby, 0), p.mandaty);
        EXPECT_EQ(zbytky, p.zbytky);
        // A case with one region may follow one with two, whose second region must not stay
        // behind.
        VynulujKraje(volby);
    }
}

// An exact half goes down, unlike in ZaokrouhlenyPodil. So 0.5 becomes a zero quota, and the last
// pair needs more than 32 bits.
TEST_F(KvotoveMetody, KvotaSeZaokrouhlujeKNejblizsimuPulDolu) {
    const std::pair<double, std::int64_t> pripady[] = {
        {12512.5, 12512}, {12512.51, 12513}, {12512.49, 12512},        {7.0, 7},
        {0.5, 0},         {0.51, 1},         {3e9 + 0.75, 3000000001},
    };
    for (const auto& [kvota, zaokrouhlena] : pripady)
        EXPECT_EQ(ZaokrouhliKvotu(kvota), zaokrouhlena) << kvota;
}

TEST_F(KvotoveMetody, ChybyVypoctuOznamiAZastavi) {
    struct Pripad {
        const char* popis;
        int metoda;
        std::vector<TKrajMetody> kraje;
        std::string text;
        // National seats counted before the error. In the first case region 1 gives 3 and 1,
        // region 2 stops the computation, and region 3, which would double them, is not reached.
        std::vector<int> mandaty;
    };
    const Pripad pripady[] = {
        {"kraj bez hlasů má nulovou kvótu",
         Droop,
         {{1000, 4, {60, 40}}, {0, 4, {60, 40}}, {1000, 4, {60, 40}}},
         "Kvóta kraje „Jižní“ vyšla nulová: postupující strany v něm nemají žádné hlasy.",
         {3, 1}},
        {"zbytky menší než volné mandáty dají nulovou 2. kvótu",
         Hare,
         {{1, 4, {1.2, 1.2}}},
         "Kvóta 2. skrutinia vyšla nulová: zbytky hlasů nestačí na rozdělení 2 neobsazených mandátů.",
         {1, 1}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        PripravKraje(volby, p.kraje, {true, true});
        volby.Kraje[2].Nazev = AnsiString::FromUtf8("Jižní");

        EXPECT_FALSE(SpoctiMetodou(p.metoda));

        OcekavejZpravu(p.text, "Špatný vstup", MB_ICONERROR);
        EXPECT_EQ(Mandaty(volby, 0), p.mandaty);
        VynulujKraje(volby);
    }
}

} // namespace
