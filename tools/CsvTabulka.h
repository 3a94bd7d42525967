#pragma once
// Comma-separated tables of the public data (UTF-8, a header line, fields in double quotes where
// they hold a comma).

#include <filesystem>
#include <string>
#include <vector>

class TCsvTabulka {
public:
    // Raises std::runtime_error when the file cannot be read or a row has another number of fields.
    explicit TCsvTabulka(const std::filesystem::path& soubor);

    int PocetRadku() const { return static_cast<int>(radky_.size()); }
    // The field of row `radek` (from 0, the header not counted) in the column named `sloupec`.
    const std::string& Pole(int radek, const std::string& sloupec) const;
    int CeleCislo(int radek, const std::string& sloupec) const;

private:
    std::filesystem::path soubor_;
    std::vector<std::string> hlavicka_;
    std::vector<std::vector<std::string>> radky_;
};
