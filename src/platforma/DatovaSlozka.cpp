#include "platforma/DatovaSlozka.h"

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

bool ObsahujeData(const fs::path& slozka) {
    std::error_code chyba;
    // The loaders find these names without regard to case, and so does this test.
    for (const char* soubor : {"Strany.ini", "Rozdel.ini"}) {
        const fs::path cesta = CestaZUtf8(CestaSouboru(AnsiString::Ascii(soubor), slozka));
        if (!fs::is_regular_file(cesta, chyba)) return false;
    }
    return true;
}

// Copies every shipped file that the user's folder lacks; a file that is there, changed by the user
// or not, stays as it is. Each copy is written under a temporary name first, so that a start cut
// short leaves no half file that would later pass for the user's own.
void DoplnZDodanych(const fs::path& dodana, const fs::path& uzivatelska, std::error_code& chyba) {
    fs::create_directories(uzivatelska, chyba);
    if (chyba) return;
    for (fs::recursive_directory_iterator it(dodana, chyba), konec; !chyba && it != konec;
         it.increment(chyba)) {
        const fs::path cil = uzivatelska / fs::relative(it->path(), dodana, chyba);
        if (chyba) return;
        if (it->is_directory(chyba)) {
            fs::create_directories(cil, chyba);
            continue;
        }
        if (fs::exists(cil, chyba) || chyba) continue;
        fs::path docasny = cil;
        docasny += ".kopie";
        fs::copy_file(it->path(), docasny, fs::copy_options::overwrite_existing, chyba);
        if (chyba) return;
        // Shipped files are read-only for the user; their copies are the user's to edit.
        fs::permissions(docasny, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                        chyba);
        if (!chyba) fs::rename(docasny, cil, chyba);
        if (chyba) {
            fs::remove(docasny);
            return;
        }
    }
}

fs::path SlozkaProgramu() {
#ifdef _WIN32
    wchar_t cesta[MAX_PATH];
    const DWORD delka = GetModuleFileNameW(nullptr, cesta, MAX_PATH);
    if (delka == 0 || delka == MAX_PATH) return {};
    return fs::path(cesta).parent_path();
#else
    std::error_code chyba;
    const fs::path program = fs::read_symlink("/proc/self/exe", chyba);
    return chyba ? fs::path() : program.parent_path();
#endif
}

} // namespace

TDatovaSlozka VyberDatovouSlozku(const fs::path& pracovni, const fs::path& dodana,
                                 const fs::path& uzivatelska) {
    if (ObsahujeData(pracovni)) return {pracovni, JeZapisovatelna(pracovni)};
    if (!ObsahujeData(dodana)) {
        if (!uzivatelska.empty() && ObsahujeData(uzivatelska))
            return {uzivatelska, JeZapisovatelna(uzivatelska)};
        return {pracovni, JeZapisovatelna(pracovni)};
    }
    std::error_code chyba;
    if (!uzivatelska.empty()) DoplnZDodanych(dodana, uzivatelska, chyba);
    if (!uzivatelska.empty() && !chyba && ObsahujeData(uzivatelska))
        return {uzivatelska, JeZapisovatelna(uzivatelska)};
    return {dodana, false};
}

fs::path UzivatelskaSlozkaXdg(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and is to be ignored.
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute())
        return fs::path(xdgDataHome) / "tarnik";
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "tarnik";
    return {};
}

fs::path UzivatelskaDatovaSlozka() {
#ifdef _WIN32
    const wchar_t* appData = _wgetenv(L"APPDATA");
    return appData != nullptr && *appData != L'\0' ? fs::path(appData) / "Tarnik" : fs::path();
#else
    return UzivatelskaSlozkaXdg(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

fs::path DodanaData() {
    const fs::path program = SlozkaProgramu();
    return program.empty() ? fs::path() : program.parent_path() / "share" / "tarnik";
}

bool JeZapisovatelna(const fs::path& slozka) {
    std::error_code chyba;
    const fs::path zkouska = slozka / ".tarnik-zkouska-zapisu";
    const bool zapsano = static_cast<bool>(std::ofstream(zkouska));
    fs::remove(zkouska, chyba);
    return zapsano;
}

TDatovaSlozka PrejdiDoDatoveSlozky() {
    std::error_code chyba;
    const fs::path pracovni = fs::current_path(chyba);
    TDatovaSlozka slozka = VyberDatovouSlozku(pracovni, DodanaData(), UzivatelskaDatovaSlozka());
    if (slozka.Cesta != pracovni) fs::current_path(slozka.Cesta, chyba);
    return slozka;
}
