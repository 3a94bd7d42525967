/*
 * Reads a whole comma-separated file into memory at construction, taking the first non-blank line
 * as the header, then answers lookups by row index and column name. Each physical line is split on
 * its own, so a record cannot span lines. Failures surface as exceptions.
 */
#include "CsvTabulka.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::vector<std::string> RozdelRadek(const std::string& radek) {
    // Starting with one open field makes n commas yield n + 1 fields, so "a,,b" gives three, the
    // middle one empty.
    std::vector<std::string> pole(1);
    bool vUvozovkach = false;
    for (std::size_t i = 0; i < radek.size(); ++i) {
        const char c = radek[i];
        if (vUvozovkach) {
            // Inside quotes a comma is plain text and a doubled quote stands for one: "x,""y""" in
            // the file becomes x,"y".
            if (c != '"')
                pole.back() += c;
            else if (i + 1 < radek.size() && radek[i + 1] == '"')
                pole.back() += radek[++i];
            else
                vUvozovkach = false;
        } else if (c == '"') {
            vUvozovkach = true;
        } else if (c == ',') {
            pole.emplace_back();
        } else if (c != '\r') {
            pole.back() += c;
        }
    }
    return pole;
}

} // namespace

TCsvTabulka::TCsvTabulka(const std::filesystem::path& soubor) : soubor_(soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    if (!vstup) throw std::runtime_error("nelze číst " + soubor.string());
    std::string radek;
    while (std::getline(vstup, radek)) {
        // Binary mode keeps the CR of a CRLF ending, so a blank line may arrive as a lone "\r".
        if (radek.empty() || radek == "\r") continue;
        std::vector<std::string> pole = RozdelRadek(radek);
        // The splitter returns at least one field, so an empty header can only mean that none has
        // been read yet.
        if (hlavicka_.empty()) {
            hlavicka_ = std::move(pole);
        } else if (pole.size() != hlavicka_.size()) {
            throw std::runtime_error(soubor.string() + ": řádek s jiným počtem polí: " + radek);
        } else {
            radky_.push_back(std::move(pole));
        }
    }
}

// Rows count from 0 after the header; a row out of range throws from at(). The reference points
// into the table and lives no longer than it.
const std::string& TCsvTabulka::Pole(int radek, const std::string& sloupec) const {
    const auto it = std::find(hlavicka_.begin(), hlavicka_.end(), sloupec);
    if (it == hlavicka_.end()) throw std::runtime_error(soubor_.string() + ": chybí sloupec " + sloupec);
    return radky_.at(static_cast<std::size_t>(radek)).at(static_cast<std::size_t>(it - hlavicka_.begin()));
}

int TCsvTabulka::CeleCislo(int radek, const std::string& sloupec) const {
    const std::string& text = Pole(radek, sloupec);
    std::size_t konec = 0;
    const int hodnota = std::stoi(text, &konec);
    // stoi stops at the first non-digit, so "12a" would pass as 12 without this check; text with
    // no leading number makes stoi itself throw.
    if (konec != text.size()) throw std::runtime_error(soubor_.string() + ": není celé číslo: " + text);
    return hodnota;
}
