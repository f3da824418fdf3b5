/// A ramp's centre path as its bars are laid along it: a point list with the path length at each vertex,
/// so that a length or a crossing is found by search rather than by walking from the start.
#pragma once

#include "geometry/box_index.h"
#include "geometry/point_list.h"

#include <optional>
#include <vector>

namespace kestrane {

/// The foot of a path length and the direction of its segment.
struct PathFoot {
    UcPoint point;
    double angle = 0;
};

class RampPath {
public:
    RampPath() = default;
    explicit RampPath(PointList points);

    const PointList& GetPoints() const { return points_; }
    double GetLength() const { return lengths_.empty() ? 0 : lengths_.back(); }
    /// On the first segment whose end reaches the length, measured back from that end; nothing beyond the
    /// path. A length before the start lies on the first segment's line.
    std::optional<PathFoot> GetFootAt(double length) const;
    /// As `GetPathDistanceToCrossing`: the length to the first segment that the segment `a`-`b` touches or
    /// crosses, plus the distance along it to where the lines meet; the whole length when none.
    double GetDistanceToCrossing(const UcPoint& a, const UcPoint& b, double tolerance) const;
    /// The part between two lengths, running from the first to the second, its ends on them.
    PointList GetPart(double from, double to) const;

private:
    PointList points_;
    /// The path length at each vertex.
    std::vector<double> lengths_;
    BoxIndex segments_;
};

} // namespace kestrane
