#pragma once
// How many votes each list's seats were won or lost by: for a list in a region, the fewest extra votes
// there that win it one more seat and the fewest lost votes that cost it one, the other lists' votes
// unchanged. Each trial is the whole computation, so that the thresholds, the seats moving between
// regions and the second scrutiny all count. Seats do not grow steadily with votes, so the counts are
// searched piece by piece: a piece is a span of counts over which the seats of the regions stay the
// same and every quantity that can turn the list's seats back (the thresholds each list reaches, the
// seats of the regions' own divisions) stays the same too; within a piece the list's seats only grow
// with its votes, and the first piece where they grow holds the fewest votes.

#include "platforma/Losovani.h"
#include "platforma/Vlakna.h"
#include "volby/Pravidla.h"

#include <cstdint>
#include <functional>
#include <vector>

struct TVolby;
struct TVysledek;

// One list's seats changing in one region; region 0 holds the seats counted only nationally (a
// second scrutiny that sends no seat to a region).
struct TPresunMandatu {
    int Kraj = 0;
    int Strana = 0;
    int Zmena = 0; // seats more (or fewer, when negative)
    // Levelling seats more (or fewer) of them; a district seat can take the place of a levelling seat.
    int Vyrovnavacich = 0;
};

// Where the seats a change of votes wins or costs end up.
struct TZmenaMandatu {
    // The region where the list's own seats change; 0 where they change only nationally.
    int Kraj = -1;
    // The list that loses (or wins) a seat instead, and where; -1 when none does or several do.
    int Strana = -1;
    int KrajStrany = -1;
    // The list's seats in the whole country after the change.
    int Mandatu = 0;
    // Every seat that moves, the list's own too: by region, then by list.
    std::vector<TPresunMandatu> Presuny;
};

struct THranice {
    int Kraj = 0;
    int Strana = 0;
    std::int64_t Hlasu = 0; // the list's whole votes in the region
    int Mandatu = 0;        // the list's seats in the whole country
    // The region's voters who cast no vote counted: a gain of more votes than these cannot come from
    // turnout alone.
    std::int64_t Nevolicu = 0;
    // The fewest extra votes in the region that win the list a seat; -1 when no count up to
    // `HledanoDo` does.
    std::int64_t Chybi = -1;
    // The most extra votes tried: as many as the region has voters (its votes where it has more),
    // within the most votes a region can count; fewer where the search had to stop early.
    std::int64_t HledanoDo = 0;
    TZmenaMandatu Zisk;
    // The fewest votes lost in the region that cost it a seat; -1 when no loss up to
    // `ZtrataHledanaDo` does.
    std::int64_t Prebyva = -1;
    // The most votes taken away in the trials: all the list's votes there, unless the search had to
    // stop early (as a gain's may, before `HledanoDo` is reached, in a country of few seats and many
    // voters).
    std::int64_t ZtrataHledanaDo = 0;
    TZmenaMandatu Ztrata;

    // The gain needs more votes than the region has non-voters.
    bool Nedosazitelny() const { return Chybi > Nevolicu; }
    // The most votes the list can lose in the region and keep every seat; -1 when no loss costs one.
    std::int64_t Rezerva() const { return Prebyva > 0 ? Prebyva - 1 : -1; }
};

// Following a long computation from another thread: how far it got, and a request to stop.
struct TPrubehVypoctu {
    // Called on a computing thread each time a list's margins in a region are done, with how many
    // are done out of how many; never by two threads at once, and the count only grows.
    std::function<void(int hotovo, int celkem)> Hlaseni;
    TZastaveni Zastaveni;
    // The threads to compute on; 0: one per core. Without threads (WebAssembly) always one.
    int Vlaken = 0;
};

// The margins of every list in every region of the result `vysledek`, computed from `volby` under
// `pravidla` with the generator in the state `losovani` it started from, in the order of the regions
// and of the lists in each. The regions are shared among the threads, each with its own copies; the
// margins do not depend on how. Asked to stop, it returns the margins finished so far, fewer than
// regions × lists, in that order.
std::vector<THranice> SpoctiHranice(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
                                    const TVysledek& vysledek, const TPrubehVypoctu& prubeh = {});

// Makes list `strana` count `zmena` more (or fewer, when negative) whole votes in region `kraj`,
// the region's votes changed as much and the other lists keeping exactly the votes they count
// (`vysledek` is the result computed from `volby` as it is). Every list's share in the region is then
// entered. false when the list or the region cannot count that many.
bool ZmenHlasy(TVolby& volby, const TVysledek& vysledek, int kraj, int strana, std::int64_t zmena);
