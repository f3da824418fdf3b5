// The plan range of a vertical zone's bars: its stations shortened by the first-bar offsets and by the
// crossing, end and counted bars beside it, and the bar line of its face over that range.

#include "members/wall/rb_wall.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

/// A zone start on a junction keeps its first bar this far off.
constexpr int kJunctionClearance = 100;
/// A count-placed wall keeps its first bars this far from a negative offset's end.
constexpr int kCountedOffset = 100;
/// A range that the offsets turn round stays this long.
constexpr double kLeastRange = 10;
/// A range inverted by more than this has no bars.
constexpr double kInvertedRange = 50;

} // namespace

std::pair<double, double> RbWall::GetVertZoneRange(const WallBarZone& zone)
{
    double a = zone.start;
    double b = zone.end;
    if (!zone.IsKind(WallBarKind::EndBar) || !zone.group || zone.group->count1 != 1)
        return {a, b};
    const int opening = static_cast<int>(WallBarKind::Opening);
    if (FindZoneAt(zone.face, opening, zone.end, 1))
        return {b, b};
    if (FindZoneAt(zone.face, opening, zone.start, -1) || zone.group == &endBarsStart)
        return {a, a};
    if (zone.group == &endBarsEnd)
        return {b, b};
    return {a, b};
}

int RbWall::ResolveFirstBarOffset(int value, int spacing, bool endOffset) const
{
    if (value >= 0)
        return value;
    if (IsCountPlaced() > 0)
        return kCountedOffset;
    if (value == kOneSpacing)
        return spacing;
    if (value == kHalfSpacing || endOffset)
        return spacing / 2;
    return value;
}

int RbWall::GetVertZonePlanRange(const WallBarZone& zone, double& a, double& b, double d0, bool)
{
    const int s = GetVertSpacing(zone.face);
    const int es = ResolveFirstBarOffset(vertStartOffset, s, false);
    const int ee = ResolveFirstBarOffset(vertEndOffset, s, true);
    const int w3 = ResolveFirstBarOffset(GetWallOption(WallOption::WallVertBarEndClearance1), s, false);
    const int w4 = ResolveFirstBarOffset(GetWallOption(WallOption::WallVertBarEndClearance2), s, false);
    std::tie(a, b) = GetVertZoneRange(zone);
    const WallBarZone* before = FindNeighbourGroupZone(zone, -1);
    const WallBarZone* after = FindNeighbourGroupZone(zone, 1);
    const auto width = [](const WallBarZone* neighbour) {
        const WallBarGroup* group = neighbour ? neighbour->group : nullptr;
        return group && group->count1 != 1 ? group->zoneWidth : 0;
    };
    const bool ownGroupZone = zone.IsKind(WallBarKind::Crossing) || zone.IsKind(WallBarKind::EndBar);
    const auto step = [&](const WallBarZone* neighbour, const WallBarGroup* endGroup, double at,
                          int firstBar) {
        if (neighbour && neighbour->group == endGroup)
            return double(width(neighbour) + w4);
        if (neighbour && (neighbour->group || neighbour->IsKind(WallBarKind::Counted)))
            return double(w3);
        const WallJunction* junction = FindJunctionAtStation(at);
        if (junction && junction->type == WallJunctionType::MemberJoint)
            return double(firstBar);
        if (junction && !ownGroupZone)
            return double(kJunctionClearance);
        return d0;
    };
    if (!IsBalcony()) {
        a += step(before, &endBarsStart, a, es);
        if (a > b)
            a = b - kLeastRange;
        b -= step(after, &endBarsEnd, b, ee);
        if (b < a)
            b = a + kLeastRange;
    }
    return (before ? 10 : 0) + (after ? 1 : 0);
}

int RbWall::MakeVertZonePlanCurve(const WallBarZone& zone, UcCurve& out, double d0, int, bool ignoreJoints)
{
    double a = 0;
    double b = 0;
    const int found = GetVertZonePlanRange(zone, a, b, d0, ignoreJoints);
    if ((IsBalcony() && !balconyType) || a - b > kInvertedRange)
        return 0;
    out = GetFaceBarLine(a, b, zone.face != 0, 1);
    return found;
}

} // namespace kestrane
