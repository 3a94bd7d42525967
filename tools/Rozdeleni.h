#pragma once
// The divisions of the Czech Republic that Tarnik ships: each is a grouping of the 77 okresy.

#include "VerejnaData.h"

#include <string>
#include <vector>

struct TRegion {
    std::string Kod;
    std::string Nazev;
    int Volicu = 0;
    int Mandatu = 0; // the seats the law fixes for the region; 0 where they follow the votes
};

struct TRozdeleni {
    std::string Nazev;             // the section name in Rozdel.ini
    std::string Soubor;            // the name of its region file and map, without extension
    std::vector<TRegion> Regiony;  // in the order of their codes
    std::vector<int> RegionOkresu; // for each okres (in the order given) the index of its region
};

// The divisions in the order of Rozdel.ini; the first one is in force at start.
std::vector<TRozdeleni> SestavRozdeleni(const std::vector<TOkres>& okresy);
