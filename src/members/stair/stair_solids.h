/// What a stair's derived geometry comes in: the section of a flight along its walking direction (x along
/// the flight, y up, millimetres), the areas of a landing between its steps, and the frames in which the
/// rebar engine cuts the stair's solid.
#pragma once

#include "geometry/point_list.h"

#include <array>
#include <vector>

namespace kestrane {

/// The values of `QoStair::Build3D`'s `which` that give the two solids the rebar engine cuts.
inline constexpr int kFirstSectionSolid = -100;
inline constexpr int kSecondSectionSolid = -200;
/// The landing argument that stands for the floor area before the first flight.
inline constexpr int kStartArea = -1;

/// The step profile of a flight from the origin, with the lower landing's top over `before` and the upper
/// landing's over `after`, and the four points of its underside.
struct FlightProfile {
    PointList profile;
    std::array<UcPoint, 4> underside{};
};

/// The lowest and the highest raise, in mm, of the landing areas that a flight's end line meets, against the
/// level the flight rises to.
struct ArrivalRange {
    double lowest = 0;
    double highest = 0;
};

/// A landing's areas between its step edges, the lowest first, and the edges between neighbouring areas.
struct LandingAreas {
    std::vector<PointList> areas;
    std::vector<LineSegment> edges;
};

/// Where a part's sections are cut: `p0` to `p1` across the part, `q0` and `q1` their feet on the far
/// side; `p0.z` the level at the part's start, `p1.z` the bottom of the cut, `q1.z` its top.
struct PartSectionFrame {
    UcPoint p0;
    UcPoint p1;
    UcPoint q0;
    UcPoint q1;
};

} // namespace kestrane
