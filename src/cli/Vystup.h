#pragma once
// The result of a computation as tarnik-cli prints it: a readable table, JSON or CSV.
// Everything is read from the election after a successful computation has been written into it,
// and from the result.

#include "cli/Argumenty.h"
#include "platforma/AnsiString.h"
#include "volby/Hranice.h"
#include "volby/PorovnaniMetod.h"
#include "volby/Postup.h"
#include "volby/Pravidla.h"

#include <ostream>
#include <vector>

struct TVysledekCli {
    int metoda;
    char oddelovac; // the user's decimal separator, for the readable table
    AnsiString rozdeleni;
    std::vector<TVysledekMetody> porovnani; // filled only with --porovnat, one per method
    // Filled only with --postup: the steps, the margins and the rules they were computed under.
    const TPostup* postup = nullptr;
    std::vector<THranice> hranice;
    TPravidla pravidla;
};

struct TVysledek;
void Vypis(std::ostream& out, TFormatVystupu format, const TVolby& volby, const TVysledek& vysledekVolby,
           const TVysledekCli& vysledek);

struct TVysledekSimulace;
// The summary of a simulation: its inputs, per party and per coalition. `oddelovac`: the user's
// decimal separator, for the readable table.
void VypisSimulace(std::ostream& out, TFormatVystupu format, const TVysledekSimulace& vysledek,
                   char oddelovac);
