#pragma once
// What a shipped situation must count: the official votes of every list in a region.

#include "tools/VolbyDoSnemovny.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// The region's valid votes and every list's votes in hundredths, as the computation counts them,
// are the official ones; only the region's smallest list may count one hundredth less (see
// ProcentaZaznamu).
inline void OverHlasyListin(int platnychHlasu, const std::vector<int>& hlasu, const std::vector<double>& procenta) {
    ASSERT_EQ(hlasu.size(), procenta.size());
    int nejmensi = std::numeric_limits<int>::max();
    for (int h : hlasu)
        if (h > 0) nejmensi = std::min(nejmensi, h);
    int mene = 0;
    for (std::size_t p = 0; p < hlasu.size(); ++p) {
        const std::int64_t stotin = StotinHlasuPriProcentech(platnychHlasu, procenta[p]);
        if (stotin == 100LL * hlasu[p]) continue;
        ++mene;
        EXPECT_EQ(stotin, 100LL * hlasu[p] - 1) << "listina " << p;
        EXPECT_EQ(hlasu[p], nejmensi) << "listina " << p;
    }
    EXPECT_LE(mene, 1);
}
