/*
 * Measures how the bars of a run line up and derives the band that stands for them. Add keeps the
 * shortest and longest length up to date; GetRunBand stretches the middle bar to the longest, asks
 * FindFixedEnd which end must stay, and projects the result onto the first and last bar. The end
 * comparisons take neighbours in the list as neighbours in the area.
 */
#include "geometry/bar_run.h"

#include "geometry/collinear.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

constexpr double kBandTolerance = 1;
constexpr double kEndLineTolerance = 10;
/// When the two ends slope this differently, the band follows the squarer one.
constexpr double kRatioDifference = 10;
constexpr int kMostBars = 5000;

bool IsRightAngle(const UcPoint& vertex, const UcPoint& p, const UcPoint& q)
{
    return CompareDirections(GetVertexAngle(vertex, p, q), kHalfPi) != DirectionMatch::None;
}

/// The end of the middle bar that stays where it is when the bar takes the greatest length; none for both
/// moving.
std::optional<CurveEnd> FindFixedEnd(const UcBarRun& run)
{
    const auto starts = run.GetEndShiftRatio(CurveEnd::Start, kEndLineTolerance);
    const auto ends = run.GetEndShiftRatio(CurveEnd::End, kEndLineTolerance);
    // With one end in line and the other ragged, the one in line stays.
    if (starts.has_value() != ends.has_value())
        return starts ? CurveEnd::Start : CurveEnd::End;
    if (starts && std::abs(*starts - *ends) >= kRatioDifference)
        return std::abs(*starts) < std::abs(*ends) ? CurveEnd::Start : CurveEnd::End;

    // When the slopes do not decide, an end stays if the line from the first bar to the last is
    // square to the last bar there.
    const UcCurve& first = run.bars.GetFirst();
    const UcCurve& last = run.bars.GetLast();
    if (IsRightAngle(last.start, last.end, first.start))
        return CurveEnd::Start;
    if (IsRightAngle(last.end, first.end, last.start))
        return CurveEnd::End;
    return std::nullopt;
}

LineSegment GetFeet(const UcCurve& bar, const UcCurve& on)
{
    return {on.GetClosestPoint(bar.start), on.GetClosestPoint(bar.end)};
}

} // namespace

void UcBarRun::Add(const UcCurve& bar)
{
    // The range comes before the bar, because an empty list is what marks the first length. The
    // other way round the minimum would stay at its initial 0.
    UpdateLengthRange(bar.GetLength());
    bars.Add(bar);
}

void UcBarRun::UpdateLengthRange(double length)
{
    minLength = bars.IsEmpty() ? length : std::min(minLength, length);
    maxLength = bars.IsEmpty() ? length : std::max(maxLength, length);
}

bool UcBarRun::IsLengthWithin(double length, double tolerance) const
{
    return std::abs(length - minLength) <= tolerance && std::abs(length - maxLength) <= tolerance;
}

bool UcBarRun::HasSameBandSides(CurveEnd which) const
{
    // True when the previous bar's end lies abreast of bar i, which then reaches at least as far.
    // Later pairs are compared with the first, so fewer than three bars pass.
    const auto reaches = [&](int i) {
        return bars[i].IsPointInBand(bars[i - 1].GetEnd(which), kBandTolerance);
    };
    for (int i = 2; i < bars.GetCount(); ++i) {
        if (reaches(i) != reaches(1))
            return false;
    }
    return true;
}

std::optional<double> UcBarRun::GetEndShiftRatio(CurveEnd which, double tolerance) const
{
    std::optional<double> ratio;
    for (int i = 1; i < bars.GetCount(); ++i) {
        const UcCurve& previous = bars[i - 1];
        const UcPoint foot = previous.GetClosestPoint(bars[i].GetEnd(which));
        const double across = GetDistance(bars[i].GetEnd(which), foot);
        // Bars on one line have no distance across to divide by.
        if (across < kSamePointTolerance)
            return std::nullopt;
        const double along = GetDistance(previous.GetEnd(which), foot);
        // A bar 200 further across whose end lies 50 further in gives 0.25; 50 further out gives
        // -0.25.
        const double shift = (previous.IsPointInBand(foot, kBandTolerance) ? along : -along) / across;
        // The tolerance is a distance at the bar's end: 10 over 200 across lets the ratio change
        // by 0.05 from the pair before.
        if (ratio && std::abs(shift - *ratio) > tolerance / across)
            return std::nullopt;
        ratio = shift;
    }
    return ratio.value_or(0);
}

std::optional<int> UcBarRun::FindBarByLength(double length, double tolerance) const
{
    for (int i = 0; i < bars.GetCount(); ++i) {
        if (std::abs(bars[i].GetLength() - length) <= tolerance)
            return i;
    }
    return std::nullopt;
}

std::optional<UcCurve> UcBarRun::GetMiddleBar() const
{
    if (bars.IsEmpty() || bars.GetCount() > kMostBars)
        return std::nullopt;
    return bars[bars.GetCount() / 2];
}

std::optional<RunBand> UcBarRun::GetRunBand() const
{
    if (bars.IsEmpty())
        return std::nullopt;
    UcCurve middle = bars[bars.GetCount() / 2];
    const double growth = maxLength - middle.GetLength();
    const auto fixed = FindFixedEnd(*this);
    // With a middle bar of 4000 and a longest of 4600, a free bar gains 300 at either end, while a
    // fixed end sends all 600 to the other.
    const double atStart = !fixed ? growth / 2 : *fixed == CurveEnd::End ? growth : 0;
    middle.Extend(atStart, growth - atStart);

    RunBand band{
        GetFeet(middle, bars.GetFirst()), GetFeet(middle, bars.GetLast()), {middle.start, middle.end}};
    if (IsAngleReadReversed(GetAngle(band.first.start, band.first.end))) {
        std::swap(band.first.start, band.first.end);
        std::swap(band.last.start, band.last.end);
    }
    return band;
}

double GetBarOffset(const UcCurve& bar, const UcCurve& other)
{
    return GetDistanceToLine(bar.start, other.start, other.end);
}

double GetBarOverlap(const UcCurve& bar, const UcCurve& other)
{
    const LineSegment feet = GetFeet(bar, other);
    return GetOverlapLength(other.start, other.end, feet.start, feet.end);
}

bool DoBarsOverlap(const UcCurve& bar, const UcCurve& other)
{
    const auto abreast = [](const UcCurve& a, const UcCurve& b) {
        return IsProjectionOnSegment(a.start, b.start, b.end) || IsProjectionOnSegment(a.end, b.start, b.end);
    };
    // Both directions are needed: a long bar that spans a short one has neither end abreast of it,
    // but the short one's ends are abreast of the long.
    return abreast(bar, other) || abreast(other, bar);
}

} // namespace kestrane
