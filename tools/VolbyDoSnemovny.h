#pragma once
// The Chamber elections 1996–2025 as situation files: every region's real shares and a turnout for
// which the program counts exactly the region's valid votes and every list's votes.

#include "Rozdeleni.h"
#include "VerejnaData.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One shipped election: its situation, its party list and the settings the situation selects.
struct TDodavaneVolby {
    int Rok;
    const char* Rozdeleni; // the division of its electoral regions, as named in Rozdel.ini
    // The positions of the threshold items that the file selects (0, 3, 5, 7, 10, 12, 15): the
    // party threshold of the law and the single coalition threshold that decides as the law did.
    int MinStrany;
    int MinKoalice;

    std::string SouborStran() const { return "Strany" + std::to_string(Rok) + ".ini"; }
    std::string SouborSituace() const { return "Volby" + std::to_string(Rok) + ".trk"; }
};

// In the order of the years.
extern const std::vector<TDodavaneVolby> DodavaneVolby;

// Votes of a region as the computation counts them: trunc((0.01 × turnout) × voters), in
// extended precision.
std::int32_t HlasuPriUcasti(double ucast, std::int32_t volicu);

// The double nearest to platnychHlasu / volicu × 100 that gives exactly `platnychHlasu` votes and
// comes back unchanged when written with 15 significant digits and read again.
double UcastProHlasy(std::int32_t platnychHlasu, std::int32_t volicu);

// Votes of a list in hundredths as the quota methods count them: trunc(votes of the region × share),
// in extended precision.
std::int64_t StotinHlasuPriProcentech(std::int32_t platnychHlasu, double procenta);

// The shares of one record, written with 15 significant digits and read again. Each list gets the
// smallest share for which the computation counts exactly its votes (100 × votes hundredths). Those
// add up to a hair over 100 in the order the window adds them, and the window would then refuse to
// take any share of the record again; so the region's smallest list gives up a little of its share
// and counts one hundredth of a vote less, a difference that no seat can feel.
std::vector<double> ProcentaZaznamu(const std::vector<int>& hlasuStran, int platnychHlasu);

// The results of each region of the division `rozdeleni`, whose region file names its regions
// `kraje` in its order. The results name them in other ways, and differently by year; the names are
// matched by a fixed table, and the order must be the same. Raises std::runtime_error otherwise.
std::vector<const TVolbyVKraji*> VysledkyKraju(const TVysledkyVoleb& volby, const std::string& rozdeleni,
                                               const std::vector<std::string>& kraje);

// What a shipped situation selects besides the votes.
struct TNastaveniDodaneSituace {
    std::string Rozdeleni; // as named in Rozdel.ini
    int Poslancu;
    int MinStrany, MinKoalice; // positions of the threshold items
    std::string SouborStran;   // the party list as the file names it
};

// Writes a situation: record 0 with the national turnout and national shares, then every region of
// `rozdeleni` with its results `kraje` (in the same order) over `listin` lists.
void ZapisSituaci(const std::filesystem::path& soubor, const TNastaveniDodaneSituace& nastaveni,
                  const TRozdeleni& rozdeleni, const std::vector<const TVolbyVKraji*>& kraje, std::size_t listin);

// The Chamber election `volby` as a situation of 200 seats in the regions of `rozdeleni`.
// `souborStran` is the party list as the file names it.
void ZapisVolby(const std::filesystem::path& soubor, const TVysledkyVoleb& volby,
                const TDodavaneVolby& nastaveni, const TRozdeleni& rozdeleni, const std::string& souborStran);
