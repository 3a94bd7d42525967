#include "volby/PaletaStran.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Tableau's twelve-colour palette: distinct on screen and in print, none too pale against white.
constexpr std::int32_t Paleta[] = {
    Rgb(78, 121, 167), Rgb(242, 142, 43), Rgb(225, 87, 89),  Rgb(118, 183, 178), Rgb(89, 161, 79),  Rgb(237, 201, 72),
    Rgb(176, 122, 161), Rgb(255, 157, 167), Rgb(156, 117, 95), Rgb(186, 176, 172), Rgb(31, 119, 180), Rgb(148, 103, 189),
};

using TLab = std::array<double, 3>;

// sRGB to CIELAB under daylight (D65).
TLab Lab(std::int32_t barva) {
    auto linearni = [](int slozka) {
        const double u = slozka / 255.0;
        return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
    };
    const double r = linearni(barva & 0xFF), g = linearni((barva >> 8) & 0xFF),
                 b = linearni((barva >> 16) & 0xFF);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Vzdalenost(const TLab& a, const TLab& b) {
    const double dl = a[0] - b[0], da = a[1] - b[1], db = a[2] - b[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

// CIELAB back to sRGB; false when the colour lies outside what a screen shows.
bool ZLab(double l, double a, double b, std::int32_t& barva) {
    const double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    auto finv = [](double t) { return t > 6.0 / 29 ? t * t * t : (116 * t - 16) * 27 / 24389; };
    const double x = finv(fx) * 0.95047, y = finv(fy), z = finv(fz) * 1.08883;
    const double lin[] = {3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
                          0.0557 * x - 0.2040 * y + 1.0570 * z};
    int slozky[3];
    for (int i = 0; i < 3; ++i) {
        if (lin[i] < -0.001 || lin[i] > 1.001) return false;
        const double u = std::clamp(lin[i], 0.0, 1.0);
        const double s = u <= 0.0031308 ? 12.92 * u : 1.055 * std::pow(u, 1 / 2.4) - 0.055;
        slozky[i] = static_cast<int>(std::lround(s * 255));
    }
    barva = Rgb(slozky[0], slozky[1], slozky[2]);
    return true;
}

struct TKandidat {
    std::int32_t Barva;
    TLab Lab;
};

// The colours a party may get when its own is taken: hues of three strengths at six lightnesses,
// none so pale that it vanishes on white, the most distinct first. Hues go by the golden angle, so
// that neighbours in the list differ most.
std::vector<TKandidat> Kandidati() {
    std::vector<TKandidat> barvy;
    constexpr int Odstinu = 36;
    for (double l : {55.0, 70.0, 40.0, 62.0, 47.0, 33.0})
        for (double sytost : {60.0, 35.0, 80.0})
            for (int i = 0; i < Odstinu; ++i) {
                const double uhel = std::fmod(i * 137.50776, 360.0) * std::numbers::pi / 180;
                std::int32_t barva;
                if (ZLab(l, sytost * std::cos(uhel), sytost * std::sin(uhel), barva))
                    barvy.push_back({barva, Lab(barva)});
            }
    return barvy;
}

} // namespace

std::int32_t BarvaZPalety(int index) {
    constexpr int velikost = sizeof Paleta / sizeof Paleta[0];
    return Paleta[((index % velikost) + velikost) % velikost];
}

double RozdilBarev(std::int32_t a, std::int32_t b) {
    return Vzdalenost(Lab(a), Lab(b));
}

std::vector<std::int32_t> RozlisitelneBarvy(const std::vector<std::int32_t>& barvy,
                                            const std::vector<bool>& dane, const std::vector<int>& mandaty) {
    const std::size_t n = barvy.size();
    // Where two colours clash, the larger party keeps its own.
    std::vector<std::size_t> poradi(n);
    for (std::size_t i = 0; i < n; ++i)
        poradi[i] = i;
    const auto velikost = [&](std::size_t i) { return i < mandaty.size() ? mandaty[i] : 0; };
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](std::size_t a, std::size_t b) { return velikost(a) > velikost(b); });
    std::vector<std::int32_t> vysledek(n);
    std::vector<bool> hotova(n, false);
    std::vector<TLab> pouzite;
    auto nejmensiRozdil = [&pouzite](const TLab& lab) {
        double nejmensi = std::numeric_limits<double>::infinity();
        for (const TLab& jina : pouzite)
            nejmensi = std::min(nejmensi, Vzdalenost(lab, jina));
        return nejmensi;
    };
    for (const bool danych : {true, false})
        for (const std::size_t i : poradi) {
            if (hotova[i] || (i < dane.size() && dane[i]) != danych) continue;
            const TLab lab = Lab(barvy[i]);
            if (nejmensiRozdil(lab) < RozlisitelnyRozdil) continue;
            vysledek[i] = barvy[i];
            hotova[i] = true;
            pouzite.push_back(lab);
        }
    const std::vector<TKandidat> kandidati = Kandidati();
    for (std::size_t i = 0; i < n; ++i) {
        if (hotova[i]) continue;
        // The first candidate that is distinguishable from all, or else the one farthest from them.
        const TKandidat* nejlepsi = &kandidati.front();
        double nejvetsi = -1;
        for (const TKandidat& kandidat : kandidati) {
            const double rozdil = nejmensiRozdil(kandidat.Lab);
            if (rozdil > nejvetsi) {
                nejvetsi = rozdil;
                nejlepsi = &kandidat;
            }
            if (rozdil >= RozlisitelnyRozdil) break;
        }
        vysledek[i] = nejlepsi->Barva;
        hotova[i] = true;
        pouzite.push_back(nejlepsi->Lab);
    }
    return vysledek;
}
