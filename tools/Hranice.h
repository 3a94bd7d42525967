#pragma once
// The boundaries of the okresy from the GeoJSON of the public data, in degrees of longitude (x)
// and latitude (y).

#include "VerejnaData.h"

#include <QPointF>

#include <filesystem>
#include <vector>

using TKruh = std::vector<QPointF>;      // a closed ring, its last point equal to the first
using TObrysOkresu = std::vector<TKruh>; // outer rings and holes of all its parts

// The outline of every okres of `okresy`, in the same order. Raises std::runtime_error when the
// file cannot be read or an okres is missing.
std::vector<TObrysOkresu> NactiHraniceOkresu(const std::filesystem::path& geojson,
                                             const std::vector<TOkres>& okresy);
