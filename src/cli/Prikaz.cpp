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
#include <fstream>
#include <memory>
#include <sstream>

int TarnikCli(const std::vector<std::string>& slova, std::ostream& out, std::ostream& chyby) {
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
    return SpustCli(*argumenty, out, chyby);
}

int VypisVysledekSimulace(const TVysledekSimulace& vysledek, TFormatVystupu format, std::ostream& out,
                          std::ostream& chyby) {
    if (vysledek.Nespocteno > 0)
        chyby << "Výpočet odmítl " << vysledek.Nespocteno << " z " << vysledek.Behu
              << " běhů, první zpráva: " << vysledek.Zprava << '\n';
    VypisSimulace(out, format, vysledek, OddelovacZLocale(""));
    return KodSpocteno;
}

int OtevriVolby(TVolby& volby, TZpravy& zpravy, const std::string& situace, TNastaveniSituace& nastaveni) {
    std::vector<AnsiString> rozdeleni;
    if (!NactiStrany(volby, zpravy, AnsiString::Ascii(VychoziStrany)) || !NactiRozdeleni(volby, zpravy, rozdeleni) ||
        !NactiKraje(volby, zpravy, volby.SouboryRozdeleni[0]))
        return KodChybaPouziti;
    nastaveni = {rozdeleni[0], AnsiString::Ascii("200"), 2, 3};
    if (situace.empty()) return KodSpocteno;
    // The name as the shell gave it; a file that is not there is a wrong command line.
    const TJmenoSouboru jmeno = TJmenoSouboru::ZeSystemu(situace);
    if (const TStavSouboru stav = StavSouboru(jmeno.Cesta()); stav != TStavSouboru::Precten) {
        zpravy.MessageBox(ProcNelzePrecist(stav, jmeno.Text()), "Chyba při otevírání", MB_ICONERROR);
        return KodChybaPouziti;
    }
    bool krajeNacteny = true;
    auto zmenRozdeleni = [&](int i) { return krajeNacteny = NactiKraje(volby, zpravy, volby.SouboryRozdeleni[i]); };
    if (!OtevriSituaci(volby, zpravy, jmeno, rozdeleni, zmenRozdeleni, nastaveni))
        return krajeNacteny ? KodOdmitnuto : KodChybaPouziti;
    return KodSpocteno;
}

int SpustCli(const TArgumentyCli& a, std::ostream& out, std::ostream& chyby, const TKrokSimulace& simulace) {
    std::string situace = a.situace;
    if (!a.slozka.empty()) {
        std::error_code chyba;
        std::filesystem::current_path(a.slozka, chyba);
        if (chyba) {
            chyby << "Nelze přejít do složky " << a.slozka << ": " << chyba.message() << '\n';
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
    TZpravyNaStderr zpravy(chyby);
    TNastaveniSituace nastaveni;
    if (const int kod = OtevriVolby(volby, zpravy, situace, nastaveni); kod != KodSpocteno) return kod;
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
        std::ifstream soubor(*a.pruzkum, std::ios::binary);
        std::ostringstream text;
        text << soubor.rdbuf();
        if (!soubor) {
            chyby << "tarnik-cli: Soubor průzkumu " << *a.pruzkum << " nelze přečíst.\n";
            return KodChybaPouziti;
        }
        std::string chyba;
        const auto pruzkum = PrectiPruzkum(volby, text.str(), chyba);
        if (!pruzkum) {
            chyby << "tarnik-cli: " << *a.pruzkum << ": " << chyba << '\n';
            return KodChybaPouziti;
        }
        if (!PromitniPruzkum(volby, zpravy, *pruzkum)) return KodOdmitnuto;
    }

    const std::uint32_t seed = a.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
    const std::optional<TPrahy> prahy = PrahyPolozek(nastaveni.MinStrany, nastaveni.MinKoalice);
    if (a.simulace) {
        std::optional<TZadaniSimulace> zadani =
            ZadaniSimulace(volby, zpravy, nastaveni.Poslancu, prahy, metoda);
        if (!zadani) return KodOdmitnuto;
        zadani->Behu = *a.simulace;
        zadani->Respondentu = a.respondentu.value_or(zadani->Respondentu);
        zadani->Seminko = seed;
        zadani->RozptylKraju = a.rozptylKraju.value_or(0) / 100;
        if (simulace) return simulace(volby, *zadani);
        return VypisVysledekSimulace(Simuluj(volby, *zadani, a.vlaken), a.format, out, chyby);
    }
    TVysledekCli vysledek{metoda, OddelovacZLocale(""), nastaveni.NazevRozdeleni, {}};
    volby.Losovani.Randomize(seed);
    if (a.porovnat) vysledek.porovnani = PorovnejMetody(volby, nastaveni.Poslancu, prahy);
    if (!SpoctiVolby(volby, zpravy, nastaveni.Poslancu, prahy, metoda)) return KodOdmitnuto;
    Vypis(out, a.format, volby, vysledek);
    return KodSpocteno;
}
