#pragma once
// INI files as the data files use them: sections and keys matched without regard to case,
// values trimmed of blanks and one pair of quotes and cut at 2047 characters. Writes change the
// copy held in memory; UpdateFile puts it on the disk in one step.

#include "platforma/AnsiString.h"

#include <string>
#include <unordered_map>
#include <vector>

class TIniFile {
public:
    // `FileName` may use backslashes and a different letter case (see CestaSouboru.h).
    // A missing or unreadable file reads as a file with no sections.
    explicit TIniFile(const AnsiString& FileName);

    std::vector<AnsiString> ReadSections() const;
    AnsiString ReadString(const AnsiString& sekce, const AnsiString& klic, const AnsiString& vychozi) const;
    int ReadInteger(const AnsiString& sekce, const AnsiString& klic, int vychozi) const;
    double ReadFloat(const AnsiString& sekce, const AnsiString& klic, double vychozi, char oddelovac) const;

    void WriteString(const AnsiString& sekce, const AnsiString& klic, const AnsiString& hodnota);
    void WriteInteger(const AnsiString& sekce, const AnsiString& klic, int hodnota);
    void WriteFloat(const AnsiString& sekce, const AnsiString& klic, double hodnota, char oddelovac);

    // Writes the file through a temporary file in the same folder renamed over the old one, so
    // that a failure leaves the old file whole. Raises Exception "Unable to write to <name>".
    void UpdateFile();

    const AnsiString& FileName() const { return jmeno_; }

    static constexpr std::size_t MaxDelkaHodnoty = 2047;

private:
    struct Radek {
        std::string text;  // without its line end
        std::string konec; // "\r\n", "\n", or "" for a last line without one
    };
    struct Sekce {
        AnsiString nazev;
        std::vector<Radek> radky; // the header first, except in the lines before the first section
        std::unordered_map<std::string, std::size_t> klice; // folded key name -> its first line
    };

    Sekce* NajdiSekci(const AnsiString& nazev);
    const Sekce* NajdiSekci(const AnsiString& nazev) const;
    void ZaradKlic(Sekce& sekce, std::size_t radek);

    AnsiString jmeno_;
    std::string cesta_;
    std::vector<Sekce> sekce_; // sekce_[0] holds the lines before the first section header
    std::unordered_map<std::string, std::size_t> indexSekci_; // folded name -> first section of that name
    std::string konecRadku_ = "\r\n";
    bool zmeneno_ = false;
};
