#include "volby/PorovnaniMetod.h"

#include "platforma/Losovani.h"
#include "platforma/Zpravy.h"
#include "volby/Losy.h"
#include "volby/Vypocet.h"

#include <algorithm>
#include <array>

namespace {

// Everything a computation changes, kept aside and put back.
class ZalohaVypoctu {
public:
    ZalohaVypoctu() : losovani_(Losovani), vysledkyPlatne_(VysledkyPlatne), pocetLosu_(PocetLosu) {
        for (int k = 0; k < PocetKraju; ++k) kraje_.push_back(*Kraje[k]);
        for (int j = 0; j < PocetStran; ++j) prosla_.push_back(Strany[j].Prosla);
        std::copy(Losy, Losy + PocetLosu, losy_.begin());
    }
    ~ZalohaVypoctu() {
        for (int k = 0; k < static_cast<int>(kraje_.size()); ++k) *Kraje[k] = kraje_[k];
        for (int j = 0; j < static_cast<int>(prosla_.size()); ++j) Strany[j].Prosla = prosla_[j];
        std::copy(losy_.begin(), losy_.begin() + pocetLosu_, Losy);
        PocetLosu = pocetLosu_;
        VysledkyPlatne = vysledkyPlatne_;
        Losovani = losovani_;
    }
    ZalohaVypoctu(const ZalohaVypoctu&) = delete;
    ZalohaVypoctu& operator=(const ZalohaVypoctu&) = delete;

    const TLosovani& LosovaniPredtim() const { return losovani_; }

private:
    TLosovani losovani_;
    bool vysledkyPlatne_;
    int pocetLosu_;
    std::vector<TKraj> kraje_;
    std::vector<bool> prosla_;
    std::array<TLosovanyMandat, MaxLosu> losy_;
};

// Keeps the last message instead of showing it.
class ZpravyDoVysledku : public TZpravy {
public:
    ZpravyDoVysledku() : predchozi_(Application) { Application = this; }
    ~ZpravyDoVysledku() override { Application = predchozi_; }
    ZpravyDoVysledku(const ZpravyDoVysledku&) = delete;
    ZpravyDoVysledku& operator=(const ZpravyDoVysledku&) = delete;

    int MessageBox(const std::string& text, const std::string& titulek, int priznaky) override {
        posledni = TZpravyNaStderr::JednimRadkem(text, titulek);
        return (priznaky & MB_YESNO) == MB_YESNO ? IDNO : IDOK;
    }
    std::string posledni;

private:
    TZpravy* predchozi_;
};

} // namespace

std::vector<TVysledekMetody> PorovnejMetody(const AnsiString& textMandatu, const std::optional<AnsiString>& minStrany,
                                            const std::optional<AnsiString>& minKoalice) {
    std::vector<TVysledekMetody> vysledky(PocetMetod);
    ZalohaVypoctu zaloha;
    ZpravyDoVysledku zpravy;
    for (int m = 0; m < PocetMetod; ++m) {
        TVysledekMetody& v = vysledky[m];
        Losovani = zaloha.LosovaniPredtim();
        zpravy.posledni.clear();
        v.Spocteno = SpoctiVolby(textMandatu, minStrany, minKoalice, m);
        if (!v.Spocteno) {
            v.Zprava = zpravy.posledni;
            continue;
        }
        for (int j = 0; j < PocetStran; ++j) {
            v.Mandaty[j] = Kraje[0]->Vysledky[j].Mandaty;
            v.Prosla[j] = Strany[j].Prosla;
        }
        v.Indexy = SpoctiIndexy();
    }
    return vysledky;
}
