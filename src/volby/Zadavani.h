#pragma once
// Entering the shares and turnouts by hand, and clearing them all for a new election.

#include "platforma/AnsiString.h"
#include "platforma/Zpravy.h"

struct TVolby;

// Which value a typed number is.
enum class TUdaj { Procenta, Ucast };

struct TVysledekZadani {
    bool ulozeno = false;            // the value is in the model
    bool vysledkyBylyPlatne = false; // a shown result has been cleared by it
};

// Stores the typed number `text` (with the decimal separator `oddelovac`) as the share of party `strana` (Procenta) or as the turnout
// (Ucast) of record `kraj`. A value for the whole country (record 0) goes to every region too,
// after the user agreed to lose what was entered there. Refusals and the question are message
// boxes; a refused value changes nothing.
TVysledekZadani ZadejUdaj(TVolby& volby, TZpravy& zpravy, TUdaj udaj, const AnsiString& text, int kraj, int strana,
                          char oddelovac);

// Clears every entered share and every result of the regions in use; turnouts, voters and names stay.
void NoveVolby(TVolby& volby);
