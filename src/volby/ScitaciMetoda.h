#pragma once
// The counting methods: the common interface, the table of the seven methods in the order of the
// method list, and what the methods share (the program-error box).

#include "volby/Model.h"

#include <string>

class TKraj;

class TScitaciMetoda {
public:
    // Gives every passing party its seats in every region and in the whole country; the caller has
    // set every Mandaty to 0 before. False after a message box.
    virtual bool Spocti() = 0;
    // Gives the seats of one region; called only from Spocti.
    virtual bool SpoctiKraj(TKraj* kraj) = 0;

    // UvolniMetody frees the methods through this interface.
    virtual ~TScitaciMetoda() = default;
};

// The items of the method list in UTF-8, in the order of Metody.
extern const char* const NazvyMetod[PocetMetod];

// Creates Metody[0] to Metody[6] in the order of NazvyMetod.
void VytvorMetody();
// Frees the seven methods.
void UvolniMetody();

// An internal failure of the seat allocation: the box titled "Chyba programu" with OK and no icon.
// Returns false so that the caller can return it.
bool ChybaProgramu(const std::string& text);

// The region as messages name it, in UTF-8: its name in quotes, or its number when it has none.
std::string OznaceniKraje(const TKraj& kraj);
