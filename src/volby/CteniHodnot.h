#pragma once
// The numbers of a data file as the loaders read them. A key that is absent gives the caller's
// default, as it always did. A value that is there but is no number, or lies outside its range,
// gives the default too, and a warning that names the file, the section, the key and the value:
// a damaged file is never read as if it said what the defaults say.

#include "platforma/AnsiString.h"
#include "volby/Chyby.h"

#include <optional>

class TIniFile;

class TCteniHodnot {
public:
    TCteniHodnot(const TIniFile& ini, THlaseni& hlaseni) : ini_(ini), hlaseni_(hlaseni) {}
    // A file damaged all through is told of in a few warnings and one count of the rest.
    ~TCteniHodnot();
    TCteniHodnot(const TCteniHodnot&) = delete;
    TCteniHodnot& operator=(const TCteniHodnot&) = delete;

    bool MaKlic(const AnsiString& sekce, const AnsiString& klic) const {
        return Hodnota(sekce, klic).has_value();
    }
    // An integer (decimal, or hexadecimal after "$" or "0x"); `chybi` when the key is absent,
    // `necitelne` when its value is no such number. `plati` tells the user in a sentence what holds then.
    int CeleCislo(const AnsiString& sekce, const char* klic, int chybi, int necitelne, const char* plati);
    int CeleCislo(const AnsiString& sekce, const char* klic, int chybi, const char* plati) {
        return CeleCislo(sekce, klic, chybi, chybi, plati);
    }
    // A number with a decimal comma or point; nullopt when the key is absent or its value is no
    // such number.
    std::optional<double> Cislo(const AnsiString& sekce, const AnsiString& klic, const char* plati);
    // Reports the value `hodnota` of the key, read already, as lying outside `od` to `do_`.
    void MimoRozsah(const AnsiString& sekce, const AnsiString& klic, double hodnota, int od, int do_,
                    const char* plati);

private:
    // The text of the key, nullopt when the section has no such key.
    std::optional<AnsiString> Hodnota(const AnsiString& sekce, const AnsiString& klic) const;
    void Pridej(TKodChyby kod, const AnsiString& sekce, const AnsiString& klic, const AnsiString& hodnota,
                const char* plati, int od = 0, int do_ = 0);

    const TIniFile& ini_;
    THlaseni& hlaseni_;
    int nahlaseno_ = 0;
    int dalsich_ = 0;
};
