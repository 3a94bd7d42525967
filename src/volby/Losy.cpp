#include "volby/Losy.h"

TLosovanyMandat Losy[MaxLosu];
int PocetLosu = 0;

void VymazLosy() { PocetLosu = 0; }

void ZapisLos(int zaznam, int strana, int kandidatu, bool vracen) {
    if (PocetLosu < MaxLosu) Losy[PocetLosu++] = {zaznam, strana, kandidatu, vracen};
}

const TLosovanyMandat* LosMandatu(int zaznam, int strana) {
    for (int i = 0; i < PocetLosu; ++i)
        if (Losy[i].Strana == strana && (zaznam == 0 || Losy[i].Zaznam == zaznam)) return &Losy[i];
    return nullptr;
}
