#include "volby/Nahoda.h"

#include <cmath>
#include <numbers>

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotace(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

TNahodnyProud::TNahodnyProud(std::uint64_t seminko, std::uint64_t beh) {
    // The seed is mixed before the run's number joins it, so that neighbouring seeds do not give
    // shifted copies of each other's streams.
    std::uint64_t x = seminko;
    std::uint64_t klic = SplitMix64(x) ^ beh;
    for (std::uint64_t& s : s_)
        s = SplitMix64(klic);
}

std::uint64_t TNahodnyProud::Dalsi() {
    const std::uint64_t vysledek = Rotace(s_[0] + s_[3], 23) + s_[0];
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotace(s_[3], 45);
    return vysledek;
}

double TNahodnyProud::Rovnomerne() {
    return (static_cast<double>(Dalsi() >> 11) + 0.5) * 0x1.0p-53;
}

double TNahodnyProud::Normalni() {
    // Box–Muller; the second value is dropped, so a draw never depends on the one before.
    const double r = std::sqrt(-2.0 * std::log(Rovnomerne()));
    return r * std::cos(2.0 * std::numbers::pi * Rovnomerne());
}

double TNahodnyProud::Gama(double tvar) {
    if (tvar < 1.0) {
        // Gamma(a) = Gamma(a + 1) · U^(1/a).
        return Gama(tvar + 1.0) * std::pow(Rovnomerne(), 1.0 / tvar);
    }
    const double d = tvar - 1.0 / 3.0;
    const double c = 1.0 / std::sqrt(9.0 * d);
    for (;;) {
        double x, v;
        do {
            x = Normalni();
            v = 1.0 + c * x;
        } while (v <= 0.0);
        v = v * v * v;
        const double u = Rovnomerne();
        if (u < 1.0 - 0.0331 * x * x * x * x) return d * v;
        if (std::log(u) < 0.5 * x * x + d * (1.0 - v + std::log(v))) return d * v;
    }
}
