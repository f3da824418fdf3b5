/*
 * Compares double lines exactly and carries out the join for JoinedDblLines::Get, storing the
 * inputs beside the result for the next comparison.
 */
#include "members/wall/joined_dbl_lines.h"

#include "members/wall/wall_path.h"

#include <atomic>

namespace kestrane {

namespace {

bool AreSamePoints(const UcPoint& a, const UcPoint& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool AreSameCurves(const UcCurve& a, const UcCurve& b)
{
    return AreSamePoints(a.start, b.start) && AreSamePoints(a.end, b.end) &&
           std::ranges::equal(a.vertices, b.vertices, AreSamePoints);
}

// One counter serves all objects, and being atomic it gives joins on different threads different
// numbers. It is raised before use, so the first join gets 1.
std::atomic<std::uint64_t> lastJoinNumber{0};

} // namespace

bool AreSameDblLines(const UcDblLine& a, const UcDblLine& b)
{
    return AreSameCurves(a.first, b.first) && AreSameCurves(a.second, b.second);
}

void JoinedDblLines::Join(UcDblLineArray lines, double arcStep, double tolerance, double angleTolerance)
{
    joined_ = JoinDblLines(lines, arcStep, tolerance, angleTolerance);
    // Moved only now, after the join has read the lines.
    lines_ = std::move(lines);
    arcStep_ = arcStep;
    tolerance_ = tolerance;
    angleTolerance_ = angleTolerance;
    joinNumber_ = ++lastJoinNumber;
}

} // namespace kestrane
