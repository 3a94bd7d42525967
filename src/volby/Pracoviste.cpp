/*
 * Keeps one election, the settings edited for it and the last computed result in step with each
 * other. Changing the division, entering a value or projecting a poll clears platny_, which gates
 * the result, its steps and its margins. Spocti computes into a spare result and, once that
 * succeeds, swaps it in and keeps copies of the inputs, the rules and the generator's earlier
 * state. Steps and margins are computed again from those copies, not from the election being
 * edited.
 */
#include "volby/Pracoviste.h"

#include "platforma/Cisla.h"
#include "volby/NacitaniDat.h"
#include "volby/Pruzkum.h"
#include "volby/Vypocet.h"

#include <filesystem>

// The methods below dereference these four unchecked; Spocti swaps two of them but empties none.
TPracoviste::TPracoviste()
    : volby_(std::make_unique<TVolby>()), vysledek_(std::make_unique<TVysledek>()),
      novyVysledek_(std::make_unique<TVysledek>()), vstupVysledku_(std::make_unique<TVolby>()) {}

// Clearing platny_ is enough to hide the old result: vysledek_ and the copies of its inputs keep
// their contents until the next successful Spocti.
void TPracoviste::NoveNacteno() {
    stav_ = {};
    otevreno_ = false;
    platny_ = false;
    neulozeneUdaje_ = false;
    nazevSituace_.clear();
}

namespace {
// The file's name without its folder and its last extension.
std::string NazevSouboru(const TJmenoSouboru& soubor) {
    return std::filesystem::path(soubor.Cesta()).stem().string();
}
} // namespace

bool TPracoviste::Nacti(THlaseni& hlaseni) {
    bool nacteno = ::NactiStrany(*volby_, hlaseni, AnsiString::Ascii(VychoziStrany));
    // The call stands left of && so that the catalogue is read even after the party list failed;
    // the last return does the same for the first division.
    nacteno = ::NactiRozdeleni(*volby_, hlaseni, nazvyRozdeleni_) && nacteno;
    if (nazvyRozdeleni_.empty()) return false;
    return ZmenRozdeleni(0, hlaseni) && nacteno;
}

bool TPracoviste::ZmenRozdeleni(int i, THlaseni& hlaseni) {
    // The index is tested before it picks a file name. Members change only below this point, so a
    // refusal keeps the division in force and the result shown.
    if (i < 0 || i >= volby_->PocetRozdeleni || !::NactiKraje(*volby_, hlaseni, volby_->SouboryRozdeleni[i]))
        return false;
    rozdeleniVPlatnosti_ = i;
    NoveNacteno();
    // The election of a law is gone with the data: nothing the controls do not show stays of it.
    nastaveni_.SnizeniPrahu = TNastaveniPravidel{}.SnizeniPrahu;
    // Needs the new regions already loaded, since it sums their fixed seats.
    PrevezmiPevneMandaty();
    return true;
}

void TPracoviste::PrevezmiPevneMandaty() {
    // A sum of 0 leaves the seat field's text alone; a sum of 150 would make it "150".
    if (const int pevnych = SoucetPevnychMandatu(*volby_); pevnych > 0)
        nastaveni_.Poslancu = IntToStr(pevnych);
}

bool TPracoviste::NactiStrany(const TJmenoSouboru& soubor, THlaseni& hlaseni) {
    if (!::NactiStrany(*volby_, hlaseni, soubor)) return false;
    // The shares were entered for the parties of the list before, by row: under the new list's names
    // they would be another election's.
    NoveVolby();
    return true;
}

bool TPracoviste::OtevriSituaci(const TJmenoSouboru& soubor, THlaseni& hlaseni,
                                const std::function<bool(int)>& zmenRozdeleni) {
    // A division that fails to load leaves the data as they were, and so what is known of them.
    const TStavUdaju stav = stav_;
    const bool otevreno = otevreno_, platny = platny_;
    // A front end's callback need not reset anything: NoveNacteno runs here after a success, and
    // running it twice after ZmenRozdeleni changes nothing. After a failure the three values saved
    // above are put back.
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
    TNastaveniSituace nastaveni;
    if (!::OtevriSituaci(*volby_, hlaseni, soubor, nazvyRozdeleni_, zmen, nastaveni)) return false;
    otevreno_ = true;
    neulozeneUdaje_ = false;
    nazevSituace_ = NazevSouboru(soubor);
    // The assignment below replaces the whole struct, so the method is carried over by hand.
    // SnizeniPrahu is not named there and falls back to PoBodu, so an earlier law's rule does not
    // outlast the opening.
    const int metoda = nastaveni_.Metoda;
    nastaveni_ = {.Poslancu = nastaveni.Poslancu,
                  .MinStrany = nastaveni.MinStrany,
                  .MinKoalice = nastaveni.MinKoalice,
                  .Metoda = metoda,
                  .PrahVKraji = nastaveni.PrahVKraji,
                  .PrahVyrovnani = nastaveni.PrahVyrovnani,
                  .PrvniDelitel = nastaveni.PrvniDelitel};
    return true;
}

const TZakon* TPracoviste::OtevriVolby(int rok, THlaseni& hlaseni,
                                       const std::function<bool(int)>& zmenRozdeleni) {
    const TZakon* zakon = ZakonVoleb(rok);
    if (zakon == nullptr || !OtevriSituaci(AnsiString::Ascii(SouborVoleb(rok)), hlaseni, zmenRozdeleni))
        return nullptr;
    // Must follow the opening, which replaces nastaveni_ whole; of the file's settings only the
    // seats then remain. The year likewise replaces the file's name set there.
    PouzijZakon(*zakon);
    nazevSituace_ = std::to_string(rok);
    return zakon;
}

bool TPracoviste::OtevriVolby(const TZakon& zakon, THlaseni& hlaseni,
                              const std::function<bool(int)>& zmenRozdeleni) {
    // A law with a null Situace is refused before a file name is made from it.
    if (zakon.Situace == nullptr || !OtevriSituaci(AnsiString::Ascii(zakon.Situace), hlaseni, zmenRozdeleni))
        return false;
    PouzijZakon(zakon);
    return true;
}

// Poslancu is not touched, so the seats stay as the file, the division or the user set them.
void TPracoviste::PouzijZakon(const TZakon& zakon) {
    nastaveni_.Metoda = zakon.Pravidla.Metoda;
    nastaveni_.MinStrany = zakon.MinStrany;
    nastaveni_.MinKoalice = zakon.MinKoalice;
    nastaveni_.PrahVKraji = zakon.Pravidla.PrahVKraji;
    nastaveni_.SnizeniPrahu = zakon.Pravidla.SnizeniPrahu;
    nastaveni_.PrahVyrovnani = zakon.Pravidla.Vyrovnani.Prah;
    nastaveni_.PrvniDelitel = zakon.Pravidla.PrvniDelitel;
}

std::optional<TChyba> TPracoviste::UlozSituaci(const TJmenoSouboru& soubor) {
    // The index is -1 before any division is in force and must not reach the vector.
    const AnsiString rozdeleni =
        rozdeleniVPlatnosti_ >= 0 ? nazvyRozdeleni_[rozdeleniVPlatnosti_] : AnsiString();
    if (std::optional<TChyba> chyba =
            ::UlozSituaci(*volby_, soubor,
                          {rozdeleni, nastaveni_.Poslancu, nastaveni_.MinStrany, nastaveni_.MinKoalice,
                           nastaveni_.PrahVKraji, nastaveni_.PrahVyrovnani, nastaveni_.PrvniDelitel}))
        return chyba;
    // Reached only when the file was written, so a failed save keeps the data marked unsaved under
    // the old name. The result stays valid, as saving changes no input.
    neulozeneUdaje_ = false;
    nazevSituace_ = NazevSouboru(soubor);
    return std::nullopt;
}

std::variant<double, TChyba> TPracoviste::PrectiUdaj(TUdaj udaj, const AnsiString& text, int kraj, int strana,
                                                     char oddelovac) const {
    return ::PrectiUdaj(*volby_, udaj, text, kraj, strana, oddelovac);
}

bool TPracoviste::ZadejUdaj(TUdaj udaj, double v, int kraj, int strana) {
    ::ZadejUdaj(*volby_, stav_, udaj, v, kraj, strana);
    neulozeneUdaje_ = true;
    // Remembered before it is cleared: of two entries made after a computation, the first returns
    // true and the second false.
    const bool bylPlatny = platny_;
    platny_ = false;
    return bylPlatny;
}

// The division in force and the settings stay, unlike in ZmenRozdeleni.
void TPracoviste::NoveVolby() {
    ::NoveVolby(*volby_, stav_);
    otevreno_ = false;
    platny_ = false;
    neulozeneUdaje_ = false;
    nazevSituace_.clear();
}

std::optional<TChyba> TPracoviste::Spocti(const TPravidla& pravidla) {
    if (std::optional<TChyba> chyba = OverSouctyProcent(*volby_)) return chyba;
    // The computation moves losovani_ on, so the state before it is kept; only from there can the
    // same draws be repeated.
    const TLosovani losovaniPred = losovani_;
    if (std::optional<TChyba> chyba = ::Spocti(*volby_, pravidla, losovani_, *novyVysledek_)) return chyba;
    // The computation changed nothing in the inputs, so they are still those of the new result.
    std::swap(vysledek_, novyVysledek_);
    *vstupVysledku_ = *volby_;
    losovaniVysledku_ = losovaniPred;
    pravidlaVysledku_ = pravidla;
    // Comes after the copy into vstupVysledku_, so that the copy holds the election as it stood
    // before this result was written into it.
    ZapisVysledek(*volby_, *vysledek_);
    platny_ = true;
    return std::nullopt;
}

std::variant<TZadaniSimulace, TChyba> TPracoviste::ZadaniSimulace(const TPravidla& pravidla) const {
    if (std::optional<TChyba> chyba = OverSouctyProcent(*volby_)) return *chyba;
    return ::ZadaniSimulace(*volby_, pravidla);
}

// Copies of a task share one election and one result through pointers to const, while each has its
// own generator state.
TUlohaPostupu::TUlohaPostupu(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
                             const TVysledek& vysledek)
    : volby_(std::make_shared<TVolby>(volby)), pravidla_(pravidla), losovani_(losovani),
      vysledek_(std::make_shared<TVysledek>(vysledek)) {}

bool TUlohaPostupu::Postup(TPostup& postup) const {
    // Drawing changes the generator, so each call starts from a fresh copy and meets the ties in
    // the same state. The result computed here is dropped; the caller wants the steps, and an
    // empty error becomes true.
    TLosovani losovani = losovani_;
    auto vysledek = std::make_unique<TVysledek>();
    return !::Spocti(*volby_, pravidla_, losovani, *vysledek, &postup);
}

std::vector<THranice> TUlohaPostupu::Hranice(const TPrubehVypoctu& prubeh) const {
    return SpoctiHranice(*volby_, pravidla_, losovani_, *vysledek_, prubeh);
}

bool TPracoviste::PostupVysledku(TPostup& postup) const {
    const std::optional<TUlohaPostupu> uloha = UlohaPostupu();
    return uloha && uloha->Postup(postup);
}

std::vector<THranice> TPracoviste::HraniceVysledku(const TPrubehVypoctu& prubeh) const {
    const std::optional<TUlohaPostupu> uloha = UlohaPostupu();
    return uloha ? uloha->Hranice(prubeh) : std::vector<THranice>{};
}

// Each call copies the election and the result. PostupVysledku and HraniceVysledku each make a
// task of their own, so a caller that needs both can take one task and ask it twice.
std::optional<TUlohaPostupu> TPracoviste::UlohaPostupu() const {
    if (!platny_) return std::nullopt;
    return TUlohaPostupu(*vstupVysledku_, pravidlaVysledku_, losovaniVysledku_, *vysledek_);
}

std::vector<TVysledekMetody> TPracoviste::Porovnej() const {
    if (!platny_) return {};
    // Uses the saved state because losovani_ has already moved on past this result.
    return PorovnejMetody(*vstupVysledku_, pravidlaVysledku_, losovaniVysledku_);
}

std::vector<TVysledekMetody> TPracoviste::Porovnej(const TPravidla& pravidla) const {
    // Needs no valid result. The generator goes by value, so comparing does not alter the draws of
    // the next computation.
    return PorovnejMetody(*volby_, pravidla, losovani_);
}

std::optional<TChyba> TPracoviste::PromitniPruzkum(const std::vector<double>& pruzkum) {
    if (std::optional<TChyba> chyba = ::PromitniPruzkum(*volby_, pruzkum)) return chyba;
    // Set only once the projection succeeded; from here PromitnutiPrepiseKraje and
    // ZmenaRozdeleniZtratiUdaje hold, so the front end knows to ask.
    stav_.KrajeUpraveny = true;
    neulozeneUdaje_ = true;
    platny_ = false;
    return std::nullopt;
}
