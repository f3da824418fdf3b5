/// Where the dots go that stand for a row of bars seen end-on, along a line, an arc or a polyline.
/// Millimetres.
#pragma once

#include "geometry/curve.h"

namespace kestrane {

enum class MarkMode { AtBars = 0, GapMiddle = 1, GapPair = 2 };

struct MarkLayout {
    double spacing = 0;
    /// At the actual spacing, which end takes the remainder of the length: the end when both are set, and
    /// half each when neither is.
    bool remainderAtStart = false;
    bool remainderAtEnd = false;
    MarkMode mode = MarkMode::AtBars;
    /// The least remainder that earns a further bar; without one, the building's.
    std::optional<double> minCountGap{};

    double GetMinCountGap() const;
};

/// Distances from the start. Without `actualSpacing`, or with too few bars for it, the bars are spread
/// evenly.
UcArrayTemplate<double> GetMarkOffsets(double length, int count, const MarkLayout& layout,
                                       bool actualSpacing);
/// As `GetMarkOffsets`, but a long last gap gets no further bar.
PointList GetSegmentMarkPoints(const UcPoint& start, const UcPoint& end, int count, const MarkLayout& layout,
                               bool actualSpacing);

/// These follow the system's choice of even or actual spacing.
PointList GetSegmentMarks(const UcPoint& start, const UcPoint& end, int count, const MarkLayout& layout);
/// Each segment has its own count, with a bar at every vertex.
PointList GetPolylineMarks(PointSpan points, BulgeSpan bulges, const MarkLayout& layout);
/// Along the shorter arc.
PointList GetArcMarks(const UcPoint& center, const UcPoint& start, const UcPoint& end,
                      const MarkLayout& layout);
/// Only a line takes the count. The marks of an arc run counter-clockwise.
PointList GetBarMarks(const UcCurve& curve, int count, const MarkLayout& layout);

/// Bar positions from the start; whichever of spacing and count is not given follows from the other.
UcArrayTemplate<double> GetSegmentDivision(const UcPoint& start, const UcPoint& end,
                                           std::optional<double> spacing, std::optional<int> count);

} // namespace kestrane
