#pragma once
// Simulated uncertainty of a poll: many elections whose national shares are drawn around the shares
// of the base election as a poll of n respondents scatters them, each projected onto the regions and
// computed with the chosen method and thresholds. Only counts are kept, nothing per run, and every
// run draws from its own stream, so a seed gives the same result on any number of threads.

#include "platforma/Vlakna.h"
#include "volby/Chyby.h"
#include "volby/KoaliceSimulace.h"
#include "volby/Model.h"
#include "volby/Pravidla.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

constexpr std::int64_t MaxBehu = 1'000'000;
// More respondents than any poll has; the draws stay exact far beyond.
constexpr std::int64_t MaxRespondentu = 1'000'000'000;
// The coalitions listed at most, the most probable.
constexpr int MaxVypsanychKoalic = 1000;

struct TZadaniSimulace {
    std::int64_t Behu = 10000;
    // n: the national shares of a run are Dirichlet with parameters n·p (p the base's shares, the
    // votes for no party on the list as one more share), which scatters them as a poll of n
    // respondents scatters around the truth: mean p, variance p(1 − p)/(n + 1).
    double Respondentu = 1000;
    std::uint32_t Seminko = 1;
    // The regional profiles of a run are the base's, each share multiplied by an independent
    // lognormal factor with this relative standard deviation (0.1 = 10 %); 0: none.
    double RozptylKraju = 0;
    int Mandatu = 200;
    TPrahy Prahy{5, 7};
    int Metoda = 0;
    bool PrahVKraji = false;
    // The levelling tier's threshold and the first divisor, when the rules set them.
    std::optional<double> PrahVyrovnani{};
    std::optional<double> PrvniDelitel{};
    // The parties whose seats together are counted as a distribution.
    std::vector<int> SledovanaKoalice;

    bool operator==(const TZadaniSimulace&) const = default;
};

struct TVysledekSimulace {
    TZadaniSimulace Zadani;
    std::vector<std::string> Zkratky; // the parties' short names, UTF-8
    std::vector<double> Pruzkum;      // the national shares drawn around, per party
    std::int64_t Behu = 0;            // the runs completed, all of them counted
    std::int64_t Nespocteno = 0;      // of them the runs the computation refused, counted nowhere else
    std::string Zprava;               // what it said first, "<title>: <text>"
    // Per party, Mandatu + 1 counts each: the runs in which it won 0, 1, … seats.
    std::vector<std::int64_t> Mandaty;
    std::vector<std::int64_t> Prosla;
    // The runs in which no party won more seats (ties count for each of the tied).
    std::vector<std::int64_t> Nejvetsi;
    std::vector<std::int64_t> MandatyKoalice; // of SledovanaKoalice, Mandatu + 1 counts
    // The majorities of the coalitions, of any set of parties.
    TVetsinyKoalic Vetsiny;

    int PocetStran() const { return static_cast<int>(Zkratky.size()); }
    std::int64_t Spoctenych() const { return Behu - Nespocteno; }
    void Pricti(const TVysledekSimulace& dalsi);
    bool operator==(const TVysledekSimulace&) const = default;
};

// The simulation of `zaklad` under the rules that "Spočti!" would use, the rest as TZadaniSimulace
// starts; the error when the election does not compute with them once or its regions cannot be
// projected.
std::variant<TZadaniSimulace, TChyba> ZadaniSimulace(const TVolby& zaklad, const TPravidla& pravidla);

// Runs the simulation on `vlaken` threads (0: one per core), each computing on its own copy of
// `zaklad`. Runs go in blocks of consecutive numbers; a stop request lets every thread finish the
// block it took and take no more, so the runs counted are always runs 0 … Behu − 1, the same as a
// simulation of Behu runs. `hotovo`, if given, counts the runs completed as they complete.
TVysledekSimulace Simuluj(const TVolby& zaklad, const TZadaniSimulace& zadani, int vlaken = 0,
                          TZastaveni stop = {}, std::atomic<std::int64_t>* hotovo = nullptr);

// Runs od … po − 1 of the simulation on the calling thread: the counts of exactly those runs, each
// drawn from the same stream as in Simuluj. Blocks of runs covering 0 … Behu − 1 added up give
// Simuluj's result; a front end without threads shares a simulation out this way.
TVysledekSimulace SimulujBehy(const TVolby& zaklad, const TZadaniSimulace& zadani, std::int64_t od,
                              std::int64_t po);

// A block of runs from `od` on (vysledek.Behu of them, a result of SimulujBehy) as JSON text with its
// raw counts, for the process or Web Worker that adds up the blocks.
std::string ZapisBlok(const TVysledekSimulace& vysledek, std::int64_t od);

// Simuluj's result added up from blocks written by ZapisBlok, in any order. nullopt with `chyba`
// set (in Czech) when a text is no block of this simulation (other parties, seats or watched
// coalition) or the blocks do not cover runs 0 … zadani.Behu − 1 exactly once.
std::optional<TVysledekSimulace> SlozBloky(const TVolby& zaklad, const TZadaniSimulace& zadani,
                                           const std::vector<std::string>& bloky, std::string& chyba);

// National shares of one run: `cil` (as many as `pruzkum`, in percent, summing to 100) drawn from the
// Dirichlet distribution with parameters n·pruzkum/100. A zero share stays zero.
class TNahodnyProud;
void TahniPodily(TNahodnyProud& proud, const std::vector<double>& pruzkum, double respondentu, double* cil);

// A distribution of seats summed up.
struct TSouhrnRozdeleni {
    double Prumer = 0;
    int Median = 0;
    int Od = 0; // the 90 % interval: 5 % of the runs gave fewer seats, 5 % more
    int Do = 0;
};
// `pocty`: Mandatu + 1 counts out of `behu`.
TSouhrnRozdeleni Souhrn(const std::int64_t* pocty, int mandatu, std::int64_t behu);
TSouhrnRozdeleni SouhrnStrany(const TVysledekSimulace& vysledek, int strana);

// The share of the computed runs in which the parties `strany` together held more than half of the seats.
double PstVetsiny(const TVysledekSimulace& vysledek, const std::vector<int>& strany);

struct TKoalice {
    std::vector<int> Strany;
    double Vetsina = 0;   // the probability of a majority
    double Minimalni = 0; // the probability of a majority that needs every party of the coalition
};
struct TSeznamKoalic {
    std::vector<TKoalice> Vypsane;
    std::int64_t Celkem = 0; // the coalitions that qualified, of which at most MaxVypsanychKoalic are listed
};
// The minimal winning coalitions: every combination of parties that held a majority needing each of
// its parties in at least `minPst` of the runs, the most probable first (then the more probable
// majority, then the fewer parties). Empty when coalitions were not counted.
TSeznamKoalic Koalice(const TVysledekSimulace& vysledek, double minPst = 0.01);
