#include "cli/Prikaz.h"

#include "cli/Vystup.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/DatovaSlozka.h"
#include "platforma/Zpravy.h"
#include "volby/CteniPruzkumu.h"
#include "volby/Pracoviste.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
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

int TarnikCli(const std::vector<std::string>& slova, std::ostream& out, std::ostream& chyby,
              const TPrubehVypoctu& prubehHranic) {
    std::string chyba;
    const auto argumenty = RozeberArgumenty(slova, chyba);
    if (!argumenty) {
        chyby << "tarnik-cli: " << chyba << "\n\n" << Pouziti();
        return KodChybaPouziti;
    }
    if (argumenty->napoveda) {
        out << Pouziti();
        return KodSpocteno;
    }
    return SpustCli(*argumenty, out, chyby, {}, prubehHranic);
}

int VypisVysledekSimulace(const TVysledekSimulace& vysledek, TFormatVystupu format, std::ostream& out,
                          std::ostream& chyby) {
    if (vysledek.Nespocteno > 0)
        chyby << "Výpočet odmítl " << vysledek.Nespocteno << " z " << vysledek.Behu
              << " běhů, první zpráva: " << vysledek.Zprava << '\n';
    VypisSimulace(out, format, vysledek, OddelovacZLocale(""));
    return KodSpocteno;
}

int OtevriVPracovisti(TPracoviste& pracoviste, TZpravy& zpravy, const std::string& situace) {
    THlaseni hlaseni;
    // The messages of every step are shown as the step ends, in the order they arose. The situation
    // loads its division's region file again, whose warnings were shown once already.
    std::vector<std::string> varovani;
    auto ukaz = [&] {
        for (const TOznameni& o : Oznameni(hlaseni)) {
            if (o.Priznaky == MB_ICONWARNING) {
                if (std::find(varovani.begin(), varovani.end(), o.Text) != varovani.end()) continue;
                varovani.push_back(o.Text);
            }
            Ukaz(zpravy, o);
        }
        hlaseni.Seznam.clear();
    };
    const bool nacteno = pracoviste.Nacti(hlaseni);
    ukaz();
    if (!nacteno) return KodChybaPouziti;

    if (situace.empty()) return KodSpocteno;
    // The name as the shell gave it; a file that is not there is a wrong command line.
    const TJmenoSouboru jmeno = TJmenoSouboru::ZeSystemu(situace);
    if (const TStavSouboru stav = StavSouboru(jmeno.Cesta()); stav != TStavSouboru::Precten) {
        Ukaz(zpravy,
             Oznameni(TChyba{
                 .Kod = TKodChyby::SituaceNecitelna, .Soubor = jmeno.Text(), .A = static_cast<int>(stav)}));
        return KodChybaPouziti;
    }
    bool krajeNacteny = true;
    auto zmenRozdeleni = [&](int i) { return krajeNacteny = pracoviste.ZmenRozdeleni(i, hlaseni); };
    const bool otevreno = pracoviste.OtevriSituaci(jmeno, hlaseni, zmenRozdeleni);
    ukaz();
    if (!otevreno) return krajeNacteny ? KodOdmitnuto : KodChybaPouziti;
    return KodSpocteno;
}

int SpustCli(const TArgumentyCli& a, std::ostream& out, std::ostream& chyby, const TKrokSimulace& simulace,
             const TPrubehVypoctu& prubehHranic) {
    std::string situace = a.situace;
    // A situation found from the folder where the command was given is taken from there; any other
    // name is looked up in the data folder, whose opening tells why a name cannot be read.
    if (std::error_code chyba;
        !situace.empty() && std::filesystem::is_regular_file(CestaZUtf8(situace), chyba))
        situace = OdStartu(situace);
    const std::string pruzkum = a.pruzkum ? OdStartu(*a.pruzkum) : std::string();
    if (!a.slozka.empty()) {
        std::error_code chyba;
        std::filesystem::current_path(CestaZUtf8(a.slozka), chyba);
        if (chyba) {
            chyby << "tarnik-cli: Nelze přejít do složky " << a.slozka << ": " << ProcNelzeDoSlozky(chyba)
                  << ".\n";
            return KodChybaPouziti;
        }
    } else if (const std::string zprava = ZpravaNeuplneSlozky(PrejdiDoDatoveSlozky()); !zprava.empty()) {
        chyby << "tarnik-cli: " << zprava << '\n';
    }
    // tarnik-cli's one workbench, from start-up to exit, as the window's.
    TPracoviste pracoviste;
    TZpravyNaStderr zpravy(chyby);
    // Another country's law brings its election when no situation is given.
    if (situace.empty() && a.pravidla && a.pravidla->Situace)
        situace = TJmenoSouboru(AnsiString::Ascii(a.pravidla->Situace)).Cesta();
    if (const int kod = OtevriVPracovisti(pracoviste, zpravy, situace); kod != KodSpocteno) return kod;
    // The options change the rules being edited as the window's controls do: a law first, then the
    // options given one by one, wherever they stand.
    if (a.pravidla) pracoviste.PouzijZakon(*a.pravidla);
    TNastaveniPravidel nastaveni = pracoviste.Nastaveni();
    if (a.mandaty) {
        nastaveni.Poslancu = AnsiString::FromUtf8(*a.mandaty);
        // Regions with fixed seats give parliament their sum; another count given is a wrong command line.
        if (SoucetPevnychMandatu(pracoviste.Volby()) > 0)
            if (auto chyba = OverPevneMandaty(pracoviste.Volby(), StrToIntDef(nastaveni.Poslancu, -1))) {
                Ukaz(zpravy, Oznameni(*chyba));
                return KodChybaPouziti;
            }
    } else if (const int pevnych = SoucetPevnychMandatu(pracoviste.Volby()); pevnych > 0) {
        // A situation's own seat text gives way to the fixed seats' sum.
        nastaveni.Poslancu = IntToStr(pevnych);
    }
    nastaveni.PrahVKraji = nastaveni.PrahVKraji || a.prahVKraji;
    nastaveni.Metoda = a.metoda.value_or(nastaveni.Metoda);
    if (a.minStrany) nastaveni.MinStrany = *a.minStrany;
    if (a.minKoalice) nastaveni.MinKoalice = *a.minKoalice;
    if (a.prahVyrovnani) nastaveni.PrahVyrovnani = a.prahVyrovnani;
    if (a.prvniDelitel) nastaveni.PrvniDelitel = a.prvniDelitel;
    pracoviste.Nastav(nastaveni);

    if (a.pruzkum) {
        const TObsahSouboru soubor = PrectiSoubor(pruzkum);
        if (soubor.stav != TStavSouboru::Precten) {
            chyby << "tarnik-cli: " << ProcNelzePrecist(soubor.stav, "průzkumu " + *a.pruzkum) << '\n';
            return KodChybaPouziti;
        }
        std::string chyba;
        const auto podily = PrectiPruzkum(pracoviste.Volby(), soubor.bajty, chyba);
        if (!podily) {
            chyby << "tarnik-cli: " << *a.pruzkum << ": " << chyba << '\n';
            return KodChybaPouziti;
        }
        // Nobody is there to ask: the poll replaces what the situation entered in the regions.
        if (const std::optional<TChyba> chyba = pracoviste.PromitniPruzkum(*podily)) {
            Ukaz(zpravy, Oznameni(*chyba));
            return KodOdmitnuto;
        }
    }

    const std::uint32_t seed = a.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    const std::variant<TPravidla, TChyba> cteni = pracoviste.Pravidla();
    if (const TChyba* chyba = std::get_if<TChyba>(&cteni)) {
        Ukaz(zpravy, Oznameni(*chyba));
        return KodOdmitnuto;
    }
    const TPravidla& pravidla = std::get<TPravidla>(cteni);
    if (a.simulace) {
        std::variant<TZadaniSimulace, TChyba> zadani = pracoviste.ZadaniSimulace(pravidla);
        if (const TChyba* chyba = std::get_if<TChyba>(&zadani)) {
            Ukaz(zpravy, Oznameni(*chyba));
            return KodOdmitnuto;
        }
        TZadaniSimulace& z = std::get<TZadaniSimulace>(zadani);
        z.Behu = *a.simulace;
        z.Respondentu = a.respondentu.value_or(z.Respondentu);
        z.Seminko = seed;
        z.RozptylKraju = a.rozptylKraju.value_or(0) / 100;
        if (simulace) return simulace(pracoviste.Volby(), z);
        return VypisVysledekSimulace(Simuluj(pracoviste.Volby(), z, a.vlaken), a.format, out, chyby);
    }
    TVysledekCli vysledek{pravidla.Metoda,
                          OddelovacZLocale(""),
                          pracoviste.NazvyRozdeleni()[pracoviste.RozdeleniVPlatnosti()],
                          {},
                          nullptr,
                          {},
                          pravidla};
    pracoviste.Zamichej(seed);
    if (a.porovnat) vysledek.porovnani = pracoviste.Porovnej(pravidla);
    if (const std::optional<TChyba> chyba = pracoviste.Spocti(pravidla)) {
        Ukaz(zpravy, Oznameni(*chyba));
        return KodOdmitnuto;
    }
    TPostup postup;
    if (a.postup && pracoviste.PostupVysledku(postup)) {
        vysledek.postup = &postup;
        vysledek.hranice = pracoviste.HraniceVysledku(prubehHranic);
        vysledek.pravidla = pravidla;
    }
    Vypis(out, a.format, pracoviste.Volby(), *pracoviste.Vysledek(), vysledek);
    return KodSpocteno;
}
