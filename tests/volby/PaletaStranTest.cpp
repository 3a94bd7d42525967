// Colours that tell the parties of a chart apart.

#include "volby/PaletaStran.h"

#include <gtest/gtest.h>

#include <set>

namespace {

double NejmensiRozdil(const std::vector<std::int32_t>& barvy) {
    double nejmensi = 1e9;
    for (std::size_t i = 0; i < barvy.size(); ++i)
        for (std::size_t k = i + 1; k < barvy.size(); ++k)
            nejmensi = std::min(nejmensi, RozdilBarev(barvy[i], barvy[k]));
    return nejmensi;
}

} // namespace

TEST(PaletaStran, RozdilBarevMeriJakOdlisneVypadaji) {
    EXPECT_NEAR(RozdilBarev(0x000000, 0xFFFFFF), 100, 0.1);
    EXPECT_EQ(RozdilBarev(0x123456, 0x123456), 0);
    EXPECT_EQ(RozdilBarev(0x0000FF, 0x00FF00), RozdilBarev(0x00FF00, 0x0000FF));
    // The palette's two blues and the two yellows of the 2017 lists look alike.
    EXPECT_LT(RozdilBarev(BarvaZPalety(0), BarvaZPalety(10)), RozlisitelnyRozdil);
    EXPECT_LT(RozdilBarev(BarvaZPalety(5), 0x00C2F2), RozlisitelnyRozdil);
    EXPECT_GT(RozdilBarev(BarvaZPalety(0), BarvaZPalety(1)), RozlisitelnyRozdil);
}

TEST(PaletaStran, DaneBarvyZustavajiAOstatniSeRozlisi) {
    // Eleven given colours, as the 2017 lists have, among 31 parties; the others from the palette.
    const std::vector<std::int32_t> dane = {0xB05F1F, 0x007DF0, 0x0000CC, 0x1DB57A, 0x4B9417, 0xA1A300,
                                            0x000000, 0x8E2D7B, 0x601026, 0x00C2F2, 0x2F4A8C};
    std::vector<std::int32_t> barvy;
    std::vector<bool> zeSeznamu;
    for (int j = 0; j < 31; ++j) {
        const bool dana = j % 3 == 1 && j / 3 < static_cast<int>(dane.size());
        barvy.push_back(dana ? dane[j / 3] : BarvaZPalety(j));
        zeSeznamu.push_back(dana);
    }
    const std::vector<std::int32_t> vysledek = RozlisitelneBarvy(barvy, zeSeznamu);
    ASSERT_EQ(vysledek.size(), barvy.size());
    for (int j = 0; j < 31; ++j) {
        if (zeSeznamu[j]) {
            EXPECT_EQ(vysledek[j], barvy[j]) << j;
        }
    }
    // The first palette colours that differ from the given ones stay too.
    EXPECT_EQ(vysledek[0], BarvaZPalety(0));
    EXPECT_EQ(vysledek[2], BarvaZPalety(2));
    EXPECT_GE(NejmensiRozdil(vysledek), RozlisitelnyRozdil);
    // The palette's repeats are replaced.
    EXPECT_NE(vysledek[12], BarvaZPalety(12));
    EXPECT_NE(vysledek[24], BarvaZPalety(24));
}

TEST(PaletaStran, DanaBarvaMaPrednostPredPaletou) {
    // The palette's first colour and, later in the list, a given one like it: the given one stays.
    const std::vector<std::int32_t> barvy = {BarvaZPalety(0), BarvaZPalety(10)};
    const std::vector<std::int32_t> vysledek = RozlisitelneBarvy(barvy, {false, true});
    EXPECT_EQ(vysledek[1], BarvaZPalety(10));
    EXPECT_NE(vysledek[0], BarvaZPalety(0));
    EXPECT_GE(RozdilBarev(vysledek[0], vysledek[1]), RozlisitelnyRozdil);
}

// Two lists' own colours closer than the chart tells apart (the blues of ODS and ODA in 2017): the
// larger party keeps its colour wherever it stands in the list, the smaller one's moves; with equal
// seats the one listed first keeps its own.
TEST(PaletaStran, VetsiStranaSiPonechaSvouBarvu) {
    const std::vector<std::int32_t> barvy = {0xC8864A, 0xB05F1F, 0x0000CC};
    ASSERT_LT(RozdilBarev(barvy[0], barvy[1]), RozlisitelnyRozdil);
    const std::vector<bool> dane(3, true);
    const std::vector<std::int32_t> vysledek = RozlisitelneBarvy(barvy, dane, {3, 25, 15});
    EXPECT_EQ(vysledek[1], barvy[1]);
    EXPECT_EQ(vysledek[2], barvy[2]);
    EXPECT_NE(vysledek[0], barvy[0]);
    EXPECT_GE(NejmensiRozdil(vysledek), RozlisitelnyRozdil);
    EXPECT_EQ(RozlisitelneBarvy(barvy, dane, {25, 3, 15})[0], barvy[0]);
    EXPECT_EQ(RozlisitelneBarvy(barvy, dane, {10, 10, 10})[0], barvy[0]);
}

TEST(PaletaStran, StoDvacetOsmStranMaRuzneBarvy) {
    std::vector<std::int32_t> barvy;
    for (int j = 0; j < 128; ++j)
        barvy.push_back(BarvaZPalety(j));
    const std::vector<std::int32_t> vysledek = RozlisitelneBarvy(barvy, std::vector<bool>(128, false));
    EXPECT_EQ(std::set<std::int32_t>(vysledek.begin(), vysledek.end()).size(), 128u);
    // Far more than the palette's twelve, and more than fit 20 apart: still each pair noticeably apart.
    EXPECT_GT(NejmensiRozdil(vysledek), 8) << NejmensiRozdil(vysledek);
    // Colours are decided by the input alone.
    EXPECT_EQ(RozlisitelneBarvy(barvy, std::vector<bool>(128, false)), vysledek);
    // Every colour dark enough to be seen on white.
    for (std::int32_t barva : vysledek)
        EXPECT_GT(RozdilBarev(barva, 0xFFFFFF), RozlisitelnyRozdil);
}
