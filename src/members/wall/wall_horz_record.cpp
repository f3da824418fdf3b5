// The record from which a horizontal-bar shop drawing of a wall is drawn,
// filled from a horizontal zone of face 1 and its twin on face 0.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_horz_end_code.h"

#include "geometry/rounding.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_horz.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr int kSquare = 90;
/// The joint share of a straight end whose bars are spliced: every other level.
constexpr int kLappedJoint = 50;
constexpr int kFullJoint = 100;

// A group's own bar number takes precedence over the count stored in the zone, whose sign is
// ignored.
int BarNumber(const WallBarZone& zone)
{
    return zone.group ? zone.group->GetBarNumber() : std::abs(zone.count);
}

double Tan(int degrees)
{
    return std::tan(degrees * std::numbers::pi / 180);
}

/// The legs of one end from its hook group, by the end's digit.
void FillEndLegs(const WallBarHook& hook, int digit, bool wholeStraight, int& leg1, int& leg2, int& leg3,
                 int& angle, int coreWidth, bool start)
{
    using namespace horz_end;
    // Here the second and third legs take the hook's lengths in swapped order, unlike the hairpin
    // below. A code closed at both ends is treated the same way whatever its digits are.
    if (digit == kStraight || wholeStraight) {
        leg1 = hook.length1;
        leg2 = hook.length3;
        leg3 = hook.length2;
        angle = hook.angle;
    } else if (CrossClass(digit) != 0) {
        leg1 = hook.length1;
        leg2 = hook.length2;
        angle = hook.angle;
    } else if (BendClass(digit) != 0) {
        leg1 = hook.length1;
        angle = hook.angle;
    } else if (digit == kHairpin) {
        leg1 = hook.length1;
        leg2 = hook.length2;
        leg3 = hook.length3;
    } else if (digit == kWrapped && start) {
        // The start alone gets the core width here; a wrapped end gets it in FillHorzBarRecord. A
        // digit that matches no branch leaves the legs as they were.
        leg2 = coreWidth;
    }
}

} // namespace

// With `which` 0 the zone fills both ends, with -1 the start and with 1 the end. The end code
// keeps the other end's digit, so two calls on the same record can join the start of one zone to
// the end of another. The result is 1 on every path.
int RbWall::FillHorzBarRecord(VyShopWallHorzType& record, const WallBarZone& zone, const WallBarZone& twin,
                              bool facesAlike, int which)
{
    using namespace horz_end;
    const int code = zone.param1;
    const bool straightStart = Digit(code, true) == kStraight;
    const bool straightEnd = Digit(code, false) == kStraight;
    const bool closed = code == kClosedBothEnds;
    const bool special = IsSpecialWall();
    const int coreWidth = GetCoreWidth();
    const bool doStart = which == 0 || which == -1;
    const bool doEnd = which == 0 || which == 1;

    // A special wall takes the bar from the zone itself; other walls take it from the face and
    // from whether the zone is a second layer.
    UcBarSize bar1 = special ? GetHorzZoneBarSize(zone) : GetHorzBar(1, zone.IsSecondLayer() ? 1 : 0);
    UcBarSize bar0 = GetHorzBar(0, twin.IsSecondLayer() ? 1 : 0);
    // The schedule overrules the caller. This has to come before the spacings, counts and bars,
    // which copy face 1 to face 0 when the faces are alike.
    if (ScheduleHorzSame())
        facesAlike = true;

    record.wallName = GetTypeMark();
    record.floor = GetFloor();
    record.storeyHeight = storeyHeight;
    record.fck = GetFck();
    record.topDepth = std::max(upperBeamDepth, upperSlabThickness);
    record.layerGap = coreWidth;
    record.spacing1 = GetHorzSpacing(1, zone.layer != 0);
    record.spacing2 = facesAlike ? record.spacing1 : GetHorzSpacing(0, twin.layer != 0);
    record.count1 = BarNumber(zone);
    record.count2 = facesAlike ? record.count1 : BarNumber(twin);

    if (doStart)
        FillEndLegs(zone.hookStart, Digit(code, true), closed, record.startA, record.startB, record.startC,
                    record.startAngle, coreWidth, true);
    if (doEnd)
        FillEndLegs(zone.hookEnd, Digit(code, false), closed, record.endA, record.endB, record.endC,
                    record.endAngle, coreWidth, false);
    // These cases overwrite legs set just above, and the first match wins. The leg that crosses
    // the wall is the core width, not a length from the hook.
    if (Digit(code, true) == kLoop) {
        record.startA = zone.hookStart.length1;
        record.startB = coreWidth;
        record.startAngle = zone.hookStart.angle;
    } else if (Digit(code, false) == kLoop) {
        record.endA = zone.hookEnd.length1;
        record.endB = coreWidth;
        record.endAngle = zone.hookEnd.angle;
    } else if (code == kHookedHoop) {
        record.startA = zone.hookStart.length1;
        record.startB = zone.hookStart.length2;
        record.startC = coreWidth;
        record.startAngle = zone.hookStart.angle;
    } else if (Digit(code, false) == kWrapped) {
        record.endB = coreWidth;
    }

    record.sameFaces = facesAlike ? 1 : 0;
    record.fixedCount = 0;
    record.singleLine = 0;
    record.bar1 = record.bar1Db = bar1;
    record.bar2 = record.bar2Db = facesAlike ? bar1 : bar0;
    // A parapet's zone takes its bar from its type, not the wall's horizontal bar: it laps by its own size.
    record.lap1 = record.lap1Db = special ? GetBarLapLength(record.bar1) : GetHorzLapLength(1);
    record.lap2 = record.lap2Db = special ? GetBarLapLength(record.bar2) : GetHorzLapLength(0);
    const StdSettingsDB* settings = GetSettings();
    const RoundingGroup group = IsBasementExteriorWall() ? RoundingGroup::BasementWallHorizontal
                                : IsBalcony()            ? RoundingGroup::ParapetHorizontal
                                                         : RoundingGroup::WallHorizontal;
    record.orderLength1 = record.startLength1 = settings ? settings->GetOrderLength(bar1.diameter) : 0;
    record.roundStepLapped = record.roundStep = settings ? settings->GetRoundingStep(group) : 0;
    record.cover1 = GetFaceCover(1);
    record.cover2 = GetFaceCover(0);
    record.bottomOffset = horzBottomGap;
    record.topOffset = horzTopGap;
    if (doStart)
        record.endCoverStart = endCoverStart;
    if (doEnd)
        record.endCoverEnd = endCoverEnd;

    if (which == 0) {
        record.endCode = code;
    } else if (which == 1) {
        // The start digit already in the record survives and the end digit is replaced: 34 with a
        // new code 52 becomes 32. A record without a code counts as 0.
        const int kept = record.endCode < 1 ? 0 : Digit(record.endCode, true);
        record.endCode = kept * 10 + Digit(code, false);
    } else {
        // The mirror case keeps the end digit: 34 with a new code 52 becomes 54.
        const int kept = record.endCode < 1 ? 0 : Digit(record.endCode, false);
        record.endCode = Digit(code, true) * 10 + kept;
    }

    const auto skewEnd = GetSkewEnd(1, false);
    if (doStart) {
        // A spliced straight start has half its bars joined at one level; any other start has the
        // full share.
        record.capShareStart = straightStart && Digit(zone.spliceCode, true) != 0 ? kLappedJoint : kFullJoint;
        // Both faces begin with the same extension, and a straight start has none. The skew below
        // then lengthens one face only.
        const int extension = straightStart ? 0 : zone.extStart;
        record.overhang2Start = record.overhang1Start = extension;
        record.overhangOn2Start = record.overhangOn1Start = extension != 0 ? 1 : 0;
        const int angle = zone.hookStart.angle;
        if (zone.GetStartBendClass() != 0 && angle != kSquare) {
            const double x = skewEnd.first;
            // The sign of x picks the face to lengthen, with fields numbered 2 belonging to face
            // 0. For x = -120 and an axis cover of 40, |-240| - 40 = 200 is added to face 0.
            const int added = static_cast<int>(std::abs(2 * x) - GetStartAxisCover(false));
            int& target = x <= 0 ? record.overhang2Start : record.overhang1Start;
            target += added;
            (x <= 0 ? record.overhangOn2Start : record.overhangOn1Start) = 1;
            // The two faces now have different lengths, so they can no longer be drawn as one bar.
            record.sameFaces = 0;
        } else if (straightStart && angle != kSquare && zone.hookStart.length1 == zone.hookStart.length2) {
            const double k = angle <= kSquare ? coreWidth / Tan(angle) - endCoverEnd
                                              : coreWidth / Tan(180 - angle) - endCoverStart;
            const int added = RoundToInt(k);
            int& target = angle <= kSquare ? record.overhang1Start : record.overhang2Start;
            target += added;
            (angle <= kSquare ? record.overhangOn1Start : record.overhangOn2Start) = 1;
            record.sameFaces = 0;
        }
    }
    if (doEnd) {
        record.capShareEnd = straightEnd && Digit(zone.spliceCode, false) != 0 ? kLappedJoint : kFullJoint;
        const int extension = straightEnd ? 0 : zone.extEnd;
        record.overhang2End = record.overhang1End = extension;
        record.overhangOn2End = record.overhangOn1End = extension != 0 ? 1 : 0;
        const int angle = zone.hookEnd.angle;
        // A bent end that is not square uses the second value of the skew, where the start uses
        // the first.
        if (zone.GetEndBendClass() != 0 && angle != kSquare) {
            const double x = skewEnd.second;
            const int added = static_cast<int>(std::abs(2 * x) - GetEndAxisCover(false));
            (x <= 0 ? record.overhang2End : record.overhang1End) += added;
            (x <= 0 ? record.overhangOn2End : record.overhangOn1End) = 1;
        } else if (straightEnd && angle != kSquare && zone.hookEnd.length1 == zone.hookEnd.length2) {
            // The skew shifts one face by the core width over the tangent. With a core of 200, a
            // cover of 40 and 45 degrees, 200 / 1 - 40 = 160 goes to face 1; 135 degrees gives the
            // same 160 on face 0.
            const double k =
                (angle <= kSquare ? coreWidth / Tan(angle) : coreWidth / Tan(180 - angle)) - endCoverEnd;
            (angle <= kSquare ? record.overhang1End : record.overhang2End) += RoundToInt(k);
            (angle <= kSquare ? record.overhangOn1End : record.overhangOn2End) = 1;
            record.sameFaces = 0;
        }
    }

    // This comes last because it clears values filled in above: a special wall is recorded without
    // storey height, top depth or gaps, and with a fixed count.
    if (special) {
        record.topDepth = 0;
        record.bottomOffset = record.topOffset = 0;
        record.storeyHeight = 0;
        record.fixedCount = 1;
    }
    return 1;
}

} // namespace kestrane
