#pragma once
// The maps of the divisions. A click on the map finds its region by the colour of the pixel, so
// every region is painted in one solid colour of its own, with no blending anywhere; the borders
// are one dark colour and the country stands on white.

#include "Hranice.h"
#include "Rozdeleni.h"

#include <QImage>

#include <cstdint>
#include <vector>

// The pixel grid of the map, each pixel given to the okres that holds its centre.
struct TRastrOkresu {
    int Sirka = 0;
    int Vyska = 0;
    std::vector<int> Okres; // row by row: the index of the okres, -1 outside the country

    int Na(int x, int y) const { return Okres[static_cast<std::size_t>(y * Sirka + x)]; }
};

// Projects the okresy so that the country spans `sirka` pixels less a small margin.
// Raises std::runtime_error when a pixel inside the country belongs to no okres.
TRastrOkresu RastrujOkresy(const std::vector<TObrysOkresu>& obrysy, int sirka);

struct TMapa {
    QImage Obrazek;
    std::vector<std::int32_t> Barvy; // each region's colour as the region files give it, 0x00BBGGRR
};

constexpr int MinPixeluRegionu = 60; // what a click needs to hit, Praha included
constexpr QRgb BarvaHranic = 0xFF464646;

// Paints the regions of `rozdeleni` in pastel colours that differ between neighbours. The region
// that is okres `zvyraznenyOkres` alone (Praha) gets a strong colour that no other region has, so
// that it stands out from the region around it. Raises std::runtime_error when a region would
// keep fewer than MinPixeluRegionu pixels of its colour.
TMapa NakresliMapu(const TRastrOkresu& rastr, const TRozdeleni& rozdeleni, int zvyraznenyOkres);

// 0x00BBGGRR, as Windows and the region files write a colour.
std::int32_t BarvaWindows(QRgb barva);
