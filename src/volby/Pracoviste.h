#pragma once
// The workbench: everything a front end does besides showing it, in one object without a toolkit.
// It holds the election the user works on with the division in force, what was entered since it
// was loaded, the tie-break generator and the result shown with the inputs and rules it was computed
// from. The window, tarnik-cli and the browser edition each hold one and only translate between it
// and their controls. Questions are the front end's: each operation that would ask has a predicate
// the front end checks first, and the operation itself does not ask.

#include "platforma/Losovani.h"
#include "volby/Chyby.h"
#include "volby/Hranice.h"
#include "volby/Model.h"
#include "volby/PorovnaniMetod.h"
#include "volby/Postup.h"
#include "volby/Pravidla.h"
#include "volby/Simulace.h"
#include "volby/Situace.h"
#include "volby/Vysledek.h"
#include "volby/Zadavani.h"
#include "volby/Zakony.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The steps and the margins of a result as work for another thread: it holds its own copies of the
// inputs, the rules, the generator's state and the result, so the workbench may go on meanwhile.
class TUlohaPostupu {
public:
    TUlohaPostupu(const TVolby& volby, const TPravidla& pravidla, const TLosovani& losovani,
                  const TVysledek& vysledek);
    // The steps that made the result, computed again; false when the computation refused it.
    bool Postup(TPostup& postup) const;
    // The margins of every list in every region; see SpoctiHranice for a stop.
    std::vector<THranice> Hranice(const TPrubehVypoctu& prubeh = {}) const;
    const TVolby& Volby() const { return *volby_; }
    const TPravidla& Pravidla() const { return pravidla_; }

private:
    std::shared_ptr<const TVolby> volby_;
    TPravidla pravidla_;
    TLosovani losovani_;
    std::shared_ptr<const TVysledek> vysledek_;
};

class TPracoviste {
public:
    TPracoviste();

    const TVolby& Volby() const { return *volby_; }
    // For front ends that write into the election directly (tests, the poll's base).
    TVolby& Volby() { return *volby_; }

    // Start-up in the data folder (the working directory): the party list, the division catalogue
    // and the region file of the first division. Each step runs even when an earlier one failed;
    // false when any failed, the program cannot then work.
    bool Nacti(THlaseni& hlaseni);

    // The divisions of the catalogue, in file order, and the one in force (-1 before any).
    const std::vector<AnsiString>& NazvyRozdeleni() const { return nazvyRozdeleni_; }
    int RozdeleniVPlatnosti() const { return rozdeleniVPlatnosti_; }
    // A change of division drops what was entered or opened: the front end asks first when this holds.
    bool ZmenaRozdeleniZtratiUdaje() const { return stav_.KrajeUpraveny || stav_.RepublikaUpravena || otevreno_; }
    // Loads division `i`; false, with the division in force and its data kept, when its region file
    // failed. A division that fixes its regions' seats sets the seats to their sum.
    bool ZmenRozdeleni(int i, THlaseni& hlaseni);
    // Loads another party list, which clears every entered share and the result as NoveVolby does
    // (the front end asks first when there are entered data unsaved); false when it failed, and the
    // shares stay.
    bool NactiStrany(const TJmenoSouboru& soubor, THlaseni& hlaseni);

    // Opens a situation, changing the division as its file says through `zmenRozdeleni` (the
    // workbench's own ZmenRozdeleni when empty; a front end passes its own to show the change). On
    // success the rules being edited take the file's seats, threshold items and thresholds in each
    // region, with the method kept and no law in force.
    bool OtevriSituaci(const TJmenoSouboru& soubor, THlaseni& hlaseni,
                       const std::function<bool(int)>& zmenRozdeleni = {});
    // Opens the shipped election of `rok` under the law it was held under, which it gives; nullptr
    // when there is no such law or the file did not open.
    const TZakon* OtevriVolby(int rok, THlaseni& hlaseni, const std::function<bool(int)>& zmenRozdeleni = {});
    // Opens the shipped election of another country's law `zakon` (one of ZakonyJinychZemi) under it.
    bool OtevriVolby(const TZakon& zakon, THlaseni& hlaseni,
                     const std::function<bool(int)>& zmenRozdeleni = {});
    // Saves the election with the division in force and the rules being edited; the situation then
    // takes the file's name and nothing is unsaved.
    std::optional<TChyba> UlozSituaci(const TJmenoSouboru& soubor);

    // Values were entered or a poll projected since the data were loaded, opened or saved: the front
    // end asks (TOtazka::NeulozeneUdaje) before a command drops them.
    bool NeulozeneUdaje() const { return neulozeneUdaje_; }
    // The name the situation goes by, offered when a file is saved: the name of the file opened or
    // saved without its extension, the year of a shipped Chamber election; empty for new data.
    const std::string& NazevSituace() const { return nazevSituace_; }

    // The rules being edited, as the front end's controls show them; a new start has the defaults.
    const TNastaveniPravidel& Nastaveni() const { return nastaveni_; }
    // The controls changed: the rules take their values (a front end passes Nastaveni() with its
    // controls' values written in, so that what the law in force adds stays).
    void Nastav(const TNastaveniPravidel& nastaveni) { nastaveni_ = nastaveni; }
    // The rules of `zakon` become those being edited: its method, threshold items, thresholds in
    // each region and what it does when few lists reach them.
    void PouzijZakon(const TZakon& zakon);
    // The rules being edited as a computation takes them, or the error of the seat field or the
    // threshold items.
    std::variant<TPravidla, TChyba> Pravidla() const { return PrectiPravidla(nastaveni_); }

    // Data entry: read the typed value, ask when PrepiseKraje holds, then store it. Storing makes
    // the result shown out of date; true when there was one.
    std::variant<double, TChyba> PrectiUdaj(TUdaj udaj, const AnsiString& text, int kraj, int strana,
                                            char oddelovac) const;
    bool PrepiseKraje(int kraj) const { return ::PrepiseKraje(stav_, kraj); }
    bool ZadejUdaj(TUdaj udaj, double v, int kraj, int strana);
    // Clears every entered share and the result.
    void NoveVolby();

    // The generator that decides ties; its state goes on from one computation to the next.
    void Zamichej(std::uint32_t seminko) { losovani_.Randomize(seminko); }
    std::uint32_t StavLosovani() const { return losovani_.Stav(); }
    // What was entered since the data were loaded.
    const TStavUdaju& StavUdaju() const { return stav_; }

    // Computes the election under `pravidla` and writes the result into the election's records; a
    // region whose entered shares add up to more than 100 is refused first.
    // The inputs, the rules and the generator's state are kept for the comparison. On an error the
    // result shown before stays as it was.
    std::optional<TChyba> Spocti(const TPravidla& pravidla);
    // The result shown, or nullptr when there is none or the data changed since.
    const TVysledek* Vysledek() const { return platny_ ? vysledek_.get() : nullptr; }
    const TPravidla& PravidlaVysledku() const { return pravidlaVysledku_; }
    // The result shown becomes out of date (another method or threshold was chosen).
    void ZneplatniVysledek() { platny_ = false; }
    // The steps that made the result shown, computed again from its inputs; false without a result.
    bool PostupVysledku(TPostup& postup) const;
    // The margins of every list in every region of the result shown; empty without a result.
    std::vector<THranice> HraniceVysledku(const TPrubehVypoctu& prubeh = {}) const;
    // Both as work for another thread; nullopt without a result.
    std::optional<TUlohaPostupu> UlohaPostupu() const;
    // Every method on the inputs of the result shown, from the generator's state before it; only
    // while there is a result.
    std::vector<TVysledekMetody> Porovnej() const;
    // Every method on the current inputs under `pravidla`, from the generator's current state.
    std::vector<TVysledekMetody> Porovnej(const TPravidla& pravidla) const;

    // A poll: projecting it overwrites what was entered in the regions (the front end asks first
    // when this holds).
    bool PromitnutiPrepiseKraje() const { return stav_.KrajeUpraveny; }
    std::optional<TChyba> PromitniPruzkum(const std::vector<double>& pruzkum);

    // The simulation of the current inputs under `pravidla`.
    std::variant<TZadaniSimulace, TChyba> ZadaniSimulace(const TPravidla& pravidla) const;

private:
    // The data were loaded anew: nothing entered, no result.
    void NoveNacteno();

    std::unique_ptr<TVolby> volby_;
    // The division's fixed seats, where it has them, become the seats being edited.
    void PrevezmiPevneMandaty();

    std::vector<AnsiString> nazvyRozdeleni_;
    int rozdeleniVPlatnosti_ = -1;
    TNastaveniPravidel nastaveni_;
    TStavUdaju stav_;
    // The data came from an opened situation.
    bool otevreno_ = false;
    bool neulozeneUdaje_ = false;
    std::string nazevSituace_;
    TLosovani losovani_;

    bool platny_ = false;
    std::unique_ptr<TVysledek> vysledek_;
    // Where the next computation goes, so that a refused one leaves the result shown whole.
    std::unique_ptr<TVysledek> novyVysledek_;
    // The election, the rules and the generator's state the result shown was computed from.
    std::unique_ptr<TVolby> vstupVysledku_;
    TPravidla pravidlaVysledku_;
    TLosovani losovaniVysledku_;
};
