#pragma once
// The levelling tier, as the Storting of Norway is elected: once the district seats are divided, the
// seats of all districts are apportioned nationally among the lists that take part, and each list's
// seats beyond its district seats are placed as levelling seats in the districts.

#include "volby/Chyby.h"
#include "volby/VypocetMotoru.h"

#include <cstdint>
#include <optional>
#include <vector>

struct TPravidla;
struct TVolby;
struct TVysledek;

// The error when the rules cannot compute the election `volby`: a first divisor that is not
// positive or has no divisor method to apply to, levelling seats without a divisor method, or a
// threshold of the levelling outside 0 to 100 %.
std::optional<TChyba> OverVyrovnani(const TVolby& volby, const TPravidla& pravidla);

// The levelling seats of every list nationally and in every district, added to the district seats the
// method gave. Only where the division gives its districts levelling seats and the method is a divisor
// method.
std::optional<TChyba> Vyrovnej(TVypocet& c);

// What must stay the same over counts of votes for a list's seats to grow only with its votes: who
// takes part in the levelling and who is set aside. Then more votes for a list only take district
// seats from others, so the seats apportioned nationally do not fall, and a divisor method never gives
// a list fewer of more seats for more votes. Appended to `klic`.
void PridejKlicVyrovnani(const TVysledek& vysledek, std::vector<std::int32_t>& klic);
