#pragma once
// Entering the shares and turnouts by hand, and clearing them all for a new election.

#include "platforma/AnsiString.h"
#include "volby/Chyby.h"

#include <variant>

struct TVolby;

// Which value a typed number is.
enum class TUdaj { Procenta, Ucast };

// What was entered since the data were loaded: a front end asks before a value for the whole
// country overwrites what was entered in the regions.
struct TStavUdaju {
    bool RepublikaUpravena = false;
    bool KrajeUpraveny = false;
};

// The typed number `text` (with the decimal separator `oddelovac`) as the share of party `strana`
// (Procenta) or as the turnout (Ucast) of record `kraj`; the error when it is no number, no
// percentage, or a share that would make the record's shares add up to more than 100.
std::variant<double, TChyba> PrectiUdaj(const TVolby& volby, TUdaj udaj, const AnsiString& text, int kraj,
                                        int strana, char oddelovac);

// Storing a value for record `kraj` would overwrite what was entered in the regions
// (TOtazka::PrepsatKraje).
bool PrepiseKraje(const TStavUdaju& stav, int kraj);

// Stores the value `v` read by PrectiUdaj. A value for the whole country (record 0) goes to every
// region too, without asking.
void ZadejUdaj(TVolby& volby, TStavUdaju& stav, TUdaj udaj, double v, int kraj, int strana);

// Clears every entered share and every result of the regions in use; turnouts, voters and names stay.
void NoveVolby(TVolby& volby, TStavUdaju& stav);
