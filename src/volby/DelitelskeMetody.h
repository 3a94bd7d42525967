#pragma once
// The divisor engine: in every region the seats go one by one to the highest quotient of a party's
// share and its next divisor. The divisor methods differ only in their series of divisors.

#include "volby/Postup.h"
#include "volby/VypocetMotoru.h"

#include <optional>

// A series of divisors: the divisor of a party's share while it holds `mandatu` seats in the region.
// A series has no end, since a region can have up to 999 seats.
using TRadaDelitelu = double (*)(int mandatu);

// The first divisor of the modified divisor methods.
constexpr double UpravenyPrvniDelitel = 1.42;

constexpr double DelitelDHondt(int mandatu) { return mandatu + 1; }
constexpr double DelitelDHondtUpraveny(int mandatu) { return mandatu == 0 ? UpravenyPrvniDelitel : mandatu + 1; }
constexpr double DelitelSainteLague(int mandatu) { return 2 * mandatu + 1; }
constexpr double DelitelSainteLagueUpraveny(int mandatu) {
    return mandatu == 0 ? UpravenyPrvniDelitel : 2 * mandatu + 1;
}

struct TDelitelskyMotor {
    TRadaDelitelu Delitel;

    // The divisor while a list holds `mandatu` seats, the first one as the rules may replace it.
    double DelitelPodle(const TPravidla& pravidla, int mandatu) const {
        return mandatu == 0 && pravidla.PrvniDelitel ? *pravidla.PrvniDelitel : Delitel(mandatu);
    }

    // Gives every passing party its seats in every region and in the whole country.
    std::optional<TChyba> Spocti(TVypocet& c) const;
    // Gives the seats of region `k`.
    std::optional<TChyba> SpoctiKraj(TVypocet& c, int k) const;

private:
    // The seats of region `k` as the seats one by one would give them, the draws included, found
    // from each list's seats at an estimated divisor and corrected seat by seat; false, with nothing
    // changed, where it cannot be sure of that (no list with a share, a share too small, a series that
    // does not grow), and the seats must go one by one.
    bool RozdelOdhadem(TVypocet& c, int k) const;
    // The table of quotients of region `kraj` once its seats are given; `podil` holds each list's next
    // quotient.
    [[gnu::cold]] void ZapisPodily(const TVypocet& c, const TVysledekKraje& kraj, const double* podil,
                     TPostupKraje& postup) const;
};
