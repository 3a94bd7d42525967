#pragma once
// INI files as the data files use them: sections and keys matched without regard to case,
// values trimmed of blanks and one pair of quotes and cut at 2047 characters. Lines may end in
// CR LF, LF or CR, and a UTF-8 byte order mark before the first line is skipped; both are kept
// when the file is written again. Writes change the copy held in memory; UpdateFile puts it on the
// disk in one step.

#include "platforma/AnsiString.h"
#include "platforma/CestaSouboru.h"
#include "platforma/CteniSouboru.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TIniFile {
public:
    // A missing file reads as a file with no sections, and so does a file that is no regular file
    // or is larger than MaxVelikostSouboru (Stav tells which).
    explicit TIniFile(const TJmenoSouboru& FileName);

    // The names of the sections in file order; a name that repeats is listed at its first place.
    std::vector<AnsiString> ReadSections() const;
    // The names that stand in more than one section header, each once, in file order.
    std::vector<AnsiString> OpakovaneSekce() const;
    AnsiString ReadString(const AnsiString& sekce, const AnsiString& klic, const AnsiString& vychozi) const;
    int ReadInteger(const AnsiString& sekce, const AnsiString& klic, int vychozi) const;
    double ReadFloat(const AnsiString& sekce, const AnsiString& klic, double vychozi, char oddelovac) const;

    // A value that reading would change (blanks or one pair of quotes around it) is written in one
    // more pair of quotes, so that it reads back as it was.
    void WriteString(const AnsiString& sekce, const AnsiString& klic, const AnsiString& hodnota);
    void WriteInteger(const AnsiString& sekce, const AnsiString& klic, int hodnota);
    void WriteFloat(const AnsiString& sekce, const AnsiString& klic, double hodnota, char oddelovac);

    // Writes the file all or nothing (ZapisSouboru.h). Raises Exception "Unable to write to <name>"
    // followed by the reason in Czech; a file that was there but could not be read is never
    // written, as its content would be lost.
    void UpdateFile();

    const TJmenoSouboru& FileName() const { return jmeno_; }
    // The file as read ends inside a line, with no line end after its last line.
    bool KonciUprostredRadku() const {
        return !text_.empty() && text_.back() != '\n' && text_.back() != '\r';
    }
    TStavSouboru Stav() const { return stav_; }

    // Whether WriteString can store `hodnota` so that it reads back: no line break, not too long.
    static bool CteSeZpet(const AnsiString& hodnota);

    static constexpr std::size_t MaxDelkaHodnoty = 2047;

private:
    static constexpr std::uint32_t ZadnyRadek = UINT32_MAX;

    struct Radek {
        std::uint32_t zacatek; // in text_, or the index into vlastni_ for a line written here
        std::uint32_t delka;
        std::uint32_t sekce;
        std::uint8_t konec; // into KonceRadku: none, LF, CR LF, CR
        bool vlastni;
    };
    // The lines read after the header are [od, do_); from obsahDo on they are blank. Lines written
    // into the section stand between the two parts.
    struct Sekce {
        std::uint32_t hlavicka = ZadnyRadek; // none for the lines before the first header
        std::uint32_t od = 0, obsahDo = 0, do_ = 0;
        bool prvni = true; // no section before it has its name
        std::vector<std::uint32_t> pridane;
    };
    // Folded names to the first entry that bears them, in one flat table of hashes.
    class TIndex {
    public:
        template <class Stejne> std::optional<std::uint32_t> Najdi(std::uint32_t hash, Stejne stejne) const;
        // False when an entry of the same name is there already.
        template <class Stejne> bool Pridej(std::uint32_t hash, std::uint32_t hodnota, Stejne stejne);

    private:
        struct Slot {
            std::uint32_t hash;
            std::uint32_t hodnota;
        };
        std::vector<Slot> sloty_;
        std::size_t pocet_ = 0;
    };

    std::string_view Text(std::uint32_t radek) const;
    std::string_view NazevSekce(std::uint32_t sekce) const;
    std::optional<std::uint32_t> NajdiSekci(std::string_view nazev) const;
    std::optional<std::uint32_t> NajdiKlic(std::uint32_t sekce, std::string_view klic) const;
    void ZaradSekci(std::uint32_t sekce);
    void ZaradKlic(std::uint32_t radek);
    std::uint32_t PridejRadek(std::string text, std::uint32_t sekce);
    std::optional<std::uint32_t> PosledniRadek() const;
    void DoplnKonec(std::optional<std::uint32_t> radek);

    TJmenoSouboru jmeno_;
    std::string cesta_;
    TStavSouboru stav_;
    std::string text_; // the file as read, without its byte order mark
    bool bom_ = false;
    std::vector<std::string> vlastni_;
    std::vector<Radek> radky_;
    std::vector<Sekce> sekce_; // sekce_[0] holds the lines before the first section header
    TIndex indexSekci_;
    TIndex indexKlicu_;           // keyed by the section and the key name
    std::uint8_t konecRadku_ = 2; // the first line end of the file, CR LF in a new one
    bool zmeneno_ = false;
};
