#include "volby/MapaKraju.h"

#include "volby/Model.h"

int KrajPodleBarvy(std::int32_t barva) {
    for (int i = 1; i < PocetKraju; ++i)
        if (Kraje[i]->Barva == barva) return i;
    return 0;
}
