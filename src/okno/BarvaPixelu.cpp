/*
 * Packs a pixel with red lowest: pure blue gives 0xFF0000, alpha is dropped.
 */
#include "okno/BarvaPixelu.h"

std::int32_t BarvaPixelu(const QImage& obrazek, int x, int y) {
    if (!obrazek.valid(x, y)) return -1;
    const QRgb p = obrazek.pixel(x, y);
    return static_cast<std::int32_t>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
}
