#pragma once
// The messages by which the computation refuses: bad input, and an internal failure of the seat
// allocation. Each returns false so that the caller can return it.

#include "platforma/Zpravy.h"

#include <string>

class TKraj;

// Input the computation cannot use: the box titled "Špatný vstup" with the error icon.
bool SpatnyVstup(TZpravy& zpravy, const std::string& text);

// An internal failure of the seat allocation: the box titled "Chyba programu" with OK and no icon.
bool ChybaProgramu(TZpravy& zpravy, const std::string& text);

// The regions' whole quotas would give more seats than parliament has (`rozdano` against `mandatu`).
bool MaloHlasuNaMandat(TZpravy& zpravy, int rozdano, int mandatu);

// The second scrutiny's quota came out zero: the remainders cannot fill the `volnych` open seats.
bool NulovaKvotaDruhehoSkrutinia(TZpravy& zpravy, int volnych);

// The region as messages name it, in UTF-8: its name in quotes, or its number when it has none.
std::string OznaceniKraje(const TKraj& kraj);
