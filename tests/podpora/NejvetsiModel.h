#pragma once
// The largest election the program takes, 127 regions and 128 parties, for the window's tests and
// benchmarks: its data files in the working folder and shares to enter.

#include "volby/Model.h"

#include <fstream>

// The party list, one division of 127 regions and its catalogue, in the working folder.
inline void ZapisNejvetsiModel() {
    std::ofstream strany("Strany.ini"), kraje("Kraje.ini"), rozdel("Rozdel.ini");
    for (int j = 0; j < MaxStran; ++j)
        strany << "[S" << j << "]\r\nNazev=Strana " << j << "\r\n";
    for (int k = 1; k < MaxKraju; ++k)
        kraje << "[K" << k << "]\r\nVolicu=" << 50000 + 997 * k << "\r\n";
    rozdel << "[Velke]\r\nSoubor=.\\Kraje.ini\r\n";
}

// Shares falling with the party's place, a little different in every region, adding up to 99 %.
inline void ZadejProcentaNejvetsihoModelu(TVolby& volby) {
    for (int k = 0; k < volby.PocetKraju; ++k) {
        double vahy[MaxStran], soucet = 0;
        for (int j = 0; j < volby.PocetStran; ++j)
            soucet += vahy[j] = (1 + 0.1 * ((k + j) % 5)) / (j + 1);
        for (int j = 0; j < volby.PocetStran; ++j) {
            volby.Kraje[k].Vysledky[j].ZadanaProcenta = 99 * vahy[j] / soucet;
            volby.Kraje[k].Vysledky[j].JeZadana = true;
        }
    }
}
