/*
 * Converts text and checks it by turning it back into UTF-8, and removes an old file before making
 * its INI object.
 */
#include "TextDat.h"

#include <stdexcept>

AnsiString Text1250(const std::string& utf8) {
    AnsiString text = AnsiString::FromUtf8(utf8);
    if (text.ToUtf8() != utf8) throw std::runtime_error("text nejde zapsat ve Windows-1250: " + utf8);
    return text;
}

TIniFile NovySoubor(const std::filesystem::path& soubor) {
    std::filesystem::remove(soubor);
    return TIniFile(TJmenoSouboru::ZeSystemu(soubor.string()));
}
