#include "volby/Zadavani.h"

#include "platforma/Cisla.h"
#include "platforma/Exception.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"

#include <optional>
#include <string>

namespace {

std::optional<double> PrectiProcenta(TZpravy& zpravy, const AnsiString& text, char oddelovac) {
    double v;
    try {
        v = StrToFloat(text, oddelovac);
    } catch (const Exception&) {
        zpravy.MessageBox(
            "Nezadal jsi spravné reálné číslo.\nDesetinná čárka se zadává jako znak, který je "
            "zvolen\nv nastaveni Windows. Právě teď to je znak <" +
                std::string(1, oddelovac) + ">.",
            "Špatný formát", MB_ICONERROR);
        return std::nullopt;
    }
    if (v < 0 || v > 100) {
        zpravy.MessageBox("Zadal jsi celkem divné číslo. Máš zadat procenta, člověče.", "Špatné číslo",
                                MB_ICONERROR);
        return std::nullopt;
    }
    return v;
}

// The sum is formed in party order with the new value in place of the old one, and compared
// without tolerance.
bool SoucetPresahuje(const TVolby& volby, const TKraj& kraj, int strana, double v) {
    double soucet = 0.0;
    for (int j = 0; j < volby.PocetStran; ++j)
        soucet = PrictiProcenta(soucet, j == strana ? v : kraj.Vysledky[j].ZadanaProcenta);
    return soucet > 100.0;
}

bool SmiPrepsatKraje(TZpravy& zpravy) {
    return zpravy.MessageBox(
               "Editování republikových údajů zničí všechny vložené údaje\ndo krajů. Výsledkem "
               "budou stejná procenta ve všech krajích.\nTy však potom můžeš znovu opravit dle "
               "libosti.\n\nPřeješ si, aby se tak stalo?",
               "Nebezpečí!", MB_ICONWARNING | MB_YESNO) != IDNO;
}

} // namespace

TVysledekZadani ZadejUdaj(TVolby& volby, TZpravy& zpravy, TUdaj udaj, const AnsiString& text, int kraj, int strana,
                          char oddelovac) {
    const std::optional<double> v = PrectiProcenta(zpravy, text, oddelovac);
    if (!v) return {};
    TKraj& k = volby.Kraje[kraj];
    if (udaj == TUdaj::Procenta && SoucetPresahuje(volby, k, strana, *v)) {
        zpravy.MessageBox(
            "Zadal takové číslo, že by součet dával víc než 100%.\nBudeš muset případně nejdříve "
            "opravit nevhodná čísla.",
            "Velké číslo", MB_ICONERROR);
        return {};
    }
    if (volby.KrajeUpraveny && kraj == 0 && !SmiPrepsatKraje(zpravy)) return {};

    if (udaj == TUdaj::Procenta) {
        k.Vysledky[strana].ZadanaProcenta = *v;
        k.Vysledky[strana].JeZadana = true;
    } else {
        k.Ucast = *v;
    }
    volby.KrajeUpraveny = true;
    if (kraj == 0) {
        for (int i = 1; i < volby.PocetKraju; ++i) {
            if (udaj == TUdaj::Procenta)
                for (int j = 0; j < MaxStran; ++j)
                    volby.Kraje[i].Vysledky[j] = k.Vysledky[j];
            else
                volby.Kraje[i].Ucast = *v;
        }
        volby.KrajeUpraveny = false;
        volby.RepublikaUpravena = true;
    }
    const bool bylyPlatne = volby.VysledkyPlatne;
    volby.VysledkyPlatne = false;
    return {true, bylyPlatne};
}

void NoveVolby(TVolby& volby) {
    for (int k = 0; k < volby.PocetKraju; ++k)
        volby.Kraje[k].VynulujVysledky();
    volby.VysledkyPlatne = false;
    volby.RepublikaUpravena = false;
    volby.KrajeUpraveny = false;
}
