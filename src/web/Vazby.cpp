// The functions of Rozhrani.h as JavaScript calls them; tarnik.mjs wraps them for the page.

#include "web/PracovisteStranky.h"
#include "web/Rozhrani.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

using emscripten::val;

std::vector<std::string> Texty(const val& pole) {
    return emscripten::vecFromJSArray<std::string>(pole);
}

val JakoObjekt(const TVysledekPrikazu& v) {
    val objekt = val::object();
    objekt.set("kod", v.Kod);
    objekt.set("vystup", v.Vystup);
    objekt.set("chyby", v.Chyby);
    return objekt;
}

val CliJs(const val& argumenty) {
    return JakoObjekt(Cli(Texty(argumenty)));
}

// `prubeh(hotovo, celkem)`, a JavaScript function, is called as each list's margins in a region are done.
val CliSPrubehemJs(const val& argumenty, const val& prubeh) {
    return JakoObjekt(
        Cli(Texty(argumenty),
            {.Hlaseni = [&prubeh](int hotovo, int celkem) { prubeh(hotovo, celkem); }, .Zastaveni = {}}));
}

// Run numbers and the folder's version come as JavaScript numbers; tarnik.mjs lets through whole ones only.
val SimulujBlokJs(const val& argumenty, double od, double po, double verzeSouboru) {
    return JakoObjekt(SimulujBlok(Texty(argumenty), static_cast<std::int64_t>(od),
                                  static_cast<std::int64_t>(po), static_cast<std::uint64_t>(verzeSouboru)));
}

val SouhrnSimulaceJs(const val& argumenty, const val& bloky) {
    return JakoObjekt(SouhrnSimulace(Texty(argumenty), Texty(bloky)));
}

val VetsinaKoaliceJs(const val& argumenty, const val& bloky, const val& strany) {
    return JakoObjekt(
        VetsinaKoalice(Texty(argumenty), Texty(bloky), emscripten::vecFromJSArray<int>(strany)));
}

// `strana`: a party's index, or null for the turnout. Both stay JavaScript numbers, which the core
// checks: embind's int would wrap 2^32 + 1 round to 1.
std::string ZadejJs(TPracovisteStranky& p, double kraj, const val& strana, const std::string& text,
                    bool souhlas) {
    const std::optional<double> s =
        strana.isNull() ? std::nullopt : std::optional<double>(strana.as<double>());
    return p.Zadej(kraj, s, text, souhlas);
}

// The answer and, when saved, the bytes as a Uint8Array of their own.
val UlozJs(TPracovisteStranky& p) {
    std::string bajty;
    val objekt = val::object();
    objekt.set("odpoved", p.Uloz(bajty));
    objekt.set("bajty", val(emscripten::typed_memory_view(
                                bajty.size(), reinterpret_cast<const unsigned char*>(bajty.data())))
                            .call<val>("slice"));
    return objekt;
}

} // namespace

EMSCRIPTEN_BINDINGS(tarnik) {
    emscripten::class_<TPracovisteStranky>("PracovisteStranky")
        .constructor<>()
        .function("spust", &TPracovisteStranky::Spust)
        .function("stav", &TPracovisteStranky::Stav)
        .function("otevriBajty", &TPracovisteStranky::OtevriBajty)
        .function("otevriVolby", &TPracovisteStranky::OtevriVolby)
        .function("otevriZemi", &TPracovisteStranky::OtevriZemi)
        .function("zmenRozdeleni", &TPracovisteStranky::ZmenRozdeleni)
        .function("zmenStrany", &TPracovisteStranky::ZmenStrany)
        .function("noveVolby", &TPracovisteStranky::NoveVolby)
        .function("zadej", &ZadejJs)
        .function("promitniPruzkum", &TPracovisteStranky::PromitniPruzkum)
        .function("nastav", &TPracovisteStranky::Nastav)
        .function("spocti", &TPracovisteStranky::Spocti)
        .function("porovnani", &TPracovisteStranky::Porovnani)
        .function("csv", &TPracovisteStranky::Csv)
        .function("postupHtml", &TPracovisteStranky::PostupHtml)
        .function("uloz", &UlozJs);
    emscripten::function("nabidky", &Nabidky);
    emscripten::function("cli", &CliJs);
    emscripten::function("cliSPrubehem", &CliSPrubehemJs);
    emscripten::function("simulujBlok", &SimulujBlokJs);
    emscripten::function("souhrnSimulace", &SouhrnSimulaceJs);
    emscripten::function("vetsinaKoalice", &VetsinaKoaliceJs);
}
