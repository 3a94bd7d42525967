#pragma once
// The divisor engine: in every region the seats go one by one to the highest quotient of a party's
// share and its next divisor. The divisor methods differ only in their series of divisors.

#include "platforma/Zpravy.h"

class TKraj;
struct TVolby;

struct TDelitelskyMotor {
    // The divisor while a party holds no seat in the region; then Krok × n + 1 while it holds n.
    double PrvniDelitel;
    int Krok;

    // The divisor of a party's share while it holds `mandatu` seats in the region. The series has no
    // end, since a region can have up to 999 seats.
    double Delitel(int mandatu) const {
        return mandatu == 0 ? PrvniDelitel : static_cast<double>(Krok * mandatu + 1);
    }

    // Gives every passing party its seats in every region and in the whole country; the caller has
    // set every Mandaty to 0 before. False after a message box.
    bool Spocti(TVolby& volby, TZpravy& zpravy) const;
    // Gives the seats of one region.
    bool SpoctiKraj(TVolby& volby, TKraj& kraj, TZpravy& zpravy) const;
};
