#pragma once
// Situation files (*.trk): the entered state of an election, saved and opened again.

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"
#include "volby/Chyby.h"
#include "volby/Pravidla.h"

#include <functional>
#include <optional>
#include <vector>

// What the window's controls hold of a situation besides the model.
struct TNastaveniSituace {
    AnsiString NazevRozdeleni;          // the division's name, as in Rozdel.ini
    AnsiString Poslancu;                // the text of the seat field
    int MinStrany = VychoziMinStrany;   // index of the selected item of the party threshold, -1 for none
    int MinKoalice = VychoziMinKoalice; // the same for the coalition threshold
    // The thresholds apply to each region's votes instead of the country's.
    bool PrahVKraji = false;
    // The threshold of the levelling tier in percent and the first divisor of a divisor method, when
    // the situation sets them.
    std::optional<double> PrahVyrovnani{};
    std::optional<double> PrvniDelitel{};
};

struct TVolby;

// The seats of a situation as the window's seat field shows them: the field takes up to three digits
// and skips whatever else the text holds ("2100000000" gives "210", "1a2" gives "12").
AnsiString PoslancuJakoVPoli(const AnsiString& text);

// Writes the situation of `volby` and `nastaveni` into `soubor`, keeping what the file holds beyond
// it. Numbers are written with a decimal comma and every digit they need to read back the same. A
// failed write raises Exception "Unable to write to ...". The error, without writing, when the file
// could not hold a text so that it reads back (a party list whose name Windows-1250 lacks letters for).
std::optional<TChyba> UlozSituaci(const TVolby& volby, const TJmenoSouboru& soubor,
                                  const TNastaveniSituace& nastaveni);

// Opens a situation. `rozdeleni` are the names of the divisions in force; `zmenRozdeleni(i)` selects
// division i and loads its region file and map, as choosing it in the list does, and returns false
// when its region file could not be loaded. Returns false with the error in `hlaseni` when the file
// cannot be read, its division is unknown or its party list cannot be loaded, or when zmenRozdeleni
// failed. A section name that repeats is a warning, and the first such section counts. On success
// `volby` holds the file's turnouts and shares and `nastaveni` its seats (as the seat
// field shows them) and thresholds.
bool OtevriSituaci(TVolby& volby, THlaseni& hlaseni, const TJmenoSouboru& soubor,
                   const std::vector<AnsiString>& rozdeleni, const std::function<bool(int)>& zmenRozdeleni,
                   TNastaveniSituace& nastaveni);
