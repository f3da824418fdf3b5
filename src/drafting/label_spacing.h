/// Labels of one picture that their places would draw over each other.
#pragma once

#include "geometry/point.h"

#include <optional>
#include <span>

namespace kestrane {

class UcEntList;
struct Extents;

/// `at`, or where it stands clear of every mark of `drawn`, at least `apart` from each centre: moved on by
/// `apart` along the unit vector `away` at a time, a few times at most. For marks of one size, such as
/// numbers in circles, whose places fall together.
UcPoint MoveClearOfMarks(UcPoint at, const UcPoint& away, double apart, std::span<const UcPoint> drawn);

/// The shortest move of `box` along the unit vector `along`, either way, after which it shares no area with
/// any of `marks` and stands within `from` to `to` along the vector (measured from the origin): 0 when it
/// already does; none when no such move keeps it within.
std::optional<double> GetMoveClearOfBoxes(const Extents& box, const UcPoint& along, std::span<const Extents> marks,
                                          double from, double to);

/// Moves each text from `first` on that covers a text before it in `list` out of it, the shorter way, and
/// a little further: where a picture's places for its labels assume narrower texts than the drawing's font
/// gives, such as a fixed "H1=" and the angle after it. Texts that stand clear keep their places.
void SpreadCoveringTexts(UcEntList& list, int first);

} // namespace kestrane
