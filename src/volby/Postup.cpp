/*
 * Appends regions and draws to the recorded steps; the reference NovyKraj returns holds only until
 * the next region is appended, as Kraje may reallocate.
 */
#include "volby/Postup.h"

TPostupKraje& TPostup::NovyKraj(int kraj, int mandatu, std::int32_t hlasu) {
    TPostupKraje& p = Kraje.emplace_back();
    p.Kraj = kraj;
    p.Mandatu = mandatu;
    p.Hlasu = hlasu;
    return p;
}

void TPostup::ZapisLos(TKrokLosu krok, int zaznam, int strana, const int* shodni, int shodnych, int vitez,
                       bool rozhodl) {
    Losy.push_back({krok, zaznam, strana, std::vector<int>(shodni, shodni + shodnych), vitez, rozhodl});
}
