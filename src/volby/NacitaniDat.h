#pragma once
// Loading the data files into the model: the party list, the division catalogue and a region file.
// Each reports what went wrong into `hlaseni` and returns false when it cannot go on; a warning
// (a file cut short) is reported and the load goes on.

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"
#include "volby/Chyby.h"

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
bool NactiStrany(TVolby& volby, THlaseni& hlaseni, const TJmenoSouboru& soubor);

// Loads the catalogue: SouboryRozdeleni, MapyRozdeleni and PocetRozdeleni, at most 64 divisions.
// `nazvy` gets the division names in file order. False when the catalogue has no division.
bool NactiRozdeleni(TVolby& volby, THlaseni& hlaseni, std::vector<AnsiString>& nazvy);

// Loads a region file into records 1 to PocetKraju - 1 (at most 127 regions; more are cut off with
// a warning) and resets record 0 to the sum of their voters.
// False, with the division in force untouched, when the file has no region or is refused as the
// party list can be.
bool NactiKraje(TVolby& volby, THlaseni& hlaseni, const AnsiString& soubor);
