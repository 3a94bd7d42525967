#pragma once
// The tie-break generator shared by all counting methods. Its rule is fixed so that a seed gives
// the same draws everywhere: state = state × 22695477 + 1 (mod 2^32), value = (state >> 16) & 0x7FFF.

#include <cstdint>

class TLosovani {
public:
    // Sets the state to the seed and discards one draw.
    void Randomize(std::uint32_t seed) {
        stav_ = seed;
        Random();
    }
    // A value from 0 to 32767.
    int Random() {
        stav_ = stav_ * 22695477u + 1u;
        return static_cast<int>((stav_ >> 16) & 0x7FFF);
    }
    // Position of the winner among k tied candidates: the next draw modulo k.
    int Vyber(int k) { return Random() % k; }

    std::uint32_t Stav() const { return stav_; }

private:
    std::uint32_t stav_ = 0;
};
