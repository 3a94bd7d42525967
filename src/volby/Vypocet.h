#pragma once
// The computation behind "Spočti!": from the entered data to every party's seats in every region
// and in the whole country.

#include "platforma/AnsiString.h"
#include "platforma/Zpravy.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

class TKraj;
struct TStrana;
struct TVolby;

// Coalitions of two, of three, and of four or more parties can each have a threshold of their own.
constexpr int VelikostiKoalic = 3;

// The thresholds a party and a coalition must reach nationally, in percent.
struct TPrahy {
    // One threshold for every coalition, whatever its size.
    constexpr TPrahy(double strany, double koalice) : TPrahy(strany, koalice, koalice, koalice) {}
    constexpr TPrahy(double strany, double dvou, double tri, double ctyr)
        : Strany(strany), Koalice{dvou, tri, ctyr} {}

    // The threshold of `strana`: the party threshold, or that of a coalition of its size.
    double Prah(const TStrana& strana) const;

    double Strany;
    double Koalice[VelikostiKoalic]; // of 2, 3, and 4 or more parties

    bool operator==(const TPrahy&) const = default;
};

// An item of the threshold lists: its text and its thresholds in percent. The party threshold and
// a coalition of two read Procenta; a coalition of three reads Tri, of four and more Ctyr.
struct TPolozkaMinima {
    const char* Text;
    double Procenta;
    double Tri = Procenta;
    double Ctyr = Tri;
};
// The items of both threshold lists, in their order; the coalition list goes on with the
// thresholds of the laws by coalition size (2 / 3 / 4 and more, or 2 / 3 and more), the Slovak one
// and the Polish one. Situation files store positions, so new items only ever go to the end.
inline constexpr TPolozkaMinima PolozkyMinima[] = {{"0", 0},
                                                   {"3", 3},
                                                   {"5", 5},
                                                   {"7", 7},
                                                   {"10", 10},
                                                   {"12", 12},
                                                   {"15", 15},
                                                   {"7/9/11", 7, 9, 11},
                                                   {"10/15/20", 10, 15, 20},
                                                   {"8/11", 8, 11},
                                                   {"7/7/10", 7, 7, 10},
                                                   {"8", 8}};
// The party list holds the first items, the coalition list all of them.
constexpr int PocetPolozekMinima = 7;
constexpr int PocetPolozekMinimaKoalice = static_cast<int>(std::size(PolozkyMinima));

// The seat field of the window takes three digits.
constexpr int NejvicePoslancu = 999;

// The coalition thresholds as the lists write them: "10" when one holds for every size, "8/11" or
// "7/9/11" by size otherwise.
std::string PrahyKoalicTextem(const TPrahy& prahy, char oddelovac);

// The thresholds of the items selected in the two lists; nullopt when either index is no item of
// its list (-1: nothing selected).
std::optional<TPrahy> PrahyPolozek(int minStrany, int minKoalice);

// The votes of a region from its turnout and voters, as the computation counts them; nullopt when
// they give no valid count. They do not depend on the shares.
std::optional<std::int32_t> HlasuKraje(const TKraj& kraj);

// The position of the item `text` in the party list (`koalice` false) or the coalition list.
constexpr std::optional<int> IndexPolozkyMinima(std::string_view text, bool koalice) {
    const int polozek = koalice ? PocetPolozekMinimaKoalice : PocetPolozekMinima;
    for (int i = 0; i < polozek; ++i)
        if (text == PolozkyMinima[i].Text) return i;
    return std::nullopt;
}

// Reads the seats of parliament from `textMandatu`, completes the regions' shares and votes,
// allots the seats to the regions as the method's row says (Prideleno keeps them), computes the
// national shares, decides who passes the thresholds (nullopt: no item selected) and runs the
// counting method `metoda` (the index into Metody). On success sets VysledkyPlatne and returns
// true; otherwise it has told `zpravy` and returns false.
bool SpoctiVolby(TVolby& volby, TZpravy& zpravy, const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                 int metoda);
