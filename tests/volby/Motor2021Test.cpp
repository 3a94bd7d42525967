// The law of 2021 on small elections worked by hand; the arithmetic of every case stands beside it.
// Quotas are rounded to the nearest whole vote, a half going up.

#include "VolbyVPameti.h"

#include "platforma/Cisla.h"
#include "volby/Motor2021.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <cstdint>
#include <vector>

namespace {

const int Metoda2021 = IndexMetody("imperiali-2021").value();
const int DHondt = IndexMetody("dhondt").value();

using Motor2021 = VolbyVPameti;

TEST(ZaokrouhlenyPodil, NaCeleCisloPolovinaNahoru) {
    struct {
        std::int64_t a, b, podil;
    } const pripady[] = {
        {7, 2, 4}, // 3.5
        {5, 3, 2}, // 1.67
        {4, 3, 1}, // 1.33
        {0, 3, 0}, //
        {600, 6, 100},
        // The remainders of the lists in 2021, 536,033 votes, for one open seat: 268,016.5.
        {536033, 2, 268017},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ZaokrouhlenyPodil(p.a, p.b), p.podil) << p.a << " / " << p.b;
}

struct TKrajHlasu {
    int mandatu;                     // allotted to the region
    std::vector<std::int64_t> hlasu; // of the lists, all of which passed
};

// The lists' votes as the national computation hands them to the method, every list passing.
void PripravKraje(TVolby& volby, const std::vector<TKrajHlasu>& kraje) {
    NastavStrany(volby, static_cast<int>(kraje[0].hlasu.size()));
    NastavPostupujici(volby, std::vector<bool>(kraje[0].hlasu.size(), true));
    for (std::size_t k = 0; k < kraje.size(); ++k)
        PripravKrajZHlasu(volby, static_cast<int>(k) + 1, kraje[k].mandatu, kraje[k].hlasu);
}

TEST_F(Motor2021, SkrutiniaAPrikazaniKrajum) {
    struct {
        const char* popis;
        std::vector<TKrajHlasu> kraje;
        std::vector<std::vector<int>> mandaty; // of every list in every region
    } const pripady[] = {
        // Quota 600 / (4 + 2) = 100: 3 seats (remainder 40) and 2 (remainder 60), one too many.
        {"vrací menší zbytek, ne menší strana", {{4, {340, 260}}}, {{2, 2}}},
        // Quota 100: 3 and 2 seats, both remainders 50: the list with fewer votes gives it back.
        {"při rovnosti zbytků vrací strana s méně hlasy", {{4, {350, 250}}}, {{3, 1}}},
        // Quota 400 / 4 = 100: one seat (list 2, remainder 87), one seat open. Remainders 87, 87,
        // 25, 34, 67, together 300: quota 300 / 2 = 150 gives none. The largest remainder, 87, is
        // twice, the sums of remainders too; list 2 has more votes (187 against 87).
        {"2. skrutinium: rovnost zbytků rozhodnou hlasy", {{2, {87, 187, 25, 34, 67}}}, {{0, 2, 0, 0, 0}}},
        // Quotas 700 / 7, 400 / 4, 400 / 4 = 100. List 2 alone has quotas: 3, 1 and 1 seats; 4
        // seats open. Remainders 290, 90, 285, 270, 65 = 1000, quota 1000 / 5 = 200: one seat
        // each to lists 1, 3, 4, remainders 90, 90, 85, 70, 65. The last seat: 90 twice, list 1
        // has the larger sum of remainders (290 against 90), though list 2 has more votes (590
        // against 290). List 1 takes its two seats in regions 1 and 2 (remainders 99, 96, not 95),
        // lists 3 and 4 theirs in region 1 (99): region 1 elects 6 of 5, region 3 1 of 2.
        {"2. skrutinium: rovnost zbytků rozhodne součet zbytků, mandáty do krajů největších zbytků",
         {{5, {99, 350, 99, 99, 53}}, {2, {96, 120, 93, 86, 5}}, {2, {95, 120, 93, 85, 7}}},
         {{1, 3, 1, 1, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}}},
        // Quotas 500 / 5, 500 / 5, 600 / 6 = 100; remainders 90, 80, 70, 60 | 60, 90, 80, 70 | 75,
        // 55, 75, 95; 2 + 2 + 3 elected, 3 seats open. Every list's remainders sum to 225, 900 in
        // all: quota 900 / 4 = 225 gives each list a seat, one too many. All are left with 0, and
        // list 4 has the fewest votes (325 against 425): it gives the seat back. Lists 1, 2, 3
        // take theirs in region 1 (90), region 2 (90) and region 2 (80): region 2 elects 4 of 3,
        // region 3 3 of 4.
        {"2. skrutinium: přebytek vrací strana s méně hlasy",
         {{3, {190, 180, 70, 60}}, {3, {60, 90, 180, 170}}, {4, {175, 155, 175, 95}}},
         {{2, 1, 0, 0}, {0, 1, 2, 1}, {1, 1, 1, 0}}},
        // Region 1's lists have no votes: no quota, nobody elected there. Region 2: quota 400 / 4
        // = 100 gives 3 + 1, two too many; both remainders 0, the smaller list gives back first,
        // then the larger (the only one holding a seat). Two seats open: remainders 100 + 100,
        // quota 200 / 3 = 66.7 → 67 gives one each, in region 2 (remainder 100 against 0).
        {"kraj bez hlasů nezvolí nikoho", {{2, {0, 0}}, {2, {300, 100}}}, {{0, 0}, {3, 1}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        VynulujKraje(volby);
        PripravKraje(volby, p.kraje);
        ASSERT_TRUE(SpoctiMetodou(Metoda2021));
        std::vector<int> celkem(p.kraje[0].hlasu.size(), 0);
        for (std::size_t k = 0; k < p.kraje.size(); ++k) {
            const TKraj& kraj = volby.Kraje[k + 1];
            EXPECT_EQ(Mandaty(volby, static_cast<int>(k) + 1), p.mandaty[k]) << "kraj " << k + 1;
            int zvoleno = 0;
            for (std::size_t j = 0; j < p.mandaty[k].size(); ++j) {
                zvoleno += p.mandaty[k][j];
                celkem[j] += p.mandaty[k][j];
            }
            EXPECT_EQ(kraj.Mandatu, zvoleno) << "kraj " << k + 1;
            EXPECT_EQ(kraj.Prideleno, p.kraje[k].mandatu) << "kraj " << k + 1;
        }
        EXPECT_EQ(Mandaty(volby, 0), celkem);
        EXPECT_EQ(vysledek.PocetLosu, 0);
    }
}

// Where the rules leave a tie, lot decides, and the draw is recorded with the seat it decided.
TEST_F(Motor2021, LosPriUplneRovnosti) {
    struct {
        const char* popis;
        TKrajHlasu kraj;
        std::vector<int> mandatyPoradi0; // when the draw picks the first of the two tied lists
        std::vector<int> mandatyPoradi1;
        int zaznam;  // where the draw is recorded: the region, or 0 for the second scrutiny
        bool vracen; // the drawn list gives a seat back
    } const pripady[] = {
        // Quota 700 / 7 = 100: 3 seats each (remainders 50), one too many; equal votes too.
        {"vrácení v kraji", {5, {350, 350}}, {2, 3}, {3, 2}, 1, true},
        // Quota 400 / 4 = 100: list 5 one seat (remainder 67), one seat open. Remainders 87, 87,
        // 25, 34, 67: quota 300 / 2 = 150 gives none; lists 1 and 2 are equal in remainder, sum
        // of remainders and votes.
        {"2. skrutinium", {2, {87, 87, 25, 34, 167}}, {1, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, 0, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        for (std::uint32_t seminko : {1u, 2u, 3u, 4u}) {
            VynulujKraje(volby);
            PripravKraje(volby, {p.kraj});
            losovani.Randomize(seminko);
            TLosovani los;
            los.Randomize(seminko);
            const int vylosovana = los.Vyber(2);
            ASSERT_TRUE(SpoctiMetodou(Metoda2021));
            EXPECT_EQ(Mandaty(volby, 1), vylosovana == 0 ? p.mandatyPoradi0 : p.mandatyPoradi1) << seminko;
            ASSERT_EQ(vysledek.PocetLosu, 1);
            EXPECT_EQ(vysledek.Losy[0].Zaznam, p.zaznam);
            EXPECT_EQ(vysledek.Losy[0].Strana, vylosovana);
            EXPECT_EQ(vysledek.Losy[0].Kandidatu, 2);
            EXPECT_EQ(vysledek.Losy[0].Vracen, p.vracen);
        }
    }
}

TEST_F(Motor2021, NulovaKvotaDruhehoSkrutinia) {
    // A region of 3 seats without votes leaves them open, with no remainders to divide.
    PripravKraje(volby, {{3, {0, 0}}});
    EXPECT_FALSE(SpoctiMetodou(Metoda2021));
    OcekavejZpravu(
        "Kvóta 2. skrutinia vyšla nulová: zbytky hlasů nestačí na rozdělení 3 neobsazených mandátů.",
        "Špatný vstup", MB_ICONERROR);
}

// Seats to the regions by the national quota, without the minimum of four seats.
TEST_F(Motor2021, MandatyKrajumKvotouRepubliky) {
    NastavStrany(volby, 2);
    // 10,000 votes for 10 seats: quota 1000; region 1 has none (remainder 100), region 2 has 9
    // (remainder 900) and the seat left. The other methods raise region 1 to four seats.
    NastavKraje(volby, {{100, 100, {60, 40}}, {9900, 100, {60, 40}}});
    ASSERT_TRUE(SpoctiVolby(volby, zpravy, AnsiString::Ascii("10"), TPrahy{5, 7}, Metoda2021));
    EXPECT_EQ(volby.Kraje[1].Prideleno, 0);
    EXPECT_EQ(volby.Kraje[2].Prideleno, 10);
    EXPECT_EQ(volby.Kraje[0].Prideleno, 10);
    ASSERT_TRUE(SpoctiVolby(volby, zpravy, AnsiString::Ascii("10"), TPrahy{5, 7}, DHondt));
    EXPECT_EQ(MandatuKraju(volby), (std::vector<int>{4, 6}));
    EXPECT_EQ(volby.Kraje[1].Prideleno, 4);

    // 3000 votes for 4 seats: quota 750, one seat each and three equal remainders of 250 for
    // the fourth, which lot gives; no list's seat, so nothing is recorded.
    NastavKraje(volby, {{1000, 100, {60, 40}}, {1000, 100, {60, 40}}, {1000, 100, {60, 40}}});
    for (std::uint32_t seminko : {1u, 2u, 3u, 4u, 5u}) {
        losovani.Randomize(seminko);
        TLosovani los;
        los.Randomize(seminko);
        std::vector<int> prideleno = {1, 1, 1};
        ++prideleno[los.Vyber(3)];
        ASSERT_TRUE(SpoctiVolby(volby, zpravy, AnsiString::Ascii("4"), TPrahy{5, 7}, Metoda2021));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(volby.Kraje[k].Prideleno, prideleno[k - 1]) << seminko << ", kraj " << k;
        EXPECT_EQ(vysledek.PocetLosu, 0);
    }

    // 5 votes for 4 seats: quota 5 / 4 = 1.25 → 1 would give 5 seats.
    NastavKraje(volby, {{5, 100, {60, 40}}});
    EXPECT_FALSE(SpoctiVolby(volby, zpravy, AnsiString::Ascii("4"), TPrahy{5, 7}, Metoda2021));
    OcekavejZpravu(
        "Na jeden mandát připadá příliš málo hlasů: kraje by dostaly 5 mandátů, ale poslanců je jen 4. "
        "Snižte počet poslanců, nebo zvyšte účast či počet voličů.",
        "Špatný vstup", MB_ICONERROR);
}

} // namespace
