/// Point bars counted by colour: a dot drawn as two half circles, found once however often it was drawn.
#pragma once

#include "geometry/point.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace kestrane {

struct UcEnt;

/// One counter per colour index of the drawing.
inline constexpr int kColourCount = 256;

struct PointBar {
    UcPoint centre;
    /// The dot's diameter: the distance between its first two points.
    double size = 0;
    int colour = 0;
};

/// Of a polyline of exactly three points whose first two bulges both have the magnitude 1; nothing for
/// any other entity.
std::optional<PointBar> ReadPointBar(const UcEnt& ent);

struct PointBarCount {
    std::array<int, kColourCount> counts{};
    int duplicates = 0;
    /// Those counted, by their place in the list given.
    std::vector<int> kept;
};

/// In order: a dot is a duplicate when a dot kept before it lies within the larger of their sizes in both
/// x and y, and is skipped; any other dot of a colour 0 to 255 is counted and kept.
PointBarCount CountPointBars(std::span<const PointBar> dots);

struct LegendLine {
    int colour = 0;
    int count = 0;
};

/// The colours of the bar sizes first, in the order given, then every other counted colour by its index.
std::vector<LegendLine> OrderLegend(const std::array<int, kColourCount>& counts,
                                    std::span<const int> sizeColours);

} // namespace kestrane
