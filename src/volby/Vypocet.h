#pragma once
// The computation behind "Spočti!": from the entered data to every party's seats in every region
// and in the whole country.

#include "platforma/AnsiString.h"
#include "platforma/Zpravy.h"

#include <cstdint>
#include <iterator>
#include <optional>

class TKraj;
struct TVolby;

// The thresholds a party and a coalition must reach nationally, in percent.
struct TPrahy {
    double Strany;
    double Koalice;

    bool operator==(const TPrahy&) const = default;
};

// An item of the threshold lists: its text and its value in percent.
struct TPolozkaMinima {
    const char* Text;
    double Procenta;
};
// The items of both threshold lists, in their order.
inline constexpr TPolozkaMinima PolozkyMinima[] = {{"0", 0}, {"3", 3}, {"5", 5}, {"7", 7}, {"10", 10}, {"12", 12}, {"15", 15}};
constexpr int PocetPolozekMinima = static_cast<int>(std::size(PolozkyMinima));

// The thresholds of the items selected in the two lists; nullopt when either index is no item
// (-1: nothing selected).
std::optional<TPrahy> PrahyPolozek(int minStrany, int minKoalice);

// The votes of a region from its turnout and voters, as the computation counts them; nullopt when
// they give no valid count. They do not depend on the shares.
std::optional<std::int32_t> HlasuKraje(const TKraj& kraj);

// Reads the seats of parliament from `textMandatu`, completes the regions' shares and votes,
// divides the seats among the regions (at least four each), computes the national shares,
// decides who passes the thresholds (nullopt: no item selected) and runs the counting method
// `metoda` (the index into Metody). On success sets VysledkyPlatne and returns true; otherwise it
// has told `zpravy` and returns false.
bool SpoctiVolby(TVolby& volby, TZpravy& zpravy, const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                 int metoda);
