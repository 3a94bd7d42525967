/*
 * Puts message boxes around the computation, the file operations and the poll projection. Each
 * wrapper calls the overload of the same or similar name that only reports its outcome, as a
 * THlaseni or an optional TChyba, and hands that to Ukazane, which shows it and returns success as
 * a bool.
 */
#include "ZpravyJadra.h"

#include "volby/NacitaniDat.h"
#include "volby/Pruzkum.h"
#include "volby/Vypocet.h"

namespace {
// Shows what an operation reported and gives its outcome.
bool Ukazane(TZpravy& zpravy, const THlaseni& hlaseni, bool vysledek) {
    // Runs on success too, so the report of a load that worked is passed on as well; vysledek
    // alone decides the return value.
    Ukaz(zpravy, Oznameni(hlaseni));
    return vysledek;
}
bool Ukazane(TZpravy& zpravy, const std::optional<TChyba>& chyba) {
    // An empty optional means success: no message and true.
    if (chyba) Ukaz(zpravy, Oznameni(*chyba));
    return !chyba;
}
} // namespace

bool SpoctiVolby(TVolby& volby, TZpravy& zpravy, const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                 int metoda, TLosovani& losovani, TVysledek& vysledek) {
    const std::variant<TPravidla, TChyba> pravidla = PrectiPravidla(textMandatu, prahy, metoda);
    // Input that cannot be read skips the computation, and its error takes the same path as one
    // from Spocti.
    std::optional<TChyba> chyba = std::get_if<TChyba>(&pravidla)
                                      ? std::optional<TChyba>(std::get<TChyba>(pravidla))
                                      : Spocti(volby, std::get<TPravidla>(pravidla), losovani, vysledek);
    if (!Ukazane(zpravy, chyba)) return false;
    // Reached only without an error, so a refused computation leaves the result shown before in
    // volby.
    ZapisVysledek(volby, vysledek);
    return true;
}


bool NactiStrany(TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor) {
    THlaseni hlaseni;
    // The THlaseni argument selects the other overload; passing zpravy here would make the
    // function call itself.
    const bool nacteno = NactiStrany(volby, hlaseni, soubor);
    return Ukazane(zpravy, hlaseni, nacteno);
}

bool NactiRozdeleni(TVolby& volby, TZpravy& zpravy, std::vector<AnsiString>& nazvy) {
    THlaseni hlaseni;
    const bool nacteno = NactiRozdeleni(volby, hlaseni, nazvy);
    return Ukazane(zpravy, hlaseni, nacteno);
}

bool NactiKraje(TVolby& volby, TZpravy& zpravy, const AnsiString& soubor) {
    THlaseni hlaseni;
    const bool nacteno = NactiKraje(volby, hlaseni, soubor);
    return Ukazane(zpravy, hlaseni, nacteno);
}

bool OtevriSituaci(TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor,
                   const std::vector<AnsiString>& rozdeleni, const std::function<bool(int)>& zmenRozdeleni,
                   TNastaveniSituace& nastaveni) {
    THlaseni hlaseni;
    const bool otevreno = OtevriSituaci(volby, hlaseni, soubor, rozdeleni, zmenRozdeleni, nastaveni);
    return Ukazane(zpravy, hlaseni, otevreno);
}

bool UlozSituaci(const TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor,
                 const TNastaveniSituace& nastaveni) {
    return Ukazane(zpravy, UlozSituaci(volby, soubor, nastaveni));
}

bool PromitniPruzkum(TVolby& volby, TZpravy& zpravy, const std::vector<double>& pruzkum) {
    return Ukazane(zpravy, PromitniPruzkum(volby, pruzkum));
}

