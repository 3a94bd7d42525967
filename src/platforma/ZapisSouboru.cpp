#include "platforma/ZapisSouboru.h"

#include "platforma/CestaSouboru.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <algorithm>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// The file that a chain of symbolic links ends in; the name itself when it is no link.
fs::path Cil(const fs::path& cesta) {
    fs::path cil = cesta;
    // Beyond the system's own limit of links, the later steps fail on the name.
    for (int i = 0; i < 40; ++i) {
        std::error_code chyba;
        if (!fs::is_symlink(fs::symlink_status(cil, chyba))) break;
        const fs::path odkaz = fs::read_symlink(cil, chyba);
        if (chyba) break;
        cil = odkaz.is_absolute() ? odkaz : cil.parent_path() / odkaz;
    }
    return cil;
}

// The beginning of the names of temporary files of `jmeno`; a process id and a number follow.
std::string ZacatekDocasneho(const std::string& jmeno) {
    return "." + jmeno.substr(0, 200) + ".tarnik-";
}

long long IdProcesu() {
#ifdef _WIN32
    return static_cast<long long>(GetCurrentProcessId());
#else
    return static_cast<long long>(::getpid());
#endif
}

// A name that no other save has: the process, then the clock, and the caller tries again on a clash.
fs::path NovyDocasny(const fs::path& slozka, const std::string& jmeno) {
    const auto cas = std::chrono::steady_clock::now().time_since_epoch().count();
    return slozka / CestaZUtf8(ZacatekDocasneho(jmeno) + std::to_string(IdProcesu()) + "-" + std::to_string(cas));
}

#ifdef _WIN32

// Windows has no file without a name: a save killed while writing leaves its temporary file, which
// the name's leading dot keeps out of the way.
TChybaZapisu ZapisANahrad(const fs::path& slozka, const fs::path& cil, const std::string& jmeno,
                          std::string_view obsah, bool) {
    const fs::path docasny = NovyDocasny(slozka, jmeno);
    HANDLE soubor =
        CreateFileW(docasny.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (soubor == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED ? TChybaZapisu::BezOpravneni : TChybaZapisu::ZapisSelhal;
    bool ok = true;
    for (std::size_t zapsano = 0; ok && zapsano < obsah.size();) {
        DWORD n = 0;
        const auto kus = static_cast<DWORD>(std::min<std::size_t>(obsah.size() - zapsano, 1u << 30));
        ok = WriteFile(soubor, obsah.data() + zapsano, kus, &n, nullptr) && n > 0;
        zapsano += n;
    }
    ok = FlushFileBuffers(soubor) && ok;
    ok = CloseHandle(soubor) && ok;
    if (!ok || !MoveFileExW(docasny.c_str(), cil.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(docasny.c_str());
        return TChybaZapisu::ZapisSelhal;
    }
    return TChybaZapisu::Zadna;
}

#else

// Removes the temporary files of `jmeno` whose process no longer runs: a program killed in the
// instant between naming its new file and renaming it left them.
void UklidPozustatky(const fs::path& slozka, const std::string& jmeno) {
    const std::string zacatek = ZacatekDocasneho(jmeno);
    std::error_code chyba;
    for (fs::directory_iterator it(slozka, chyba), konec; !chyba && it != konec; it.increment(chyba)) {
        const std::string nazev = it->path().filename().string();
        if (nazev.compare(0, zacatek.size(), zacatek) != 0) continue;
        const long proces = std::strtol(nazev.c_str() + zacatek.size(), nullptr, 10);
        if (proces <= 0 || proces == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(proces), 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

TChybaZapisu ChybaOtevreni(int chyba) {
    return chyba == EACCES || chyba == EPERM || chyba == EROFS ? TChybaZapisu::BezOpravneni
                                                               : TChybaZapisu::ZapisSelhal;
}

bool ZapisVse(int fd, std::string_view obsah) {
    while (!obsah.empty()) {
        const ssize_t n = ::write(fd, obsah.data(), obsah.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        obsah.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

TChybaZapisu ZapisANahrad(const fs::path& slozka, const fs::path& cil, const std::string& jmeno,
                          std::string_view obsah, bool existuje) {
    mode_t prava;
    struct stat info {};
    if (existuje && ::stat(cil.c_str(), &info) == 0) {
        if (::access(cil.c_str(), W_OK) != 0) return TChybaZapisu::BezOpravneni;
        prava = info.st_mode & 07777;
    } else {
        const mode_t maska = ::umask(0);
        ::umask(maska);
        prava = 0666 & ~maska;
    }

    UklidPozustatky(slozka, jmeno);
    std::string docasny;
    int fd = -1;
#ifdef O_TMPFILE
    fd = ::open(slozka.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, prava);
#endif
    // Without unnamed files (another system, an old file system) the file has a name from the start.
    for (int pokus = 0; fd < 0 && pokus < 100; ++pokus) {
        docasny = NovyDocasny(slozka, jmeno).string();
        fd = ::open(docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, prava);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return ChybaOtevreni(errno);

    // The umask applied when it was created; a replaced file keeps its own permissions.
    bool ok = ::fchmod(fd, prava) == 0 && ZapisVse(fd, obsah) && ::fsync(fd) == 0;
    if (ok && docasny.empty()) {
        docasny = NovyDocasny(slozka, jmeno).string();
        const std::string otevreny = "/proc/self/fd/" + std::to_string(fd);
        ok = ::linkat(AT_FDCWD, otevreny.c_str(), AT_FDCWD, docasny.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!ok) docasny.clear();
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(docasny.c_str(), cil.c_str()) != 0) {
        if (!docasny.empty()) ::unlink(docasny.c_str());
        return TChybaZapisu::ZapisSelhal;
    }
    // The rename itself reaches the disk with the folder.
    const int adresar = ::open(slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (adresar >= 0) {
        ::fsync(adresar);
        ::close(adresar);
    }
    return TChybaZapisu::Zadna;
}

#endif

} // namespace

TChybaZapisu ZapisSoubor(const std::string& cesta, std::string_view obsah) {
    const fs::path cil = Cil(CestaZUtf8(cesta));
    const fs::path slozka = cil.has_parent_path() ? cil.parent_path() : fs::path(".");
    std::error_code chyba;
    const fs::file_status stav = fs::status(cil, chyba);
    const bool existuje = fs::exists(stav);
    if (existuje) {
        if (!fs::is_regular_file(stav)) return TChybaZapisu::NeniSoubor;
        // A read-only file stays unwritten, as on Windows, also for the administrator.
        if ((stav.permissions() & fs::perms::owner_write) == fs::perms::none) return TChybaZapisu::JenProCteni;
    } else if (!fs::is_directory(slozka, chyba)) {
        return TChybaZapisu::SlozkaChybi;
    }
    return ZapisANahrad(slozka, cil, CestaUtf8(cil.filename()), obsah, existuje);
}

std::string ProcNelzeZapsat(TChybaZapisu chyba) {
    switch (chyba) {
    case TChybaZapisu::Zadna:
        return {};
    case TChybaZapisu::JenProCteni:
        return "soubor je jen pro čtení";
    case TChybaZapisu::NeniSoubor:
        return "není to obyčejný soubor (je to složka, roura nebo zařízení)";
    case TChybaZapisu::BezOpravneni:
        return "chybí oprávnění k zápisu do souboru nebo do jeho složky";
    case TChybaZapisu::SlozkaChybi:
        return "jeho složka neexistuje";
    case TChybaZapisu::ZapisSelhal:
        return "zápis se nezdařil (není místo na disku?)";
    }
    return {};
}
