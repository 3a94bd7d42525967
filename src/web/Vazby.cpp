// The functions of Rozhrani.h as JavaScript calls them; tarnik.mjs wraps them for the page.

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

// Run numbers come as JavaScript numbers; tarnik.mjs lets through whole ones only.
val SimulujBlokJs(const val& argumenty, double od, double po) {
    return JakoObjekt(
        SimulujBlok(Texty(argumenty), static_cast<std::int64_t>(od), static_cast<std::int64_t>(po)));
}

val SouhrnSimulaceJs(const val& argumenty, const val& bloky) {
    return JakoObjekt(SouhrnSimulace(Texty(argumenty), Texty(bloky)));
}

} // namespace

EMSCRIPTEN_BINDINGS(tarnik) {
    emscripten::function("aritmetikaX87", &AritmetikaX87);
    emscripten::function("nabidky", &Nabidky);
    emscripten::function("cli", &CliJs);
    emscripten::function("simulujBlok", &SimulujBlokJs);
    emscripten::function("souhrnSimulace", &SouhrnSimulaceJs);
}
