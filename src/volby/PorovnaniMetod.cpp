#include "volby/PorovnaniMetod.h"

#include "volby/ScitaciMetoda.h"

#include <memory>

std::vector<TVysledekMetody> PorovnejMetody(const TVolby& volby, const AnsiString& textMandatu,
                                            const std::optional<TPrahy>& prahy) {
    std::vector<TVysledekMetody> vysledky(PocetMetod);
    // An election is large; one copy on the heap serves every method in turn.
    auto kopie = std::make_unique<TVolby>();
    for (int m = 0; m < PocetMetod; ++m) {
        TVysledekMetody& v = vysledky[m];
        *kopie = volby;
        TZpravyDoPameti zpravy;
        v.Spocteno = SpoctiVolby(*kopie, zpravy, textMandatu, prahy, m);
        if (!v.Spocteno) {
            v.Zprava = zpravy.Posledni;
            continue;
        }
        for (int j = 0; j < kopie->PocetStran; ++j) {
            v.Mandaty[j] = kopie->Kraje[0].Vysledky[j].Mandaty;
            v.Prosla[j] = kopie->Strany[j].Prosla;
        }
        v.Indexy = SpoctiIndexy(*kopie);
    }
    return vysledky;
}
