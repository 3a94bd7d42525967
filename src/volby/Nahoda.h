#pragma once
// Random numbers of the simulation. Every simulated election has its own stream, derived from the
// seed and the run's number alone, so a run draws the same numbers on whichever thread it runs.

#include <cstdint>

class TNahodnyProud {
public:
    // The stream of run `beh` of the simulation seeded with `seminko`.
    TNahodnyProud(std::uint64_t seminko, std::uint64_t beh);

    // xoshiro256++: 64 random bits.
    std::uint64_t Dalsi();
    // Uniform in (0, 1), never 0.
    double Rovnomerne();
    // Standard normal.
    double Normalni();
    // Gamma with shape `tvar` > 0 and scale 1 (Marsaglia–Tsang).
    double Gama(double tvar);

private:
    std::uint64_t s_[4];
};
