#pragma once
// A seat decided by lot: its winner, or its giver back, was chosen among equal candidates.

constexpr int MaxLosu = 1024; // a computation awards at most 999 seats and gives back a few hundred

struct TLosovanyMandat {
    int Zaznam;    // the record: a region, or 0 for the national second scrutiny
    int Strana;    // the party that won the seat, or gave it back
    int Kandidatu; // how many parties were tied
    bool Vracen;   // the seat was given back, not won
};
