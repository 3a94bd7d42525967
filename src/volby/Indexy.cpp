/*
 * Makes one pass over the lists, comparing national vote share with seat share in percent, and
 * forms the indices from the accumulated sums.
 */
#include "volby/Indexy.h"

#include "volby/Vysledek.h"

#include <cmath>

TIndexyProporcionality SpoctiIndexy(const TVysledek& vysledek) {
    const TVysledekKraje& republika = vysledek.Kraje[0];
    double ctverce = 0, odchylky = 0, hlasy2 = 0, mandaty2 = 0;
    int nejvetsi = 0;
    for (int j = 0; j < vysledek.PocetStran; ++j) {
        const double v = republika.Procenta[j];
        const double s = republika.Mandaty[j] * 100.0 / republika.Mandatu;
        ctverce += (v - s) * (v - s);
        odchylky += std::fabs(v - s);
        // Shares become fractions here, so two lists at 50 % give 1 / (0.25 + 0.25) = 2 effective
        // parties.
        hlasy2 += (v / 100) * (v / 100);
        mandaty2 += (s / 100) * (s / 100);
        // Strictly greater, so on equal shares the earlier list stays the largest.
        if (v > republika.Procenta[nejvetsi]) nejvetsi = j;
    }
    // With no votes or no seats the sum of squares is 0, and the effective number is returned as 0
    // instead of dividing by it.
    return {std::sqrt(ctverce / 2), odchylky / 2, hlasy2 > 0 ? 1 / hlasy2 : 0, mandaty2 > 0 ? 1 / mandaty2 : 0,
            republika.Mandaty[nejvetsi] * 100.0 / republika.Mandatu - republika.Procenta[nejvetsi]};
}
