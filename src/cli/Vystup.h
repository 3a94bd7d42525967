#pragma once
// The result of a computation as tarnik-cli prints it: a readable table, JSON or CSV.
// Everything is read from the model after a successful computation.

#include "cli/Argumenty.h"
#include "platforma/AnsiString.h"

#include <optional>
#include <ostream>
#include <vector>

// National seats of every party under one method; nullopt when that method refused.
struct TMandatyMetody {
    int metoda;
    std::optional<std::vector<int>> mandaty;
};

struct TVysledekCli {
    int metoda;
    AnsiString rozdeleni;
    std::vector<TMandatyMetody> porovnani; // filled only with --porovnat
};

void Vypis(std::ostream& out, TFormatVystupu format, const TVysledekCli& vysledek);
