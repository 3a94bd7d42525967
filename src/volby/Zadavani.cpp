#include "volby/Zadavani.h"

#include "platforma/Cisla.h"
#include "platforma/Exception.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"

#include <optional>
#include <string>

namespace {

std::optional<double> PrectiProcenta(const AnsiString& text) {
    double v;
    try {
        v = StrToFloat(text);
    } catch (const Exception&) {
        Application->MessageBox(
            "Nezadal jsi spravné reálné číslo.\nDesetinná čárka se zadává jako znak, který je "
            "zvolen\nv nastaveni Windows. Právě teď to je znak <" +
                std::string(1, DecimalSeparator) + ">.",
            "Špatný formát", MB_ICONERROR);
        return std::nullopt;
    }
    if (v < 0 || v > 100) {
        Application->MessageBox("Zadal jsi celkem divné číslo. Máš zadat procenta, člověče.", "Špatné číslo",
                                MB_ICONERROR);
        return std::nullopt;
    }
    return v;
}

// The sum is formed in party order with the new value in place of the old one, and compared
// without tolerance.
bool SoucetPresahuje(const TKraj& kraj, int strana, double v) {
    double soucet = 0.0;
    for (int j = 0; j < PocetStran; ++j)
        soucet = PrictiProcenta(soucet, j == strana ? v : kraj.Vysledky[j].ZadanaProcenta);
    return soucet > 100.0;
}

bool SmiPrepsatKraje() {
    return Application->MessageBox(
               "Editování republikových údajů zničí všechny vložené údaje\ndo krajů. Výsledkem "
               "budou stejná procenta ve všech krajích.\nTy však potom můžeš znovu opravit dle "
               "libosti.\n\nPřeješ si, aby se tak stalo?",
               "Nebezpečí!", MB_ICONWARNING | MB_YESNO) != IDNO;
}

} // namespace

TVysledekZadani ZadejUdaj(TUdaj udaj, const AnsiString& text, int kraj, int strana) {
    const std::optional<double> v = PrectiProcenta(text);
    if (!v) return {};
    TKraj& k = *Kraje[kraj];
    if (udaj == TUdaj::Procenta && SoucetPresahuje(k, strana, *v)) {
        Application->MessageBox(
            "Zadal takové číslo, že by součet dával víc než 100%.\nBudeš muset případně nejdříve "
            "opravit nevhodná čísla.",
            "Velké číslo", MB_ICONERROR);
        return {};
    }
    if (KrajeUpraveny && kraj == 0 && !SmiPrepsatKraje()) return {};

    if (udaj == TUdaj::Procenta) {
        k.Vysledky[strana].ZadanaProcenta = *v;
        k.Vysledky[strana].JeZadana = true;
    } else {
        k.Ucast = *v;
    }
    KrajeUpraveny = true;
    if (kraj == 0) {
        for (int i = 1; i < PocetKraju; ++i) {
            if (udaj == TUdaj::Procenta)
                for (int j = 0; j < MaxStran; ++j)
                    Kraje[i]->Vysledky[j] = k.Vysledky[j];
            else
                Kraje[i]->Ucast = *v;
        }
        KrajeUpraveny = false;
        RepublikaUpravena = true;
    }
    const bool bylyPlatne = VysledkyPlatne;
    VysledkyPlatne = false;
    return {true, bylyPlatne};
}

void NoveVolby() {
    for (int k = 0; k < PocetKraju; ++k)
        Kraje[k]->VynulujVysledky();
    VysledkyPlatne = false;
    RepublikaUpravena = false;
    KrajeUpraveny = false;
}
