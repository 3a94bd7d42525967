/*
 * Turns a typed turnout or share into a checked number and stores it in the election. PrectiUdaj
 * changes nothing and returns the value or an error; ZadejUdaj writes without checking, so the
 * value should come from PrectiUdaj for the same region. An entry for record 0 spreads to every
 * region.
 */
#include "volby/Zadavani.h"

#include "platforma/Cisla.h"
#include "platforma/Exception.h"
#include "volby/Model.h"

namespace {

// The sum is formed in party order with the new value in place of the old one, and compared
// without tolerance.
bool SoucetPresahuje(const TVolby& volby, const TKraj& kraj, int strana, double v) {
    // With 40, 30 and 20 entered, replacing the 20 by 30 gives 100 and is accepted; 31 gives 101
    // and is refused.
    double soucet = 0.0;
    for (int j = 0; j < volby.PocetStran; ++j)
        soucet = PrictiProcenta(soucet, j == strana ? v : kraj.Vysledky[j].ZadanaProcenta);
    return soucet > 100.0;
}

} // namespace

std::variant<double, TChyba> PrectiUdaj(const TVolby& volby, TUdaj udaj, const AnsiString& text, int kraj,
                                        int strana, char oddelovac) {
    double v;
    try {
        v = StrToFloat(text, oddelovac);
    } catch (const Exception&) {
        return TChyba{.Kod = TKodChyby::SpatnyFormatCisla, .A = oddelovac};
    }
    if (v < 0 || v > 100) return TChyba{TKodChyby::DivneCislo};
    if (udaj == TUdaj::Procenta && SoucetPresahuje(volby, volby.Kraje[kraj], strana, v))
        return TChyba{TKodChyby::SoucetNad100};
    return v;
}

// Ask before ZadejUdaj: a national entry clears KrajeUpraveny, after which the answer is false.
bool PrepiseKraje(const TStavUdaju& stav, int kraj) { return stav.KrajeUpraveny && kraj == 0; }

void ZadejUdaj(TVolby& volby, TStavUdaju& stav, TUdaj udaj, double v, int kraj, int strana) {
    TKraj& k = volby.Kraje[kraj];
    if (udaj == TUdaj::Procenta) {
        k.Vysledky[strana].ZadanaProcenta = v;
        k.Vysledky[strana].JeZadana = true;
    } else {
        k.Ucast = v;
    }
    stav.KrajeUpraveny = true;
    if (kraj == 0) {
        for (int i = 1; i < volby.PocetKraju; ++i) {
            // The rows of all parties are copied, so a region loses its own shares for the other
            // parties too.
            if (udaj == TUdaj::Procenta)
                for (int j = 0; j < MaxStran; ++j)
                    volby.Kraje[i].Vysledky[j] = k.Vysledky[j];
            else
                volby.Kraje[i].Ucast = v;
        }
        stav.KrajeUpraveny = false;
        stav.RepublikaUpravena = true;
    }
}

void NoveVolby(TVolby& volby, TStavUdaju& stav) {
    for (int k = 0; k < volby.PocetKraju; ++k)
        volby.Kraje[k].VynulujVysledky();
    stav = {};
}
