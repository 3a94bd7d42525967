/*
 * Logs seats decided by lot in a fixed array and finds the first one matching a party.
 */
#include "volby/Losy.h"

#include "volby/Model.h"

void VymazLosy(TVolby& volby) { volby.PocetLosu = 0; }

void ZapisLos(TVolby& volby, int zaznam, int strana, int kandidatu, bool vracen) {
    // Once MaxLosu lots are stored, further ones are dropped.
    if (volby.PocetLosu < MaxLosu) volby.Losy[volby.PocetLosu++] = {zaznam, strana, kandidatu, vracen};
}

const TLosovanyMandat* LosMandatu(const TVolby& volby, int zaznam, int strana) {
    for (int i = 0; i < volby.PocetLosu; ++i) {
        const TLosovanyMandat& los = volby.Losy[i];
        // Record 0 matches any record.
        if (los.Strana == strana && (zaznam == 0 || los.Zaznam == zaznam)) return &los;
    }
    return nullptr;
}
