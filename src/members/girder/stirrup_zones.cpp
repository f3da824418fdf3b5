/*
 * Divides a clear span into a left, a centre and a right zone and derives stirrup positions and
 * dependent bar counts from them. LayOutStirrups takes the zone limits from GetZoneLength and the
 * spacings from GetZoneSpacings, fills both end zones inwards from the faces, then spreads the
 * centre stirrups between the innermost two. The counting functions do not lay anything out: their
 * callers pass in the positions or the number of bars. Nothing is kept between calls, so a result
 * holds only until the girder changes.
 */
#include "members/girder/stirrup_zones.h"

#include "base/rounding.h"
#include "geometry/rounding.h"
#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"
#include "members/girder/row_layout.h"

#include <cmath>

namespace kestrane {

namespace {

/// An interval count this little above a whole number is that number.
constexpr double kIntervalSlack = 0.01 + 1e-9;
/// An end zone given below this counts in depths.
constexpr int kDepthMultiplesBelow = 10;
constexpr int kInnerSection = 0;
constexpr int kMiddleSection = 1;
constexpr int kOuterSection = 2;

// The girder's flag overrules the zone ratio of every span; without it a span can still ask for
// the cutoff through its own marker value.
bool IsZoneByCutoff(const RbGirder& girder, const RbGirderSpan& span)
{
    return girder.stirrupZoneByCutoff != 0 || span.zoneRatio == RbGirderSpan::kZoneByCutoff;
}

/// The section whose spacing an end zone takes.
int GetEndSection(GirderArrangement arrangement, bool outer, bool endSpan)
{
    switch (arrangement) {
    case GirderArrangement::ThreeSections:
        return outer ? kOuterSection : kInnerSection;
    case GirderArrangement::Full:
    case GirderArrangement::EndsAndCentre:
        return kInnerSection;
    case GirderArrangement::Lintel:
        break;
    }
    // Only a lintel gets here: its end zones go by whether the span is the first or last, not by
    // the kind of support that `outer` reflects.
    return endSpan ? kOuterSection : kInnerSection;
}

int CountIntervals(double gap, int spacing)
{
    // The slack is in intervals, not millimetres. A gap of 2001 at 200 gives 10.005 and stays at
    // 10 intervals, each slightly over the spacing; a gap of 2010 gives 10.05 and becomes 11.
    return static_cast<int>(std::ceil(gap / spacing - kIntervalSlack));
}

/// Length of an end zone for a layout by spacing.
double GetEndZoneLength(const RbGirder& girder, int span, const RbGirderSpan& record)
{
    // A ratio from zero up gives the length directly, unrounded. A negative one is a marker, which
    // GetZoneLength resolves; its left zone then stands for both ends.
    if (record.zoneRatio >= 0)
        return record.GetLength() * record.zoneRatio;
    return GetZoneLength(girder, span, GirderSide::Left);
}

} // namespace

// Both sides give a position from the start of the clear span, so `Right` is not the length of the
// right zone.
int GetZoneLength(const RbGirder& girder, int span, GirderSide side)
{
    const RbGirderSpan* found = girder.spans.GetSpan(span);
    if (!found)
        return 0;
    const double start = girder.spans.GetSpanStart(span);
    // The cutoff point is a station along the whole girder, so the start of the clear span is
    // taken off.
    if (IsZoneByCutoff(girder, *found))
        return RoundToInt(GetCutoffPoint(girder, span, kTopRow1, side) - start);
    const double length = found->GetLength();
    // Two depths stop at midspan so that the end zones cannot overlap: a length of 6000 and a
    // depth of 700 give 1400, a depth of 1600 gives 3000 instead of 3200. A ratio of 0.25 gives
    // 1500 on the left and 4500 on the right.
    const double left = found->zoneRatio == RbGirderSpan::kZoneTwoDepths
                            ? std::min(length / 2, 2.0 * found->GetDepth())
                            : length * found->zoneRatio;
    return RoundToInt(side == GirderSide::Left ? left : length - left);
}

std::array<int, kSpanZoneCount> GetZoneSpacings(const RbGirder& girder, int span)
{
    const RbGirderSpan* found = girder.spans.GetSpan(span);
    const MbGirderType* type = found ? found->GetType() : nullptr;
    if (!type)
        return {};
    const SpanPosition position = girder.spans.GetPosition(span);
    const bool leftToRight = GetGirderOption(GirderOption::GirderLeftRightEnds) != 0;
    const bool leftOuter = !leftToRight && position.left != SpanEndCode::Inner;
    // With the left-to-right option each span has an inner left end and an outer right end,
    // whatever its position. This matters only to the three-section arrangement.
    const bool rightOuter = leftToRight || position.right != SpanEndCode::Inner;
    const GirderArrangement arrangement = type->GetBarArrangement(true);
    const int last = girder.spans.GetCount() - 1;
    // A full arrangement reads the inner section for the centre as well, so all three zones share
    // one spacing.
    const int middle = arrangement == GirderArrangement::Full ? kInnerSection : kMiddleSection;
    return {type->GetStirrupSpacing(GetEndSection(arrangement, leftOuter, span == 0), true),
            type->GetStirrupSpacing(middle, true),
            type->GetStirrupSpacing(GetEndSection(arrangement, rightOuter, span == last), true)};
}

UcArrayTemplate<StirrupPlace> LayOutStirrups(const RbGirder& girder, int span)
{
    UcArrayTemplate<StirrupPlace> places;
    const RbGirderSpan* found = girder.spans.GetSpan(span);
    if (!found || !found->GetType())
        return places;
    const double length = found->GetLength();
    const double first = found->firstStirrupDistance;
    const double leftEnd = GetZoneLength(girder, span, GirderSide::Left);
    const double rightStart = GetZoneLength(girder, span, GirderSide::Right);
    const auto [leftSpacing, middleSpacing, rightSpacing] = GetZoneSpacings(girder, span);

    UcArrayTemplate<double> left;
    // A spacing of 0 leaves the zone empty; without this test the loop would never advance.
    if (leftSpacing > 0) {
        for (double x = first; x <= leftEnd; x += leftSpacing)
            left.Add(x);
        // A remainder above half a spacing gets one more stirrup, past the zone limit. From 50 at
        // 100, a limit of 1500 ends at 1450; a limit of 1520 leaves 70 and adds 1550.
        if (!left.IsEmpty() && leftEnd - left.GetLast() > leftSpacing / 2.0)
            left.Add(left.GetLast() + leftSpacing);
    }
    UcArrayTemplate<double> right;
    if (rightSpacing > 0) {
        // Runs from the right face inwards, so `right` is in descending order and its last entry
        // is the one nearest the centre.
        for (double x = length - first; x >= rightStart; x -= rightSpacing)
            right.Add(x);
        if (!right.IsEmpty() && right.GetLast() - rightStart > rightSpacing / 2.0)
            right.Add(right.GetLast() - rightSpacing);
    }
    for (double x : left)
        places.Add({x, kLeftZone, leftSpacing});
    if (middleSpacing > 0) {
        const double from = left.IsEmpty() ? leftEnd : left.GetLast();
        const double to = right.IsEmpty() ? rightStart : right.GetLast();
        const double gap = to - from;
        // End zones that meet or overlap leave no gap, and so no centre stirrups.
        const int intervals = gap > 0 ? CountIntervals(gap, middleSpacing) : 0;
        // Both ends of the gap are skipped because the end zones own them. From 1450 to 4550 at
        // 200 the gap of 3100 takes 16 intervals of 193.75, which is 15 stirrups.
        for (int i = 1; i < intervals; ++i)
            places.Add({from + gap * i / intervals, kCentreZone, middleSpacing});
    }
    // Read backwards to keep the result running from left to right.
    for (int i = right.GetCount() - 1; i >= 0; --i)
        places.Add({right[i], kRightZone, rightSpacing});

    if (girder.crossStirrupDeduct != 0 && !found->crossings.IsEmpty()) {
        UcArrayTemplate<StirrupPlace> kept;
        for (const StirrupPlace& place : places) {
            // The edges count as under the crossing: one at 3000 with a width of 400 removes
            // positions 2800 to 3200. The remaining stirrups do not move.
            const bool under = std::ranges::any_of(found->crossings, [&](const RbGirderCrossing& crossing) {
                return std::abs(place.position - crossing.distance) <= crossing.width / 2.0;
            });
            if (!under)
                kept.Add(place);
        }
        places = std::move(kept);
    }
    return places;
}

int GetCapCount(const RbGirderSpan& span, std::span<const double> stirrups)
{
    const int count = static_cast<int>(stirrups.size());
    switch (static_cast<TiePlacement>(span.GetCapMode())) {
    case TiePlacement::LikeStirrups:
        return count;
    case TiePlacement::OwnSpacing:
        return TruncateToInt(double(span.GetLength()) / span.capLayout) + 1;
    case TiePlacement::OneInN:
        break;
    }
    // At least 1, as it divides below. The division rounds up: 31 stirrups with one cap in 2 need
    // 16.
    const int n = std::max(span.capLayout, 1);
    if (span.capEndZone == 0)
        return (count + n - 1) / n;
    // A value of 2 with a depth of 700 makes a zone of 1400, while 1500 is taken as millimetres.
    const double zone = span.capEndZone < kDepthMultiplesBelow ? double(span.capEndZone) * span.GetDepth()
                                                               : double(span.capEndZone);
    const double length = span.GetLength();
    int full = 0;
    int others = 0;
    // Stirrups in the end zones each get a cap, the others one in n. A stirrup exactly on a zone
    // limit counts with the others.
    for (double x : stirrups)
        (x < zone || x > length - zone ? full : others) += 1;
    return full + (others + n - 1) / n;
}

int GetExtraBarCount(const RbGirder& girder, int span, SpanZone zone, int count, int itemCount)
{
    const RbGirderSpan* found = girder.spans.GetSpan(span);
    if (!found)
        return 0;
    // A step inside the span takes them all.
    if (found->HasInnerSteps())
        return count;
    switch (static_cast<TiePlacement>(found->GetExtraBarMode())) {
    case TiePlacement::LikeStirrups:
        return count;
    case TiePlacement::OneInN: {
        const int n = std::max(found->extraBarLayout, 1);
        return (count + n - 1) / n;
    }
    case TiePlacement::OwnSpacing:
        break;
    }
    const double length = found->GetLength();
    const double end = GetEndZoneLength(girder, span, *found);
    // The right zone is taken to be as long as the left, so the centre is the length less twice
    // that.
    const double zoneLength = zone == kCentreZone ? length - 2 * end : end;
    const double perStirrup = double(count) / std::max(itemCount, 1);
    return TruncateToInt(perStirrup * (zoneLength / found->extraBarLayout)) + 1;
}

} // namespace kestrane
