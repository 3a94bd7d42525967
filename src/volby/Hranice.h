#pragma once
// How many votes each list's seats were won or lost by: for a list in a region, the fewest extra votes
// there that win it one more seat and the fewest lost votes that cost it one, the other lists' votes
// unchanged. Each trial is the whole computation, so that the thresholds, the seats moving between
// regions and the second scrutiny all count; the trials search the list's votes by halving, which
// finds a count that wins where one vote fewer does not.

#include "platforma/Losovani.h"
#include "volby/Pravidla.h"

#include <cstdint>
#include <vector>

struct TVolby;
struct TVysledek;

// Where the seat a change of votes wins or costs ends up.
struct TZmenaMandatu {
    // The region where the list's own seats change; 0 where they change only nationally (a second
    // scrutiny that sends no seat to a region).
    int Kraj = -1;
    // The list that loses (or wins) a seat instead, and where; -1 when none does (a list that crossed
    // a threshold takes seats from several).
    int Strana = -1;
    int KrajStrany = -1;
    // The list's seats in the whole country after the change.
    int Mandatu = 0;
};

struct THranice {
    int Kraj = 0;
    int Strana = 0;
    std::int64_t Hlasu = 0; // the list's whole votes in the region
    int Mandatu = 0;        // the list's seats in the whole country
    // The fewest extra votes in the region that win the list a seat; -1 when no count a region can
    // hold does.
    std::int64_t Chybi = -1;
    TZmenaMandatu Zisk;
    // The fewest votes lost in the region that cost it a seat; -1 when even losing all of them does not.
    std::int64_t Prebyva = -1;
    TZmenaMandatu Ztrata;
};

// The margins of every list in every region of the result `vysledek`, computed from `volby` under
// `pravidla` with the generator in the state `losovani` it started from.
std::vector<THranice> SpoctiHranice(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
                                    const TVysledek& vysledek);

// Makes list `strana` count `zmena` more (or fewer, when negative) whole votes in region `kraj`,
// the region's votes changed as much and the other lists keeping exactly the votes they count
// (`vysledek` is the result computed from `volby` as it is). Every list's share in the region is then
// entered. false when the list or the region cannot count that many.
bool ZmenHlasy(TVolby& volby, const TVysledek& vysledek, int kraj, int strana, std::int64_t zmena);
