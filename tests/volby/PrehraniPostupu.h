#pragma once
// Rebuilds a result from its recorded steps alone, without the engines: the seats allotted to every
// region and every list's seats in every region and in the whole country. On the way it checks that
// each step follows from the numbers recorded with it (whole quotas and remainders from votes and
// quota, every seat of a divisor method to the highest quotient, every seat given back from the
// smallest remainder), so that steps that merely repeat the result do not pass.

#include "volby/Postup.h"
#include "volby/Vysledek.h"

#include <string>
#include <vector>

struct TPrehrani {
    std::vector<int> Prideleno;            // by region
    std::vector<std::vector<int>> Mandaty; // [region][list], region 0 the country
    std::vector<std::string> Rozpory;      // the steps that do not follow from their numbers
};

TPrehrani PrehrajPostup(const TPostup& postup, int pocetKraju, int pocetStran);

// Every difference between the rebuilt seats and the result, and every step that did not follow;
// empty when they agree.
std::vector<std::string> RozdilyPrehrani(const TPostup& postup, const TVysledek& vysledek);
