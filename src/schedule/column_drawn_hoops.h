/// Hoops that the user draws over an odd-shaped column's section in the drawing, read as the corners that
/// the hoop makes on the outline's edges. Lengths are drawing units, which are millimetres.
#pragma once

#include "geometry/point_list.h"
#include "schedule/section_bar_item.h"

#include <optional>

namespace kestrane {

class MbColumnType;

/// How near to an outline edge a drawn hoop's edge must lie to show how far inside it was drawn.
inline constexpr double kHoopEdgeReach = 60;
/// How far a hoop's corner may lie from the outline's edge that holds it.
inline constexpr double kHoopCornerTolerance = 10;
/// The most by which a cap hoop's edges may differ in their distances from the outline.
inline constexpr double kCapHoopEvenness = 10;

/// A main hoop drawn inside `outline`, the column's outline in the drawing: it is moved out onto the outline
/// by as far as its first edge near one of the outline's lies inside, and each corner named by its edge and
/// the distance along it. Nothing when a corner then lies on no edge.
std::optional<ItemPositions> HoopFromDrawnShape(const MbColumnType& type, PointSpan outline, PointList shape);

/// A cap hoop drawn at an even distance inside the outline: the outline's own corners, each with that
/// distance rounded down to 10. Nothing when an edge looks at no outline edge or the distances differ.
std::optional<ItemPositions> CapHoopFromShape(const MbColumnType& type, PointSpan outline, PointList shape);

} // namespace kestrane
