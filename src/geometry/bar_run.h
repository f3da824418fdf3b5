/// Neighbouring bars of an area that a drawing shows as one bar with a range line. Millimetres.
#pragma once

#include "geometry/curve.h"
#include "geometry/region_loop.h"

namespace kestrane {

/// The edge of a region on which a bar ends.
struct RegionEdge {
    static constexpr int kNoLoop = -999;

    /// The index of a hole, or the hole count for the outline.
    int loop = kNoLoop;
    UC_EDGEEND record;
};

/// The rectangle that a run covers, between its first and last bar, and the bar that stands for them all.
struct RunBand {
    LineSegment first;
    LineSegment last;
    /// As long as the longest bar.
    LineSegment middle;
};

struct UcBarRun {
    /// Lines, in the order in which they joined.
    UcCurveArray bars;
    double minLength = 0;
    double maxLength = 0;
    /// Where the bar that began the run ends.
    RegionEdge startEdge;
    RegionEdge endEdge;

    void Add(const UcCurve& bar);
    /// Widens the range, or sets it when the run has no bars.
    void UpdateLengthRange(double length);
    /// Within the tolerance of both the shortest and the longest bar.
    bool IsLengthWithin(double length, double tolerance) const;
    /// Whether, at that end, the bars all reach past their predecessors or all fall short of them.
    bool HasSameBandSides(CurveEnd which) const;
    /// How far that end moves inward for each millimetre across the bars; nothing when the ends are out of
    /// line.
    std::optional<double> GetEndShiftRatio(CurveEnd which, double tolerance) const;
    std::optional<int> FindBarByLength(double length, double tolerance) const;
    /// Nothing for an empty run or one of more than 5000 bars.
    std::optional<UcCurve> GetMiddleBar() const;
    /// Nothing for an empty run.
    std::optional<RunBand> GetRunBand() const;
};

/// From the start of `bar` to the line of `other`.
double GetBarOffset(const UcCurve& bar, const UcCurve& other);
/// The length of `other` that lies abreast of `bar`.
double GetBarOverlap(const UcCurve& bar, const UcCurve& other);
/// Whether an end of either bar lies abreast of the other.
bool DoBarsOverlap(const UcCurve& bar, const UcCurve& other);

} // namespace kestrane
