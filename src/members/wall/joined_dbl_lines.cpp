#include "members/wall/joined_dbl_lines.h"

#include "members/wall/wall_path.h"

#include <algorithm>

namespace kestrane {

namespace {

/// Coordinate for coordinate, without a tolerance: the join of equal lines is the same join.
bool AreSamePoints(const UcPoint& a, const UcPoint& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool AreSameCurves(const UcCurve& a, const UcCurve& b)
{
    return AreSamePoints(a.start, b.start) && AreSamePoints(a.end, b.end) &&
           std::ranges::equal(a.vertices, b.vertices, AreSamePoints);
}

bool AreSameLines(const UcDblLineArray& a, const UcDblLineArray& b)
{
    return std::ranges::equal(a, b, [](const UcDblLine& p, const UcDblLine& q) {
        return AreSameCurves(p.first, q.first) && AreSameCurves(p.second, q.second);
    });
}

} // namespace

const UcDblLine& JoinedDblLines::Get(const UcDblLineArray& lines, double arcStep, double tolerance,
                                     double angleTolerance)
{
    if (!joined_ || arcStep != arcStep_ || tolerance != tolerance_ || angleTolerance != angleTolerance_ ||
        !AreSameLines(lines, lines_)) {
        joined_ = JoinDblLines(lines, arcStep, tolerance, angleTolerance);
        lines_ = lines;
        arcStep_ = arcStep;
        tolerance_ = tolerance;
        angleTolerance_ = angleTolerance;
    }
    return *joined_;
}

} // namespace kestrane
