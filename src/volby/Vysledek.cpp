/*
 * Clears a result before a computation fills it, records the seats drawn by lot and copies the
 * finished result into the election. Vynuluj has to run first, because later steps add to the
 * counts it zeroes. LosMandatu searches the draws in the order ZapisLos appended them.
 */
#include "volby/Vysledek.h"

#include <algorithm>

void TVysledek::Vynuluj(int pocetKraju, int pocetStran) {
    PocetKraju = pocetKraju;
    PocetStran = pocetStran;
    for (int k = 0; k < pocetKraju; ++k) {
        TVysledekKraje& kraj = Kraje[k];
        kraj.Hlasu = kraj.Prideleno = kraj.Mandatu = 0;
        kraj.Kvota = 0;
        std::fill_n(kraj.Mandaty, pocetStran, 0);
        std::fill_n(kraj.Vyrovnavacich, pocetStran, 0);
    }
    // With thresholds in each region these flags are only ORed into, so a stale true would pass a
    // list nationally.
    std::fill_n(Prosla, pocetStran, false);
    std::fill_n(Druhych, pocetStran, 0);
    PrahVKraji = false;
    Ucast = 0.0;
    Snizeni = 0;
    PocetLosu = 0;
    Vyrovnani = false;
}

void TVysledek::ZapisLos(int zaznam, int strana, int kandidatu, bool vracen) {
    if (PocetLosu < MaxLosu) Losy[PocetLosu++] = {zaznam, strana, kandidatu, vracen};
}

const TLosovanyMandat* LosMandatu(const TVysledek& vysledek, int zaznam, int strana) {
    for (int i = 0; i < vysledek.PocetLosu; ++i) {
        const TLosovanyMandat& los = vysledek.Losy[i];
        if (los.Strana == strana && (zaznam == 0 || los.Zaznam == zaznam)) return &los;
    }
    return nullptr;
}

void ZapisVysledek(TVolby& volby, const TVysledek& vysledek) {
    for (int k = 0; k < vysledek.PocetKraju; ++k) {
        TKraj& kraj = volby.Kraje[k];
        const TVysledekKraje& v = vysledek.Kraje[k];
        // The country's votes are summed in a variable apart from record 0, whose Hlasu is
        // therefore no total to copy.
        if (k > 0) kraj.Hlasu = v.Hlasu;
        kraj.Prideleno = v.Prideleno;
        kraj.Mandatu = v.Mandatu;
        for (int j = 0; j < vysledek.PocetStran; ++j) {
            kraj.Vysledky[j].Mandaty = v.Mandaty[j];
            kraj.Vysledky[j].Procenta = v.Procenta[j];
        }
    }
    volby.Kraje[0].Ucast = vysledek.Ucast;
    for (int j = 0; j < vysledek.PocetStran; ++j)
        volby.Strany[j].Prosla = vysledek.Prosla[j];
}
