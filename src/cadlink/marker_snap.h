/// The ends of a line picked beside a shop drawing are caught by the tiny marker circles of its bar path,
/// so that a new bar line starts and ends exactly where the drawn one does. Millimetres.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

class UcCadLink;

/// Circles up to this radius are markers.
inline constexpr double kLargestMarkerRadius = 0.075;
/// An end this near to a marker's centre is moved onto it.
inline constexpr double kMarkerSnapDistance = 0.25;
/// The window in which markers are looked for reaches this far beyond the line.
inline constexpr double kMarkerSnapMargin = 0.5;

/// Moves each end of `a`-`b` onto the centre of a marker circle of `circles` near it.
void SnapEndsToMarkers(const UcEntList& circles, UcPoint& a, UcPoint& b);
/// The same with the circles that the drawing holds round the line. False when the request failed; the
/// ends are then as they were.
bool SnapLineToMarkers(UcCadLink& link, UcPoint& a, UcPoint& b);

} // namespace kestrane
