#pragma once
// Proportionality of the national result shown: how far the seats are from the votes.

struct TIndexyProporcionality {
    double Gallagher;      // least-squares index: √(½ Σ (v − s)²), in percentage points
    double LoosemoreHanby; // ½ Σ |v − s|, in percentage points
    double EnpHlasy;       // effective number of parties by votes (Laakso–Taagepera): 1 / Σ v²
    double EnpMandaty;     // the same by seats
    double BonusNejvetsi;  // seat share minus vote share of the party with most votes, in points
};

// From the national shares (Procenta of record 0) of all parties and their national seats over the
// seats of parliament.
struct TVysledek;
TIndexyProporcionality SpoctiIndexy(const TVysledek& vysledek);
