// How an area drawing hands one span to its multi-bar: the settings, the ends, the neck anchors, the
// couplers at the bar's ends, the centred laps and the extra bars at the ends.
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "rebar/shape_codes.h"
#include "settings/option_keys.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/shop_rect.h"

namespace kestrane {
namespace {

/// The bend of bent bars, in degrees.
constexpr int kBendAngle = 45;
// Tolerance for SetBarSpan's test of whether the region's left and right corners fall together.
constexpr double kSameCorner = 1;

// Without current settings the answer is 0, which DropShortNecks takes as no minimum length.
int GetSlabOption(SlabOption option)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? settings->Get(option) : 0;
}

// Without current settings the answer is 0, so an end marked as a sump pit gets no leg.
int GetMainBarHook(int diameter)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? settings->GetMainBarHookLength(diameter) : 0;
}

double ToRadians(int degrees)
{
    return degrees * kDegree;
}

} // namespace

// A length field holds either millimetres or one of two codes. The codes are looked up for top or
// other bars; any other value passes through unchanged, zero and negatives included.
int VyShopRect::ResolveLength(int length) const
{
    if (length == kDevLengthCode)
        return GetDevLength(UsesTopBarLengths());
    if (length == kLapLengthCode)
        return GetLapLength(UsesTopBarLengths());
    return length;
}

// Must run before MoveSpanEnds, which shifts the cranks set here, and before LaySpan, which hands
// over only the ends, the spacing and the bends.
void VyShopRect::ConfigureBars()
{
    const bool bySpacing = IsPolygonBySpacing();
    const bool bent = bentOn != 0 && !bendPositions.IsEmpty();
    // An empty span is passed when the bar is not bent, so that no positions are handed over.
    bars.SetCranks(bent ? std::span<const double>(bendPositions) : std::span<const double>(), bentHeight,
                   kBendAngle);
    bars.cranksIgnored = bentStraight != 0;

    bars.bar.hookCode = couplerOn != 0 ? couplerType : 0;
    bars.startExtensionCode = couplerOn != 0 ? couplerLapLeft : 0;
    bars.endExtensionCode = couplerOn != 0 ? couplerLapRight : 0;
    bars.bar.head = head;
    bars.bar.barSize = barSize;
    // Tested after barSize is copied; copying later would put the zero grade back.
    if (barSize.grade == 0)
        bars.bar.ApplyDefaultGrade(static_cast<MemberKind>(GetSettingsKind()));

    bars.lap = lapLength;
    bars.orderLength = orderLength;
    bars.firstPieceLimit = startLength;
    // The size of shortModule is the rounding step and its sign the direction: 100 rounds up to
    // hundreds, -100 rounds down. With couplers on, the direction is down whatever the sign.
    bars.module = std::abs(shortModule);
    bars.roundDirection = couplerOn != 0 || shortModule <= 0 ? RoundDirection::Down : RoundDirection::Up;
    // The lap is split only for a bar anchored by necks at both ends ("이음분리 (양앙카 일때)").
    bars.jointMode = neckStart != 0 && neckEnd != 0 ? lapSplitMode : DivisionSettings::kNoJoint;
    bars.jointModeHundreds = centerPlace;
    bars.jointOffset = lapSplitValue;
    bars.reverse = reverseDir != 0;
    bars.minimumLength = couplerMinEnd;
    bars.SetSymbolSize(lineWidth / 100.0);
    bars.hookTilt = lineWidth == 0 && hook45 != 0;
    // Covers are laid by moving the span's ends and the region's sides.
    bars.cover = 0;
    bars.trimStart = bars.trimEnd = bars.coverFirstSide = bars.coverOtherSide = false;
    bars.countFirstBar = bySpacing || barAtStartFace != 0;
    bars.countLastBar = bySpacing || barAtEndFace != 0;
}

// Settles the leg, angle and neck of both ends. For a polygon by spacing, the z of each point is
// not a height but a mark that tells what the end meets.
VyShopRect::SpanEnds VyShopRect::GetSpanEnds(const UcPoint& start, const UcPoint& end) const
{
    SpanEnds ends;
    ends.start = HasStartBend() && bendLenStart != 0 ? bendLenStart : 0;
    ends.end = HasEndBend() && bendLenEnd > 0 ? bendLenEnd : 0;
    if (IsPolygonBySpacing()) {
        const auto byMark = [&](double mark, int plain) {
            switch (static_cast<int>(mark)) {
            case kSpanEndOnOutline:
                return plain;
            case GetOpeningEndMark(shop_opening_end::kHook):
                return openingHook;
            case GetOpeningEndMark(shop_opening_end::kSumpPit):
                return GetMainBarHook(barSize.diameter);
            // An unknown mark leaves the end straight.
            default:
                return 0;
            }
        };
        ends.start = byMark(start.z, ends.start);
        ends.end = byMark(end.z, ends.end);
    }

    // The two ends take opposite signs, swapped by face: 90 degrees at both ends gives -90 and +90
    // on the top face, +90 and -90 otherwise.
    ends.startAngle = ToRadians(bendAngleStart) * (IsTopFace() ? -1 : 1);
    ends.endAngle = ToRadians(bendAngleEnd) * (IsTopFace() ? 1 : -1);
    // The Z ends override the face: both angles get the same sign, negative for the first kind and
    // positive for the second.
    if (endType == shop_end::kZ1) {
        ends.startAngle = -std::abs(ends.startAngle);
        ends.endAngle = -std::abs(ends.endAngle);
    } else if (endType == shop_end::kZ2) {
        ends.startAngle = std::abs(ends.startAngle);
        ends.endAngle = std::abs(ends.endAngle);
    }
    ends.startNeck = ends.start != 0 && neckStart != 0 && neckLenStart > 0 && hook180 == 0;
    ends.endNeck = ends.end != 0 && neckEnd != 0 && neckLenEnd > 0 && hook180 == 0;
    return ends;
}

void VyShopRect::MoveSpanEnds(UcPoint& start, UcPoint& end)
{
    if (IsPolygonBySpacing())
        return;
    // Copies are needed because start is overwritten before the end is worked out from it.
    const UcPoint from = start;
    const UcPoint to = end;
    // The whole projection is put on the far end, and LayBar slides the bars back later. A span of
    // 5000 with 300 and 200 is laid as 5500 from the old start, then moved by -300 to run from
    // -300 to 5200.
    if (projectOn != 0) {
        end = GetPointTowards(
            to, from, GetDistance(from, to) + ResolveLength(projectStart) + ResolveLength(projectEnd));
        bars.ShiftCranks(ResolveLength(projectStart));
        return;
    }
    const double startCover = coverStart * coverAtStart;
    start = GetPointTowards(to, from, startCover);
    end = GetPointTowards(from, to, coverEnd * coverAtEnd);
    // Cranks are measured from the start, so a start moved in by 40 turns a crank at 1000 into one
    // at 960.
    bars.ShiftCranks(-startCover);
}

void VyShopRect::LaySpan(const UcPoint& start, const UcPoint& end, const SpanEnds& ends)
{
    // A fixed bar count takes the place of the spacing, which is then passed as 0.
    const double spacingOfCount = barCount > 0 ? 0 : spacing;
    // Tens digit for a neck at the start, ones digit for the end: 11 means both. An end with a
    // neck is laid straight here, as LayBar adds its leg as a separate bar.
    bars.endFixCode = (ends.startNeck ? 10 : 0) + (ends.endNeck ? 1 : 0);
    bars.Build(start, end, start, start, spacingOfCount, {ends.startNeck ? 0.0 : ends.start, ends.startAngle},
               {ends.endNeck ? 0.0 : ends.end, ends.endAngle});
}

void VyShopRect::SetEndCouplers()
{
    const int startCoupler = GetStartCoupler();
    const int endCoupler = GetEndCoupler();
    if ((startCoupler == 0 && endCoupler == 0) || bars.IsEmpty())
        return;
    // The hook code keeps the start in its tens and the end in its ones. With 23 and couplers 5
    // and 4, a lone piece becomes 53 and then 54, the second step keeping the first's digit.
    UcShopRebar& first = *bars.GetPiece(0);
    first.hookCode = startCoupler * 10 + first.hookCode % 10;
    UcShopRebar& last = *bars.GetPiece(kLastPiece);
    last.hookCode = last.hookCode / 10 * 10 + endCoupler;
    bars.ApplyHooksAll();
}

/// A neck anchor on a piece shorter than the building allows is left out, and the end is bent plainly.
bool VyShopRect::DropShortNecks(SpanEnds& ends)
{
    // Zero or less turns the check off. A piece of exactly the minimum keeps its neck.
    const int shortest = GetSlabOption(SlabOption::SlabNeckAnchorMinLength);
    if (bars.IsEmpty() || shortest <= 0)
        return false;
    // Each assignment below clears the neck flag and yields false, so its negation sets dropped to
    // true.
    bool dropped = false;
    if (ends.startNeck && bars.GetPiece(0)->length < shortest)
        dropped = !(ends.startNeck = false);
    if (ends.endNeck && bars.GetPiece(kLastPiece)->length < shortest)
        dropped = !(ends.endNeck = false);
    return dropped;
}

// Evens out the two end pieces by laying the span again with a new limit for the first piece.
// Applies only when the first piece may be as long as a full order length and the bar has a joint.
void VyShopRect::CentrePieces(const UcPoint& start, const UcPoint& end, const SpanEnds& ends)
{
    if (centerPlace == 0 || startLength != orderLength || bars.GetCount() < 2)
        return;
    const UcShopRebar& first = *bars.GetPiece(reverseDir != 0 ? kLastPiece : 0);
    const UcShopRebar& other = *bars.GetPiece(reverseDir != 0 ? 0 : kLastPiece);
    const int firstLegs = first.startBends.GetCount();
    if (firstLegs != other.endBends.GetCount())
        return;
    // Without two start legs, half the difference is taken off the order length: pieces of 8000
    // and 4000 with order length 8000 give 6000. With two legs it is half the lap, half the run
    // and the leg: 600, 12000 and 300 give 300 + 6000 + 300 = 6600.
    const double length = firstLegs == 2
                              ? lapLength / 2.0 + (other.GetEnd() - first.GetStart()) / 2 + ends.start
                              : orderLength - (first.length - other.length) / 2;
    bars.firstPieceLimit = RoundToModule(length, bars.module, RoundDirection::Up);
    LaySpan(start, end, ends);
    // The new limit can change the number of pieces, so the count is tested again.
    if (bars.GetCount() < 2)
        return;
    // Rounding up can leave the first piece longer than the last, so the last takes the same
    // length with its end kept in place.
    UcShopRebar& last = *bars.GetPiece(kLastPiece);
    last.PlaceTo(last.GetEnd(), bars.GetPiece(0)->length);
}

void VyShopRect::LayBar(UcPoint& start, UcPoint& end)
{
    ConfigureBars();
    SpanEnds ends = GetSpanEnds(start, end);
    MoveSpanEnds(start, end);
    LaySpan(start, end, ends);
    SetEndCouplers();
    // Joints are counted over the span plus both legs. With a neck at either end, lapCount is left
    // as it was.
    if (!ends.startNeck && !ends.endNeck)
        lapCount = bars.CountJoints(RoundToInt(GetDistance(start, end)) + ends.start + ends.end, orderLength,
                                    startLength, lapLength);
    if (DropShortNecks(ends)) {
        LaySpan(start, end, ends);
        SetEndCouplers();
    }
    CentrePieces(start, end, ends);
    // Necks are added only after the last laying of the span, from the pieces as they finally
    // stand.
    if (ends.startNeck && ends.start != 0)
        bars.AddEndBar(PieceSide::Start, kShapeL, ends.startAngle, neckLenStart, ends.start, 0);
    if (ends.endNeck && ends.end != 0)
        bars.AddEndBar(PieceSide::End, kShapeL, ends.endAngle, neckLenEnd, ends.end, 0);
    // Undoes the shift MoveSpanEnds made for the projection, for the pieces and the cranks alike.
    if (projectOn != 0 && !IsPolygonBySpacing()) {
        const int back = ResolveLength(projectStart);
        bars.MoveAll(-back);
        bars.ShiftCranks(-back);
    }
    bars.jointDimensions = showLapDim != 0;
    // The extra bars come last because they take their positions from the end pieces, which have
    // just been moved.
    AddEndBar(false);
    AddEndBar(true);
}

void VyShopRect::AddEndBar(bool atFinish)
{
    const VyShopEndBar& record = atFinish ? endBarEnd : endBarStart;
    if (record.shapeCode == 0 || bars.IsEmpty())
        return;
    const UcShopRebar& piece = *bars.GetPiece(atFinish ? kLastPiece : 0);
    // The side is mirrored between the ends: 1 turns positive at the start, -1 at the finish, and
    // other values turn negative.
    const bool positive = record.side == (atFinish ? -1 : 1);
    ExtraBarSpec spec;
    spec.shape = record.shapeCode;
    spec.side = atFinish ? PieceSide::End : PieceSide::Start;
    spec.position = atFinish ? piece.GetEnd() : piece.GetStart();
    spec.length = record.firstLength;
    spec.leg = record.secondLength;
    spec.turn = positive ? kHalfPi : -kHalfPi;
    const bool secondLeg = record.shapeCode == kShapeTwoLegs || record.shapeCode == kShapeZ;
    spec.secondLeg = secondLeg ? record.bend : 0;
    bars.AddExtraBar(spec);
}

// The count comes from a fixed number for a region without width, is one where the region has
// shrunk to a line, and otherwise follows from the spacing.
void VyShopRect::SetBarSpan()
{
    if (!HasWidth() && barCount >= 1) {
        bars.bar.count = barCount;
        bars.SetCountAll(barCount);
        return;
    }
    if (IsSamePoint(startLeft, startRight, kSameCorner) && IsSamePoint(endLeft, endRight, kSameCorner)) {
        bars.bar.count = 1;
        bars.SetCountAll(1);
        return;
    }
    int count = 0;
    if (HasWidth() && !IsPolygonBySpacing()) {
        // Measures from the axis out to the corner and stops short by the cover: a corner 1000
        // away with cover 50 gives a point at 950.
        const auto inward = [&](const UcPoint& corner, double cover) {
            const UcPoint foot = ProjectPointOnLine(corner, axisStart, axisEnd);
            return GetPointTowards(corner, foot, GetDistance(foot, corner) - cover);
        };
        const UcPoint left = inward(startLeft, coverSideLast * sideCoverLast);
        const UcPoint right = inward(startRight, coverSideFirst * sideCoverFirst);
        count = bars.SetDistribution(axisStart, axisEnd, left, right, spacing);
    } else {
        // Here the corners go in unmoved and the cover is left to the bars.
        bars.cover = coverStart;
        count = bars.SetDistribution(axisStart, axisEnd, startLeft, startRight, spacing);
    }
    bars.SetCountAll(count);
}

} // namespace kestrane
