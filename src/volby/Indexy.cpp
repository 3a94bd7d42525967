#include "volby/Indexy.h"

#include "volby/Model.h"

#include <cmath>

TIndexyProporcionality SpoctiIndexy(const TVolby& volby) {
    const TKraj& republika = volby.Kraje[0];
    double ctverce = 0, odchylky = 0, hlasy2 = 0, mandaty2 = 0;
    int nejvetsi = 0;
    for (int j = 0; j < volby.PocetStran; ++j) {
        const double v = republika.Vysledky[j].Procenta;
        const double s = republika.Vysledky[j].Mandaty * 100.0 / republika.Mandatu;
        ctverce += (v - s) * (v - s);
        odchylky += std::fabs(v - s);
        hlasy2 += (v / 100) * (v / 100);
        mandaty2 += (s / 100) * (s / 100);
        if (v > republika.Vysledky[nejvetsi].Procenta) nejvetsi = j;
    }
    const TStranaVKraji& vitez = republika.Vysledky[nejvetsi];
    return {std::sqrt(ctverce / 2), odchylky / 2, hlasy2 > 0 ? 1 / hlasy2 : 0, mandaty2 > 0 ? 1 / mandaty2 : 0,
            vitez.Mandaty * 100.0 / republika.Mandatu - vitez.Procenta};
}
