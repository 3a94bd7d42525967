#include "cli/Prikaz.h"

#include "cli/Vystup.h"
#include "platforma/CestaSouboru.h"
#include "platforma/DatovaSlozka.h"
#include "platforma/Losovani.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/PorovnaniMetod.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"

#include <ctime>
#include <filesystem>
#include <iostream>

namespace {

// The model lives from start-up to exit, as in the window.
struct ModelProgramu {
    ModelProgramu() {
        VytvorKraje();
        VytvorMetody();
    }
    ~ModelProgramu() {
        UvolniKraje();
        UvolniMetody();
    }
};

std::optional<AnsiString> TextMinima(int index) {
    if (index < 0 || index >= static_cast<int>(PolozkyMinima.size())) return std::nullopt;
    return AnsiString::Ascii(PolozkyMinima[index]);
}

} // namespace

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
    ModelProgramu model;
    std::vector<AnsiString> rozdeleni;
    if (!NactiStrany(VychoziStrany) || !NactiRozdeleni(rozdeleni) || !NactiKraje(SouboryRozdeleni[0]))
        return KodChybaPouziti;

    TNastaveniSituace nastaveni{rozdeleni[0], AnsiString::Ascii("200"), 2, 3};
    if (!situace.empty()) {
        bool krajeNacteny = true;
        auto zmenRozdeleni = [&](int i) { return krajeNacteny = NactiKraje(SouboryRozdeleni[i]); };
        if (!OtevriSituaci(AnsiString::FromUtf8(situace), rozdeleni, zmenRozdeleni, nastaveni))
            return krajeNacteny ? KodOdmitnuto : KodChybaPouziti;
    }
    if (a.mandaty) nastaveni.Poslancu = AnsiString::FromUtf8(*a.mandaty);
    if (a.minStrany) nastaveni.MinStrany = *a.minStrany;
    if (a.minKoalice) nastaveni.MinKoalice = *a.minKoalice;

    const std::uint32_t seed = a.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    const std::optional<AnsiString> minStrany = TextMinima(nastaveni.MinStrany);
    const std::optional<AnsiString> minKoalice = TextMinima(nastaveni.MinKoalice);
    TVysledekCli vysledek{a.metoda, nastaveni.NazevRozdeleni, {}};
    Losovani.Randomize(seed);
    if (a.porovnat) vysledek.porovnani = PorovnejMetody(nastaveni.Poslancu, minStrany, minKoalice);
    if (!SpoctiVolby(nastaveni.Poslancu, minStrany, minKoalice, a.metoda)) return KodOdmitnuto;
    Vypis(out, a.format, vysledek);
    return KodSpocteno;
}
