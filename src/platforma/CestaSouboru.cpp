#include "platforma/CestaSouboru.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The entry of `slozka` whose name equals `cast` without regard to case, or `cast` itself.
std::string NajdiBezVelikosti(const fs::path& slozka, const std::string& cast) {
    std::error_code chyba;
    if (fs::exists(slozka / cast, chyba)) return cast;
    const AnsiString hledane = AnsiString::FromUtf8(cast);
    for (fs::directory_iterator it(slozka.empty() ? fs::path(".") : slozka, chyba), konec; !chyba && it != konec;
         it.increment(chyba)) {
        const std::string nazev = it->path().filename().string();
        if (AnsiString::FromUtf8(nazev).StejneBezVelikosti(hledane)) return nazev;
    }
    return cast;
}

} // namespace

std::string CestaSouboru(const AnsiString& jmeno) {
    std::string cesta = jmeno.ToUtf8();
    for (char& c : cesta)
        if (c == '\\') c = '/';
    std::error_code chyba;
    if (cesta.empty() || fs::exists(cesta, chyba)) return cesta;

    fs::path vysledek;
    const fs::path puvodni(cesta);
    for (const fs::path& cast : puvodni) {
        const std::string s = cast.string();
        if (s == "/" || s == "." || s == ".." || s.empty()) {
            vysledek /= cast;
            continue;
        }
        vysledek /= NajdiBezVelikosti(vysledek, s);
    }
    return vysledek.string();
}
