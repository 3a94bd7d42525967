/*
 * Searches regions in ascending order, so the lowest number wins a shared colour.
 */
#include "volby/MapaKraju.h"

#include "volby/Model.h"

int KrajPodleBarvy(const TVolby& volby, std::int32_t barva) {
    for (int i = 1; i < volby.PocetKraju; ++i)
        if (volby.Kraje[i].Barva == barva) return i;
    return 0;
}
