#include "volby/Pracoviste.h"

#include "volby/NacitaniDat.h"
#include "volby/Pruzkum.h"
#include "volby/Vypocet.h"

TPracoviste::TPracoviste()
    : volby_(std::make_unique<TVolby>()), vysledek_(std::make_unique<TVysledek>()),
      novyVysledek_(std::make_unique<TVysledek>()), vstupVysledku_(std::make_unique<TVolby>()) {}

void TPracoviste::NoveNacteno() {
    stav_ = {};
    otevreno_ = false;
    platny_ = false;
}

bool TPracoviste::Nacti(THlaseni& hlaseni) {
    bool nacteno = ::NactiStrany(*volby_, hlaseni, AnsiString::Ascii(VychoziStrany));
    nacteno = ::NactiRozdeleni(*volby_, hlaseni, nazvyRozdeleni_) && nacteno;
    if (nazvyRozdeleni_.empty()) return false;
    return ZmenRozdeleni(0, hlaseni) && nacteno;
}

bool TPracoviste::ZmenRozdeleni(int i, THlaseni& hlaseni) {
    if (i < 0 || i >= volby_->PocetRozdeleni || !::NactiKraje(*volby_, hlaseni, volby_->SouboryRozdeleni[i]))
        return false;
    rozdeleniVPlatnosti_ = i;
    NoveNacteno();
    return true;
}

bool TPracoviste::NactiStrany(const TJmenoSouboru& soubor, THlaseni& hlaseni) {
    if (!::NactiStrany(*volby_, hlaseni, soubor)) return false;
    // The shares were entered for the parties of the list before, by row: under the new list's names
    // they would be another election's.
    NoveVolby();
    return true;
}

bool TPracoviste::OtevriSituaci(const TJmenoSouboru& soubor, THlaseni& hlaseni, TNastaveniSituace& nastaveni,
                                const std::function<bool(int)>& zmenRozdeleni) {
    // A division that fails to load leaves the data as they were, and so what is known of them.
    const TStavUdaju stav = stav_;
    const bool otevreno = otevreno_, platny = platny_;
    auto zmen = [&](int i) {
        const bool zmeneno = zmenRozdeleni ? zmenRozdeleni(i) : ZmenRozdeleni(i, hlaseni);
        if (zmeneno) {
            NoveNacteno();
        } else {
            stav_ = stav;
            otevreno_ = otevreno;
            platny_ = platny;
        }
        return zmeneno;
    };
    if (!::OtevriSituaci(*volby_, hlaseni, soubor, nazvyRozdeleni_, zmen, nastaveni)) return false;
    otevreno_ = true;
    return true;
}

const TZakon* TPracoviste::OtevriVolby(int rok, THlaseni& hlaseni, TNastaveniSituace& nastaveni,
                                       const std::function<bool(int)>& zmenRozdeleni) {
    const TZakon* zakon = ZakonVoleb(rok);
    if (zakon == nullptr ||
        !OtevriSituaci(AnsiString::Ascii(SouborVoleb(rok)), hlaseni, nastaveni, zmenRozdeleni))
        return nullptr;
    nastaveni.MinStrany = zakon->MinStrany;
    nastaveni.MinKoalice = zakon->MinKoalice;
    return zakon;
}

bool TPracoviste::OtevriVolby(const TZakon& zakon, THlaseni& hlaseni, TNastaveniSituace& nastaveni,
                              const std::function<bool(int)>& zmenRozdeleni) {
    if (zakon.Situace == nullptr ||
        !OtevriSituaci(AnsiString::Ascii(zakon.Situace), hlaseni, nastaveni, zmenRozdeleni))
        return false;
    nastaveni.MinStrany = zakon.MinStrany;
    nastaveni.MinKoalice = zakon.MinKoalice;
    nastaveni.PrahVKraji = zakon.Pravidla.PrahVKraji;
    return true;
}

std::optional<TChyba> TPracoviste::UlozSituaci(const TJmenoSouboru& soubor,
                                               const TNastaveniSituace& nastaveni) const {
    return ::UlozSituaci(*volby_, soubor, nastaveni);
}

std::variant<double, TChyba> TPracoviste::PrectiUdaj(TUdaj udaj, const AnsiString& text, int kraj, int strana,
                                                     char oddelovac) const {
    return ::PrectiUdaj(*volby_, udaj, text, kraj, strana, oddelovac);
}

bool TPracoviste::ZadejUdaj(TUdaj udaj, double v, int kraj, int strana) {
    ::ZadejUdaj(*volby_, stav_, udaj, v, kraj, strana);
    const bool bylPlatny = platny_;
    platny_ = false;
    return bylPlatny;
}

void TPracoviste::NoveVolby() {
    ::NoveVolby(*volby_, stav_);
    otevreno_ = false;
    platny_ = false;
}

std::optional<TChyba> TPracoviste::Spocti(const TPravidla& pravidla) {
    if (std::optional<TChyba> chyba = OverSouctyProcent(*volby_)) return chyba;
    const TLosovani losovaniPred = losovani_;
    if (std::optional<TChyba> chyba = ::Spocti(*volby_, pravidla, losovani_, *novyVysledek_)) return chyba;
    // The computation changed nothing in the inputs, so they are still those of the new result.
    std::swap(vysledek_, novyVysledek_);
    *vstupVysledku_ = *volby_;
    losovaniVysledku_ = losovaniPred;
    pravidlaVysledku_ = pravidla;
    ZapisVysledek(*volby_, *vysledek_);
    platny_ = true;
    return std::nullopt;
}

std::variant<TZadaniSimulace, TChyba> TPracoviste::ZadaniSimulace(const TPravidla& pravidla) const {
    if (std::optional<TChyba> chyba = OverSouctyProcent(*volby_)) return *chyba;
    return ::ZadaniSimulace(*volby_, pravidla);
}

bool TPracoviste::PostupVysledku(TPostup& postup) const {
    if (!platny_) return false;
    TLosovani losovani = losovaniVysledku_;
    auto vysledek = std::make_unique<TVysledek>();
    return !::Spocti(*vstupVysledku_, pravidlaVysledku_, losovani, *vysledek, &postup);
}

std::vector<THranice> TPracoviste::HraniceVysledku() const {
    if (!platny_) return {};
    return SpoctiHranice(*vstupVysledku_, pravidlaVysledku_, losovaniVysledku_, *vysledek_);
}

std::vector<TVysledekMetody> TPracoviste::Porovnej() const {
    if (!platny_) return {};
    return PorovnejMetody(*vstupVysledku_, pravidlaVysledku_, losovaniVysledku_);
}

std::vector<TVysledekMetody> TPracoviste::Porovnej(const TPravidla& pravidla) const {
    return PorovnejMetody(*volby_, pravidla, losovani_);
}

std::optional<TChyba> TPracoviste::PromitniPruzkum(const std::vector<double>& pruzkum) {
    if (std::optional<TChyba> chyba = ::PromitniPruzkum(*volby_, pruzkum)) return chyba;
    stav_.KrajeUpraveny = true;
    platny_ = false;
    return std::nullopt;
}
