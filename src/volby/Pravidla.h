#pragma once
// The rules of a computation as one value: the seats of parliament, the thresholds, the counting
// method and what the seats to the regions obey. The front ends read their controls and options into
// it; a law is such a value.

#include "platforma/AnsiString.h"
#include "volby/Chyby.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct TStrana;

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
// and the Polish one. Situation files store the position of the item selected, so items may only be
// appended.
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

// The coalition thresholds as the lists write them: "10" when one holds for every size, "8/11" or
// "7/9/11" by size otherwise.
std::string PrahyKoalicTextem(const TPrahy& prahy, char oddelovac);

// The thresholds of the items selected in the two lists; nullopt when either index is no item of
// its list (-1: nothing selected).
constexpr std::optional<TPrahy> PrahyPolozek(int minStrany, int minKoalice) {
    if (minStrany < 0 || minStrany >= PocetPolozekMinima || minKoalice < 0 || minKoalice >= PocetPolozekMinimaKoalice)
        return std::nullopt;
    const TPolozkaMinima& koalice = PolozkyMinima[minKoalice];
    return TPrahy{PolozkyMinima[minStrany].Procenta, koalice.Procenta, koalice.Tri, koalice.Ctyr};
}

// The position of the item `text` in the party list (`koalice` false) or the coalition list.
constexpr std::optional<int> IndexPolozkyMinima(std::string_view text, bool koalice) {
    const int polozek = koalice ? PocetPolozekMinimaKoalice : PocetPolozekMinima;
    for (int i = 0; i < polozek; ++i)
        if (text == PolozkyMinima[i].Text) return i;
    return std::nullopt;
}

// The seats a region gets at least where seats go to the regions with a minimum.
constexpr int MinimumMandatuKraje = 4;
// The seat field of the window takes three digits.
constexpr int NejvicePoslancu = 999;

// What happens when too few lists reach the thresholds.
enum class TSnizeniPrahu {
    // The Czech law's: while fewer than two lists reach them, every threshold goes down by one point
    // together, pass after pass.
    PoBodu,
    // The thresholds stand whoever reaches them (Poland, Portugal); a computation that no list passes
    // is refused.
    Zadne,
};

// The levelling tier: seats the division adds to its districts (key "Vyrovnavacich") so that the
// lists' national totals become proportional, as the Storting of Norway is elected. Each rule is a
// part of its own, so that other countries' variants are further values, not rewrites.
struct TVyrovnani {
    // Who takes part: the lists with at least this share of the country's valid votes, in percent
    // (lists exempt from the thresholds whatever their share); nullopt: the lists that passed the
    // thresholds.
    std::optional<double> Prah{};
    // The seats of all districts, less the district seats of the lists that take no part, go to the
    // lists that do by the method's divisors on their national votes; a list with more district seats
    // than its share is set aside with them, and the rest is apportioned again.
    enum class TCelostatne : std::uint8_t { OdlozeniPrebyvajicich };
    TCelostatne Celostatne = TCelostatne::OdlozeniPrebyvajicich;
    // A district's levelling seat goes to the highest quotient of a list's votes there ÷ (2 × its
    // district seats there + 1), over the district's votes per district seat.
    enum class TUmisteni : std::uint8_t { PodleKvotyObvodu };
    TUmisteni Umisteni = TUmisteni::PodleKvotyObvodu;

    bool operator==(const TVyrovnani&) const = default;
};

struct TPravidla {
    int Mandatu = 200;
    TPrahy Prahy{5, 7};
    TSnizeniPrahu SnizeniPrahu = TSnizeniPrahu::PoBodu;
    int Metoda = 0; // the row of Metody
    // Where the method's row gives the regions their seats with a minimum, each gets this many at least.
    int MinimumKraje = MinimumMandatuKraje;
    // The most seats parliament can have.
    int NejvicePoslancu = ::NejvicePoslancu;
    // The thresholds apply to each region's valid votes instead of the country's: a list below them
    // in a region takes no part in that region's division.
    bool PrahVKraji = false;
    // The first divisor of a divisor method instead of its own (1.4 and 1.2 of the Nordic laws).
    std::optional<double> PrvniDelitel{};
    // Applies where the division gives its districts levelling seats.
    TVyrovnani Vyrovnani{};

    bool operator==(const TPravidla&) const = default;
};

// The rules from what a front end holds: the seat field's text, the thresholds of the items
// selected (nullopt: none) and the method's row. The errors are those of the computation: the seats
// first, then the thresholds.
std::variant<TPravidla, TChyba> PrectiPravidla(const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                                               int metoda);

// What a new start offers: 200 seats, „5“ for a party and „7“ for a coalition, the first method.
inline constexpr int VychoziPoslancu = 200;
inline constexpr int VychoziMinStrany = 2;
inline constexpr int VychoziMinKoalice = 3;

// The rules as the user edits them, in the terms of the controls: the seat field's text, the items
// selected in both threshold lists (-1: none), the method's row and the thresholds in each region;
// and what the law in force adds that no control shows.
struct TNastaveniPravidel {
    AnsiString Poslancu = AnsiString::Ascii(std::to_string(VychoziPoslancu));
    int MinStrany = VychoziMinStrany;
    int MinKoalice = VychoziMinKoalice;
    int Metoda = 0;
    bool PrahVKraji = false;
    TSnizeniPrahu SnizeniPrahu = TSnizeniPrahu::PoBodu;
    std::optional<double> PrahVyrovnani{};
    std::optional<double> PrvniDelitel{};

    bool operator==(const TNastaveniPravidel&) const = default;
};

// The rules of the settings, with the errors of the seat field and the threshold items.
std::variant<TPravidla, TChyba> PrectiPravidla(const TNastaveniPravidel& nastaveni);
