#pragma once
// The quota engine with a national second scrutiny: in every region each passing party gets the
// whole quotas its votes hold; the seats the regions leave open go nationally by a second quota and
// then by the largest remainders. The quota methods differ only in PlusMandatu, added to the seat
// count in both quotas.

#include "volby/Model.h"
#include "volby/VypocetMotoru.h"

#include <cstdint>
#include <optional>

// Each party's remainders collected from the regions, in hundredths of a vote. 64 bits, since a
// region of more than 21,474,836 votes has more hundredths than 32 bits hold.
using TZbytkyStran = std::int64_t[MaxStran];

struct TKvotovyMotor {
    std::int32_t PlusMandatu;

    // Gives every passing party its seats in every region and in the whole country.
    std::optional<TChyba> Spocti(TVypocet& c) const;
    // As Spocti; `zbytky` gets the remainders that the second scrutiny divides.
    std::optional<TChyba> Spocti(TVypocet& c, TZbytkyStran& zbytky) const;
    // Gives the seats of region `k` and adds its remainders to `zbytky`.
    std::optional<TChyba> SpoctiKraj(TVypocet& c, int k, TZbytkyStran& zbytky) const;

private:
    // Gives the `volnych` seats that the regions left open; they count only nationally.
    std::optional<TChyba> DruheSkrutinium(TVypocet& c, const TZbytkyStran& zbytky, int volnych) const;
};

// A list's votes in a region in hundredths of a vote, as the quota methods count them: the region's
// votes times the list's percentage.
inline std::int64_t SetinyHlasu(std::int32_t hlasuKraje, double procenta) {
    return CelaCastSoucinuVRozsirenem(hlasuKraje, procenta);
}

// The quota rounded to the nearest integer, an exact half going down (12512.5 gives 12512).
std::int64_t ZaokrouhliKvotu(double x);
