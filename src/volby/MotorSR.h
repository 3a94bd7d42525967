#pragma once
// The Slovak allocation (Act No. 180/2014 Coll.): the whole country is one district. The republic's
// quota is the passing lists' votes ÷ (seats + 1), rounded up to a whole vote; every list gets its
// whole quotas, the seats left go to the largest remainders (equal remainders: more votes, then
// lot), and when the whole quotas exceed the seats, seats are taken back from the smallest remainders
// (equal remainders: fewer votes, then lot). The law counts whole votes: a list's votes are the whole
// votes of its hundredths in every region where it takes part. The seats are the country's; no region
// elects any, unless the division has one region only, which then elects them all.

#include "volby/VypocetMotoru.h"

#include <optional>

struct TMotorSR {
    // Gives every passing list its seats in the whole country.
    std::optional<TChyba> Spocti(TVypocet& c) const;
};
