#pragma once
// The colour of a map pixel as the region files give it: a Windows colour 0x00BBGGRR.

#include <QImage>

#include <cstdint>

// -1 outside the picture.
std::int32_t BarvaPixelu(const QImage& obrazek, int x, int y);
