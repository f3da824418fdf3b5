// How the horizontal bars of a zone end: the end code from where the zone's ends meet other members, the
// hook groups of the two ends, the extensions, and the bar's path in elevation.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_horz_end_code.h"
#include "members/wall/wall_list_queries.h"
#include "model/floor_object.h"

#include "geometry/angles.h"
#include "geometry/rounding.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

/// An end within this of square counts as square.
constexpr double kSquareEndTolerance = 5.0;
/// A hook within this of square is made square by the clipping.
constexpr double kSquareHookTolerance = 3.0;
constexpr int kSquare = 90;
constexpr int kStraightAngle = 180;
/// Hook legs and the lengths of closed bars are whole centimetres.
constexpr int kLegModule = 10;
/// Wall option 33 at this value leaves skewed hooks as they are.
constexpr int kNoHookAngleCorrection = 1;
/// What an extended end adds to the leg of the bar that closes it.
constexpr int kExtendedEndLap = 10;
/// The inner points of an added bar's path that overlap the start segment this closely drop out.
constexpr double kInnerPointTolerance = 0.1;

double ToDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

/// An end angle between 0 and 180 degrees, square within the tolerance, in whole degrees.
int EndAngleDegrees(double radians)
{
    double degrees = std::fmod(std::abs(ToDegrees(radians)), 360.0);
    // An angle past 180 is folded back, so 270 and 90 both read 90. The tolerance is tested before
    // rounding: 85.2 becomes 90, but 84.6 becomes 85.
    if (degrees > kStraightAngle)
        degrees = 360.0 - degrees;
    if (std::abs(degrees - kSquare) <= kSquareEndTolerance)
        return kSquare;
    return static_cast<int>(std::lround(degrees));
}

int RoundUp(double length, int module)
{
    return RoundToModule(length, module, RoundDirection::Up);
}

WallBarHook& HookAt(WallBarZone& zone, bool start)
{
    return start ? zone.hookStart : zone.hookEnd;
}

} // namespace

void ClipHookGroup(WallBarHook& hook, int length, bool correctAngle)
{
    const int limit = RoundToModule(length, kLegModule, RoundDirection::Down);
    hook.length1 = std::min(limit, hook.length1);
    hook.length2 = std::min(limit, hook.length2);
    if (!correctAngle)
        return;
    // A hook made square leaves here without any lengthening, which also keeps 90 degrees away
    // from the tangent below.
    if (std::abs(hook.angle - kSquare) <= kSquareHookTolerance) {
        hook.angle = kSquare;
        return;
    }
    const double radians =
        (hook.angle <= kSquare ? hook.angle : hook.angle - kSquare) * std::numbers::pi / 180;
    const int rise = RoundToInt(hook.length3 * std::tan(radians));
    // The rise is added after the cap, so the leg may end longer than the limit: an angle of 135
    // with a third length of 200 adds 200 to the first leg.
    if (hook.angle <= kSquare)
        hook.length2 += rise;
    else
        hook.length1 += rise;
}

// Without a settings database the lengths and the module stay 0, while the core width and the end
// angles are still filled.
struct RbWall::HorzBarLengths {
    int development = 0;
    int lap = 0;
    int hook = 0;
    int secondHook = 0;
    int innerWidth = 0;
    int module = 0;
    /// Whole degrees, 90 within 5 degrees of square.
    int startAngle = kSquare;
    int endAngle = kSquare;
    bool correctAngles = true;
};

RbWall::HorzBarLengths RbWall::GetHorzBarLengths(const WallBarZone& zone)
{
    HorzBarLengths lengths;
    lengths.innerWidth = GetCoreWidth();
    if (const std::optional<std::pair<double, double>> angles = GetEndAngles()) {
        lengths.startAngle = EndAngleDegrees(angles->first);
        lengths.endAngle = EndAngleDegrees(angles->second);
    }
    const StdSettingsDB* settings = GetSettings();
    if (!settings)
        return lengths;
    UcBarSize bar = GetHorzZoneBarSize(zone);
    settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor());
    const MemberKind kind = IsBalcony()     ? MemberKind::Balcony
                            : IsWallType9() ? MemberKind::Girder
                                            : MemberKind::Wall;
    lengths.development = settings->GetBarDevLength(kind, bar, GetFck());
    // The lap goes by the face's own bar, not by the zone's bar used above, which for balconies
    // and added basement zones comes from elsewhere.
    UcBarSize lapBar = GetHorzBar(zone.face, zone.IsSecondLayer() ? 1 : 0);
    lengths.lap = settings->GetLapLength(MemberKind::Wall, LapPosition::General, lapBar, GetFck());
    lengths.hook = settings->GetMainBarHookLength(bar.diameter);
    lengths.secondHook = settings->GetWallHorzUBarLength(bar);
    lengths.module = settings->GetRoundingStep(RoundingGroup::WallHorizontal);
    lengths.correctAngles = settings->Get(WallOption::WallHorzBarEndOption) != kNoHookAngleCorrection;
    return lengths;
}

// The cases are tried in order and the first that fits decides: special walls, zones with both
// flags 0, double-layer walls outside the basement, and last the digits, end by end.
void RbWall::SetHorzEndCodes(WallBarZone& zone)
{
    using namespace horz_end;
    const HorzBarLengths lengths = GetHorzBarLengths(zone);
    if (IsSpecialWall()) {
        zone.extEnd = zone.extStart = lengths.development;
        zone.legEnd = zone.legStart = lengths.hook;
        zone.param1 = 0;
        return;
    }
    const auto [startFlag, endFlag] = zone.GetJunctionFlags();
    if (startFlag == 0 && endFlag == 0) {
        zone.param1 = 0;
        zone.extEnd = lengths.development;
        zone.extStart = -lengths.development;
        return;
    }
    const bool basement = IsBasementExteriorWall();
    if (IsDoubleLayer() && !basement) {
        zone.param1 = kPlainDoubleLayer;
        // A chain of 1000 with covers of 22 at both ends leaves 956, rounded down to 950. With a
        // limit of 950 or more and square ends the code can turn from 11 to 21, which is also the
        // code that CloseAtExtendedEnds looks for.
        const int clear =
            RoundToModule(GetChainLength() - endCoverStart - endCoverEnd, kLegModule, RoundDirection::Down);
        const StdSettingsDB* settings = GetSettings();
        const int closedLimit = settings ? settings->Get(WallOption::WallClosedHorzBarLength) : 0;
        if (ScheduleHorzSame() && lengths.startAngle == kSquare && lengths.endAngle == kSquare &&
            clear <= closedLimit)
            zone.param1 = kWrappedStart;
        return;
    }
    const bool mainBasement = basement && !zone.IsAdded();
    const bool single = IsSingleLayer();
    // Writes one digit and keeps the other. Starting from 0, a start bent away gives 50 and a
    // straight far end then gives 51. The code is raised to at least 0 because the hooked hoop's
    // -99 would yield negative digits. When no case fits, the digit the zone already had stays.
    const auto setEnd = [&](bool start, int flag, int endType, int side, int angle) {
        int digit = Digit(std::max(zone.param1, 0), start);
        if (flag != 0 && endType != 0) {
            digit = side == (start ? 1 : -1) ? kBentToStart : kBentAway;
            HookAt(zone, start).angle = angle;
        } else if (single) {
            digit = kFree;
        } else if (mainBasement) {
            digit = kStraight;
        }
        zone.param1 = WithDigit(std::max(zone.param1, 0), start, digit);
    };
    setEnd(true, startFlag, startEndType, GetStartEndSide(), lengths.startAngle);
    setEnd(false, endFlag, endEndType, GetEndEndSide(), lengths.endAngle);
    zone.shape = 0;
}

// `which` picks the hooks to write: 1 the start, 0 the far end, another value both. Closed loops
// and the hooked hoop fill a single hook and ignore it. The end code must be set first, as it
// selects the case.
int RbWall::SetHorzHooks(WallBarZone& zone, int which)
{
    using namespace horz_end;
    const HorzBarLengths n = GetHorzBarLengths(zone);
    const int length = zone.end - zone.start;
    const int width = n.innerWidth;
    const int clippedHook = std::min(n.hook, width);
    const auto [startFlag, endFlag] = zone.GetJunctionFlags();
    const bool doStart = which != 0;
    const bool doEnd = which != 1;
    const auto endAngle = [&](bool start) {
        return (start ? startFlag : endFlag) != 0 ? (start ? n.startAngle : n.endAngle) : kSquare;
    };
    const int code = zone.param1;
    if (code == kClosedBothEnds) {
        // Two U-bars face each other and lap in between. With a length of 1000, a lap of 400, a
        // second hook of 300, a width of 200 and a module of 100, the leg is 700; the whole bar is
        // 200 + 1400 = 1600, which needs no rounding, and the legs from both ends overlap by 400.
        // A rounding surplus goes to the legs, since the width is fixed.
        int leg = std::max(n.secondHook, (length + n.lap) / 2);
        leg = RoundUp(width + 2.0 * std::min(leg, length), n.module) - width;
        for (bool start : {true, false}) {
            if (start ? !doStart : !doEnd)
                continue;
            WallBarHook& hook = HookAt(zone, start);
            hook.length1 = leg / 2;
            hook.length2 = leg - hook.length1;
            hook.length3 = width;
            hook.angle = endAngle(start);
            ClipHookGroup(hook, length, n.correctAngles);
        }
        return 1;
    }
    const double loop = 2.0 * (length + width);
    if (Digit(code, true) == kLoop || Digit(code, false) == kLoop) {
        const int overlap = std::min(std::max(n.secondHook, n.lap), length);
        const int rounded = RoundUp(loop + overlap, n.module);
        // The surplus from rounding goes into the lap: a loop of 2400 with an overlap of 400 and a
        // module of 500 rounds to 3000 and laps by 600. If that lap would reach the zone's full
        // length, the unrounded overlap stands instead.
        const int lap = rounded - loop < length ? RoundToInt(rounded - loop) : overlap;
        WallBarHook& hook = HookAt(zone, Digit(code, true) == kLoop);
        hook.length1 = hook.length2 = lap;
        hook.angle = kSquare;
        return 1;
    }
    // The digits of -99 are -9, so the loop test above lets this code through.
    if (code == kHookedHoop) {
        const int leg = std::min(n.hook, width);
        zone.hookStart.length1 = leg;
        zone.hookStart.angle = kSquare;
        zone.hookStart.length2 = RoundToInt(RoundUp(loop + leg + n.hook, n.module) - loop - leg);
        return 1;
    }
    const int hairpin = width + 2 * (clippedHook + length);
    for (bool start : {true, false}) {
        if (start ? !doStart : !doEnd)
            continue;
        WallBarHook& hook = HookAt(zone, start);
        const int digit = Digit(code, start);
        switch (digit) {
        case kStraight:
            hook.length1 = hook.length2 = n.secondHook;
            hook.length3 = width;
            hook.angle = endAngle(start);
            ClipHookGroup(hook, length, n.correctAngles);
            break;
        case kHairpin: {
            const int rounded = RoundUp(hairpin, n.module);
            hook.length2 = length;
            hook.length1 = (rounded - 2 * length - width) / 2;
            // The two legs are equal whole numbers, so an odd millimetre ends up in the third
            // length: a bar of 2510 rounded to 2525, with a length of 1000 and a width of 200,
            // gives 162 and 201.
            hook.length3 = rounded - 2 * (length + hook.length1);
            break;
        }
        case kCrossing1:
        case kCrossing2:
            hook.length2 = n.hook;
            hook.length1 = n.lap;
            break;
        case kBentSquare:
        case kBentToStart:
        case kBentAway:
            if (IsSingleLayer()) {
                hook.length1 = n.hook;
            } else if (IsSpecialWall()) {
                hook.length1 = (start ? zone.extStart : zone.extEnd) <= 0 ? n.development : n.hook;
            } else {
                hook.length1 = digit == kBentSquare ? clippedHook : n.hook;
                const int angle = start ? n.startAngle : n.endAngle;
                // Bent away takes the supplement: an end at 70 degrees gives 110.
                hook.angle = digit == kBentSquare    ? kSquare
                             : digit == kBentToStart ? angle
                                                     : kStraightAngle - angle;
            }
            break;
        // A free or wrapped end keeps the hook values it had.
        default:
            break;
        }
    }
    return 1;
}

void RbWall::ExtendAddedHorzBar(WallBarZone& zone, int development)
{
    for (bool start : {true, false}) {
        const WallJunction* junction = FindJunctionAtStation(start ? zone.start : zone.end);
        if (!junction)
            continue;
        int& extension = start ? zone.extStart : zone.extEnd;
        // The bar may run through the crossing wall up to its cover: a junction 300 wide with a
        // cover of 30 allows 270, even if the development length is 400. Junction types other than
        // the two named here leave the extension as it was.
        if (junction->type == WallJunctionType::CrossingWall) {
            const int cover = start ? endCoverStart : endCoverEnd;
            extension = std::min(junction->end - junction->start - cover, development);
        } else if (junction->type == WallJunctionType::MemberJoint) {
            extension = development;
        }
    }
}

void RbWall::CloseAtExtendedEnds(WallBarZone& zone)
{
    const QoWallPtrArray& walls = GetTypedMembers();
    // Only the wrapped start, 21, is reworked, and only when exactly one end is extended; with
    // both or neither the zone keeps that code.
    if (walls.IsEmpty() || zone.param1 != horz_end::kWrappedStart)
        return;
    const int other = zone.face != 0 ? 0 : 1;
    const int startExtension = RoundToInt(walls.GetFirst()->GetEndExtension(zone.face, WallEnd::Start));
    const int endExtension = RoundToInt(walls.GetLast()->GetEndExtension(zone.face, WallEnd::End));
    const bool otherStart = walls.GetFirst()->GetEndExtension(other, WallEnd::Start) > 0;
    const bool otherEnd = walls.GetLast()->GetEndExtension(other, WallEnd::End) > 0;
    const int f = RoundToModule(zone.end - zone.start, kLegModule, RoundDirection::Down);
    if (startExtension > 0 && endExtension <= 0) {
        zone.param1 = horz_end::kClosedBothEnds;
        // SetHorzHooks leaves the start hook unfilled for a wrapped start, so it is copied from
        // the far one, and this must happen before the far hook's legs are overwritten.
        zone.hookStart = zone.hookEnd;
        const int longer = f + startExtension + kExtendedEndLap;
        // A zone of 1000 with a start extension of 200 gets one leg of 1000 and one of 1210;
        // whether the other face is extended too decides which leg is the long one.
        zone.hookEnd.length1 = otherStart ? f : longer;
        zone.hookEnd.length2 = otherStart ? longer : f;
    } else if (startExtension <= 0 && endExtension > 0) {
        zone.param1 = horz_end::kClosedBothEnds;
        zone.hookStart.length3 = zone.hookEnd.length3;
        const int longer = f + endExtension + kExtendedEndLap;
        zone.hookStart.length2 = otherEnd ? longer : f;
        zone.hookStart.length1 = otherEnd ? f : longer;
    }
}

void RbWall::MakeHorzZoneBars(WallBarZone& zone)
{
    // The order matters: the hooks are chosen by the end code, closing the ends reworks hooks
    // already filled, and the path comes last because it reads the extensions that earlier steps
    // set.
    SetHorzEndCodes(zone);
    SetHorzHooks(zone, -1);
    if (!IsSpecialWall()) {
        if (IsBasementExteriorWall() && zone.IsAdded())
            ExtendAddedHorzBar(zone, GetHorzBarLengths(zone).development);
        CloseAtExtendedEnds(zone);
    }
    SetHorzZoneCount(zone);
    // A bar that turns into a wall met at a joined end reaches no further than that wall is long.
    const auto [startFlag, endFlag] = zone.GetJunctionFlags();
    const bool joinedStart = startFlag != 0 && startEndType != static_cast<int>(WallEndType::Free);
    const bool joinedEnd = endFlag != 0 && endEndType != static_cast<int>(WallEndType::Free);
    const FloorObject* floor = GetFirstWall() ? GetFirstWall()->GetFloorObject() : nullptr;
    if (!zone.IsAdded() && (joinedStart || joinedEnd) && floor) {
        std::optional<WallBoxIndex> local;
        const WallBoxIndex& walls = GetFloorWallIndex(*floor, local);
        if (joinedStart)
            LimitHBarAnchorStart(walls, zone);
        if (joinedEnd)
            LimitHBarAnchorEnd(walls, zone);
    }
    MakeHorzPath(zone);
}

void RbWall::MakeHorzPath(WallBarZone& zone) const
{
    zone.path.RemoveAll();
    const double level = zone.bottom + zone.height / 2.0;
    // Positive extensions lengthen the bar at both ends: a zone from 0 to 3000 with 400 at each
    // end runs from -400 to 3400.
    const UcPoint first{static_cast<double>(zone.start - zone.extStart), level, 0};
    const UcPoint last{static_cast<double>(zone.end + zone.extEnd), level, 0};
    zone.path.Add(first);
    if (zone.IsAdded() && wallType) {
        const int length = zone.end - zone.start;
        const double a = std::round(wallType->shearZones.GetLeftWidth(length));
        const double b = std::round(wallType->shearZones.GetRightWidth(length));
        const UcPoint inner1{zone.start + a, level, 0};
        const UcPoint inner2{zone.end - b, level, 0};
        // The two inner points overlap: the bar runs straight through.
        if (inner2.x > inner1.x + kInnerPointTolerance) {
            zone.path.Add(inner1);
            zone.path.Add(inner2);
        }
    }
    zone.path.Add(last);
}

} // namespace kestrane

namespace kestrane {

std::optional<UcCurve> RbWall::GetHorzBarPlanCurve(const WallBarZone& zone, bool noOffset, int face)
{
    if (face == -1)
        face = zone.face;
    if (wallLines.first.GetLength() <= 0)
        return std::nullopt;
    // Zone stations are counted from inside the start cover, so the covers are added back to reach
    // positions on the wall lines; special walls have none to add.
    const auto [startCover, endCover] = IsSpecialWall() ? std::pair{0.0, 0.0} : GetAxisCovers();
    const double from = zone.start - startCover;
    const double to = zone.end + endCover;
    UcDblLine part{ClipCurve(wallLines.first, from, to), ClipCurve(wallLines.second, from, to)};
    if (!noOffset)
        OffsetByCovers(part);
    const UcCurve& curve = face != 0 ? part.first : part.second;
    const BulgePolyline vertices = curve.GetVertices();
    if (vertices.points.GetCount() < 2)
        return std::nullopt;
    // With no arcs the curve is reduced to one line from the first vertex to the last, and
    // vertices between them are dropped.
    if (std::ranges::all_of(vertices.bulges, [](double bulge) { return bulge == 0; }))
        return UcCurve(vertices.points.GetFirst(), vertices.points.GetLast());
    return UcCurve::Polyline(vertices.points, vertices.bulges);
}

} // namespace kestrane
