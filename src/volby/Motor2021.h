#pragma once
// The law of 2021: seats to the regions by the national quota, the Imperiali quota in every region,
// and a national second scrutiny whose seats each list takes in the regions of its largest
// remainders, so that a region can elect more or fewer deputies than it was allotted. The law counts
// whole votes: a list's votes are the whole votes of its hundredths, and every quota is rounded to
// the nearest whole vote, a half going up.

#include "platforma/Zpravy.h"

#include <cstdint>

struct TVolby;

struct TMotor2021 {
    // Gives every passing list its seats in every region and in the whole country from the seats
    // allotted to the regions (Prideleno); afterwards Mandatu of each region is the seats elected
    // there. The caller has set every Mandaty to 0 before and let at least two lists pass. False
    // after a message box.
    bool Spocti(TVolby& volby, TZpravy& zpravy) const;
};

// Allots the `mandatu` seats of parliament to the regions by their votes (`hlasu` in all): the
// national quota is hlasu ÷ mandatu rounded, every region gets its whole quotas and the seats left
// go to the largest remainders, equal ones drawn by lot. False after a message box when the whole
// quotas alone exceed the seats.
bool RozdelMandatyKrajumOd2021(TVolby& volby, TZpravy& zpravy, int mandatu, std::int64_t hlasu);

// a ÷ b rounded to the nearest integer, a half going up; a ≥ 0, b > 0.
std::int64_t ZaokrouhlenyPodil(std::int64_t a, std::int64_t b);
