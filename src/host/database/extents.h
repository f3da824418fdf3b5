/// The box around an entity, with sides along the axes.
#pragma once

#include <limits>
#include <span>

#include "geometry/point.h"

namespace drafter {

class Database;
struct Entity;
using kestrane::UcPoint;

/// Empty until a point is added.
struct Extents {
    static constexpr double kFar = std::numeric_limits<double>::max();

    UcPoint min{kFar, kFar, kFar};
    UcPoint max{-kFar, -kFar, -kFar};

    /// The box with these opposite corners, in any order.
    static Extents Between(const UcPoint& a, const UcPoint& b);
    static Extents Around(std::span<const UcPoint> points);

    bool IsEmpty() const { return min.x > max.x; }
    void Add(const UcPoint& point);
    void Add(const Extents& other);
    Extents Grown(double margin) const;
    UcPoint Center() const { return (min + max) / 2; }
    double Width() const { return max.x - min.x; }
    double Height() const { return max.y - min.y; }

    /// In plan, edges included.
    bool Overlaps(const Extents& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool Contains(const Extents& other) const
    {
        return min.x <= other.min.x && other.max.x <= max.x && min.y <= other.min.y && other.max.y <= max.y;
    }
};

/// Empty for an entity that shows nothing. The database supplies blocks and styles.
Extents ExtentsOf(const Entity& entity, const Database& database);

} // namespace drafter
