#include "platforma/CestaSouboru.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The entry of `slozka` whose name equals `cast` without regard to case, or `cast` itself. Only
// names that Windows-1250 holds whole can match: a name whose letters the code page lacks would
// otherwise match any other such name through the '?' that stands for them.
std::string NajdiBezVelikosti(const fs::path& slozka, const std::string& cast) {
    std::error_code chyba;
    if (fs::exists(slozka / cast, chyba)) return cast;
    const AnsiString hledane = AnsiString::FromUtf8(cast);
    for (fs::directory_iterator it(slozka.empty() ? fs::path(".") : slozka, chyba), konec;
         !chyba && it != konec; it.increment(chyba)) {
        const std::string nazev = it->path().filename().string();
        const AnsiString ansi = AnsiString::FromUtf8(nazev);
        if (ansi.StejneBezVelikosti(hledane) && ansi.ToUtf8() == nazev) return nazev;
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

TJmenoSouboru TJmenoSouboru::ZeSystemu(std::string jmeno) {
    TJmenoSouboru j;
    j.jmeno_ = std::move(jmeno);
    j.zeSystemu_ = true;
    return j;
}

std::string TJmenoSouboru::Cesta() const {
    return zeSystemu_ ? jmeno_ : CestaSouboru(AnsiString(jmeno_));
}

std::string TJmenoSouboru::Text() const {
    return zeSystemu_ ? jmeno_ : AnsiString(jmeno_).ToUtf8();
}

std::optional<AnsiString> TJmenoSouboru::Ansi() const {
    if (!zeSystemu_) return AnsiString(jmeno_);
    AnsiString ansi = AnsiString::FromUtf8(jmeno_);
    if (ansi.ToUtf8() != jmeno_) return std::nullopt;
    return ansi;
}
