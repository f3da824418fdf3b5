/// The soffit of a flight in a cut: the segment of the cut's lower line one slab thickness below the
/// flight's first riser foot, across the slope. Millimetres, in the plane of the cut.
#pragma once

#include "geometry/point_list.h"

#include <optional>

namespace kestrane {

struct FlightSoffit {
    UcPoint start;
    UcPoint end;
    /// The slope of the flight.
    double angle = 0;
};

/// From the upper and the lower concrete lines of the cut; none when no segment lies there.
std::optional<FlightSoffit> FindFlightSoffit(const PointList& upper, const PointList& lower,
                                             double thickness);

} // namespace kestrane
