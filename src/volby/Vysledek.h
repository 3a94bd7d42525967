#pragma once
// What a computation gives: the votes and seats of every region and list, who passed the thresholds
// and the seats drawn by lot. Storage is fixed, so a computation allocates nothing; only the records
// and lists of the election computed are filled.

#include "volby/Losy.h"
#include "volby/Model.h"

#include <cstdint>

struct TVysledekKraje {
    std::int32_t Hlasu = 0;
    // The seats allotted to the region by its votes before any scrutiny.
    std::int32_t Prideleno = 0;
    // The seats elected in the region; in record 0 the seats of parliament.
    std::int32_t Mandatu = 0;
    std::int32_t Mandaty[MaxStran];
    // Of Mandaty, the levelling seats of each list; in record 0 the list's national levelling seats.
    std::int32_t Vyrovnavacich[MaxStran];
    // The quota of the region's division; in record 0 that of the national division. 0 where the
    // method has none.
    std::int64_t Kvota;
    // The effective shares; in record 0 the national shares.
    double Procenta[MaxStran];
};

struct TVysledek {
    int PocetKraju = 0;
    int PocetStran = 0;
    TVysledekKraje Kraje[MaxKraju]; // 0: the whole country
    // The country's turnout as its votes and voters give it.
    double Ucast = 0.0;
    // Who passed: nationally, or with the threshold in each region who passed in at least one.
    bool Prosla[MaxStran];
    // Each list's seats of a national second scrutiny; its other seats are the regions' own.
    std::int32_t Druhych[MaxStran];
    // With the threshold in each region, who passed in which region (record 0 unused).
    bool PrahVKraji = false;
    bool ProslaVKraji[MaxKraju][MaxStran];
    // How many times every threshold went down by one point because fewer than two lists passed;
    // with the threshold in each region, in each region (record 0 unused).
    int Snizeni = 0;
    int SnizeniVKraji[MaxKraju];
    TLosovanyMandat Losy[MaxLosu];
    int PocetLosu = 0;
    // The levelling tier ran: the division gives its districts levelling seats. Who took part in the
    // national apportionment, and who of them was set aside with the district seats it won.
    bool Vyrovnani = false;
    bool Vyrovnava[MaxStran];
    bool Odlozena[MaxStran];

    // Who takes part in the division of region `k`.
    const bool* ProslaV(int k) const { return PrahVKraji ? ProslaVKraji[k] : Prosla; }

    // Clears the counts of an election of that many regions (with record 0) and parties. The shares
    // are not cleared: a computation writes every one of them before it reads any.
    void Vynuluj(int pocetKraju, int pocetStran);
    // A drawn seat; the draws beyond MaxLosu are not kept.
    void ZapisLos(int zaznam, int strana, int kandidatu, bool vracen);
};

// The draw behind the seat count of `strana` in record `zaznam`, or nullptr when lot decided none
// of its seats there. In record 0 every draw counts, for the national count sums the regions.
const TLosovanyMandat* LosMandatu(const TVysledek& vysledek, int zaznam, int strana);

// Writes the result into the election's records for the grids, the exports and the files that show
// them: effective shares, votes, seats allotted and elected, the country's turnout and who passed.
void ZapisVysledek(TVolby& volby, const TVysledek& vysledek);
