/*
 * Builds cubic splines through fit points, and evaluates and cuts splines of degree 1 to 25,
 * weighted or not. SplineThrough gets the second derivatives at the fit points from Curvatures and
 * turns them into control points, which CompleteSpline stores in a spline that has none.
 * SplinePoint and SplinePart pick a stretch with SpanOf and blend its control points with Blossom.
 * They index the knots and a fixed array without checks, so IsWellFormed must hold first.
 */
#include "host/database/spline.h"

#include <algorithm>

namespace drafter {
namespace {

constexpr int kHighestDegree = 25;

/// A control point multiplied by its weight.
struct Weighted {
    // Kept multiplied, so that points and weights blend alike and one division at the end gives
    // the true point.
    UcPoint point;
    double weight = 1;
};

/// The index of the last knot at or before the parameter that starts a stretch of the curve.
int SpanOf(const Spline& spline, double parameter)
{
    const auto first = spline.knots.begin() + spline.degree;
    const auto last = spline.knots.begin() + std::ssize(spline.controlPoints);
    // The search leaves out both ends of the range, so a parameter beyond them gets the first or
    // last stretch. With degree 3, knots 0 0 0 0 1 2 2 2 2 and parameter 2 it gives 4, the stretch
    // from 1 to 2.
    int span = static_cast<int>(std::upper_bound(first + 1, last, parameter) - spline.knots.begin()) - 1;
    while (span > spline.degree && spline.knots[span] == spline.knots[span + 1])
        --span;
    return span;
}

/// De Boor's scheme with one parameter for each level, which gives the curve's polar form.
template <class ParameterAt>
Weighted Blossom(const Spline& spline, int span, ParameterAt parameterAt)
{
    const int degree = spline.degree;
    std::array<Weighted, kHighestDegree + 1> points;
    for (int j = 0; j <= degree; ++j) {
        const double weight = spline.weights.empty() ? 1 : spline.weights[span - degree + j];
        points[j] = {spline.controlPoints[span - degree + j] * weight, weight};
    }
    for (int level = 1; level <= degree; ++level) {
        // Downwards, since each point needs its lower neighbour as the level before left it.
        for (int j = degree; j >= level; --j) {
            const double low = spline.knots[span - degree + j];
            const double high = spline.knots[span + 1 + j - level];
            // Equal knots would divide by zero; a share of 0 takes the lower neighbour unchanged.
            const double share = high > low ? (parameterAt(level) - low) / (high - low) : 0;
            points[j] = {points[j - 1].point * (1 - share) + points[j].point * share,
                         points[j - 1].weight * (1 - share) + points[j].weight * share};
        }
    }
    return points[degree];
}

/// Second derivatives at the fit points, which lie `steps` apart.
std::vector<UcPoint> Curvatures(const std::vector<UcPoint>& slopes, const std::vector<double>& steps,
                                UcPoint startTangent, UcPoint endTangent)
{
    const std::size_t last = steps.size();
    // An end row left with diagonal 1 and zeros elsewhere makes the second derivative there 0,
    // which is a free end.
    std::vector<double> below(last + 1), diagonal(last + 1, 1), above(last + 1);
    std::vector<UcPoint> result(last + 1);
    // Each inner row makes the two pieces that meet at a fit point agree in their first
    // derivative.
    for (std::size_t i = 1; i < last; ++i) {
        below[i] = steps[i - 1];
        above[i] = steps[i];
        diagonal[i] = 2 * (below[i] + above[i]);
        result[i] = (slopes[i] - slopes[i - 1]) * 6;
    }
    // Only the direction of a tangent counts: it is brought to length one, as the slopes were.
    if (startTangent.Normalize() > 0) {
        above[0] = 0.5;
        result[0] = (slopes.front() - startTangent) * (3 / steps.front());
    }
    if (endTangent.Normalize() > 0) {
        below[last] = 0.5;
        result[last] = (endTangent - slopes.back()) * (3 / steps.back());
    }
    // Eliminates downwards, then substitutes upwards. Rows need no exchange, as each diagonal
    // outweighs its neighbours while the steps are positive.
    for (std::size_t i = 1; i <= last; ++i) {
        const double factor = below[i] / diagonal[i - 1];
        diagonal[i] -= factor * above[i - 1];
        result[i] -= result[i - 1] * factor;
    }
    result[last] = result[last] / diagonal[last];
    for (std::size_t i = last; i-- > 0;)
        result[i] = (result[i] - result[i + 1] * above[i]) / diagonal[i];
    return result;
}

} // namespace

Spline SplineThrough(std::vector<UcPoint> fitPoints, const UcPoint& startTangent, const UcPoint& endTangent)
{
    Spline spline;
    spline.fitPoints = fitPoints;
    spline.startTangent = startTangent;
    spline.endTangent = endTangent;
    // Equal neighbours would make a step of zero, which is divided by later. The spline's own
    // list, copied above, keeps them.
    fitPoints.erase(std::unique(fitPoints.begin(), fitPoints.end()), fitPoints.end());
    if (fitPoints.size() < 2)
        return spline;

    std::vector<double> steps;
    std::vector<UcPoint> slopes;
    spline.knots.assign(4, 0);
    for (std::size_t i = 1; i < fitPoints.size(); ++i) {
        slopes.push_back(fitPoints[i] - fitPoints[i - 1]);
        // Normalize gives the chord's length and leaves its direction, so the knots measure
        // distance along the chords.
        steps.push_back(slopes.back().Normalize());
        spline.knots.push_back(spline.knots.back() + steps.back());
    }
    spline.knots.resize(spline.knots.size() + 3, double(spline.knots.back()));

    const std::vector<UcPoint> second = Curvatures(slopes, steps, startTangent, endTangent);
    spline.controlPoints.push_back(fitPoints.front());
    for (std::size_t i = 0; i < fitPoints.size(); ++i) {
        const double before = i > 0 ? steps[i - 1] : 0;
        const double after = i < steps.size() ? steps[i] : 0;
        const UcPoint first = i < steps.size()
                                  ? slopes[i] - (second[i] * 2 + second[i + 1]) * (after / 6)
                                  : slopes[i - 1] + (second[i] * 2 + second[i - 1]) * (before / 6);
        // The polar form at the knots before, at and after this fit point. For (0,0) and (3,0)
        // with free ends the step is 3, and the two passes give (1,0) and (2,0).
        spline.controlPoints.push_back(fitPoints[i] + first * ((after - before) / 3) -
                                       second[i] * (before * after / 6));
    }
    spline.controlPoints.push_back(fitPoints.back());
    return spline;
}

void CompleteSpline(Spline& spline)
{
    constexpr int kClosed = 1;
    if (!spline.controlPoints.empty() || spline.fitPoints.size() < 2)
        return;
    std::vector<UcPoint> points = spline.fitPoints;
    // The closing point goes into the copy only; where the points already end at the first,
    // SplineThrough drops the repeat.
    if (spline.flags & kClosed)
        points.push_back(spline.fitPoints.front());
    Spline through = SplineThrough(std::move(points), spline.startTangent, spline.endTangent);
    spline.degree = through.degree;
    spline.controlPoints = std::move(through.controlPoints);
    spline.knots = std::move(through.knots);
    spline.weights.clear();
    spline.fitOnly = true;
}

bool IsWellFormed(const Spline& spline)
{
    const auto count = std::ssize(spline.controlPoints);
    // The order matters: degree and counts are tested before the knots are indexed by them.
    // Positive weights keep the later division from zero.
    return spline.degree >= 1 && spline.degree <= kHighestDegree && count > spline.degree &&
           std::ssize(spline.knots) == count + spline.degree + 1 && std::ranges::is_sorted(spline.knots) &&
           spline.knots[spline.degree] < spline.knots[count] &&
           (spline.weights.empty() || std::ssize(spline.weights) == count) &&
           std::ranges::all_of(spline.weights, [](double weight) { return weight > 0; });
}

ParameterRange SplineRange(const Spline& spline)
{
    return {spline.knots[spline.degree], spline.knots[spline.controlPoints.size()]};
}

UcPoint SplinePoint(const Spline& spline, double parameter)
{
    const Weighted point = Blossom(spline, SpanOf(spline, parameter), [&](int) { return parameter; });
    return point.point / point.weight;
}

Spline SplinePart(const Spline& spline, ParameterRange range)
{
    const int degree = spline.degree;
    Spline part;
    part.degree = degree;
    part.knots.assign(degree + 1, range.start);
    // Strictly inside, so that each end stands degree + 1 times and the part starts and stops on
    // its outer control points.
    std::ranges::copy_if(spline.knots, std::back_inserter(part.knots),
                         [&](double knot) { return knot > range.start && knot < range.end; });
    part.knots.insert(part.knots.end(), degree + 1, range.end);
    for (int i = 0; i + degree + 1 < std::ssize(part.knots); ++i) {
        // Control point i is the polar form at the degree knots that follow knot i. Cutting a
        // cubic with part knots 0.5 four times, then 1, takes point 1 at 0.5, 0.5 and 1.
        const Weighted point =
            Blossom(spline, SpanOf(spline, part.knots[i]), [&](int level) { return part.knots[i + level]; });
        part.controlPoints.push_back(point.point / point.weight);
        if (!spline.weights.empty())
            part.weights.push_back(point.weight);
    }
    constexpr int kClosedOrPeriodic = 3;
    part.flags = spline.flags & ~kClosedOrPeriodic;
    return part;
}

} // namespace drafter
