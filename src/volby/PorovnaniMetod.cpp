/*
 * Counts one election under each method in turn, all other rules unchanged, and returns the
 * outcomes indexed by method number.
 */
#include "volby/PorovnaniMetod.h"

#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"

#include <memory>

std::vector<TVysledekMetody> PorovnejMetody(const TVolby& volby, const TPravidla& pravidla, TLosovani losovani) {
    std::vector<TVysledekMetody> vysledky(PocetMetod);
    // A result is large; one on the heap serves every method in turn.
    auto vysledek = std::make_unique<TVysledek>();
    for (int m = 0; m < PocetMetod; ++m) {
        TVysledekMetody& v = vysledky[m];
        TPravidla pravidlaMetody = pravidla;
        pravidlaMetody.Metoda = m;
        // A fresh copy for each method, so draws made under one don't shift the next one's.
        TLosovani losovaniMetody = losovani;
        if (const std::optional<TChyba> chyba = Spocti(volby, pravidlaMetody, losovaniMetody, *vysledek)) {
            // A failed count leaves its message here and doesn't stop the remaining methods.
            v.Zprava = JednimRadkem(*chyba);
            continue;
        }
        v.Spocteno = true;
        for (int j = 0; j < volby.PocetStran; ++j) {
            // Regions are numbered from 1, so entry 0 is none of them.
            v.Mandaty[j] = vysledek->Kraje[0].Mandaty[j];
            v.Prosla[j] = vysledek->Prosla[j];
        }
        // Must be taken now: the next pass reuses the same result object.
        v.Indexy = SpoctiIndexy(*vysledek);
    }
    return vysledky;
}
