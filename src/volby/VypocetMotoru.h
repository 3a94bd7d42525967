#pragma once
// What the engines of the counting methods and the allotment of seats to the regions work on while
// an election is computed.

#include "platforma/Losovani.h"
#include "volby/Pravidla.h"
#include "volby/Vysledek.h"

struct TPostup;
struct TVolby;

// What the engines of the methods work with: the election's inputs, the rules, the tie-break
// generator and the result they fill.
struct TVypocet {
    const TVolby& Volby;
    const TPravidla& Pravidla;
    TLosovani& Losovani;
    TVysledek& Vysledek;
    // Where the steps go when they are asked for; nullptr records none.
    TPostup* Postup = nullptr;
};
