/*
 * Moves the whole process into a fresh temporary folder for an object's life, so relative paths in
 * a test land there. Text is converted to Windows-1250, given CRLF if asked, then written as raw
 * bytes.
 */
#include "podpora/Soubory.h"

#include "platforma/AnsiString.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

DocasnaSlozka::DocasnaSlozka() : puvodni_(fs::current_path()) {
    // A name that no other test, nor another run at the same time, has taken: create_directory
    // says whether the folder is new.
    std::random_device nahoda;
    for (int pokus = 0; pokus < 100 && cesta_.empty(); ++pokus) {
        const fs::path kandidat = fs::temp_directory_path() / ("tarnik-test-" + std::to_string(nahoda()));
        if (fs::create_directory(kandidat)) cesta_ = kandidat;
    }
    if (cesta_.empty()) throw std::runtime_error("nelze vytvořit dočasnou složku");
    fs::current_path(cesta_);
}

DocasnaSlozka::~DocasnaSlozka() {
    std::error_code chyba;
    // Leaves the folder before deleting it and restores owner rights that a test may have removed;
    // the error codes keep the destructor from throwing.
    fs::current_path(puvodni_, chyba);
    fs::permissions(cesta_, fs::perms::owner_all, fs::perm_options::add, chyba);
    fs::remove_all(cesta_, chyba);
}

void ZapisBajty(const fs::path& cesta, const std::string& bajty) {
    std::ofstream soubor(cesta, std::ios::binary | std::ios::trunc);
    soubor << bajty;
    if (!soubor) throw std::runtime_error("nelze zapsat " + cesta.string());
}

void ZapisSoubor1250(const fs::path& cesta, const std::string& utf8, bool crlf) {
    std::string bajty = AnsiString::FromUtf8(utf8).Bajty();
    if (crlf) {
        std::string s;
        for (char c : bajty) {
            // "a\nb" becomes a, CR, LF, b; text already holding CRLF would get a second CR.
            if (c == '\n') s += '\r';
            s += c;
        }
        bajty = s;
    }
    ZapisBajty(cesta, bajty);
}

std::string PrectiBajty(const fs::path& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    std::ostringstream obsah;
    // A missing file gives the same empty string as an empty one.
    obsah << soubor.rdbuf();
    return obsah.str();
}
