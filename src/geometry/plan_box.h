/// A box in plan with its sides in order, as the box indexes file and search them.
#pragma once

#include "geometry/extents.h"

#include <algorithm>
#include <optional>

namespace kestrane {

struct PlanBox {
    double minX = 0;
    double minY = 0;
    double maxX = 0;
    double maxY = 0;

    bool Meets(const PlanBox& other) const
    {
        return !(other.minX > maxX || other.maxX < minX || other.minY > maxY || other.maxY < minY);
    }
    double CentreX() const { return (minX + maxX) / 2; }
    double CentreY() const { return (minY + maxY) / 2; }
    void Take(const PlanBox& other)
    {
        minX = std::min(minX, other.minX);
        minY = std::min(minY, other.minY);
        maxX = std::max(maxX, other.maxX);
        maxY = std::max(maxY, other.maxY);
    }
};

/// Nothing for a box that holds nothing; a box grown by a margin that turns it inside out is taken the
/// right way round.
std::optional<PlanBox> MakePlanBox(const Extents& box, double margin);

} // namespace kestrane
