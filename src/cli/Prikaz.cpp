#include "cli/Prikaz.h"

#include "cli/Vystup.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/DatovaSlozka.h"
#include "platforma/Zpravy.h"
#include "volby/CteniPruzkumu.h"
#include "volby/Pracoviste.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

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
    // tarnik-cli's one workbench, from start-up to exit, as the window's.
    TPracoviste pracoviste;
    TZpravyNaStderr zpravy;
    THlaseni hlaseni;
    // The messages of every step are shown as the step ends, in the order they arose.
    auto ukaz = [&] {
        Ukaz(zpravy, Oznameni(hlaseni));
        hlaseni.Seznam.clear();
    };
    const bool nacteno = pracoviste.Nacti(hlaseni);
    ukaz();
    if (!nacteno) return KodChybaPouziti;

    TNastaveniSituace nastaveni{pracoviste.NazvyRozdeleni()[0], AnsiString::Ascii("200"), 2, 3};
    if (!situace.empty()) {
        // The name as the shell gave it; a file that is not there is a wrong command line.
        const TJmenoSouboru jmeno = TJmenoSouboru::ZeSystemu(situace);
        if (const TStavSouboru stav = StavSouboru(jmeno.Cesta()); stav != TStavSouboru::Precten) {
            Ukaz(zpravy, Oznameni(TChyba{.Kod = TKodChyby::SituaceNecitelna,
                                         .Soubor = jmeno.Text(),
                                         .A = static_cast<int>(stav)}));
            return KodChybaPouziti;
        }
        bool krajeNacteny = true;
        auto zmenRozdeleni = [&](int i) { return krajeNacteny = pracoviste.ZmenRozdeleni(i, hlaseni); };
        const bool otevreno = pracoviste.OtevriSituaci(jmeno, hlaseni, nastaveni, zmenRozdeleni);
        ukaz();
        if (!otevreno) return krajeNacteny ? KodOdmitnuto : KodChybaPouziti;
    }
    if (a.mandaty) nastaveni.Poslancu = AnsiString::FromUtf8(*a.mandaty);
    int metoda = 0;
    if (a.pravidla) {
        const TZakon& zakon = Zakony[*a.pravidla];
        metoda = zakon.Pravidla.Metoda;
        nastaveni.MinStrany = zakon.MinStrany;
        nastaveni.MinKoalice = zakon.MinKoalice;
    }
    metoda = a.metoda.value_or(metoda);
    if (a.minStrany) nastaveni.MinStrany = *a.minStrany;
    if (a.minKoalice) nastaveni.MinKoalice = *a.minKoalice;

    if (a.pruzkum) {
        std::ifstream soubor(*a.pruzkum, std::ios::binary);
        std::ostringstream text;
        text << soubor.rdbuf();
        if (!soubor) {
            std::cerr << "tarnik-cli: Soubor průzkumu " << *a.pruzkum << " nelze přečíst.\n";
            return KodChybaPouziti;
        }
        std::string chyba;
        const auto pruzkum = PrectiPruzkum(pracoviste.Volby(), text.str(), chyba);
        if (!pruzkum) {
            std::cerr << "tarnik-cli: " << *a.pruzkum << ": " << chyba << '\n';
            return KodChybaPouziti;
        }
        // Nobody is there to ask: the poll replaces what the situation entered in the regions.
        if (const std::optional<TChyba> chyba = pracoviste.PromitniPruzkum(*pruzkum)) {
            Ukaz(zpravy, Oznameni(*chyba));
            return KodOdmitnuto;
        }
    }

    const std::uint32_t seed = a.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    const std::variant<TPravidla, TChyba> cteni =
        PrectiPravidla(nastaveni.Poslancu, PrahyPolozek(nastaveni.MinStrany, nastaveni.MinKoalice), metoda);
    if (const TChyba* chyba = std::get_if<TChyba>(&cteni)) {
        Ukaz(zpravy, Oznameni(*chyba));
        return KodOdmitnuto;
    }
    const TPravidla& pravidla = std::get<TPravidla>(cteni);
    const char oddelovac = OddelovacZLocale("");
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
        const TVysledekSimulace simulace = Simuluj(pracoviste.Volby(), z, a.vlaken);
        if (simulace.Nespocteno > 0)
            std::cerr << "Výpočet odmítl " << simulace.Nespocteno << " z " << simulace.Behu
                      << " běhů, první zpráva: " << simulace.Zprava << '\n';
        VypisSimulace(out, a.format, simulace, oddelovac);
        return KodSpocteno;
    }
    TVysledekCli vysledek{metoda, oddelovac, nastaveni.NazevRozdeleni, {}, nullptr, {}, pravidla};
    pracoviste.Zamichej(seed);
    if (a.porovnat) vysledek.porovnani = pracoviste.Porovnej(pravidla);
    if (const std::optional<TChyba> chyba = pracoviste.Spocti(pravidla)) {
        Ukaz(zpravy, Oznameni(*chyba));
        return KodOdmitnuto;
    }
    TPostup postup;
    if (a.postup && pracoviste.PostupVysledku(postup)) {
        vysledek.postup = &postup;
        vysledek.hranice = pracoviste.HraniceVysledku();
        vysledek.pravidla = pravidla;
    }
    Vypis(out, a.format, pracoviste.Volby(), *pracoviste.Vysledek(), vysledek);
    return KodSpocteno;
}
