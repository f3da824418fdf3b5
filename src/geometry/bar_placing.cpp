/*
 * Turns a count and a step into distances along a polyline, and those into points. RunDistances
 * spreads the bars according to which ends carry one; PlaceBarsAlongPolyline then shifts or
 * doubles the distances and appends the points to `out`.
 */
#include "geometry/bar_placing.h"

#include "geometry/path.h"
#include "geometry/polyline.h"

#include <algorithm>

namespace kestrane {

namespace {

/// Pairs stand this part of a step off their position.
constexpr double kPairShare = 1.0 / 6;

std::vector<double> RunDistances(double length, double step, int count, bool firstEnd, bool lastEnd)
{
    std::vector<double> at;
    // A lone bar stands at an end only when just that end is set, and otherwise in the middle.
    // Taking it here also keeps count - 1 from being a zero divisor below.
    if (count == 1) {
        at.push_back(firstEnd && !lastEnd ? 0 : lastEnd && !firstEnd ? length : length / 2);
        return at;
    }
    for (int i = 0; i < count; ++i) {
        // Over 1200 with 5 bars, both ends give 0, 300, 600, 900, 1200 and neither gives 200, 400,
        // 600, 800, 1000.
        if (firstEnd && lastEnd)
            at.push_back(length * i / (count - 1));
        else if (firstEnd)
            at.push_back(i * step);
        else if (lastEnd)
            at.push_back(length - (count - 1 - i) * step);
        else
            at.push_back(length * (i + 1) / (count + 1));
    }
    return at;
}

} // namespace

int PlaceBarsAlongPolyline(PointSpan polyline, double step, int count, bool firstEnd, bool lastEnd,
                           BarStagger stagger, PointList& out)
{
    if (count <= 0 || polyline.size() < 2)
        return 0;
    PointList points;
    BulgeList bulges;
    for (const UcPoint& p : polyline) {
        points.Add({p.x, p.y, 0});
        bulges.Add(p.z);
    }
    const double length = GetPolylineLength(points, bulges);
    std::vector<double> at;
    for (const double d : RunDistances(length, step, count, firstEnd, lastEnd)) {
        switch (stagger) {
        case BarStagger::None:
            at.push_back(d);
            break;
        case BarStagger::HalfStep:
            at.push_back(d + step / 2);
            break;
        case BarStagger::Pairs:
            // At a step of 150 the two stand 25 to either side.
            at.push_back(d - step * kPairShare);
            at.push_back(d + step * kPairShare);
            break;
        }
    }
    int placed = 0;
    for (const double d : at) {
        // A shifted bar can pass an end, as the first of a pair at distance 0 does, and is then
        // held there.
        out.Add(GetPointAtDistance(std::clamp(d, 0.0, length), points, bulges));
        ++placed;
    }
    return placed;
}

} // namespace kestrane
