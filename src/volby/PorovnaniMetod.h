#pragma once
// The same election under every counting method, side by side.

#include "platforma/AnsiString.h"
#include "volby/Indexy.h"
#include "volby/Model.h"
#include "volby/Vypocet.h"

#include <optional>
#include <string>
#include <vector>

struct TVysledekMetody {
    bool Spocteno = false;
    std::string Zprava; // what the computation said when it refused, "<title>: <text>"
    int Mandaty[MaxStran] = {};
    bool Prosla[MaxStran] = {};
    TIndexyProporcionality Indexy{};
};

// Computes the inputs of `volby` with each method in the order of Metody, each on its own copy of
// the election, so each starts from the tie-break generator's state in `volby`. Shows no message
// box; `volby` stays as it is.
std::vector<TVysledekMetody> PorovnejMetody(const TVolby& volby, const AnsiString& textMandatu,
                                            const std::optional<TPrahy>& prahy);
