#pragma once
// The quota methods: in every region each passing party gets the whole quotas its votes hold; the
// seats the regions leave open go nationally by a second quota and then by the largest remainders.
// The three methods differ only in PlusMandatu, added to the seat count in both quotas.

#include "volby/ScitaciMetoda.h"

#include <cstdint>

// "Droop (před r.2002)": quotas of votes / (seats + 1).
class TMetodaSoucasna : public TScitaciMetoda {
public:
    TMetodaSoucasna();
    bool Spocti() override;
    bool SpoctiKraj(TKraj* kraj) override;

    // Each party's remainders collected from the regions, in hundredths of a vote. 64 bits, since a
    // region of more than 21,474,836 votes has more hundredths than 32 bits hold.
    std::int64_t Zbytky[MaxStran];
    std::int32_t PlusMandatu;

private:
    // Gives the `volnych` seats that the regions left open; they count only nationally.
    bool DruheSkrutinium(int volnych);
};

// Quotas of votes / seats.
class TMetodaHare : public TMetodaSoucasna {
public:
    TMetodaHare();
};

// Quotas of votes / (seats + 2).
class TMetodaImperiali : public TMetodaSoucasna {
public:
    TMetodaImperiali();
};

// The quota rounded to the nearest integer, an exact half going down (12512.5 gives 12512).
std::int64_t ZaokrouhliKvotu(double x);
