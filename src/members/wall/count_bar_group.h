/// A count-placed group of added vertical bars along a wall: a pair of bars, one inside each face, at
/// each of its positions. Positions are millimetres along the wall's reference line.
#pragma once

#include "base/array.h"
#include "rebar/bar_size.h"

#include <span>

namespace kestrane {

class QoWall;
class TypedReader;
class UcTypedBuffer;

struct CountBarGroup {
    static constexpr int kVersion = 1;
    /// The least items that a stored group takes: version, offset, spacings, grade and diameter.
    static constexpr int kStoredItems = 5;

    /// Grade and diameter of the added bars; 0 and 0 until the user sets them.
    UcBarSize bar{kGradeAuto, 0};
    /// The first bar's distance from a wall end: 0 or below from the start, above 0 back from the end.
    int firstOffset = 0;
    /// Run-length distances between successive bars: a value 0 or above is one spacing, and a value -n
    /// after a spacing means that spacing occurs n times in all.
    UcArrayTemplate<int> spacings;
    /// The wall that holds the group while groups are picked in the drawing; not stored.
    QoWall* owner = nullptr;

    bool IsMeasuredFromEnd() const { return firstOffset > 0; }
    /// The distance to the first bar, then one distance to each following bar.
    UcArrayTemplate<int> ExpandSpacings() const;
    /// The number of bar positions.
    int GetPositionCount() const { return ExpandSpacings().GetCount(); }
    /// The bars of both faces.
    int GetBarTotal() const { return 2 * GetPositionCount(); }

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

using CountBarGroupArray = UcArrayTemplate<CountBarGroup>;

/// The first group's grade and diameter with its bar total in the spare value; a diameter that the others
/// differ in becomes 0, and with more than one group the total does too.
UcBarSize MergeCountBarSizes(std::span<const CountBarGroup* const> groups);

} // namespace kestrane
