#include "platforma/DatovaSlozka.h"

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"
#include "platforma/CteniSouboru.h"
#include "platforma/ZapisSouboru.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The first of the two data files of `slozka` that is no regular file; empty when both are.
fs::path NecitelnyDatovySoubor(const fs::path& slozka) {
    std::error_code chyba;
    // The loaders find these names without regard to case, and so does this test.
    for (const char* soubor : {"Strany.ini", "Rozdel.ini"}) {
        const fs::path cesta = CestaZUtf8(CestaSouboru(AnsiString::Ascii(soubor), slozka));
        if (!fs::is_regular_file(cesta, chyba)) return cesta;
    }
    return {};
}

bool ObsahujeData(const fs::path& slozka) {
    return NecitelnyDatovySoubor(slozka).empty();
}

// Copies every shipped file that the user's folder lacks; a file that is there, changed by the user
// or not, stays as it is. False when some could not be copied; the others are copied all the same.
bool DoplnZDodanych(const fs::path& dodana, const fs::path& uzivatelska) {
    std::error_code chyba;
    fs::create_directories(uzivatelska, chyba);
    if (chyba) return false;
    bool uplna = true;
    for (fs::recursive_directory_iterator it(dodana, chyba), konec; !chyba && it != konec;
         it.increment(chyba)) {
        const fs::path cil = uzivatelska / fs::relative(it->path(), dodana, chyba);
        if (chyba) return false;
        if (it->is_directory(chyba)) {
            fs::create_directories(cil, chyba);
            if (chyba) {
                uplna = false;
                chyba.clear();
                it.disable_recursion_pending();
            }
            continue;
        }
        // What an earlier version left of a copy cut short.
        fs::path kopie = cil;
        kopie += ".kopie";
        fs::remove(kopie, chyba);
        chyba.clear();
        // A file or link of the name, whatever it holds, is the user's.
        const bool je = fs::exists(fs::symlink_status(cil, chyba));
        chyba.clear();
        if (je) continue;
        const TObsahSouboru obsah = PrectiSoubor(CestaUtf8(it->path()));
        if (obsah.stav != TStavSouboru::Precten ||
            ZapisSoubor(CestaUtf8(cil), obsah.bajty) != TChybaZapisu::Zadna)
            uplna = false;
    }
    return uplna && !chyba;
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
    if (uzivatelska.empty()) return {dodana, false};
    const bool uplna = DoplnZDodanych(dodana, uzivatelska);
    std::error_code chyba;
    if (!fs::is_directory(uzivatelska, chyba)) return {dodana, false};
    const fs::path necitelny = NecitelnyDatovySoubor(uzivatelska);
    if (uplna && necitelny.empty()) return {uzivatelska, JeZapisovatelna(uzivatelska)};
    // Nothing failed to be copied, so what is wrong is the user's own file.
    return {uzivatelska, JeZapisovatelna(uzivatelska), dodana, uplna ? necitelny : fs::path()};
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
    // A name of this process's own, and another one where a file of that name is there already.
    for (int pokus = 0; pokus < 100; ++pokus) {
#ifdef _WIN32
        const fs::path zkouska = slozka / (".tarnik-zkouska-zapisu-" + std::to_string(GetCurrentProcessId()) +
                                           "-" + std::to_string(pokus));
        const int soubor =
            _wopen(zkouska.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (soubor >= 0) _close(soubor);
#else
        const fs::path zkouska =
            slozka / (".tarnik-zkouska-zapisu-" + std::to_string(getpid()) + "-" + std::to_string(pokus));
        // O_EXCL with O_CREAT creates a new file or fails; it never follows a link of that name.
        const int soubor =
            ::open(zkouska.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (soubor >= 0) ::close(soubor);
#endif
        if (soubor >= 0) {
            std::error_code chyba;
            fs::remove(zkouska, chyba);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

TDatovaSlozka PrejdiDoDatoveSlozky() {
    std::error_code chyba;
    const fs::path pracovni = fs::current_path(chyba);
    TDatovaSlozka slozka = VyberDatovouSlozku(pracovni, DodanaData(), UzivatelskaDatovaSlozka());
    if (slozka.Cesta != pracovni) fs::current_path(slozka.Cesta, chyba);
    NastavNahradniSlozku(slozka.Nahradni);
    return slozka;
}

std::string ZpravaNeuplneSlozky(const TDatovaSlozka& slozka) {
    if (slozka.Nahradni.empty()) return {};
    if (!slozka.Necitelny.empty()) {
        const std::string soubor = CestaUtf8(slozka.Necitelny);
        return ProcNelzePrecist(StavSouboru(soubor), soubor) +
               " Opravte ho, nebo ho ze složky dat smažte: při příštím spuštění ho program nahradí dodaným.";
    }
    return "Do složky dat " + CestaUtf8(slozka.Cesta) +
           " nejde zapisovat, a tak se do ní nepodařilo zkopírovat všechny dodané soubory. Program "
           "použije soubory, které v ní jsou, a chybějící přečte z dodaných dat v " +
           CestaUtf8(slozka.Nahradni) + ".";
}
