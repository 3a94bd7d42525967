#include "platforma/CestaSouboru.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// The entry of `slozka` whose name equals `cast` without regard to case, or `cast` itself. Only
// names that Windows-1250 holds whole can match: a name whose letters the code page lacks would
// otherwise match any other such name through the '?' that stands for them.
fs::path NajdiBezVelikosti(const fs::path& slozka, const fs::path& cast) {
    std::error_code chyba;
    if (fs::exists(slozka / cast, chyba)) return cast;
    const AnsiString hledane = AnsiString::FromUtf8(CestaUtf8(cast));
    for (fs::directory_iterator it(slozka.empty() ? fs::path(".") : slozka, chyba), konec;
         !chyba && it != konec; it.increment(chyba)) {
        const fs::path nazev = it->path().filename();
        const std::string utf8 = CestaUtf8(nazev);
        const AnsiString ansi = AnsiString::FromUtf8(utf8);
        if (ansi.StejneBezVelikosti(hledane) && ansi.ToUtf8() == utf8) return nazev;
    }
    return cast;
}

} // namespace

fs::path CestaZUtf8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string CestaUtf8(const fs::path& cesta) {
    const std::u8string utf8 = cesta.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::string CestaSouboru(const AnsiString& jmeno, const fs::path& zaklad) {
    std::string text = jmeno.ToUtf8();
    for (char& c : text)
        if (c == '\\') c = '/';
    const fs::path cesta = zaklad / CestaZUtf8(text);
    std::error_code chyba;
    if (text.empty() || fs::exists(cesta, chyba)) return CestaUtf8(cesta);

    fs::path vysledek;
    for (const fs::path& cast : cesta) {
        if (cast.has_root_path() || cast == "." || cast == ".." || cast.empty()) {
            vysledek /= cast;
            continue;
        }
        vysledek /= NajdiBezVelikosti(vysledek, cast);
    }
    return CestaUtf8(vysledek);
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
