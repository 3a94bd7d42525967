#include "okno/PametSimulace.h"

#include "volby/Model.h"

TZakladSimulace ZakladSimulace(const TVolby& volby, const TZadaniSimulace& zadani) {
    TZakladSimulace z;
    // Regions that cannot be projected make no base, and the simulation then runs nothing.
    if (ZakladProjekce(volby, z.Projekce)) z.Projekce = {};
    for (int j = 0; j < volby.PocetStran; ++j) {
        z.Zkratky.push_back(volby.Strany[j].Zkratka.ToUtf8());
        z.ClenuKoalice.push_back(volby.Strany[j].Koalice ? volby.Strany[j].ClenuKoalice : 0);
    }
    z.Mandatu = zadani.Mandatu;
    z.Prahy = zadani.Prahy;
    z.Metoda = zadani.Metoda;
    return z;
}
