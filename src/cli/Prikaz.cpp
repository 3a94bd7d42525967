#include "cli/Prikaz.h"

#include "cli/Vystup.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/DatovaSlozka.h"
#include "platforma/Zpravy.h"
#include "volby/CteniPruzkumu.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/PorovnaniMetod.h"
#include "volby/Pruzkum.h"
#include "volby/Simulace.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

namespace {

// Why the folder of -C cannot become the working directory, in Czech.
std::string ProcNelzeDoSlozky(const std::error_code& chyba) {
    if (chyba == std::errc::no_such_file_or_directory) return "neexistuje";
    if (chyba == std::errc::not_a_directory) return "není to složka";
    if (chyba == std::errc::permission_denied) return "systém do ní nepustí";
    return "systém přechod odmítl";
}

// A name from the command line, relative to the folder where tarnik-cli was started, as it stays
// valid after the data folder becomes the working directory.
std::string OdStartu(const std::string& jmeno) {
    std::error_code chyba;
    const std::filesystem::path cesta = std::filesystem::absolute(CestaZUtf8(jmeno), chyba);
    return chyba ? jmeno : CestaUtf8(cesta);
}

} // namespace

int SpustCli(const TArgumentyCli& a, std::ostream& out) {
    std::string situace = a.situace;
    // A situation found from the folder where the command was given is taken from there; any other
    // name is looked up in the data folder.
    if (!situace.empty() && std::filesystem::is_regular_file(CestaZUtf8(situace)))
        situace = OdStartu(situace);
    const std::string pruzkum = a.pruzkum ? OdStartu(*a.pruzkum) : std::string();
    if (!a.slozka.empty()) {
        std::error_code chyba;
        std::filesystem::current_path(CestaZUtf8(a.slozka), chyba);
        if (chyba) {
            std::cerr << "tarnik-cli: Nelze přejít do složky " << a.slozka << ": " << ProcNelzeDoSlozky(chyba)
                      << ".\n";
            return KodChybaPouziti;
        }
    } else if (const std::string zprava = ZpravaNeuplneSlozky(PrejdiDoDatoveSlozky()); !zprava.empty()) {
        std::cerr << "tarnik-cli: " << zprava << '\n';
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
        // The name as the shell gave it; a file that is not there is a wrong command line.
        const TJmenoSouboru jmeno = TJmenoSouboru::ZeSystemu(situace);
        if (const TStavSouboru stav = StavSouboru(jmeno.Cesta()); stav != TStavSouboru::Precten) {
            zpravy.MessageBox(ProcNelzePrecist(stav, jmeno.Text()), "Chyba při otevírání", MB_ICONERROR);
            return KodChybaPouziti;
        }
        bool krajeNacteny = true;
        auto zmenRozdeleni = [&](int i) {
            return krajeNacteny = NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]);
        };
        if (!OtevriSituaci(volby, zpravy, jmeno, rozdeleni, zmenRozdeleni, nastaveni))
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

    if (a.pruzkum) {
        const TObsahSouboru soubor = PrectiSoubor(pruzkum);
        if (soubor.stav != TStavSouboru::Precten) {
            std::cerr << "tarnik-cli: " << ProcNelzePrecist(soubor.stav, "průzkumu " + *a.pruzkum) << '\n';
            return KodChybaPouziti;
        }
        std::string chyba;
        const auto podily = PrectiPruzkum(volby, soubor.bajty, chyba);
        if (!podily) {
            std::cerr << "tarnik-cli: " << *a.pruzkum << ": " << chyba << '\n';
            return KodChybaPouziti;
        }
        if (!PromitniPruzkum(volby, zpravy, *podily)) return KodOdmitnuto;
    }

    const std::uint32_t seed = a.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    const std::optional<TPrahy> prahy = PrahyPolozek(nastaveni.MinStrany, nastaveni.MinKoalice);
    const char oddelovac = OddelovacZLocale("");
    if (a.simulace) {
        std::optional<TZadaniSimulace> zadani =
            ZadaniSimulace(volby, zpravy, nastaveni.Poslancu, prahy, metoda);
        if (!zadani) return KodOdmitnuto;
        zadani->Behu = *a.simulace;
        zadani->Respondentu = a.respondentu.value_or(zadani->Respondentu);
        zadani->Seminko = seed;
        zadani->RozptylKraju = a.rozptylKraju.value_or(0) / 100;
        const TVysledekSimulace simulace = Simuluj(volby, *zadani, a.vlaken);
        if (simulace.Nespocteno > 0)
            std::cerr << "Výpočet odmítl " << simulace.Nespocteno << " z " << simulace.Behu
                      << " běhů, první zpráva: " << simulace.Zprava << '\n';
        VypisSimulace(out, a.format, simulace, oddelovac);
        return KodSpocteno;
    }
    TVysledekCli vysledek{metoda, oddelovac, nastaveni.NazevRozdeleni, {}};
    volby.Losovani.Randomize(seed);
    if (a.porovnat) vysledek.porovnani = PorovnejMetody(volby, nastaveni.Poslancu, prahy);
    if (!SpoctiVolby(volby, zpravy, nastaveni.Poslancu, prahy, metoda)) return KodOdmitnuto;
    Vypis(out, a.format, volby, vysledek);
    return KodSpocteno;
}
