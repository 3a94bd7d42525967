#pragma once
// Seats decided by lot: every seat whose winner, or whose giver back, the tie-break generator
// chose among equal candidates in the last computation.

constexpr int MaxLosu = 1024; // a computation awards at most 999 seats and gives back a few hundred

struct TLosovanyMandat {
    int Zaznam;    // the record: a region, or 0 for the national second scrutiny
    int Strana;    // the party that won the seat, or gave it back
    int Kandidatu; // how many parties were tied
    bool Vracen;   // the seat was given back, not won
};

struct TVolby;

// At the start of every computation.
void VymazLosy(TVolby& volby);
void ZapisLos(TVolby& volby, int zaznam, int strana, int kandidatu, bool vracen);

// The draw behind the seat count of `strana` in record `zaznam`, or nullptr when lot decided none
// of its seats there. In record 0 every draw counts, for the national count sums the regions.
const TLosovanyMandat* LosMandatu(const TVolby& volby, int zaznam, int strana);
