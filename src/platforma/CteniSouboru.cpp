#include "platforma/CteniSouboru.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TStavSouboru PodleStatu(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) return TStavSouboru::NeniSoubor;
    if (static_cast<std::size_t>(info.st_size) > MaxVelikostSouboru) return TStavSouboru::PrilisVelky;
    return TStavSouboru::Precten;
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
    if (::fstat(fd, &info) != 0) {
        stav = TStavSouboru::Necitelny;
    } else {
        stav = PodleStatu(info);
    }
    if (stav != TStavSouboru::Precten) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

TStavSouboru StavSouboru(const std::string& cesta) {
    TStavSouboru stav;
    const int fd = Otevri(cesta, stav);
    if (fd >= 0) ::close(fd);
    return stav;
}

TObsahSouboru PrectiSoubor(const std::string& cesta) {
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

std::string ProcNelzePrecist(TStavSouboru stav, const std::string& jmeno) {
    switch (stav) {
    case TStavSouboru::Precten:
        return {};
    case TStavSouboru::Chybi:
        return "Soubor " + jmeno + " neexistuje.";
    case TStavSouboru::NeniSoubor:
        return "Soubor " + jmeno +
               " nelze načíst: není to obyčejný soubor (je to složka, roura nebo zařízení).";
    case TStavSouboru::PrilisVelky:
        return "Soubor " + jmeno +
               " nelze načíst: má víc než 64 MB, a tak velký datový soubor to být nemůže.";
    case TStavSouboru::Necitelny:
        return "Soubor " + jmeno + " nelze načíst: systém jeho čtení odmítl.";
    }
    return {};
}
