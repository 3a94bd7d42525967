/*
 * Reads single values of an ini file and turns those it cannot use into warnings in the caller's
 * THlaseni. The number readers fetch the text through Hodnota, which tells an absent key from a
 * present one, and report a failed parse through Pridej. Pridej passes on a limited number of
 * warnings and counts the rest; the destructor adds that count, so the list is complete only once
 * the reader is destroyed. Both the ini file and the list are held by reference and must outlive
 * it.
 */
#include "volby/CteniHodnot.h"

#include "platforma/Cisla.h"
#include "platforma/TIniFile.h"

namespace {

// Warnings shown of one file; the others are counted in one more.
constexpr int NejviceHlaseni = 5;

} // namespace

TCteniHodnot::~TCteniHodnot() {
    if (dalsich_ > 0)
        hlaseni_.Pridej(
            {.Kod = TKodChyby::DalsiChybneHodnoty, .Soubor = ini_.FileName().Text(), .A = dalsich_});
}

std::optional<AnsiString> TCteniHodnot::Hodnota(const AnsiString& sekce, const AnsiString& klic) const {
    // A line break cannot stand in a value, so this default tells a missing key from any value.
    const AnsiString chybi = AnsiString::Ascii("\n");
    AnsiString text = ini_.ReadString(sekce, klic, chybi);
    if (text == chybi) return std::nullopt;
    return text;
}

void TCteniHodnot::Pridej(TKodChyby kod, const AnsiString& sekce, const AnsiString& klic,
                          const AnsiString& hodnota, const char* plati, int od, int do_) {
    // The limit holds for the whole object, whatever the section or kind of warning: of seven bad
    // values five are listed and dalsich_ ends at 2.
    if (nahlaseno_ == NejviceHlaseni) {
        ++dalsich_;
        return;
    }
    ++nahlaseno_;
    hlaseni_.Pridej({.Kod = kod,
                     .Soubor = ini_.FileName().Text(),
                     .Text = sekce.ToUtf8(),
                     .A = od,
                     .B = do_,
                     .Klic = klic.ToUtf8(),
                     .Hodnota = Ukazka(hodnota.ToUtf8()),
                     .Plati = plati});
}

int TCteniHodnot::CeleCislo(const AnsiString& sekce, const char* klic, int chybi, int necitelne,
                            const char* plati) {
    const AnsiString nazev = AnsiString::Ascii(klic);
    const std::optional<AnsiString> text = Hodnota(sekce, nazev);
    // An absent key is no damage, so it gives its default without a warning.
    if (!text) return chybi;
    if (const std::optional<int> cislo = CtiCeleCislo(*text)) return *cislo;
    Pridej(TKodChyby::NecitelneCeleCislo, sekce, nazev, *text, plati);
    return necitelne;
}

std::optional<double> TCteniHodnot::Cislo(const AnsiString& sekce, const AnsiString& klic,
                                          const char* plati) {
    const std::optional<AnsiString> text = Hodnota(sekce, klic);
    if (!text) return std::nullopt;
    // The program writes a decimal comma; a point, as other programs write it, means the same.
    std::optional<double> cislo = CtiCislo(*text, ',');
    if (!cislo) cislo = CtiCislo(*text, '.');
    if (!cislo) Pridej(TKodChyby::NecitelneCislo, sekce, klic, *text, plati);
    return cislo;
}

void TCteniHodnot::MimoRozsah(const AnsiString& sekce, const AnsiString& klic, double hodnota, int od,
                              int do_, const char* plati) {
    // The caller has only the parsed number, so the warning shows it written anew with a comma,
    // not the file's own text.
    Pridej(TKodChyby::HodnotaMimoRozsah, sekce, klic, FloatToStrPresne(hodnota, ','), plati, od, do_);
}
