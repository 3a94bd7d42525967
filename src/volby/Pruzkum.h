#pragma once
// Projection of a national poll onto the regions. Each region keeps the profile it has in the base
// election: every party's regional shares are scaled by one factor per party (proportional swing)
// and every region is normalised, the factors chosen so that the country's shares, regions weighted
// by their votes, equal the poll exactly. The share of the votes for no party on the list (the rest
// of a region's entered shares to 100) is one more column, so that a poll summing to less than 100
// leaves that rest to parties outside the list, as the computation counts it. A rest no larger than
// what adding the shares rounds away is no vote at all: where no region has a real rest, the part
// of the poll that it leaves below 100 goes to every region alike.

#include "volby/Chyby.h"

#include <optional>
#include <vector>

struct TVolby;

// The regions of the base election as a projection reads them: their votes and effective shares.
struct TZakladProjekce {
    int Kraju = 0;                  // regions 1 … Kraju of the election are rows 0 … Kraju − 1
    int Sloupcu = 0;                // PocetStran + 1; the last column is the rest
    std::vector<double> Vahy;       // the votes of each region
    std::vector<double> Podily;     // Kraju × Sloupcu, row by row, in percent
    std::vector<double> Celostatni; // Sloupcu: the country's shares as the computation forms them
    bool operator==(const TZakladProjekce&) const = default;
};

// The base of `volby`; the error when its regions have no valid votes or shares.
std::optional<TChyba> ZakladProjekce(const TVolby& volby, TZakladProjekce& zaklad);

// Finds the regional shares for national shares `cil` (Sloupcu values summing to 100, the rest
// last). Allocates only when built; one object serves one thread.
class TProjekce {
public:
    explicit TProjekce(const TZakladProjekce& zaklad);

    // Projects `cil` onto the regional profiles `profil` (Kraju × Sloupcu; the base's shares, or a
    // scattered copy of them) into `vysledek` (Kraju × Sloupcu): every row sums to 100 and the
    // weighted columns equal `cil` to 1e-11. A party with no share in any region gets its national
    // share in every region; a region with no share of any polled party gets the poll.
    void Promitni(const double* cil, const double* profil, double* vysledek);

private:
    // Scales the seed into `vysledek`; false when it has not met the columns.
    bool Prizpusob(const double* cil, double zbyvaRadku, double* vysledek);

    const TZakladProjekce& zaklad_;
    double soucetVah_ = 0;
    std::vector<double> seme_;   // the profile of the columns being scaled, zero elsewhere
    std::vector<double> faktor_; // per column
    std::vector<double> sloupec_;
    std::vector<int> aktivni_; // the columns being scaled
};

// Writes the regional shares `podily` (Kraju × Sloupcu) as the entered shares of every region of
// `volby`. Rounding can carry a full row a few units of the last place over 100, which the
// computation would refuse and data entry not let the user correct: the largest share of such a
// row gives them up.
void ZapisPodilyKraju(TVolby& volby, const double* podily, int sloupcu);

// Whether a poll's shares, added as the computation adds them, exceed 100 by more than the rounding
// of shares that type to 100 (10,5 + 22,1 + 28 + 31,8 + 4,4 + 3,2 adds up to 100,00000000000001).
bool PruzkumPresahujeSto(double soucet);
// A poll that gives no party a positive share projects nothing: every region would lose all its
// votes (TKodChyby::PrazdnyPruzkum).
bool PruzkumJePrazdny(const std::vector<double>& pruzkum);

// Projects the national poll `pruzkum` (one share per party of the list, 0 for a party not polled,
// summing to at most 100) onto the regions of `volby`: the projection becomes the entered shares
// of every region and the poll those of the whole country; turnouts stay. It overwrites what was
// entered in the regions without asking (TOtazka::PromitnoutPruzkum). The error when the poll (empty,
// a share outside 0 to 100, over 100 in total) or the regions cannot be projected; then nothing
// changed.
std::optional<TChyba> PromitniPruzkum(TVolby& volby, const std::vector<double>& pruzkum);
