/// What a dragged shape of straight segments looks like for one place of the cursor.
#pragma once

#include "geometry/plane.h"
#include "host/display/temp_vector.h"

#include <functional>
#include <optional>
#include <vector>

namespace kestrane {

/// Below 50 the last digit says what is drawn, and the tens add to it.
enum class DragMode : int {
    Move = 1,
    Rotate = 2, ///< The segments are offsets from the base point.
    Flip = 3,   ///< Offsets too, flipped into the cursor's quadrant.
    Mirror = 4, ///< About the line from the base point to the second point.
    Tether = 5, ///< From both ends of the segment to the cursor.
    Offset = 6, ///< A parallel through the cursor, with extension lines.
    VerticalOffset = 7,
    HorizontalOffset = 8,
    OrthogonalOffset = 9, ///< One of the two before, as the cursor suggests.
    MoveAlternate = 11,
    RotateWithRay = 12,
    OffsetWithArrow = 16,
    OffsetBetween = 26, ///< The parallel ends on the lines that join the ends of two segments.
    OffsetBetweenWithArrow = 36,
    ArrowToMiddle = 51,
    ArrowToEnd = 52,
    ParallelBetween = 53, ///< Parallel to the first segment, between the lines of the other two.
    ScaleBox = 54,        ///< The first segment starts at the box's size.
    ArrowFromMiddle = 55,
    Callback = 60,
};

/// One sampler serves one drag.
class DragSampler {
public:
    using Vectors = std::vector<drafter::TempVector>;

    DragMode mode = DragMode::Move;
    std::vector<LineSegment> segments;
    UcPoint base;
    UcPoint second;
    double pickTolerance = 1;
    std::function<void(const UcPoint& cursor)> callback;

    /// Whether the shape itself follows the cursor, so that no vectors are drawn.
    bool MovesShape() const;
    /// Empty when the mode does not have the segments that it needs.
    Vectors Sample(const UcPoint& cursor);

private:
    DragMode BasicMode() const;
    Vectors Mapped(const std::function<UcPoint(const UcPoint&)>& map) const;
    Vectors Rotated(const UcPoint& cursor) const;
    Vectors Offset(const UcPoint& cursor) const;
    Vectors OrthogonalOffset(const UcPoint& cursor);
    bool AutoOrientation(const UcPoint& cursor) const;
    Vectors Arrow(const UcPoint& cursor) const;
    Vectors ParallelBetween(const UcPoint& cursor) const;
    Vectors Box(const UcPoint& cursor) const;

    /// Whether the extension lines last ran horizontally.
    std::optional<bool> horizontal_;
};

/// From `base` to the far corner of a box of this size, scaled until it reaches the cursor.
struct ScaledBox {
    UcPoint diagonal;
    double scale = 1;
};
ScaledBox ScaleBoxTowards(const UcPoint& base, const UcPoint& size, const UcPoint& cursor);

} // namespace kestrane
