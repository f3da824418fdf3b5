/// The marks of a bar's splices in a section preview: the start of a bar drawn lapped beside the bar below,
/// and the symbols of couplers and gas-pressure welds at its ends. Points carry z = -1 where the segment
/// that ends at them is not drawn. Millimetres.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

/// The z of a point whose incoming segment is not drawn.
inline constexpr double kGapMark = -1;

/// The first `length` of the bar moved `offset` to one side (`side` +1 to the left of its first segment,
/// -1 to the right) and bent back onto the bar; a bar of fewer than two points or a length of 0 stays.
void AddLapCrank(PointList& bar, double length, double offset, int side);
/// A joint symbol at each end that the splice code gives one: the tens digit of a code below 90 at the
/// start, the units digit (9 counting as none) at the end; a gas weld (-1 or -99) at the start. A kind
/// of 0 or more in place of a digit chooses the symbol.
void AddSpliceMarks(PointList& bar, int spliceCode, int startKind = -1, int endKind = -1);

} // namespace kestrane
