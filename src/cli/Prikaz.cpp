#include "cli/Prikaz.h"

#include "cli/Vystup.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/DatovaSlozka.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/PorovnaniMetod.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

int SpustCli(const TArgumentyCli& a, std::ostream& out) {
    std::string situace = a.situace;
    if (!a.slozka.empty()) {
        std::error_code chyba;
        std::filesystem::current_path(a.slozka, chyba);
        if (chyba) {
            std::cerr << "Nelze přejít do složky " << a.slozka << ": " << chyba.message() << '\n';
            return KodChybaPouziti;
        }
    } else {
        // A situation found from the folder where the command was given is taken from there, before
        // the data folder becomes the working directory; any other name is looked up in the data folder.
        if (!situace.empty() && std::filesystem::is_regular_file(CestaZUtf8(situace)))
            situace = CestaUtf8(std::filesystem::absolute(CestaZUtf8(situace)));
        PrejdiDoDatoveSlozky();
    }
    // tarnik-cli's one election, from start-up to exit, as the window's.
    auto volbyProgramu = std::make_unique<TVolby>();
    TVolby& volby = *volbyProgramu;
    TZpravyNaStderr zpravy;
    std::vector<AnsiString> rozdeleni;
    if (!NactiStrany(volby, zpravy, AnsiString::Ascii(VychoziStrany)) || !NactiRozdeleni(volby, zpravy, rozdeleni) ||
        !NactiKraje(volby, zpravy, volby.SouboryRozdeleni[0]))
        return KodChybaPouziti;

    TNastaveniSituace nastaveni{rozdeleni[0], AnsiString::Ascii("200"), 2, 3};
    if (!situace.empty()) {
        bool krajeNacteny = true;
        auto zmenRozdeleni = [&](int i) {
            return krajeNacteny = NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]);
        };
        if (!OtevriSituaci(volby, zpravy, AnsiString::FromUtf8(situace), rozdeleni, zmenRozdeleni, nastaveni))
            return krajeNacteny ? KodOdmitnuto : KodChybaPouziti;
    }
    if (a.mandaty) nastaveni.Poslancu = AnsiString::FromUtf8(*a.mandaty);
    int metoda = 0;
    if (a.pravidla) {
        const TZakon& zakon = Zakony[*a.pravidla];
        metoda = zakon.Metoda;
        nastaveni.MinStrany = zakon.MinStrany;
        nastaveni.MinKoalice = zakon.MinKoalice;
    }
    metoda = a.metoda.value_or(metoda);
    if (a.minStrany) nastaveni.MinStrany = *a.minStrany;
    if (a.minKoalice) nastaveni.MinKoalice = *a.minKoalice;

    const std::uint32_t seed = a.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    const std::optional<TPrahy> prahy = PrahyPolozek(nastaveni.MinStrany, nastaveni.MinKoalice);
    TVysledekCli vysledek{metoda, OddelovacZLocale(""), nastaveni.NazevRozdeleni, {}};
    volby.Losovani.Randomize(seed);
    if (a.porovnat) vysledek.porovnani = PorovnejMetody(volby, nastaveni.Poslancu, prahy);
    if (!SpoctiVolby(volby, zpravy, nastaveni.Poslancu, prahy, metoda)) return KodOdmitnuto;
    Vypis(out, a.format, volby, vysledek);
    return KodSpocteno;
}
