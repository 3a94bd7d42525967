#pragma once
// The 2017 Chamber election as a situation file of the division "14 krajů": every region's real
// shares and a turnout for which the program counts exactly the region's valid votes.

#include "Rozdeleni.h"
#include "VerejnaData.h"

#include <cstdint>
#include <filesystem>

// Votes of a region as the computation counts them: trunc((0.01 × turnout) × voters), in
// extended precision.
std::int32_t HlasuPriUcasti(double ucast, std::int32_t volicu);

// The double nearest to platnychHlasu / volicu × 100 that gives exactly `platnychHlasu` votes and
// comes back unchanged when written with 15 significant digits and read again.
double UcastProHlasy(std::int32_t platnychHlasu, std::int32_t volicu);

// `kraje14` is the division of the file, `souborStran` the party list of the 2017 lists as the
// file names it. Writes record 0 with the national turnout and national shares.
void ZapisVolby2017(const std::filesystem::path& soubor, const TVolby2017& volby, const TRozdeleni& kraje14,
                    const std::string& souborStran);
