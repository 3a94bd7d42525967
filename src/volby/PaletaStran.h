#pragma once
// Colours for parties whose list gives none, and colours that tell the parties of one chart apart.

#include <cstdint>
#include <vector>

// A colour (0x00BBGGRR) of a fixed palette of twelve distinct, soft colours, repeating by index.
std::int32_t BarvaZPalety(int index);

// How different two colours (0x00BBGGRR) look: their distance in CIELAB, about 2.3 for a difference
// just seen, 100 between black and white.
double RozdilBarev(std::int32_t a, std::int32_t b);

// Two colours at least this far apart are told apart at a glance, even as small dots.
constexpr double RozlisitelnyRozdil = 20;

// Colours for the parties of one chart, none like another. `barvy` (0x00BBGGRR), `dane` (the party
// list gave the colour, rather than the palette) and `mandaty` (the party's seats; none: all equal)
// per party. The given colours are kept first, then the palette's, the larger party before the
// smaller and then in list order, each while it is distinguishable from every colour kept before
// it; the others get generated colours, each as far from all the rest as can be.
std::vector<std::int32_t> RozlisitelneBarvy(const std::vector<std::int32_t>& barvy,
                                            const std::vector<bool>& dane,
                                            const std::vector<int>& mandaty = {});
