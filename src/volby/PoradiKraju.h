#pragma once
// Regions taken in the order of their values, equal values drawn by lot: the seats left to the
// regions under the law of 2021 and a list's second-scrutiny seats sent to its regions.

#include "platforma/Losovani.h"
#include "volby/Model.h"
#include "volby/Postup.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Regions taken one by one by the largest of their values, each region once a round; the regions
// that share the largest value are drawn among by lot. A region whose value is Vynechany is never taken.
class TPoradiKraju {
public:
    static constexpr std::int64_t Vynechany = std::numeric_limits<std::int64_t>::min();

    // With the steps asked for, each draw is recorded as a step of kind `krok` (of list `strana`).
    TPoradiKraju(int pocetKraju, const std::int64_t* hodnoty, TPostup* postup, TKrokLosu krok, int strana)
        : pocetKraju_(pocetKraju), puvodni_(hodnoty), postup_(postup), krok_(krok), strana_(strana) {}

    // The next region; `shodnych` gets how many regions shared its value. `mist`: how many regions
    // are still to be taken, this one included, so that a draw that only orders them is told apart.
    int Dalsi(TLosovani& losovani, int& shodnych, int mist) {
        if (zbyva_ == 0) {
            std::copy(puvodni_ + 1, puvodni_ + pocetKraju_, hodnoty_ + 1);
            zbyva_ = static_cast<int>(std::count_if(puvodni_ + 1, puvodni_ + pocetKraju_,
                                                    [](std::int64_t h) { return h != Vynechany; }));
        }
        int shodne[MaxKraju];
        shodnych = 0;
        std::int64_t nejvetsi = Probrany + 1;
        for (int k = 1; k < pocetKraju_; ++k) {
            if (hodnoty_[k] < nejvetsi) continue;
            if (hodnoty_[k] > nejvetsi) {
                nejvetsi = hodnoty_[k];
                shodnych = 0;
            }
            shodne[shodnych++] = k;
        }
        const int kraj = shodnych > 1 ? shodne[losovani.Vyber(shodnych)] : shodne[0];
        hodnoty_[kraj] = Probrany;
        --zbyva_;
        if (shodnych > 1 && postup_) [[unlikely]]
            postup_->ZapisLos(krok_, krok_ == TKrokLosu::MandatDoKraje ? kraj : 0, strana_, shodne, shodnych,
                              kraj, mist < shodnych);
        return kraj;
    }

private:
    // The value of a region taken in this round: below any remainder.
    static constexpr std::int64_t Probrany = Vynechany;

    int pocetKraju_;
    const std::int64_t* puvodni_;
    std::int64_t hodnoty_[MaxKraju];
    int zbyva_ = 0;
    TPostup* postup_;
    TKrokLosu krok_;
    int strana_;
};
