/// Figures of a basement outer wall taken from its drawing, in the host's command context.
#pragma once

#include <optional>
#include <vector>

namespace kestrane {

class UcCadLink;

struct PickedLevels {
    /// The floor whose base point the heights are measured from.
    int floor = 0;
    /// Millimetres above the base point, in the order picked.
    std::vector<int> heights;
    /// The first and the last point lie more than `kShortestSpan` apart in height.
    bool spansHeight = false;
};

/// The user picks a floor text, the base point of that floor, then `count` points. None when anything was
/// cancelled.
std::optional<PickedLevels> PickWallLevels(UcCadLink& link, int count);
/// The distance of two points, which the user confirms or types anew.
std::optional<int> PickWallWidth(UcCadLink& link);

} // namespace kestrane
