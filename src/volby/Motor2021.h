#pragma once
// The law of 2021: seats to the regions by the national quota, the Imperiali quota in every region,
// and a national second scrutiny whose seats each list takes in the regions of its largest
// remainders, so that a region can elect more or fewer deputies than it was allotted. The law counts
// whole votes: a list's votes are the whole votes of its hundredths, and every quota is rounded to
// the nearest whole vote, a half going up.

#include "volby/VypocetMotoru.h"

#include <cstdint>
#include <optional>

struct TMotor2021 {
    // Gives every passing list its seats in every region and in the whole country from the seats
    // allotted to the regions (Prideleno); afterwards Mandatu of each region is the seats elected
    // there. At least two lists have passed.
    std::optional<TChyba> Spocti(TVypocet& c) const;
};

// a ÷ b rounded to the nearest integer, a half going up; a ≥ 0, b > 0.
std::int64_t ZaokrouhlenyPodil(std::int64_t a, std::int64_t b);
