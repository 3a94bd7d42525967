#pragma once
// Colours for parties whose list gives none.

#include <cstdint>

// A colour (0x00BBGGRR) of a fixed palette of twelve distinct, soft colours, repeating by index.
std::int32_t BarvaZPalety(int index);
