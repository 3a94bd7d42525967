#include "volby/PaletaStran.h"

namespace {

constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Tableau's twelve-colour palette: distinct on screen and in print, none too pale against white.
constexpr std::int32_t Paleta[] = {
    Rgb(78, 121, 167), Rgb(242, 142, 43), Rgb(225, 87, 89),  Rgb(118, 183, 178), Rgb(89, 161, 79),  Rgb(237, 201, 72),
    Rgb(176, 122, 161), Rgb(255, 157, 167), Rgb(156, 117, 95), Rgb(186, 176, 172), Rgb(31, 119, 180), Rgb(148, 103, 189),
};

} // namespace

std::int32_t BarvaZPalety(int index) {
    constexpr int velikost = sizeof Paleta / sizeof Paleta[0];
    return Paleta[((index % velikost) + velikost) % velikost];
}
