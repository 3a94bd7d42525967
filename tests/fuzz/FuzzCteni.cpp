// libFuzzer target: the INI reader and writer and the two number readers must take any bytes
// without crashing, and what they write must read back the same (the input itself as a value).

#include "platforma/Cisla.h"
#include "platforma/TIniFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string DocasnySoubor() {
    static const std::string cesta = [] {
        std::string vzor = (std::filesystem::temp_directory_path() / "tarnik-fuzz-XXXXXX").string();
        int fd = mkstemp(vzor.data());
        close(fd);
        return vzor;
    }();
    return cesta;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bajty(reinterpret_cast<const char*>(data), size);
    const AnsiString text(bajty);

    CtiCeleCislo(text);
    for (char oddelovac : {',', '.'}) {
        if (auto cislo = CtiCislo(text, oddelovac)) {
            // A number read back from its own 15-digit form stays within rounding of itself; only
            // near the largest double that form lies beyond it, which is why files get the exact form.
            const auto zpet = CtiCislo(FloatToStr(*cislo, oddelovac), oddelovac);
            if (!zpet && std::abs(*cislo) < 1.7976931348623e308) std::abort();
            if (zpet && std::abs(*zpet - *cislo) > std::abs(*cislo) * 1e-14) std::abort();
            // The exact form reads back to the very number.
            if (CtiCislo(FloatToStrPresne(*cislo, oddelovac), oddelovac) != *cislo) std::abort();
            FloatToStrF(*cislo, ffFixed, 5, 2, oddelovac);
        }
    }

    const std::string cesta = DocasnySoubor();
    {
        std::ofstream soubor(cesta, std::ios::binary | std::ios::trunc);
        soubor << bajty;
    }
    TIniFile ini(AnsiString::Ascii(cesta));
    const auto sekce = ini.ReadSections();
    for (const AnsiString& s : sekce) {
        ini.ReadString(s, AnsiString::Ascii("Nazev"), AnsiString());
        ini.ReadInteger(s, AnsiString::Ascii("Barva"), 12);
    }
    const AnsiString klic = AnsiString::Ascii("Klic");
    // Any value that can be written reads back as it was, quotes and blanks included.
    const AnsiString hodnota = TIniFile::CteSeZpet(text) ? text : AnsiString::Ascii("hodnota");
    const AnsiString sekceZapisu = sekce.empty() ? AnsiString::Ascii("Nova") : sekce.front();
    ini.WriteString(sekceZapisu, klic, hodnota);
    ini.UpdateFile();
    if (TIniFile(AnsiString::Ascii(cesta)).ReadString(sekceZapisu, klic, AnsiString()) != hodnota) std::abort();
    return 0;
}
