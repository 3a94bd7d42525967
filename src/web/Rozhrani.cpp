#include "web/Rozhrani.h"

#include "cli/Prikaz.h"
#include "platforma/Cisla.h"
#include "platforma/Zpravy.h"
#include "volby/CteniPruzkumu.h"
#include "volby/KoaliceSimulace.h"
#include "volby/Model.h"
#include "volby/OProgramu.h"
#include "volby/Pracoviste.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"
#include "volby/Situace.h"
#include "volby/Zadavani.h"
#include "volby/Zakony.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <variant>

namespace {

// What a block or the summary does with the simulation set up, with tarnik-cli's options and streams.
using TKrokBloku = std::function<int(const TVolby& zaklad, const TZadaniSimulace& zadani,
                                     const TArgumentyCli& a, std::ostream& out, std::ostream& chyby)>;

// tarnik-cli with `krok` in place of its simulation. A command line without --simulace and a seed is
// refused: blocks of a simulation whose seed each worker took from its clock would not add up.
TVysledekPrikazu CliPoBlocich(const std::vector<std::string>& slova, const TKrokBloku& krok) {
    std::ostringstream out, chyby;
    std::string chyba;
    const std::optional<TArgumentyCli> a = RozeberArgumenty(slova, chyba);
    if (!a) return Cli(slova);
    if (!a->simulace || !a->seed) {
        chyby << "tarnik-cli: Simulace po blocích potřebuje volby --simulace a --seminko.\n";
        return {KodChybaPouziti, "", chyby.str()};
    }
    const int kod = SpustCli(*a, out, chyby, [&](const TVolby& zaklad, const TZadaniSimulace& zadani) {
        return krok(zaklad, zadani, *a, out, chyby);
    });
    return {kod, out.str(), chyby.str()};
}

// Keeps the boxes for the page.
class TZpravyDoSeznamu : public TZpravy {
public:
    explicit TZpravyDoSeznamu(std::vector<TOznameni>& seznam) : seznam_(seznam) {}
    int MessageBox(const std::string& text, const std::string& titulek, int priznaky) override {
        seznam_.push_back({text, titulek, priznaky});
        return IDOK;
    }

private:
    std::vector<TOznameni>& seznam_;
};

// Saves the changed situation at once, as „Uložit...“ would, so the file stays the page's state.
void UlozZmenu(TPracoviste& pracoviste, const std::string& situace, TOdpovedZadani& odpoved) {
    try {
        if (const std::optional<TChyba> chyba = pracoviste.UlozSituaci(TJmenoSouboru::ZeSystemu(situace)))
            odpoved.Zpravy.push_back(Oznameni(*chyba));
        else
            odpoved.Ulozeno = true;
    } catch (const std::exception& chyba) {
        // A failed write, shown as the window's handlers show it.
        TZpravyDoSeznamu(odpoved.Zpravy).MessageBox(chyba.what(), "Tarnik", MB_ICONERROR);
    }
}

} // namespace

TOdpovedZadani ZadejDoSituace(const std::string& situace, double cisloKraje, std::optional<double> cisloStrany,
                              const std::string& text, bool krajeUpraveny, bool souhlas) {
    TOdpovedZadani odpoved;
    TZpravyDoSeznamu zpravy(odpoved.Zpravy);
    TPracoviste pracoviste;
    if (OtevriVPracovisti(pracoviste, zpravy, situace) != KodSpocteno) return odpoved;
    const TVolby& volby = pracoviste.Volby();
    // Checked as the numbers came: a conversion to int first would take 2^32 + 1 for 1.
    const auto jeIndex = [](double cislo, int pocet) { return cislo >= 0 && cislo < pocet && cislo == std::trunc(cislo); };
    if (!jeIndex(cisloKraje, volby.PocetKraju) || (cisloStrany && !jeIndex(*cisloStrany, volby.PocetStran))) {
        const auto text = [](double cislo) { return FloatToStrPresne(cislo, ',').ToUtf8(); };
        zpravy.MessageBox("V situaci není kraj " + text(cisloKraje) +
                              (cisloStrany ? " nebo strana " + text(*cisloStrany) : "") + ".",
                          "Špatný vstup", MB_ICONERROR);
        return odpoved;
    }
    const int kraj = static_cast<int>(cisloKraje);
    const int strana = cisloStrany ? static_cast<int>(*cisloStrany) : 0;
    const TUdaj udaj = cisloStrany ? TUdaj::Procenta : TUdaj::Ucast;
    // The page's decimal separator is the Czech comma.
    const std::variant<double, TChyba> hodnota =
        pracoviste.PrectiUdaj(udaj, AnsiString::FromUtf8(text), kraj, strana, ',');
    if (const TChyba* chyba = std::get_if<TChyba>(&hodnota)) {
        odpoved.Zpravy.push_back(Oznameni(*chyba));
        return odpoved;
    }
    if (PrepiseKraje(TStavUdaju{.KrajeUpraveny = krajeUpraveny}, kraj) && !souhlas) {
        odpoved.Otazka = Oznameni(TOtazka::PrepsatKraje);
        return odpoved;
    }
    pracoviste.ZadejUdaj(udaj, std::get<double>(hodnota), kraj, strana);
    UlozZmenu(pracoviste, situace, odpoved);
    return odpoved;
}

TOdpovedZadani PromitniDoSituace(const std::string& situace, const std::string& pruzkum, bool krajeUpraveny,
                                 bool souhlas) {
    TOdpovedZadani odpoved;
    TZpravyDoSeznamu zpravy(odpoved.Zpravy);
    TPracoviste pracoviste;
    if (OtevriVPracovisti(pracoviste, zpravy, situace) != KodSpocteno) return odpoved;
    std::string chyba;
    const std::optional<std::vector<double>> podily = PrectiPruzkum(pracoviste.Volby(), pruzkum, chyba);
    if (!podily) {
        // The title the poll dialog gives it.
        zpravy.MessageBox(chyba, "Špatný vstup", MB_ICONERROR);
        return odpoved;
    }
    if (krajeUpraveny && !souhlas) {
        odpoved.Otazka = Oznameni(TOtazka::PromitnoutPruzkum);
        return odpoved;
    }
    if (const std::optional<TChyba> e = pracoviste.PromitniPruzkum(*podily)) {
        odpoved.Zpravy.push_back(Oznameni(*e));
        return odpoved;
    }
    UlozZmenu(pracoviste, situace, odpoved);
    return odpoved;
}

std::string PrehledSituace(const std::string& situace) {
    using Json = nlohmann::ordered_json;
    std::vector<TOznameni> oznameni;
    TZpravyDoSeznamu zpravy(oznameni);
    TPracoviste pracoviste;
    const bool otevreno = OtevriVPracovisti(pracoviste, zpravy, situace) == KodSpocteno;
    Json j{{"otevreno", otevreno}, {"zpravy", Json::array()}};
    for (const TOznameni& z : oznameni)
        j["zpravy"].push_back({{"titulek", z.Titulek}, {"text", z.Text}});
    if (!otevreno) return j.dump();
    const TVolby& volby = pracoviste.Volby();
    Json zaznamy = Json::array();
    for (int n = 0; n < volby.PocetKraju; ++n) {
        const TKraj& kraj = volby.Kraje[n];
        Json procenta = Json::array();
        for (int p = 0; p < volby.PocetStran; ++p)
            procenta.push_back(kraj.Vysledky[p].JeZadana ? Json(kraj.Vysledky[p].ZadanaProcenta) : Json());
        zaznamy.push_back({{"ucast", kraj.Ucast}, {"procenta", std::move(procenta)}});
    }
    const TNastaveniPravidel& nastaveni = pracoviste.Nastaveni();
    j["rozdeleni"] = pracoviste.NazvyRozdeleni()[pracoviste.RozdeleniVPlatnosti()].ToUtf8();
    j["poslancu"] = nastaveni.Poslancu.ToUtf8();
    j["min_strany"] = nastaveni.MinStrany;
    j["min_koalice"] = nastaveni.MinKoalice;
    j["prah_v_kraji"] = nastaveni.PrahVKraji;
    j["strany"] = volby.SouborStran.Text();
    j["zaznamy"] = std::move(zaznamy);
    return j.dump();
}

std::string Nabidky() {
    using Json = nlohmann::ordered_json;
    Json metody = Json::array(), minStrany = Json::array(), minKoalice = Json::array(),
         pravidla = Json::array(), jineZeme = Json::array();
    for (const TScitaciMetoda& m : Metody)
        metody.push_back(
            {{"klic", m.Klic}, {"nazev", m.Nazev}, {"jeden_obvod", m.Krajum == TMandatyKrajum::Zadne}});
    for (int i = 0; i < PocetPolozekMinimaKoalice; ++i) {
        if (i < PocetPolozekMinima) minStrany.push_back(PolozkyMinima[i].Text);
        minKoalice.push_back(PolozkyMinima[i].Text);
    }
    const auto zakon = [](const TZakon& z) {
        return Json{{"nazev", z.Nazev},
                    {"prvni_volby", z.PrvniVolby},
                    {"metoda", Metody[z.Pravidla.Metoda].Klic},
                    {"min_strany", PolozkyMinima[z.MinStrany].Text},
                    {"min_koalice", PolozkyMinima[z.MinKoalice].Text},
                    {"prah_v_kraji", z.Pravidla.PrahVKraji}};
    };
    for (const TZakon& z : Zakony)
        pravidla.push_back(zakon(z));
    // The menu „Volby v jiných zemích“: each law with its item and the situation of its election.
    for (const TZakon& z : ZakonyJinychZemi) {
        Json j = zakon(z);
        j["popisek"] = z.Popisek;
        j["situace"] = z.Situace;
        jineZeme.push_back(std::move(j));
    }
    return Json{{"metody", metody},     {"min_strany", minStrany}, {"min_koalice", minKoalice},
                {"pravidla", pravidla}, {"jine_zeme", jineZeme},   {"o_programu", OProgramu}}
        .dump();
}

TVysledekPrikazu Cli(const std::vector<std::string>& slova, const TPrubehVypoctu& prubehHranic) {
    std::ostringstream out, chyby;
    const int kod = TarnikCli(slova, out, chyby, prubehHranic);
    return {kod, out.str(), chyby.str()};
}

TVysledekPrikazu SimulujBlok(const std::vector<std::string>& slova, std::int64_t od, std::int64_t po,
                             std::optional<std::uint64_t> verzeSouboru) {
    // The simulation the last block ran, as it was set up, and the folder's state it was set up from.
    struct TPripravena {
        std::vector<std::string> slova;
        std::uint64_t verze = 0;
        std::unique_ptr<TVolby> zaklad;
        TZadaniSimulace zadani;
    };
    static std::optional<TPripravena> pripravena;
    auto spocti = [&](const TVolby& zaklad, const TZadaniSimulace& zadani, std::ostream& out,
                      std::ostream& chyby) {
        if (od < 0 || po < od || po > zadani.Behu) {
            chyby << "tarnik-cli: Běhy od " << od << " do " << po << " nejsou v simulaci " << zadani.Behu
                  << " běhů.\n";
            return static_cast<int>(KodChybaPouziti);
        }
        out << ZapisBlok(SimulujBehy(zaklad, zadani, od, po), od);
        return static_cast<int>(KodSpocteno);
    };
    if (verzeSouboru && pripravena && pripravena->verze == *verzeSouboru && pripravena->slova == slova) {
        std::ostringstream out, chyby;
        const int kod = spocti(*pripravena->zaklad, pripravena->zadani, out, chyby);
        return {kod, out.str(), chyby.str()};
    }
    pripravena.reset();
    return CliPoBlocich(slova, [&](const TVolby& zaklad, const TZadaniSimulace& zadani, const TArgumentyCli&,
                                   std::ostream& out, std::ostream& chyby) {
        if (verzeSouboru)
            pripravena = TPripravena{slova, *verzeSouboru, std::make_unique<TVolby>(zaklad), zadani};
        return spocti(zaklad, zadani, out, chyby);
    });
}

TVysledekPrikazu SouhrnSimulace(const std::vector<std::string>& slova,
                                const std::vector<std::string>& bloky) {
    return CliPoBlocich(slova, [&](const TVolby& zaklad, const TZadaniSimulace& zadani,
                                   const TArgumentyCli& a, std::ostream& out, std::ostream& chyby) {
        std::string chyba;
        const std::optional<TVysledekSimulace> vysledek = SlozBloky(zaklad, zadani, bloky, chyba);
        if (!vysledek) {
            chyby << "tarnik-cli: " << chyba << '\n';
            return static_cast<int>(KodChybaPouziti);
        }
        return VypisVysledekSimulace(*vysledek, a.format, out, chyby);
    });
}

TVysledekPrikazu VetsinaKoalice(const std::vector<std::string>& slova, const std::vector<std::string>& bloky,
                                const std::vector<int>& strany) {
    return CliPoBlocich(slova, [&](const TVolby& zaklad, const TZadaniSimulace& zadani, const TArgumentyCli&,
                                   std::ostream& out, std::ostream& chyby) {
        for (std::size_t i = 0; i < strany.size(); ++i)
            if (strany[i] < 0 || strany[i] >= zaklad.PocetStran ||
                std::find(strany.begin(), strany.begin() + static_cast<std::ptrdiff_t>(i), strany[i]) !=
                    strany.begin() + static_cast<std::ptrdiff_t>(i)) {
                chyby << "tarnik-cli: Strana " << strany[i] << " není v seznamu nebo se opakuje.\n";
                return static_cast<int>(KodChybaPouziti);
            }
        std::string chyba;
        const std::optional<TVysledekSimulace> vysledek = SlozBloky(zaklad, zadani, bloky, chyba);
        if (!vysledek) {
            chyby << "tarnik-cli: " << chyba << '\n';
            return static_cast<int>(KodChybaPouziti);
        }
        nlohmann::json j{{"spocteny", vysledek->Vetsiny.Spocteny},
                         {"vetsina_pst", PstVetsiny(*vysledek, strany)}};
        if (!vysledek->Vetsiny.Spocteny) j["zprava"] = ZpravaNespocitanychKoalic;
        out << j.dump();
        return static_cast<int>(KodSpocteno);
    });
}
