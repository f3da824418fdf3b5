/// Entities as chains of straight segments, for painting and picking.
#pragma once

#include "host/database/entity.h"
#include "host/database/segment.h"

namespace drafter {

class Database;

/// A closed path repeats its first point.
using Path = std::vector<UcPoint>;

/// The lines of an entity, straying at most `tolerance` from its curves (0: a thousandth of each
/// radius). A point gives one point, a text its box, a solid or hatch its boundary, a wide polyline
/// its centre line, a compound entity the outlines of its shown pieces.
std::vector<Path> Outline(const Entity& entity, const Database& database, double tolerance = 0);

/// A segment of a polyline with the widths at its ends, its own or the polyline's.
struct WideSegment {
    Segment segment;
    double startWidth = 0;
    double endWidth = 0;
};

/// The segments that have a width; none for a polyline drawn as a thin line.
std::vector<WideSegment> WideSegments(const Polyline& polyline);

/// The closed outline of one wide segment, its arc flattened as `Outline` does.
Path WidthBand(const WideSegment& wide, double tolerance = 0);

/// One closed path for each segment that has a width.
std::vector<Path> WidthOutline(const Polyline& polyline, double tolerance = 0);

} // namespace drafter
