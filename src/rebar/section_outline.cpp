/*
 * Turns the placing points of a bar into the line it follows in a section, hooks included, and
 * thickens that line to an outline. Two points are drawn as a tie, four as an open stirrup and
 * five as a closed hoop, with hook lengths from segments 1 and 3 and offsets in multiples of the
 * drawn width. A shape that a builder does not know gives an empty line, which BuildSectionOutline
 * reports as false.
 */
#include "rebar/section_outline.h"

#include "geometry/angles.h"
#include "geometry/bar_shaping.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "rebar/bar_geometry.h"
#include "rebar/shape_codes.h"

namespace kestrane {
namespace {

/// Steps from point to point, in degrees from the direction of the bar.
struct Stepper {
    // Added to each step's angle after that is converted with kDegree.
    double direction;

    UcPoint operator()(const UcPoint& from, double degrees, double distance) const
    {
        return GetPolarPoint(from, direction + degrees * kDegree, distance);
    }
};

/// The two hook lengths and the drawn width.
struct Sizes {
    double a;
    double c;
    double w;
};

PointList BendTie(int shapeCode, const UcPoint& from, const UcPoint& to, const Sizes& sizes)
{
    const auto [a, c, w] = sizes;
    const bool returnHooks = shapeCode == kShapeTwoReturnHooks || shapeCode == kShapeOneReturnHook;
    // The tie is drawn beside its placing points, by half a width with return hooks and a full
    // width otherwise, then lengthened by a width at both ends.
    const LineSegment moved = OffsetSegment(from, to, returnHooks ? w / 2 : w);
    const auto [start, end] = ExtendSegment(moved.start, moved.end, w);
    const Stepper step{GetAngle(start, end)};
    const auto withEndHook = [&](const UcPoint& corner, double degrees, double length) {
        // The shared start: a square hook, shortened by half a width, followed by the straight
        // part. Only the end hook differs between the callers.
        return PointList{step(start, -90, sizes.a - sizes.w / 2), start, corner,
                         step(corner, degrees, length)};
    };
    switch (shapeCode) {
    case kShapeZ:
        return withEndHook(step(end, 0, 0.3 * w), 90, c);
    case kShapeTie90And135:
        // A slanting hook starts three widths further out and is two widths longer than its
        // segment.
        return withEndHook(step(end, 0, 3 * w), -135, 2 * w + c);
    case kShapeZWithAngledLeg:
        return withEndHook(step(end, 0, 3 * w), 135, 2 * w + c);
    case kShapeTie135: {
        const UcPoint first = step(start, 0, -2 * w);
        const UcPoint last = step(end, 0, 2 * w);
        return {step(first, -45, a), first, last, step(last, -135, c)};
    }
    case kShapeTie90:
        return {step(start, -90, a), start, end, step(end, -90, c)};
    case kShapeTwoReturnHooks: {
        const UcPoint first = step(start, -90, 3 * w);
        const UcPoint last = step(end, -90, 3 * w);
        // The negative distance turns the end hook back towards the start, so the two hooks face
        // each other.
        return {step(first, 0, a), first, start, end, last, step(last, 0, -c)};
    }
    case kShapeOneReturnHook: {
        const UcPoint first = step(start, -90, 2 * w);
        return {step(first, 0, a), first, start, end};
    }
    default:
        return {};
    }
}

// Joins the hooks to the four corners, with both hooks measured by segment 1. The step direction
// runs from the first corner to the last, so 0 degrees at the start and a negative distance at the
// end both point inwards.
PointList BendStirrup(int shapeCode, const PointList& q, const Stepper& step, const Sizes& sizes)
{
    const auto [a, c, w] = sizes;
    const UcPoint slantedStart = step(q[0], 90, 3 * w);
    const UcPoint slantedTip = step(slantedStart, -45, 2 * w + a);
    const UcPoint squareEnd = step(q[3], 90, w);
    switch (shapeCode) {
    case kShapeStirrup90: {
        const UcPoint start = step(q[0], 90, w);
        // With a hook of 100 and a width of 10, each hook is drawn 85 long.
        return {step(start, 0, a - 1.5 * w),    start, q[1], q[2], q[3], squareEnd,
                step(squareEnd, 0, 1.5 * w - a)};
    }
    case kShapeStirrup135And90:
        return {slantedTip, slantedStart, q[1], q[2], q[3], squareEnd, step(squareEnd, 0, -a)};
    case kShapeStirrup135: {
        const UcPoint end = step(q[3], 90, 3 * w);
        // 225 degrees mirrors the -45 of the start hook, so the two slant towards each other.
        return {slantedTip, slantedStart, q[1], q[2], end, step(end, 225, 2 * w + a)};
    }
    default:
        return {};
    }
}

// The line starts and ends at the second corner, where both hooks sit, and goes round through the
// other three.
PointList BendHoop(int shapeCode, const PointList& q, const Stepper& step, const Sizes& sizes)
{
    const auto [a, c, w] = sizes;
    const UcPoint slantedTip = step(step(q[1], 90, 3 * w), 45, a);
    // Set off from the corner so that the start and the end of the line do not coincide there.
    const UcPoint slantedCorner = step(q[1], 0, -1.5 * w);
    switch (shapeCode) {
    case kShapeHoop90:
        return {step(q[1], 90, a), q[1], q[2], q[3], q[0], q[1], step(q[1], 0, a)};
    case kShapeHoop135:
    case kShapeHookedSpiral:
        return {slantedTip,
                slantedCorner,
                q[2],
                q[3],
                q[0],
                step(q[1], -90, 1.5 * w),
                step(step(q[1], 0, 3 * w), 45, a)};
    case kShapeHoop135And90:
    case kShapeHoopUnequalHooks:
        return {slantedTip, slantedCorner, q[2], q[3], q[0], q[1], step(q[1], 0, a)};
    default:
        return {};
    }
}

} // namespace

PointList BuildSectionLine(const UcBarGeo& bar, int shapeCode, PointSpan placingPoints, double width)
{
    constexpr int kDrawnAsPlaced[] = {kShapeNone,        kShapeUPair,      kShapeUWithCap,
                                      kShapePlainSpiral, kShapeHookedRing, kShapeLappedRing};
    const PointSpan q = placingPoints;
    // These shapes return their points unchanged, whatever their number and the width.
    if (std::ranges::count(kDrawnAsPlaced, shapeCode) > 0)
        return PointList(q);
    const Sizes sizes{std::fabs(bar.GetSegment(1)), std::fabs(bar.GetSegment(3)), width};
    if (q.size() == 2) {
        PointList line = BendTie(shapeCode, q[0], q[1], sizes);
        // The result runs from the end hook to the start hook.
        line.Reverse();
        return line;
    }
    if (q.size() < 4)
        return {};
    // The first corner is repeated to close the ring, and no hooks are drawn.
    if (shapeCode == kShapeHoopHalves90And135 || shapeCode == kShapeHoopHalves135)
        return {q[0], q[1], q[2], q[3], q[0]};
    // Only the side between the two middle points is the bar.
    if (shapeCode == kShapeStraight && q.size() == 4)
        return {q[1], q[2]};

    const Stepper step{GetAngle(q[0], q[3])};
    const PointList moved = OffsetPolyline(q, -width);
    // The builders read four corners, and the offset may return fewer points than it was given.
    if (q.size() > 5 || moved.size() < 4)
        return {};
    return q.size() == 4 ? BendStirrup(shapeCode, moved, step, sizes)
                         : BendHoop(shapeCode, moved, step, sizes);
}

// On success the placing points are replaced by the outline; on failure they stay as they were.
// The line is built in a list of its own because the points are still being read.
bool BuildSectionOutline(const UcBarGeo& bar, int shapeCode, PointList& points, double width)
{
    PointList line = BuildSectionLine(bar, shapeCode, points, width);
    if (line.IsEmpty())
        return false;
    ThickenToOutline(line, width);
    points = std::move(line);
    return true;
}

} // namespace kestrane
