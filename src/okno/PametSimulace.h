#pragma once
// What "Simulace..." keeps from one opening to the next while the program runs: the inputs typed
// last, and the last result with what it was computed from, shown again until the situation or
// the rules change.

#include "volby/Pruzkum.h"
#include "volby/Simulace.h"

#include <optional>
#include <string>
#include <vector>

// What a simulation's result depends on besides the inputs of the dialog: the regions' votes and
// shares, the parties and the rules chosen in the window.
struct TZakladSimulace {
    TZakladProjekce Projekce;
    std::vector<std::string> Zkratky;
    std::vector<int> ClenuKoalice;
    int Mandatu = 0;
    TPrahy Prahy{0, 0};
    int Metoda = 0;
    bool operator==(const TZakladSimulace&) const = default;
};

// The base of a simulation of `volby` under `zadani`.
TZakladSimulace ZakladSimulace(const TVolby& volby, const TZadaniSimulace& zadani);

struct TPametSimulace {
    int Behu = 10000;
    int Respondentu = 1000;
    std::optional<int> Seminko; // drawn at the first opening
    bool RozptylKraju = false;
    double RozptylKrajuProcent = 10;
    std::optional<TVysledekSimulace> Vysledek;
    TZakladSimulace Zaklad; // of Vysledek
};
