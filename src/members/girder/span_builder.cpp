/*
 * Builds the spans of a continuous girder from a chain of drawn members and fills in what depends
 * on the finished row. BuildSpans walks the chain from start to end, and each pass leans on the
 * one before: the previous centre line shows turns and sideways steps, and a running offset adds
 * the steps up. End codes, exterior anchorages and the bar size table follow the loop, because
 * they need the spans in the list. SetExteriorEnds works on one end at a time from the girder
 * standards. FindCrossingGirders is a separate pass over a girder that already has its spans.
 */
#include "members/girder/span_builder.h"

#include "base/messages.h"
#include "base/rounding.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "geometry/tolerances.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_levels.h"
#include "members/girder/girder_standards.h"
#include "members/girder/girder_stations.h"
#include "members/girder/junctions.h"
#include "members/girder/rb_girder.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"

#include <cmath>

namespace kestrane {

namespace {

/// Members that turn less than this run on in one direction.
/// Ten times the angle level: girders are drawn by hand along grids.
constexpr double kStraightOnTolerance = 10 * tolerance::kAngle;
/// A lateral step this small between members is not an offset.
constexpr double kLeastOffsetStep = 12.5;
constexpr double kFaceIntersectionTolerance = tolerance::kDrawing;
constexpr double kMetre = 1000;
/// A length this much above a whole number ending in 9 is taken as the next one.
constexpr double kNinesRoundUp = 0.45;
constexpr int kLastDigit = 10;

// Strips the sign, which tells a girder support from a column or wall, and the overrun mark. So
// 400 and -400 both give 400, and -10400 gives 10400 % 10000 = 400. The comparison is strict:
// 10000 itself is read as a plain length.
int GetSupportLength(int endValue)
{
    const int magnitude = std::abs(endValue);
    return magnitude > kOverrunMark ? magnitude % kOverrunMark : magnitude;
}

// The same remainder serves as the overrun, so 10400 means a support of 400 with the member drawn
// 400 over it, while 400 means no overrun.
int GetOverrun(int endValue)
{
    return std::abs(endValue) > kOverrunMark ? GetSupportLength(endValue) : 0;
}

/// The clear length of a span: whole millimetres, where 5999.5 counts as 6000.
int RoundSpanLength(double length)
{
    const double whole = TruncateNumber(length);
    int result = static_cast<int>(whole);
    // Both tests must hold: 5999.5 becomes 6000, but 5999.4 stays 5999 because of its fraction and
    // 5998.9 stays 5998 because of its last digit.
    if (length - whole > kNinesRoundUp && std::abs(result) % kLastDigit == kLastDigit - 1)
        ++result;
    return result;
}

double GetMeasuredLength(const UcDblLine& line, const QoGirder& member)
{
    double length = line.GetLength();
    // Faces are drawn in plan, so a sloped member's true length comes from plan length and rise
    // together: 4000 in plan with a rise of 3000 gives 5000.
    if (member.IsSloped()) {
        const double rise = member.GetTopLevel() - member.GetBottomLevel();
        length = std::sqrt(rise * rise + length * length);
    }
    return length;
}

// Compares the directions where the two members meet, not their overall directions, so a curved
// member is judged by how it leaves the joint.
bool RunsOn(const UcCurve& before, const UcCurve& after)
{
    return CompareDirections(GetRunningAngle(before, CurveEnd::End), GetRunningAngle(after, CurveEnd::Start),
                             kStraightOnTolerance) == DirectionMatch::Same;
}

/// To the next member's start face along this centre line, or, where the girder turns, to its centre.
int GetInnerSupportLength(const UcCurve& centre, bool runsOn, const UcDblLine& next)
{
    const UcCurve nextCentre = next.GetCenterCurve();
    if (runsOn) {
        const double angle = GetRunningAngle(centre, CurveEnd::End);
        // Any second point ahead would do, since the lines are intersected at infinite extent; the
        // unit step only fixes the direction.
        const UcPoint ahead = centre.end + UcPoint{std::cos(angle), std::sin(angle), 0};
        const std::optional<UcPoint> face =
            GetLineIntersection(centre.end, ahead, next.first.start, next.second.start, LineExtent::Infinite,
                                kFaceIntersectionTolerance);
        if (face)
            return GetRoundedDistance(centre.end, *face);
    }
    // Also reached when the centre line never meets the face, as with parallel lines, so that a
    // length is returned in every case.
    return GetRoundedDistance(centre.end, nextCentre.start);
}

// The sideways distance in plan from the previous centre line to the start of this one, negative
// when this one lies to the right of the running direction.
int GetOffsetStep(const UcCurve& previous, const UcCurve& centre)
{
    const UcPoint foot = previous.GetClosestPoint(centre.start);
    const double distance = std::hypot(centre.start.x - foot.x, centre.start.y - foot.y);
    const int step = RoundSpanLength(distance);
    // The step is already whole, so 12 is dropped and 13 is kept. Each step is judged alone; small
    // ones are not saved up for the next member.
    if (step <= kLeastOffsetStep)
        return 0;
    const UcPoint along = previous.GetPointAtLength(previous.GetLength());
    // One unit back from the end gives the running direction there, even on a curve. A member
    // shorter than that uses its start instead of a negative length.
    const UcPoint before = previous.GetPointAtLength(std::max(previous.GetLength() - 1, 0.0));
    return GetPointSide(before, along, centre.start) == LineSide::Right ? -step : step;
}

// Adds to both end points of each face instead of overwriting them, so a change already held there
// stays relative to the member's level.
void RaiseSpanProfiles(RbGirderSpan& span, int level)
{
    for (SpanFace* face : {&span.top, &span.bottom}) {
        face->levels.GetFirst().levelChange += level;
        face->levels.GetLast().levelChange += level;
    }
}

/// A single span switches its joint separations on or off by its length.
void SetSeparationsByLength(RbGirder& girder)
{
    const RbGirderSpan& span = girder.spans[0];
    // Measured over both supports: a clear length of 7200 between supports of 400 counts as 8000.
    const double length = span.GetLengths().leftSupport + span.GetLength() + span.GetLengths().rightSupport;
    const std::pair<GirderBarKind, GirderOption> rows[] = {
        {GirderBarKind::Top, GirderOption::GirderTopJointCondition},
        {GirderBarKind::Bottom, GirderOption::GirderBottomJointCondition}};
    for (const auto& [bars, option] : rows) {
        // The option is in metres, and 0 means that these bars have no rule and keep their mode.
        // With 8, a girder of 7500 loses a separation that was on, and one of 9000 gains one that
        // was off.
        const int threshold = GetGirderOption(option);
        if (threshold == 0)
            continue;
        const bool on = girder.GetJointSeparationMode(bars) != JointSeparationMode::Off;
        if (on && threshold * kMetre >= length)
            girder.SetJointSeparation(bars, false);
        else if (!on && length >= threshold * kMetre)
            girder.SetJointSeparation(bars, true);
    }
}

} // namespace

// The chain must be in running order and hold no null pointers. An empty chain or mixed Fck is
// turned away before the girder is touched, whereas a missing type is found inside the loop, when
// the old members and spans are already gone.
std::optional<SpanBuildFailure> BuildSpans(RbGirder& girder, std::span<QoGirder* const> chain,
                                           ChainEndSupports ends)
{
    if (chain.empty())
        return SpanBuildFailure{SpanBuildError::EmptyChain};
    const int fck = chain.front()->GetFck();
    if (std::ranges::any_of(chain, [fck](const QoGirder* m) { return m->GetFck() != fck; }))
        return SpanBuildFailure{SpanBuildError::MixedFck};

    // False just when both end values are negative, that is, when both ends rest on girders; -400
    // with 400, or with 0, still gives true.
    girder.SetTopCutoffRatios(!(ends.start < 0 && ends.end < 0));
    girder.ClearMembers();
    girder.spans.RemoveAll();
    girder.spans.Reserve(static_cast<int>(chain.size()));
    const StdSettingsDB& settings = GetGirderStandards();

    int offset = 0;
    // Of the members so far.
    int highestFck = 0;
    UcCurve previousCentre;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        QoGirder& member = *chain[i];
        const bool first = i == 0;
        const bool last = i + 1 == chain.size();
        if (!FindGirderType(settings, member.GetName(), member.GetFloor())) {
            girder.missingMarks << member.GetName();
            return SpanBuildFailure{SpanBuildError::MissingType, member.GetName(), member.GetFloor()};
        }
        UcDblLine line = member.faces;
        const int leftOverrun = first ? GetOverrun(ends.start) : 0;
        const int rightOverrun = last ? GetOverrun(ends.end) : 0;
        // The negative amounts pull the copied faces back by the overrun, so the part over the
        // support is not counted as clear length. This has to come before the centre line is
        // taken. A single level member drawn 6400 long with a start value of 10400 gets a clear
        // length of 6000 and a left support of 400.
        if (leftOverrun != 0 || rightOverrun != 0)
            line.ExtendFaces(-leftOverrun, -rightOverrun);
        const UcCurve centre = line.GetCenterCurve();
        const bool runsOn = first || RunsOn(previousCentre, centre);

        SpanLengths lengths;
        lengths.clear = RoundSpanLength(GetMeasuredLength(line, member));
        // The -1 asks AppendSpan to take over the right support of the span before, so that both
        // spans hold the same length for the support they share.
        lengths.leftSupport = first ? GetSupportLength(ends.start) : -1;
        lengths.rightSupport =
            last ? GetSupportLength(ends.end) : GetInnerSupportLength(centre, runsOn, chain[i + 1]->faces);
        // Steps add up along the chain: one of 50 to the left and then one of 30 to the right give
        // offsets of 0, 50 and 20. At a turn the old direction no longer measures a sideways step,
        // so the offset is carried on unchanged.
        if (!first && runsOn)
            offset += GetOffsetStep(previousCentre, centre);

        // This reference points into the list and is good for this pass alone, as a later append
        // may move the spans.
        RbGirderSpan& span = girder.spans.AppendSpan(member, lengths, offset);
        span.leftOverrun = leftOverrun;
        span.rightOverrun = rightOverrun;
        girder.AddMember(&member);
        if (!member.IsSloped()) {
            span.levelStart = span.levelEnd = member.GetTopLevel();
            RaiseSpanProfiles(span, member.GetTopLevel());
        }
        const int index = static_cast<int>(i);
        highestFck = std::max(highestFck, member.GetFck());
        // Needs the new span to be in the list already. Since the chain shares one Fck, the
        // highest so far equals it from the first member on.
        for (GirderFace face : {GirderFace::Top, GirderFace::Bottom})
            ComputeJunctionStep(girder.spans, index, face, highestFck, true);
        previousCentre = centre;
    }

    if (girder.spans.GetCount() == 1)
        SetSeparationsByLength(girder);
    SetJunctionConditions(girder);
    // The last span's step is worked out again here, now that the junction conditions are set.
    for (GirderFace face : {GirderFace::Top, GirderFace::Bottom})
        ComputeJunctionStep(girder.spans, kLastSpan, face, fck, true);
    girder.hasZShapeBars = 0;

    SetExteriorEnds(girder, GirderSide::Left);
    SetExteriorEnds(girder, GirderSide::Right);
    RbGirderSpan& firstSpan = girder.spans[0];
    // Each call hands the opposite code back unchanged. With a single span both calls reach the
    // same object, and the second keeps the outer code that the first has just put on the left.
    firstSpan.SetEndCodes(SpanEndCode::Outer, firstSpan.GetRightEndCode());
    RbGirderSpan& lastSpan = girder.spans.GetLast();
    lastSpan.SetEndCodes(lastSpan.GetLeftEndCode(), SpanEndCode::Outer);

    // Emptied first, so that sizes from an earlier build do not linger in the table.
    girder.barSizes.RemoveAll();
    UpdateBarSizeTable(girder);
    return std::nullopt;
}

QString DescribeSpanBuildFailure(const SpanBuildFailure& failure)
{
    // An empty chain and mixed Fck share one general message, because floor and mark are filled in
    // for a missing type alone.
    if (failure.error != SpanBuildError::MissingType)
        return GetMessageText(Message::RebarResetFailed);
    return FormatMissingTypeNotice(failure.floor, failure.mark);
}

namespace {

/// The value that an end of the top or bottom bars takes for the building's kind of end.
int GetMainEndValue(const StdSettingsDB& settings, GirderBarKind bars, GirderEndMode mode,
                    const UcBarSize& size, int fck)
{
    const bool top = bars == GirderBarKind::Top;
    switch (mode) {
    case GirderEndMode::StraightAnchorage: {
        const int length = settings.Get(top ? GirderOption::GirderTopBarAnchorLength
                                            : GirderOption::GirderBottomBarAnchorLength);
        // A setting of 0 means that no fixed length is given, so the development length is worked
        // out from bar size and Fck.
        return length != 0 ? length : GetGirderDevLength(bars, size, fck);
    }
    case GirderEndMode::HookAnchorage:
        // Not a real length: for this mode SetMainEnd stores the hook development length instead.
        return 0;
    case GirderEndMode::HookClearance:
        break;
    }
    // Reached for hook clearance, and also for a stored mode outside the enum, as the switch has
    // no default.
    return settings.Get(top ? GirderOption::GirderTopBarHookClearance
                            : GirderOption::GirderBottomBarHookClearance);
}

// Expects an end that already holds its initial values. Where its kind is hook clearance, a
// clearance setting replaces just the clearance, while either anchorage mode changes the kind and
// the length together.
void SetMainEnd(RbGirderEndAnchorage& end, const StdSettingsDB& settings, GirderBarKind bars,
                const UcBarSize& size, int fck, int hookDev)
{
    const auto mode = static_cast<GirderEndMode>(settings.Get(bars == GirderBarKind::Top
                                                                  ? GirderOption::GirderTopBarEndMode
                                                                  : GirderOption::GirderBottomBarEndMode));
    const int value = GetMainEndValue(settings, bars, mode, size, fck);
    if (mode == GirderEndMode::HookClearance) {
        (end.kind == GirderEndMode::HookClearance ? end.clearance : end.length) = value;
    } else if (mode != end.kind) {
        end.kind = mode;
        end.length = mode == GirderEndMode::HookAnchorage ? hookDev : value;
    }
}

void SetSideEnd(RbGirderEndAnchorage& end, const StdSettingsDB& settings, const UcBarSize& size, int fck)
{
    const auto mode = static_cast<GirderEndMode>(settings.Get(GirderOption::GirderSideBarEndMode));
    int value = 0;
    switch (mode) {
    case GirderEndMode::StraightAnchorage:
        value = settings.Get(GirderOption::GirderSideBarAnchorLength);
        // Side bars fall back on the development length of bottom bars when no fixed length is
        // set.
        if (value == 0)
            value = GetGirderDevLength(GirderBarKind::Bottom, size, fck);
        break;
    case GirderEndMode::HookAnchorage:
        value = GetGirderHookDevLength(size, fck);
        break;
    case GirderEndMode::HookClearance:
        value = settings.Get(GirderOption::GirderSideBarHookClearance);
        break;
    }
    // The kind must be settled before the value is stored, because it picks the field. In the
    // other order, a straight anchorage length would land in the clearance of an end that came in
    // as hook clearance.
    if (mode != GirderEndMode::HookClearance && mode != end.kind)
        end.kind = mode;
    (end.kind == GirderEndMode::HookClearance ? end.clearance : end.length) = value;
}

} // namespace

// Overwrites all three anchorages on that side, so values set there earlier are lost. A girder
// without spans is left as it is.
void SetExteriorEnds(RbGirder& girder, GirderSide side)
{
    const RbGirderSpan* span = girder.spans.GetSpan(side == GirderSide::Left ? 0 : kLastSpan);
    if (!span)
        return;
    const StdSettingsDB& settings = GetGirderStandards();
    const int fck = girder.GetFck();
    const UcBarSize main = span->GetMainBarSize();
    const UcBarSize sideBar = span->GetSideBarSize();
    const GirderEndMode initial =
        girder.spans.IsSingleLintel() ? GirderEndMode::StraightAnchorage : GirderEndMode::HookClearance;
    const int hookDev = GetGirderHookDevLength(main, fck);
    // The top bars' clearance is the starting value for bottom and side bars as well; their own
    // settings are applied after it.
    const int clearance = settings.Get(GirderOption::GirderTopBarHookClearance);

    for (GirderBarKind bars : {GirderBarKind::Top, GirderBarKind::Bottom}) {
        RbGirderEndAnchorage& end = girder.GetEndAnchorage(bars, side);
        end = {initial, hookDev, clearance, -GetGirderHookLength(main.diameter)};
        SetMainEnd(end, settings, bars, main, fck, hookDev);
    }
    RbGirderEndAnchorage& sideEnd = girder.GetEndAnchorage(GirderBarKind::Side, side);
    sideEnd = {initial, hookDev, clearance, -GetGirderHookLength(sideBar.diameter)};
    SetSideEnd(sideEnd, settings, sideBar, fck);

    // Reads the top bar settings alone and only ever clears the flag, so the order in which the
    // two sides are filled does not matter to it.
    if (settings.Get(GirderOption::GirderTopBarEndMode) == 0 &&
        settings.Get(GirderOption::GirderTopBarAnchorLength) == 0)
        girder.sameTopBottomEnds = 0;
}

void FindCrossingGirders(RbGirder& girder, MemberSpan candidates, bool force)
{
    // Returning here keeps the crossings of an earlier call. Past this point they are emptied
    // first, so a repeated call does not list a girder twice.
    if (!force && girder.crossStirrupDeduct == 0)
        return;
    for (RbGirderSpan& span : girder.spans)
        span.crossings.RemoveAll();
    UcDblLineArray lines;
    for (const QoGirder* member : girder.GetGirders())
        lines.Add(member->faces);
    // One outline around all members rules out distant girders once, before the closer test
    // against the faces of each span.
    const PointList outline = lines.GetOutline();
    const QoGirderPtrArray own = girder.GetGirders();
    for (QoObject* candidate : candidates) {
        auto* other = dynamic_cast<QoGirder*>(candidate);
        // The floor's members can include this girder's own, which must not count as crossing it.
        // Null entries and objects of other kinds fail the cast.
        if (!other || std::ranges::find(own, other) != own.end() || !other->OverlapsPolygon(outline, 0))
            continue;
        const MbGirderType* type = other->FindMemberType();
        for (RbGirderSpan& span : girder.spans) {
            const UcDblLine* line = span.GetDblLine();
            if (!line || !line->Crosses(other->faces, CrossMode::AnyFace))
                continue;
            // Without a type, the width comes from the crossing member but the depth from the span
            // it crosses.
            const int width = type ? type->width : other->GetWidth();
            const int depth = type ? type->depth : span.GetDepth();
            AddCrossing(span, other->faces, other->GetTopLevel(), width, depth);
        }
    }
}

} // namespace kestrane
