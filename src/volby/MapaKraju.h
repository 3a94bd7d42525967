#pragma once
// Which region a colour of the map belongs to.

#include <cstdint>

// The first region 1 to PocetKraju - 1 whose Barva equals `barva` (a Windows colour 0x00BBGGRR),
// or 0 when none has it. The whole country is never chosen.
struct TVolby;
int KrajPodleBarvy(const TVolby& volby, std::int32_t barva);
