/*
 * Takes the upper line's vertex nearest the origin, steps one slab thickness square to the slope
 * and returns the lower line's segment found there.
 */
#include "members/stair/stair_soffit.h"

#include "geometry/angles.h"
#include "geometry/segments.h"

namespace kestrane {

namespace {

constexpr double kOnSegmentTolerance = 10;

} // namespace

std::optional<FlightSoffit> FindFlightSoffit(const PointList& upper, const PointList& lower, double thickness)
{
    const UcPoint origin;
    const std::optional<int> nearest = FindNearestPointIndex(origin, upper);
    if (!nearest || *nearest + 2 >= upper.GetCount())
        return std::nullopt;
    // Two vertices on is the next riser's foot, so this angle is the flight's slope, not a tread's
    // or riser's.
    const double angle = GetAngle(origin, upper[*nearest + 2]);
    const UcPoint foot = GetPolarPoint(origin, angle - kPi / 2, thickness);
    const std::optional<int> segment = FindSegmentAtPoint(foot, lower, kOnSegmentTolerance);
    if (!segment || *segment + 1 >= lower.GetCount())
        return std::nullopt;
    return FlightSoffit{lower[*segment], lower[*segment + 1], angle};
}

} // namespace kestrane
