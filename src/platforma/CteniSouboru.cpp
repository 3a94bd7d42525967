#include "platforma/CteniSouboru.h"

#include "platforma/CestaSouboru.h"

#include <algorithm>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

TStavSouboru PodleVelikosti(std::uintmax_t velikost) {
    return velikost > MaxVelikostSouboru ? TStavSouboru::PrilisVelky : TStavSouboru::Precten;
}

#ifdef _WIN32

namespace fs = std::filesystem;

// Windows knows no pipes or devices among the names of a folder; a folder is refused all the same.
TStavSouboru Stav(const fs::path& cesta) {
    std::error_code chyba;
    const fs::file_status stav = fs::status(cesta, chyba);
    if (!fs::exists(stav)) return TStavSouboru::Chybi;
    if (!fs::is_regular_file(stav)) return TStavSouboru::NeniSoubor;
    return PodleVelikosti(fs::file_size(cesta, chyba));
}

#else

TStavSouboru PodleStatu(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return TStavSouboru::NeniSoubor;
    return PodleVelikosti(static_cast<std::uintmax_t>(info.st_size));
}

// Opens the file for reading when it is a regular file of an allowed size; -1 otherwise. The name
// is looked at before it is opened, and the open does not wait (a FIFO would wait for a writer);
// the open file is looked at again, as another file may have taken the name meanwhile.
int Otevri(const std::string& cesta, TStavSouboru& stav) {
    struct stat info {};
    if (::stat(cesta.c_str(), &info) != 0) {
        stav = errno == ENOENT || errno == ENOTDIR ? TStavSouboru::Chybi : TStavSouboru::Necitelny;
        return -1;
    }
    stav = PodleStatu(info);
    if (stav != TStavSouboru::Precten) return -1;
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        stav = errno == ENOENT ? TStavSouboru::Chybi : TStavSouboru::Necitelny;
        return -1;
    }
    stav = ::fstat(fd, &info) != 0 ? TStavSouboru::Necitelny : PodleStatu(info);
    if (stav != TStavSouboru::Precten) {
        ::close(fd);
        return -1;
    }
    return fd;
}

#endif

} // namespace

#ifdef _WIN32

TStavSouboru StavSouboru(const std::string& cesta) {
    return Stav(CestaZUtf8(cesta));
}

static TObsahSouboru PrectiZeSystemu(const std::string& cesta) {
    const fs::path soubor = CestaZUtf8(cesta);
    TObsahSouboru vysledek{Stav(soubor), {}};
    if (vysledek.stav != TStavSouboru::Precten) return vysledek;
    std::ifstream vstup(soubor, std::ios::binary);
    std::string& bajty = vysledek.bajty;
    char kus[1 << 16];
    while (vstup.read(kus, sizeof kus) || vstup.gcount() > 0) {
        bajty.append(kus, static_cast<std::size_t>(vstup.gcount()));
        if (bajty.size() > MaxVelikostSouboru) {
            vysledek.stav = TStavSouboru::PrilisVelky;
            break;
        }
    }
    if (!vstup.is_open() || vstup.bad()) vysledek.stav = TStavSouboru::Necitelny;
    if (vysledek.stav != TStavSouboru::Precten) bajty = std::string();
    return vysledek;
}

#else

TStavSouboru StavSouboru(const std::string& cesta) {
    TStavSouboru stav;
    const int fd = Otevri(cesta, stav);
    if (fd >= 0) ::close(fd);
    return stav;
}

static TObsahSouboru PrectiZeSystemu(const std::string& cesta) {
    TObsahSouboru vysledek;
    const int fd = Otevri(cesta, vysledek.stav);
    if (fd < 0) return vysledek;
    struct stat info {};
    ::fstat(fd, &info);
    // The file may grow while it is read: one byte more than the limit tells that it is too large.
    std::string& bajty = vysledek.bajty;
    bajty.resize(std::min(static_cast<std::size_t>(info.st_size), MaxVelikostSouboru) + 1);
    std::size_t precteno = 0;
    while (true) {
        if (precteno == bajty.size()) {
            if (bajty.size() > MaxVelikostSouboru) break;
            bajty.resize(std::min(bajty.size() * 2, MaxVelikostSouboru + 1));
        }
        const ssize_t n = ::read(fd, bajty.data() + precteno, bajty.size() - precteno);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            vysledek.stav = TStavSouboru::Necitelny;
            break;
        }
        if (n == 0) break;
        precteno += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (vysledek.stav == TStavSouboru::Precten && precteno > MaxVelikostSouboru)
        vysledek.stav = TStavSouboru::PrilisVelky;
    if (vysledek.stav == TStavSouboru::Precten)
        bajty.resize(precteno);
    else
        bajty = std::string();
    return vysledek;
}

#endif

std::string ProcNelzePrecist(TStavSouboru stav, const std::string& jmeno) {
    switch (stav) {
    case TStavSouboru::Precten:
        return {};
    case TStavSouboru::Chybi:
        return "Soubor " + jmeno + " neexistuje.";
    case TStavSouboru::NeniSoubor:
        return "Soubor " + jmeno + " nelze načíst: není to obyčejný soubor (je to složka, roura nebo zařízení).";
    case TStavSouboru::PrilisVelky:
        return "Soubor " + jmeno + " nelze načíst: má víc než 64 MB, a tak velký datový soubor to být nemůže.";
    case TStavSouboru::Necitelny:
        return "Soubor " + jmeno + " nelze načíst: systém jeho čtení odmítl.";
    }
    return {};
}

namespace {
// Each thread counts its own reads, so that threads share nothing.
thread_local std::uint64_t prectenychSouboru = 0;
} // namespace

TObsahSouboru PrectiSoubor(const std::string& cesta) {
    TObsahSouboru obsah = PrectiZeSystemu(cesta);
    if (obsah.stav == TStavSouboru::Precten) ++prectenychSouboru;
    return obsah;
}

std::uint64_t PrectenychSouboru() {
    return prectenychSouboru;
}
