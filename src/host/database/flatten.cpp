/*
 * Turns curves into chains of points that keep both ends. Arcs and circles go through the ellipse,
 * whose chord count follows from its sweep, while splines are measured span by span. Splines and
 * vertex lists add each piece without its first point, since the piece before has already put it
 * there.
 */
#include "host/database/flatten.h"

#include <algorithm>

#include "host/database/plan_math.h"
#include "host/database/spline.h"

namespace drafter {
namespace {

constexpr double kRelativeTolerance = 1e-3;
constexpr int kMostChords = 4096;
constexpr int kMostChordsInSplineSpan = 256;

int Bounded(double count, int most)
{
    // The limit is applied before the cast, which would be undefined for a count too large for an
    // int. A count that is not a number fails the comparison and gives 1.
    return count > 1 ? static_cast<int>(std::min<double>(std::ceil(count), most)) : 1;
}

/// The error of chords falls with the square of their number, from about that of a single one.
int SpanChordCount(const Spline& spline, int span, double tolerance)
{
    const Segment chord{SplinePoint(spline, spline.knots[span]), SplinePoint(spline, spline.knots[span + 1])};
    double stray = 0;
    // One sample is not enough, since an S-shaped span can cross its chord in the middle and look
    // straight there.
    for (const double share : {0.25, 0.5, 0.75}) {
        const UcPoint point =
            SplinePoint(spline, std::lerp(spline.knots[span], spline.knots[span + 1], share));
        stray = std::max(stray, (point - chord.At(share)).Length());
    }
    // Without a tolerance the stray cancels out: 3 * sqrt(1 / 0.004) is 47.4, so a curved span
    // gets 48 chords whatever its size.
    const double allowed = tolerance > 0 ? tolerance : stray * kRelativeTolerance * 4;
    return stray > 0 ? Bounded(3 * std::sqrt(stray / allowed), kMostChordsInSplineSpan) : 1;
}

} // namespace

int ChordCount(double radius, double sweep, double tolerance)
{
    constexpr double kCoarsest = 0.05;
    const double relative =
        tolerance > 0 && radius > 0 ? std::min(tolerance / radius, kCoarsest) : kRelativeTolerance;
    // A chord over an angle a strays from its arc by about r * a * a / 8, solved here for a. At a
    // thousandth of the radius a full turn takes 6.283 / 0.0894, rounded up to 71 chords; at the
    // coarsest it still takes 10.
    return Bounded(std::abs(sweep) / std::sqrt(8 * relative), kMostChords);
}

Path Flatten(const Line& line, double)
{
    return {line.start, line.end};
}

Path Flatten(const Arc& arc, double tolerance)
{
    return Flatten(AsEllipse(arc), tolerance);
}

Path Flatten(const Circle& circle, double tolerance)
{
    return Flatten(AsEllipse(circle), tolerance);
}

Path Flatten(const Ellipse& ellipse, double tolerance)
{
    const double sweep = Sweep(ellipse.startParameter, ellipse.endParameter);
    const int count = ChordCount(ellipse.majorAxis.Length(), sweep, tolerance);
    Path path;
    path.reserve(count + 1);
    for (int i = 0; i <= count; ++i)
        path.push_back(EllipsePoint(ellipse, ellipse.startParameter + sweep * i / count));
    return path;
}

Path Flatten(const Spline& spline, double tolerance)
{
    if (!IsWellFormed(spline))
        return spline.fitPoints.empty() ? spline.controlPoints : spline.fitPoints;
    Path path{SplinePoint(spline, SplineRange(spline).start)};
    for (int span = spline.degree; span < std::ssize(spline.controlPoints); ++span) {
        // Repeated knots make spans of no length, which would only repeat a point.
        if (spline.knots[span] == spline.knots[span + 1])
            continue;
        const int count = SpanChordCount(spline, span, tolerance);
        for (int i = 1; i <= count; ++i)
            path.push_back(
                SplinePoint(spline, std::lerp(spline.knots[span], spline.knots[span + 1], 1.0 * i / count)));
    }
    return path;
}

Path Flatten(const VertexList& vertices, bool closed, double tolerance)
{
    if (vertices.empty())
        return {};
    Path path;
    path.reserve(vertices.size() + 1);
    path.push_back(vertices.front().point);
    for (const Segment& segment : Segments(vertices, closed)) {
        const int count = segment.IsArc() ? ChordCount(segment.radius, segment.sweep, tolerance) : 1;
        for (int i = 1; i <= count; ++i)
            path.push_back(segment.At(1.0 * i / count));
    }
    return path;
}

} // namespace drafter
