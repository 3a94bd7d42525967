#pragma once
// How the seats of parliament reach the regions before the method divides each region's seats among
// the lists: by the regions' votes (the truncated national quota, the largest remainders and a minimum
// per region, or the national quota of 2021 with ties by lot), as a division fixes them, or not at all.

#include "volby/Chyby.h"
#include "volby/VypocetMotoru.h"

#include <cstdint>
#include <optional>

// How the seats of parliament go to the regions before the method divides them among the parties.
enum class TMandatyKrajum {
    // By the truncated quota and the largest remainders, then a minimum of seats to every region.
    ZbytkySMinimem,
    // By the law of 2021: the national quota rounded, the largest remainders with ties by lot, and
    // no minimum.
    KvotouRepubliky,
    // None: the whole country is one district, and the regions elect nobody.
    Zadne,
};

// The national quota of the seats to the regions: the votes ÷ seats, rounded under the law of 2021
// and truncated before it.
std::int64_t KvotaRepubliky(std::int64_t hlasu, int mandatu, bool od2021);

// Allots the seats of parliament to the regions by their votes `hlasu` as `jak` says, into each
// region's Mandatu; a division that fixes its regions' seats gives them as written.
std::optional<TChyba> PridelMandatyKrajum(TVypocet& c, std::int64_t hlasu, TMandatyKrajum jak);

// The seats of parliament to the regions alone, allotted as the computation allots them from the
// regions' votes in `vysledek` (their Hlasu) into their Mandatu; the error when they cannot be. The
// method of `pravidla` must be known.
std::optional<TChyba> MandatyKrajum(const TVolby& volby, const TPravidla& pravidla, TLosovani& losovani,
                                    TVysledek& vysledek);
