// The Slovak quota: one national quota of the passing lists' votes ÷ (seats + 1) rounded up, whole
// quotas, the seats left to the largest remainders and a take-back when the whole quotas exceed the
// seats. Every expected count is worked out by hand from the quota given in the case.

#include "VolbyVPameti.h"

#include "volby/ScitaciMetoda.h"

#include <cstdint>
#include <numeric>

namespace {

const int HagenbachBischoff = *IndexMetody("hagenbach-bischoff");

class MotorSR : public VolbyVPameti {};

TEST_F(MotorSR, KvotaZbytkyAVraceni) {
    struct Pripad {
        const char* popis;
        int mandatu;
        std::vector<std::int64_t> hlasu;
        std::vector<bool> prosla;
        std::vector<int> mandaty; // empty: decided by lot, see `losu`
        int losu;                 // draws that decided a seat
    };
    const Pripad pripady[] = {
        {"kvóta 910 (10000 ÷ 11 nahoru): celé kvóty 6 + 3 + 1 dají všech 10", 10, {6000, 3000, 1000},
         {true, true, true}, {6, 3, 1}, 0},
        {"kvóta 1000: zbyde 1 mandát, zbytky 600 a 600, dostane ho strana s víc hlasy", 4, {2600, 1600, 500, 300},
         {true, true, true, true}, {3, 1, 0, 0}, 0},
        {"kvóta 1000: zbyde 1 mandát, dostane ho největší zbytek 800", 4, {2600, 1600, 800},
         {true, true, true}, {2, 1, 1}, 0},
        {"kvóta 1000: celé kvóty 3 + 1 jsou víc než 3 mandáty, vrátí ho strana s méně hlasy (zbytky 0)", 3,
         {3000, 1000}, {true, true}, {3, 0}, 0},
        {"neprošlá strana nic nedostane a kvótu netvoří: 4200 ÷ 7 = 600", 6, {2600, 1600, 800},
         {true, true, false}, {4, 2, 0}, 0},
        {"méně hlasů než mandátů: kvóta 1, zbylé mandáty po kolech podle zbytků a hlasů", 10, {3, 2},
         {true, true}, {6, 4}, 0},
        {"kvóta 906: 4 × 2 mandáty, 2 zbylé mandáty losem mezi 4 stejnými zbytky", 10,
         {2490, 2490, 2490, 2490}, {true, true, true, true}, {}, 2},
        {"kvóta 1000: 2 + 2 celé kvóty na 3 mandáty, vrácení losem mezi stejnými zbytky i hlasy", 3,
         {2000, 2000}, {true, true}, {}, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        VynulujKraje(volby);
        NastavStrany(volby, static_cast<int>(p.hlasu.size()));
        NastavPostupujici(volby, p.prosla);
        PripravKrajZHlasu(volby, 1, p.mandatu, p.hlasu);
        ASSERT_TRUE(SpoctiMetodou(HagenbachBischoff));
        const std::vector<int> celkem = Mandaty(volby, 0);
        EXPECT_EQ(std::accumulate(celkem.begin(), celkem.end(), 0), p.mandatu);
        EXPECT_EQ(Mandaty(volby, 1), celkem) << "the only region is the one district";
        if (!p.mandaty.empty()) {
            EXPECT_EQ(celkem, p.mandaty);
        } else {
            for (std::size_t j = 0; j < celkem.size(); ++j)
                EXPECT_LE(std::abs(celkem[j] - celkem[0]), 1) << j;
        }
        EXPECT_EQ(vysledek.PocetLosu, p.losu);
    }
}

} // namespace
