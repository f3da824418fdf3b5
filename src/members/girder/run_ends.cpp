// Where each run of bars ends, and with which leg: at the girder's ends, at inner supports, at construction
// joints and at steps.
#include "geometry/angles.h"
#include "geometry/tolerances.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_bars.h"
#include "members/girder/girder_standards.h"
#include "members/girder/junctions.h"
#include "members/girder/rb_girder.h"

namespace kestrane {

namespace {

constexpr double kJointTolerance = tolerance::kJoin;
constexpr double kStepTolerance = tolerance::kJoin;
constexpr double kMiddleStep = 10;
constexpr int kSupportCode = 100;

// A negative hook asks for the standard length; zero is a real value and means no leg.
double GetHook(int hook, int standard)
{
    return hook < 0 ? standard : hook;
}

} // namespace

// Side bars are looked up like top bars. The text is empty both when no step is near the station
// and when the step has no code, so a text that isn't empty proves that FindStepAt finds a step
// there.
QString GirderBarGenerator::GetStepCodeAt(double station) const
{
    const int index = FindStepAt(steps, station, kStepTolerance);
    if (index < 0)
        return {};
    const std::optional<StepCode> code = steps[index].GetCode(GetBarKind() != GirderBarKind::Bottom);
    return code ? code->text.toString() : QString();
}

RbGirderEndAnchorage GirderBarGenerator::GetInteriorBlock(double station) const
{
    return GetCutBarEndAt(girder_, GetBarKind() != GirderBarKind::Bottom, station);
}

// Starts from the run's own stations and legs at right angles, which stay in force for an end that
// matches none of the cases. A run without a multi-bar gets just these defaults, and its joint
// code is left alone.
RunEnds GirderBarGenerator::ResolveRunEnds(GirderBarRun& run, bool columnEdge) const
{
    RunEnds ends;
    ends.start = run.start;
    ends.end = run.end;
    ends.left.angle = -kHalfPi;
    ends.right.angle = kHalfPi;
    const GirderBarKind kind = GetBarKind();
    if (kind == GirderBarKind::Bottom || (kind == GirderBarKind::Side && girder_.isSmallGirder != 0))
        std::swap(ends.left.angle, ends.right.angle);
    if (!run.multiBar)
        return ends;
    // The left end writes the tens of the code and the right end the units, so an old value has to
    // go first. The left end must come first, because the right end reads both this code and the
    // resolved start.
    run.jointCode = 0;
    ResolveLeftEnd(run, columnEdge, ends);
    ResolveRightEnd(run, columnEdge, ends);
    return ends;
}

// The cases are tried in order and the first match decides: the girder's end, a construction
// joint, a station outside a support, a side bar, and then the junction, the step and the interior
// block at a support. At a support, `run.start` is its left face, and the bar runs on to the
// right.
void GirderBarGenerator::ResolveLeftEnd(GirderBarRun& run, bool columnEdge, RunEnds& ends) const
{
    const RbGirderSpanList& spans = girder_.spans;
    const GirderBarKind kind = GetBarKind();
    const int hook90 = GetGirderHookLength(run.multiBar->bar.barSize.diameter);
    const std::optional<double> y = run.HasBars() ? std::optional(run.bars.GetFirst()) : std::nullopt;
    const GirderBarKind blockKind =
        kind == GirderBarKind::Bottom && girder_.sameTopBottomEnds != 0 ? GirderBarKind::Top : kind;
    // A hook is measured inward from the face, a straight anchorage outward from the support line.
    // With the face at 0 and the support line at 500, a clearance of 50 starts the bar at 50, and
    // an anchorage of 300 starts it at 200.
    const auto outerEnd = [&](double face, double support) {
        const RbGirderEndAnchorage& block = girder_.GetEndAnchorage(blockKind, GirderSide::Left);
        ends.start =
            block.kind == GirderEndMode::HookClearance ? face + block.clearance : support - block.length;
        ends.left.length = block.kind == GirderEndMode::StraightAnchorage ? 0 : GetHook(block.hook, hook90);
    };
    if (run.start <= RbGirderSpanList::kLocateTolerance) {
        outerEnd(0, spans.GetSpanStart(0));
        return;
    }
    // A run cut at a column edge doesn't take the lap of a joint that happens to lie at the same
    // station.
    const bool edgeLeft = run.columnEdgeCode / kColumnEdgeLeft % 10 != 0;
    if (!columnEdge && !edgeLeft) {
        if (const std::optional<int> index = FindJoint(spans, run.start, kJointTolerance)) {
            const RbGirderJoint& joint = spans.joints[*index];
            const int lap = joint.GetLap(kind);
            if (joint.position < 0)
                ends.left.length = -lap;
            // The first half of the staggered bars moves by a whole lap, which keeps its laps
            // apart from those of the other half.
            if (girder_.jointStagger != kJointsAtOnePlace && run.staggerMark == kStaggerFirstHalf &&
                run.jointCode < 1 && GetGirderOption(GirderOption::GirderHalfLapAtCJ) != 0)
                ends.start += joint.position < 0 ? -lap : lap;
            // Bars that start at a joint take the units of its kind, and bars that end there the
            // tens. Between two joints of kind 21 a run gets 10 here and 12 after its right end.
            if (joint.kind % 10 > 0)
                run.jointCode = joint.kind % 10 * 10 + run.jointCode % 10;
            ends.left.angle = 0;
            return;
        }
    }
    // Codes below -100 put the start at a support, and what is left after taking off 100 is its
    // number, with span k - 1 before it.
    const int code = GetPositionCode(spans, run.start);
    if (code >= -kSupportCode)
        return;
    const int k = -code - kSupportCode;
    const double width = spans.GetEndLength(k);
    if (kind == GirderBarKind::Side) {
        outerEnd(run.start, spans.GetSpanStart(k));
        return;
    }
    ends.leftCode = GetStepCodeAt(run.start);
    const JunctionCondition condition = GetJunctionCondition(spans, k - 1, kind, GirderSide::Left);
    const RbGirderEndAnchorage interior = GetInteriorBlock((run.start + run.end) / 2);
    // Starts the bar `d` to the left of the support's right face. In a support 600 wide, a
    // clearance of 50 makes `d` 550 and the start 50 past the left face; an anchorage of 400
    // starts it 200 past that face.
    const auto straight = [&] {
        const double d =
            interior.kind == GirderEndMode::HookClearance ? width - interior.clearance : interior.length;
        ends.start = run.start + width - d;
        ends.leftStraight = true;
    };
    if (condition == JunctionCondition::Hooked) {
        // The first bar's lateral position decides for the whole run. In the band of the span
        // before, the bar goes in straight; otherwise, or without bars, it gets a hook.
        if (!y || !IsInBand(k - 1, *y)) {
            ends.left.length = GetJunctionAnchorage(spans, k - 1, kind, GirderSide::Left);
            ends.start = run.start + interior.clearance;
        } else {
            straight();
        }
        return;
    }
    if (ends.leftCode == u"TU" || ends.leftCode == u"BD") {
        // The index needs no check, since the code above came from a step found at this same
        // station with the same tolerance.
        const GirderStep& step = steps[FindStepAt(steps, run.start, kStepTolerance)];
        ends.left.length = step.leg;
        ends.start = run.start + step.overhang - step.extension;
        ends.left.angle = step.dy >= 0 ? -kHalfPi : kHalfPi;
        return;
    }
    // The bar starts at the support's right face and the anchorage goes in as a negative length,
    // marked as straight. A run cut at a column edge skips this and the next case and gets the
    // hook below.
    if (!edgeLeft && condition == JunctionCondition::Anchored) {
        ends.start = run.start + width;
        ends.left.length = -GetJunctionAnchorage(spans, k - 1, kind, GirderSide::Left);
        ends.leftStraight = true;
        return;
    }
    if (!edgeLeft && interior.kind == GirderEndMode::StraightAnchorage) {
        straight();
        return;
    }
    ends.left.length = GetHook(interior.hook, hook90);
    ends.start = run.start + interior.clearance;
}

// Takes the cases in the same order as ResolveLeftEnd, with the directions turned round. At a
// support, `run.end` is its right face, so its left face lies at `run.end - width`.
void GirderBarGenerator::ResolveRightEnd(GirderBarRun& run, bool columnEdge, RunEnds& ends) const
{
    const RbGirderSpanList& spans = girder_.spans;
    const GirderBarKind kind = GetBarKind();
    const double total = spans.GetTotalLength();
    const int hook90 = GetGirderHookLength(run.multiBar->bar.barSize.diameter);
    const std::optional<double> y = run.HasBars() ? std::optional(run.bars.GetFirst()) : std::nullopt;
    const GirderBarKind blockKind =
        kind == GirderBarKind::Bottom && girder_.sameTopBottomEnds != 0 ? GirderBarKind::Top : kind;
    const auto outerEnd = [&](double face, double support) {
        const RbGirderEndAnchorage& block = girder_.GetEndAnchorage(blockKind, GirderSide::Right);
        ends.end =
            block.kind == GirderEndMode::HookClearance ? face - block.clearance : support + block.length;
        ends.right.length = block.kind == GirderEndMode::StraightAnchorage ? 0 : GetHook(block.hook, hook90);
    };
    if (run.end >= total - RbGirderSpanList::kLocateTolerance) {
        outerEnd(total, spans.GetSpanEnd(kLastSpan));
        return;
    }
    const bool edgeRight = run.columnEdgeCode % 10 != 0;
    if (!columnEdge && !edgeRight) {
        if (const std::optional<int> index = FindJoint(spans, run.end, kJointTolerance)) {
            const RbGirderJoint& joint = spans.joints[*index];
            const int lap = joint.GetLap(kind);
            if (joint.position > 0)
                ends.right.length = -lap;
            // A code already set by the left end prevents this shift, so such a run isn't moved at
            // both ends.
            if (girder_.jointStagger != kJointsAtOnePlace && run.staggerMark == kStaggerFirstHalf &&
                run.jointCode < 1 && GetGirderOption(GirderOption::GirderHalfLapAtCJ) != 0)
                ends.end += joint.position > 0 ? lap : -lap;
            // Keeps the tens from the left end and replaces the units.
            if (joint.kind / 10 > 0)
                run.jointCode = run.jointCode / 10 * 10 + joint.kind / 10;
            ends.right.angle = 0;
            return;
        }
    }
    const int code = GetPositionCode(spans, run.end);
    // Codes from 101 to 299 put the end at a support. Other codes leave the end as the run has it.
    if (code <= kSupportCode || code >= 3 * kSupportCode)
        return;
    const int k = code - kSupportCode;
    const double width = spans.GetEndLength(k);
    if (kind == GirderBarKind::Side) {
        outerEnd(run.end, spans.GetSpanEnd(k - 1));
        return;
    }
    // Steps are looked up at the support's left face, for a right end as for a left one; hence the
    // width is taken off here but not there.
    ends.rightCode = GetStepCodeAt(run.end - width);
    const JunctionCondition condition = GetJunctionCondition(spans, k - 1, kind, GirderSide::Right);
    // The middle is taken from the resolved start, one more reason why the left end has to be done
    // before.
    const RbGirderEndAnchorage interior = GetInteriorBlock((ends.start + run.end) / 2);
    // Ends the bar `d` past the support's left face.
    const auto straight = [&] {
        const double d =
            interior.kind == GirderEndMode::HookClearance ? width - interior.clearance : interior.length;
        ends.end = run.end - width + d;
        ends.rightStraight = true;
    };
    if (condition == JunctionCondition::Hooked) {
        if (!y || !IsInBand(k - 1, *y)) {
            ends.right.length = GetJunctionAnchorage(spans, k - 1, kind, GirderSide::Right);
            ends.end = run.end - interior.clearance;
        } else {
            straight();
        }
        return;
    }
    if (ends.rightCode == u"TD" || ends.rightCode == u"BU") {
        const GirderStep& step = steps[FindStepAt(steps, run.end - width, kStepTolerance)];
        ends.right.length = step.leg;
        ends.end = run.end - (step.overhang - step.extension);
        ends.right.angle = step.dy >= 0 ? -kHalfPi : kHalfPi;
        return;
    }
    if (!edgeRight && condition == JunctionCondition::Anchored) {
        ends.end = run.end - width;
        ends.right.length = -GetJunctionAnchorage(spans, k - 1, kind, GirderSide::Right);
        ends.rightStraight = true;
        return;
    }
    if (!edgeRight && interior.kind == GirderEndMode::StraightAnchorage) {
        straight();
        return;
    }
    ends.right.length = GetHook(interior.hook, hook90);
    ends.end = run.end - interior.clearance;
}

} // namespace kestrane
