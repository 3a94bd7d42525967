#pragma once
// The same election under every counting method, side by side.

#include "platforma/Losovani.h"
#include "volby/Indexy.h"
#include "volby/Model.h"
#include "volby/Pravidla.h"

#include <string>
#include <vector>

struct TVysledekMetody {
    bool Spocteno = false;
    std::string Zprava; // what the computation said when it refused, "<title>: <text>"
    int Mandaty[MaxStran] = {};
    bool Prosla[MaxStran] = {};
    TIndexyProporcionality Indexy{};
};

// Computes `volby` with the rules `pravidla` under each method in the order of Metody (the rules'
// own method aside), each from the tie-break generator's state `losovani`.
std::vector<TVysledekMetody> PorovnejMetody(const TVolby& volby, const TPravidla& pravidla, TLosovani losovani);
