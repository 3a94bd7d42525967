/*
 * Runs tarnik-cli's commands inside the process, collecting what they write to both streams in
 * strings and returning those with the exit status. Plain commands go straight through, while the
 * three simulation functions share one helper, which parses the words and hands the simulation,
 * once set up, to a callback. Blocks are computed first, each from the same words; the summary and
 * the coalition share then set the simulation up again from those words and add the blocks up.
 * Between calls only the block function keeps state, the last simulation it set up.
 */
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
    // Words that do not parse go through the ordinary command, so the caller gets its usual
    // message and status.
    const std::optional<TArgumentyCli> a = RozeberArgumenty(slova, chyba);
    if (!a) return Cli(slova);
    if (!a->simulace || !a->seed) {
        chyby << "tarnik-cli: Simulace po blocích potřebuje volby --simulace a --seminko.\n";
        return {KodChybaPouziti, "", chyby.str()};
    }
    // The callback's status becomes the result only if the setup gets as far as calling it; the
    // streams are captured by reference, so messages of the setup and of the callback end up in
    // the same strings.
    const int kod = SpustCli(*a, out, chyby, [&](const TVolby& zaklad, const TZadaniSimulace& zadani) {
        return krok(zaklad, zadani, *a, out, chyby);
    });
    return {kod, out.str(), chyby.str()};
}

} // namespace

std::string Nabidky() {
    using Json = nlohmann::ordered_json;
    Json metody = Json::array(), minStrany = Json::array(), minKoalice = Json::array(),
         pravidla = Json::array(), jineZeme = Json::array();
    for (const TScitaciMetoda& m : Metody)
        metody.push_back(
            {{"klic", m.Klic}, {"nazev", m.Nazev}, {"jeden_obvod", m.Krajum == TMandatyKrajum::Zadne}});
    // Both lists share one table: the items for single parties are its first PocetPolozekMinima
    // entries, so a new item's position decides whether parties are offered it too.
    for (int i = 0; i < PocetPolozekMinimaKoalice; ++i) {
        if (i < PocetPolozekMinima) minStrany.push_back(PolozkyMinima[i].Text);
        minKoalice.push_back(PolozkyMinima[i].Text);
    }
    // A law holds indexes into Metody and PolozkyMinima; the JSON gets the key and the texts found
    // there, so reordering either table means changing the laws as well.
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
    // Survives between calls and holds one simulation at most. No lock guards it, so threads
    // sharing this memory must not call the function at the same time.
    static std::optional<TPripravena> pripravena;
    auto spocti = [&](const TVolby& zaklad, const TZadaniSimulace& zadani, std::ostream& out,
                      std::ostream& chyby) {
        // The range is half-open: with 1000 runs, 0 to 500 and 500 to 1000 meet without overlap,
        // and 500 to 1001 is refused. Equal bounds pass as an empty block.
        if (od < 0 || po < od || po > zadani.Behu) {
            chyby << "tarnik-cli: Běhy od " << od << " do " << po << " nejsou v simulaci " << zadani.Behu
                  << " běhů.\n";
            return static_cast<int>(KodChybaPouziti);
        }
        out << ZapisBlok(SimulujBehy(zaklad, zadani, od, po), od);
        return static_cast<int>(KodSpocteno);
    };
    // The words carry the seed and the number of runs, so changing either sets the simulation up
    // anew. On a match the streams start empty, and messages from the earlier setup are not
    // repeated.
    if (verzeSouboru && pripravena && pripravena->verze == *verzeSouboru && pripravena->slova == slova) {
        std::ostringstream out, chyby;
        const int kod = spocti(*pripravena->zaklad, pripravena->zadani, out, chyby);
        return {kod, out.str(), chyby.str()};
    }
    // Emptied first, so the old simulation is not held in memory beside the new one, and a setup
    // that fails leaves nothing stored.
    pripravena.reset();
    return CliPoBlocich(slova, [&](const TVolby& zaklad, const TZadaniSimulace& zadani, const TArgumentyCli&,
                                   std::ostream& out, std::ostream& chyby) {
        // Stored as a copy, before the range check in spocti, so even a refused block leaves the
        // setup ready for the next call.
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
            // The cast keeps both returns of the lambda the same type, int, which its deduced
            // return type requires.
            return static_cast<int>(KodChybaPouziti);
        }
        return VypisVysledekSimulace(*vysledek, a.format, out, chyby);
    });
}

TVysledekPrikazu VetsinaKoalice(const std::vector<std::string>& slova, const std::vector<std::string>& bloky,
                                const std::vector<int>& strany) {
    return CliPoBlocich(slova, [&](const TVolby& zaklad, const TZadaniSimulace& zadani, const TArgumentyCli&,
                                   std::ostream& out, std::ostream& chyby) {
        // Each index is looked for among those before it: in 2, 0, 2 the last is found at position
        // 0 and refused. This runs before the blocks are added up, so PstVetsiny gets only
        // distinct indexes within the list. An empty list passes.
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
        // The status is still KodSpocteno and vetsina_pst is still present, so a caller has to
        // look at spocteny before using the share.
        if (!vysledek->Vetsiny.Spocteny) j["zprava"] = ZpravaNespocitanychKoalic;
        out << j.dump();
        return static_cast<int>(KodSpocteno);
    });
}
