#include "cli/Prikaz.h"

#include "cli/Vystup.h"
#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/PorovnaniMetod.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

int SpustCli(const TArgumentyCli& a, std::ostream& out) {
    if (!a.slozka.empty()) {
        std::error_code chyba;
        std::filesystem::current_path(a.slozka, chyba);
        if (chyba) {
            std::cerr << "Nelze přejít do složky " << a.slozka << ": " << chyba.message() << '\n';
            return KodChybaPouziti;
        }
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
    if (!a.situace.empty()) {
        // The name as the shell gave it; a file that is not there is a wrong command line.
        const TJmenoSouboru situace = TJmenoSouboru::ZeSystemu(a.situace);
        if (const TStavSouboru stav = StavSouboru(situace.Cesta()); stav != TStavSouboru::Precten) {
            zpravy.MessageBox(ProcNelzePrecist(stav, situace.Text()), "Chyba při otevírání", MB_ICONERROR);
            return KodChybaPouziti;
        }
        bool krajeNacteny = true;
        auto zmenRozdeleni = [&](int i) {
            return krajeNacteny = NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]);
        };
        if (!OtevriSituaci(volby, zpravy, situace, rozdeleni, zmenRozdeleni, nastaveni))
            return krajeNacteny ? KodOdmitnuto : KodChybaPouziti;
    }
    if (a.mandaty) nastaveni.Poslancu = AnsiString::FromUtf8(*a.mandaty);
    if (a.minStrany) nastaveni.MinStrany = *a.minStrany;
    if (a.minKoalice) nastaveni.MinKoalice = *a.minKoalice;

    const std::uint32_t seed = a.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    const std::optional<TPrahy> prahy = PrahyPolozek(nastaveni.MinStrany, nastaveni.MinKoalice);
    TVysledekCli vysledek{a.metoda, OddelovacZLocale(""), nastaveni.NazevRozdeleni, {}};
    volby.Losovani.Randomize(seed);
    if (a.porovnat) vysledek.porovnani = PorovnejMetody(volby, nastaveni.Poslancu, prahy);
    if (!SpoctiVolby(volby, zpravy, nastaveni.Poslancu, prahy, a.metoda)) return KodOdmitnuto;
    Vypis(out, a.format, volby, vysledek);
    return KodSpocteno;
}
