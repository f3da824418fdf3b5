/*
 * Works out where marks go along a row of bars, at the bars or in the gaps between them. Offsets
 * along a length come first, either evenly spread or at the true spacing with the remainder placed
 * by the layout, and are turned into points afterwards. Polylines and arcs count bars for
 * themselves segment by segment, whereas a straight bar uses the count it is given.
 */
#include "geometry/bar_marks.h"

#include "geometry/arcs.h"
#include "geometry/bar_count.h"
#include "geometry/path.h"

namespace kestrane {

double MarkLayout::GetMinCountGap() const
{
    // The qualifier is needed because the member hides the free function of the same name.
    return minCountGap ? *minCountGap : kestrane::GetMinCountGap(spacing);
}

namespace {

using Offsets = UcArrayTemplate<double>;

/// The two marks of a gap stand this share of it to either side of its middle.
constexpr double kPairShare = 1.0 / 6;
/// A last gap up to this share of the spacing has room for one mark only.
constexpr double kNarrowGapShare = 1.0 / 3;

// `middle` is an offset along the row, not within the gap. A pair in a gap of 150 stands 25 to
// either side of it.
void AddGapMarks(Offsets& marks, double middle, double gap, bool pair)
{
    if (pair)
        marks.Add(middle - gap * kPairShare);
    marks.Add(pair ? middle + gap * kPairShare : middle);
}

Offsets SpreadEvenly(double length, int count, MarkMode mode)
{
    // Also keeps the step below from dividing by zero for a single bar.
    if (count <= 1)
        return {length / 2};
    const double step = length / (count - 1);
    Offsets marks;
    for (int i = 0; i + 1 < count; ++i) {
        if (mode == MarkMode::AtBars)
            marks.Add(i * step);
        else
            AddGapMarks(marks, (i + 0.5) * step, step, mode == MarkMode::GapPair);
    }
    // Added as the length itself, so the last mark is free of the rounding in the steps.
    if (mode == MarkMode::AtBars)
        marks.Add(length);
    return marks;
}

double GetFirstGap(double length, int count, const MarkLayout& layout)
{
    // Of the count - 1 gaps all but the two at the ends are full spacings. For 1100 at 200 with 7
    // bars the end gaps share 1100 - 4 * 200 = 300: the first is 200 with the remainder at the
    // end, 100 with it at the start, otherwise 150. If both flags are set, the end wins.
    const double endGaps = length - (count - 3) * layout.spacing;
    if (layout.remainderAtEnd)
        return layout.spacing;
    return layout.remainderAtStart ? endGaps - layout.spacing : endGaps / 2;
}

Offsets MarkActualBars(double length, int count, const MarkLayout& layout, bool fillLongGap)
{
    const double firstGap = GetFirstGap(length, count, layout);
    Offsets marks{0.0};
    for (int i = 0; i < count - 2; ++i)
        marks.Add(firstGap + i * layout.spacing);
    // A final gap too long for one spacing gets an extra mark halfway, so the result can hold one
    // more than `count`. With a least gap of 50 and a spacing of 200, a last gap of 300 is filled,
    // one of 250 is not.
    if (fillLongGap && length - marks.GetLast() > layout.GetMinCountGap() + layout.spacing)
        marks.Add((marks.GetLast() + length) / 2);
    marks.Add(length);
    return marks;
}

Offsets MarkActualGaps(double length, int count, const MarkLayout& layout)
{
    const double spacing = layout.spacing;
    const double firstGap = GetFirstGap(length, count, layout);
    const bool pairs = layout.mode == MarkMode::GapPair;
    Offsets marks;
    AddGapMarks(marks, firstGap / 2, spacing, pairs);
    for (int i = 0; i < count - 3; ++i)
        AddGapMarks(marks, firstGap + (i + 0.5) * spacing, spacing, pairs);
    // What the first gap and the full spacings leave. At a spacing of 200 a last gap of 100 still
    // takes a pair, but one of 60 is below 66.7 and takes a single mark.
    const double lastGap = length - firstGap - (count - 3) * spacing;
    AddGapMarks(marks, length - lastGap / 2, lastGap, pairs && lastGap > spacing * kNarrowGapShare);
    return marks;
}

Offsets LayMarks(double length, int count, const MarkLayout& layout, bool actualSpacing, bool fillLongGap)
{
    // Each flag counts as 1: four bars qualify alone, three need one flag, two need both. Three
    // bars without a flag would have two equal gaps anyway, just as the even spread gives them.
    const bool actual = actualSpacing && count + layout.remainderAtStart + layout.remainderAtEnd >= 4;
    if (actual && layout.mode == MarkMode::AtBars)
        return MarkActualBars(length, count, layout, fillLongGap);
    // Two bars have a single gap, however they are laid.
    return actual && count > 2 ? MarkActualGaps(length, count, layout)
                               : SpreadEvenly(length, count, layout.mode);
}

} // namespace

Offsets GetMarkOffsets(double length, int count, const MarkLayout& layout, bool actualSpacing)
{
    return LayMarks(length, count, layout, actualSpacing, true);
}

PointList GetSegmentMarkPoints(const UcPoint& start, const UcPoint& end, int count, const MarkLayout& layout,
                               bool actualSpacing)
{
    PointList marks;
    // Without the filling of a long last gap, marks at bars number exactly `count` from two bars
    // up.
    for (const double offset : LayMarks(GetDistance(start, end), count, layout, actualSpacing, false))
        marks.Add(GetPointTowards(end, start, offset));
    return marks;
}

PointList GetSegmentMarks(const UcPoint& start, const UcPoint& end, int count, const MarkLayout& layout)
{
    return GetSegmentMarkPoints(start, end, count, layout, IsDotMarkActualSpacing());
}

PointList GetPolylineMarks(PointSpan points, BulgeSpan bulges, const MarkLayout& layout)
{
    const bool actualSpacing = IsDotMarkActualSpacing();
    const bool atBars = layout.mode == MarkMode::AtBars;
    Offsets distances;
    double run = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 2 == points.size();
        const double length = GetSegmentLength(points[i], points[i + 1], GetBulgeAt(bulges, i));
        // At inner vertices the remainder flags are forced on, so the odd gap falls at a vertex:
        // segments before the last start with a full spacing, and the outer ends follow the
        // caller's layout.
        const MarkLayout own{layout.spacing, !first || layout.remainderAtStart,
                             !last || layout.remainderAtEnd, layout.mode, layout.minCountGap};
        const int count = GetBarCountWithGap(length, layout.spacing, layout.GetMinCountGap());
        const Offsets offsets = GetMarkOffsets(length, count, own, actualSpacing);

        // A bar at a vertex belongs to two segments, and is marked once.
        const bool closes = last && IsSamePoint(points.front(), points.back());
        // Skips the first offset of later segments, which the previous one has marked, and the
        // last offset of a closed outline, which is its first point again.
        for (int k = atBars && !first; k < offsets.GetCount() - (atBars && closes); ++k)
            distances.Add(run + offsets[k]);
        run += length;
    }
    // Distances run over the whole polyline, so `run` must grow by the same segment lengths that
    // the offsets were laid on.
    return GetPointsAtDistances(distances, points, bulges);
}

PointList GetArcMarks(const UcPoint& center, const UcPoint& start, const UcPoint& end,
                      const MarkLayout& layout)
{
    return GetPolylineMarks(PointList{start, end}, BulgeList{GetBulgeFromCenter(start, end, center)}, layout);
}

PointList GetBarMarks(const UcCurve& curve, int count, const MarkLayout& layout)
{
    if (curve.IsLine())
        return GetSegmentMarks(curve.start, curve.end, count, layout);
    // A clockwise arc is walked from its other end. The flags swap with the ends so that the
    // remainder stays at the same end of the bar, but the marks come out from `curve.end` to
    // `curve.start`.
    if (curve.GetBulge() < 0) {
        const MarkLayout turned{layout.spacing, layout.remainderAtEnd, layout.remainderAtStart, layout.mode,
                                layout.minCountGap};
        return GetPolylineMarks(PointList{curve.end, curve.start}, BulgeList{-curve.GetBulge()}, turned);
    }
    const auto [points, bulges] = curve.GetVertices();
    return GetPolylineMarks(points, bulges, layout);
}

Offsets GetSegmentDivision(const UcPoint& start, const UcPoint& end, std::optional<double> spacing,
                           std::optional<int> count)
{
    // A spacing alone must be positive and a count alone at least 2. Given both, the spacing is
    // not checked, as the count bounds the loop.
    if (spacing ? !count && *spacing <= 0 : count.value_or(0) <= 1)
        return {};
    const double length = GetDistance(start, end);
    const double step = spacing ? *spacing : length / (*count - 1);
    const int most = count ? *count : GetBarCount(length, step);
    Offsets positions;
    for (int i = 0; i < most; ++i) {
        positions.Add(std::min(i * step, length));
        // The exact comparison works because std::min hands back `length` itself once a step
        // reaches it. For 1000 at 300 with a count of 8 the positions are 0, 300, 600, 900 and
        // 1000, and the rest are dropped.
        if (positions.GetLast() == length)
            break;
    }
    return positions;
}

} // namespace kestrane
