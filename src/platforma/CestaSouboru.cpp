#include "platforma/CestaSouboru.h"

#include <cstdlib>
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

// The process keeps the folder in its environment, beside its working directory, so that the core
// keeps no state of its own and a tarnik-cli started from Tarnik finds the same files.
constexpr const char* PromennaNahradni = "TARNIK_NAHRADNI_DATA";

} // namespace

void NastavNahradniSlozku(const fs::path& slozka) {
#ifdef _WIN32
    _wputenv_s(L"TARNIK_NAHRADNI_DATA", slozka.c_str());
#else
    if (slozka.empty())
        ::unsetenv(PromennaNahradni);
    else
        ::setenv(PromennaNahradni, slozka.c_str(), 1);
#endif
}

fs::path NahradniSlozka() {
#ifdef _WIN32
    const wchar_t* slozka = _wgetenv(L"TARNIK_NAHRADNI_DATA");
    return slozka != nullptr && *slozka != L'\0' ? fs::path(slozka) : fs::path();
#else
    const char* slozka = std::getenv(PromennaNahradni);
    return slozka != nullptr && *slozka != '\0' ? fs::path(slozka) : fs::path();
#endif
}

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
    if (zaklad.empty() && cesta.is_relative())
        if (const fs::path slozka = NahradniSlozka(); !slozka.empty() && !fs::exists(vysledek, chyba)) {
            const std::string nahradni = CestaSouboru(jmeno, slozka);
            if (fs::exists(CestaZUtf8(nahradni), chyba)) return nahradni;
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
