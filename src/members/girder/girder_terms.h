/// The words that all of the girder engine shares. Lengths are millimetres. A station counts along the
/// girder from the outer face of its first support, and a lateral position to the left of its axis.
#pragma once

#include "schedule/girder_type.h"

namespace kestrane {

enum class GirderSide : int { Left = -1, Right = 1 };
enum class GirderBarKind : int { Top = 1, Bottom = 2, Side = 7 };

/// The row of the side bars, after the `GirderRow`s of the main bars.
inline constexpr int kSideBarRow = kGirderRowCount;
/// In place of a span's index.
inline constexpr int kLastSpan = -1;

/// The end of a span: at an inner support, at an end of the chain, or outer because its neighbour's mark
/// makes it so.
enum class SpanEndCode : int { Inner = 0, Outer = 1, OuterByMark = 2 };

/// The thirds of a span.
enum SpanZone : int { kLeftZone, kCentreZone, kRightZone, kSpanZoneCount };

constexpr GirderBarKind GetRowBarKind(int row)
{
    if (row >= kSideBarRow)
        return GirderBarKind::Side;
    return row < kBottomRow3 ? GirderBarKind::Top : GirderBarKind::Bottom;
}

} // namespace kestrane
