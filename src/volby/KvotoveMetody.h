#pragma once
// The quota engine with a national second scrutiny: in every region each passing party gets the
// whole quotas its votes hold; the seats the regions leave open go nationally by a second quota and
// then by the largest remainders. The quota methods differ only in PlusMandatu, added to the seat
// count in both quotas.

#include "platforma/Rozsirene.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"

#include <cstdint>

// Each party's remainders collected from the regions, in hundredths of a vote. 64 bits, since a
// region of more than 21,474,836 votes has more hundredths than 32 bits hold.
using TZbytkyStran = std::int64_t[MaxStran];

struct TKvotovyMotor {
    std::int32_t PlusMandatu;

    // Gives every passing party its seats in every region and in the whole country; the caller has
    // set every Mandaty to 0 before. False after a message box.
    bool Spocti(TVolby& volby, TZpravy& zpravy) const;
    // As Spocti; `zbytky` gets the remainders that the second scrutiny divides.
    bool Spocti(TVolby& volby, TZpravy& zpravy, TZbytkyStran& zbytky) const;
    // Gives the seats of one region and adds its remainders to `zbytky`.
    bool SpoctiKraj(TVolby& volby, TKraj& kraj, TZpravy& zpravy, TZbytkyStran& zbytky) const;

private:
    // Gives the `volnych` seats that the regions left open; they count only nationally.
    bool DruheSkrutinium(TVolby& volby, TZpravy& zpravy, const TZbytkyStran& zbytky, int volnych) const;
};

// A list's votes in a region in hundredths of a vote, as the quota methods count them: the region's
// votes times the list's percentage.
inline std::int64_t SetinyHlasu(const TKraj& kraj, int strana) {
    return static_cast<std::int64_t>(static_cast<TRozsirene>(kraj.Hlasu) * kraj.Vysledky[strana].Procenta);
}

// The quota rounded to the nearest integer, an exact half going down (12512.5 gives 12512).
std::int64_t ZaokrouhliKvotu(double x);
