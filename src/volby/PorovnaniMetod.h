#pragma once
// The same election under all seven counting methods, side by side.

#include "platforma/AnsiString.h"
#include "volby/Indexy.h"
#include "volby/Model.h"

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

// Computes the current inputs with each method in the order of Metody, each from a copy of the
// tie-break generator's current state, showing no message box. Afterwards the model, the drawn
// seats and the generator are as they were, so a shown result stays shown.
std::vector<TVysledekMetody> PorovnejMetody(const AnsiString& textMandatu, const std::optional<AnsiString>& minStrany,
                                            const std::optional<AnsiString>& minKoalice);
