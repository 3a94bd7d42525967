#pragma once
// The computation behind "Spočti!": from the entered data to every party's seats in every region
// and in the whole country.

#include "platforma/AnsiString.h"

#include <optional>
#include <string>
#include <vector>

// The thresholds offered for a party and for a coalition, in percent, in the order of their lists.
extern const std::vector<std::string> PolozkyMinima;

// Reads the seats of parliament from `textMandatu`, completes the regions' shares and votes,
// divides the seats among the regions (at least four each), computes the national shares,
// decides who passes the thresholds (the texts of the selected items; nullopt when no item is
// selected) and runs the counting method `metoda` (the index into Metody). On success sets
// VysledkyPlatne and returns true; otherwise it has told the user in a message box and returns false.
bool SpoctiVolby(const AnsiString& textMandatu, const std::optional<AnsiString>& minStrany,
                 const std::optional<AnsiString>& minKoalice, int metoda);
