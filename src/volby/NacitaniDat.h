#pragma once
// Loading the data files into the model: the party list, the division catalogue and a region file.
// Each tells the user what went wrong in a message box and returns false when it cannot go on.
// The window's loaders call these and then fill their lists and grids.

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Zpravy.h"

#include <vector>

struct TVolby;

// The division catalogue, in the working directory.
inline constexpr const char* SouborKatalogu = ".\\Rozdel.ini";
// The party list loaded at start.
inline constexpr const char* VychoziStrany = ".\\Strany.ini";

// Loads the party list: names, short names, coalition flags and member counts of at most 128 parties.
// On success SouborStran becomes `soubor`; when the file has no section PocetStran is 0 and nothing
// else changes. A file that repeats a section name, is no regular file or is too large is refused
// with a message and changes nothing.
bool NactiStrany(TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor);

// Loads the catalogue: SouboryRozdeleni, MapyRozdeleni and PocetRozdeleni, at most 64 divisions.
// `nazvy` gets the division names in file order. False when the catalogue has no division.
bool NactiRozdeleni(TVolby& volby, TZpravy& zpravy, std::vector<AnsiString>& nazvy);

// Loads a region file into records 1 to PocetKraju - 1 (at most 127 regions; more are cut off with
// a message), resets record 0 to the sum of their voters and clears the three data flags.
// False, with the division in force untouched, when the file has no region or is refused as the
// party list can be.
bool NactiKraje(TVolby& volby, TZpravy& zpravy, const AnsiString& soubor);
