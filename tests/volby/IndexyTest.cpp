#include "volby/Indexy.h"
#include "volby/Vysledek.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct Vysledek {
    std::vector<double> procenta;
    std::vector<int> mandaty;
};

TIndexyProporcionality Indexy(const Vysledek& v) {
    auto vysledekTestu = std::make_unique<TVysledek>();
    TVysledek& vysledek = *vysledekTestu;
    vysledek.Vynuluj(1, static_cast<int>(v.procenta.size()));
    for (int j = 0; j < vysledek.PocetStran; ++j) {
        vysledek.Kraje[0].Procenta[j] = v.procenta[j];
        vysledek.Kraje[0].Mandaty[j] = v.mandaty[j];
        vysledek.Kraje[0].Mandatu += v.mandaty[j];
    }
    return SpoctiIndexy(vysledek);
}

TEST(Indexy, RucneSpoctenePripady) {
    struct Pripad {
        Vysledek vysledek;
        TIndexyProporcionality ocekavane;
    } pripady[] = {
        // 60/40 with seats 3/1 (75/25): differences 15 and 15. Gallagher √(½(225+225)) = 15,
        // LH ½(15+15) = 15, ENP votes 1/(0.36+0.16) = 1.923077, seats 1/(0.5625+0.0625) = 1.6,
        // the largest party's bonus 75 − 60 = 15.
        {{{60, 40}, {3, 1}}, {15, 15, 1 / 0.52, 1.6, 15}},
        // Exact proportionality: 50/50 with 2/2 seats gives zeros and two effective parties.
        {{{50, 50}, {2, 2}}, {0, 0, 2, 2, 0}},
        // 45/35/20 with seats 5/4/1 (50/40/10): differences 5, 5, 10. Gallagher √(½·150) = 8.660254,
        // LH 10, ENP votes 1/(0.2025+0.1225+0.04) = 2.739726, seats 1/(0.25+0.16+0.01) = 2.380952,
        // bonus 50 − 45 = 5.
        {{{45, 35, 20}, {5, 4, 1}}, {std::sqrt(75.0), 10, 1 / 0.365, 1 / 0.42, 5}},
        // A party without seats counts in the votes only: 90/10 with 1/0. Differences 10 and 10:
        // Gallagher 10, LH 10, ENP votes 1/(0.81+0.01) = 1.219512, seats 1, bonus 10.
        {{{90, 10}, {1, 0}}, {10, 10, 1 / 0.82, 1, 10}},
    };
    for (const auto& p : pripady) {
        const TIndexyProporcionality i = Indexy(p.vysledek);
        EXPECT_NEAR(i.Gallagher, p.ocekavane.Gallagher, 1e-9);
        EXPECT_NEAR(i.LoosemoreHanby, p.ocekavane.LoosemoreHanby, 1e-9);
        EXPECT_NEAR(i.EnpHlasy, p.ocekavane.EnpHlasy, 1e-9);
        EXPECT_NEAR(i.EnpMandaty, p.ocekavane.EnpMandaty, 1e-9);
        EXPECT_NEAR(i.BonusNejvetsi, p.ocekavane.BonusNejvetsi, 1e-9);
    }
}

} // namespace
