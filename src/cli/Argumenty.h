#pragma once
// The command line of tarnik-cli.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TZakon;

// Html: the document of the steps alone (--postup), as the window saves it.
enum class TFormatVystupu { Text, Json, Csv, Html };

struct TArgumentyCli {
    std::string slozka;                 // -C: the data folder, the working directory otherwise
    std::optional<int> metoda;          // -m: index into Metody
    std::optional<std::uint32_t> seed;  // -s, --seminko: tie-breaks and simulation; the clock otherwise
    TFormatVystupu format = TFormatVystupu::Text;
    std::optional<std::string> mandaty; // --mandaty
    std::optional<int> minStrany;       // --min-strany, as the index of its list item
    std::optional<int> minKoalice;      // --min-koalice
    const TZakon* pravidla = nullptr;   // --pravidla: a law, the defaults of the three above
    bool prahVKraji = false;            // --prah-v-kraji: the thresholds apply in each region
    std::optional<double> prahVyrovnani; // --prah-vyrovnani: who takes part in the levelling, in percent
    std::optional<double> prvniDelitel;  // --prvni-delitel: the divisor method's first divisor
    bool porovnat = false;
    bool postup = false;                  // --postup: the steps of the computation and the margins
    std::optional<std::string> pruzkum;   // --pruzkum: a poll to project onto the regions
    std::optional<std::int64_t> simulace; // --simulace: the number of runs
    std::optional<double> respondentu;    // --respondentu
    std::optional<double> rozptylKraju;   // --rozptyl-kraju, in percent
    int vlaken = 0;                       // --vlaken: threads of the simulation, 0 one per core
    bool napoveda = false;
    std::string situace;                // the situation file to open, if any
};

// nullopt with `chyba` set (in Czech) when the command line is wrong.
std::optional<TArgumentyCli> RozeberArgumenty(const std::vector<std::string>& argumenty, std::string& chyba);

// The usage text, in Czech.
std::string Pouziti();
