/*
 * Treats lines, arcs, circles, ellipses, polylines and splines alike, as curves over a range of
 * parameters, to find nearest points, crossings and pieces. SegmentedCurve turns a curve into
 * lines and arcs, on which the searches run; for ellipses and splines these are only samples, so
 * the result is then refined on the true curve by Newton steps. IntersectionParameters yields
 * parameters that SplitCurve can take as cuts. Entities that IsCurve rejects have an empty range
 * and no segments, so the functions return empty or zero results for them.
 */
#include "host/database/curves.h"

#include <algorithm>

#include "host/database/extents.h"
#include "host/database/plan_math.h"
#include "host/database/segment.h"
#include "host/database/spline.h"

namespace drafter {
namespace {

constexpr int kEllipseSamples = 512;
constexpr int kSamplesPerControlPoint = 32;
// Parameters closer than this count as one, which keeps cuts from leaving slivers of no length.
constexpr double kSameParameter = 1e-9;

/// A curve as segments that share its parameter range evenly; exact unless it had to be sampled.
class SegmentedCurve {
public:
    // Keeps a reference to the entity, which must outlive this object. Something that is not a
    // curve leaves the segments empty.
    explicit SegmentedCurve(const Entity& curve) : curve_(curve), range_(CurveRange(curve))
    {
        if (!IsCurve(curve))
            return;
        VisitShape(Overloaded{[&](const Line& line) {
                                  segments_ = {{line.start, line.end}};
                              },
                              [&](const Arc& arc) { segments_ = {Segment::Of(arc)}; },
                              [&](const Circle& circle) {
                                  // An arc with equal start and end angles stands for the full
                                  // circle.
                                  segments_ = {Segment::Of({circle.center, circle.radius, 0, 0})};
                              },
                              [&](const Polyline& polyline) {
                                  segments_ = Segments(CurveVertices(polyline), polyline.closed);
                              },
                              [&](const Spline& spline) {
                                  // The number of samples grows with the spline: 10 control points
                                  // give 320 segments.
                                  Sample(kSamplesPerControlPoint * spline.controlPoints.size());
                              },
                              [&](const auto&) { Sample(kEllipseSamples); }},
                   curve.shape);
    }

    const std::vector<Segment>& Parts() const { return segments_; }
    bool IsSampled() const { return sampled_; }
    // The share of the range that one segment covers, which is 1 for a polyline and the whole
    // sweep for an arc. It needs at least one segment.
    double Step() const { return (range_.end - range_.start) / segments_.size(); }
    double Clamp(double parameter) const { return std::clamp(parameter, range_.start, range_.end); }
    // Halfway along part 2 of a polyline this gives 0 + 1 * (2 + 0.5) = 2.5.
    double ParameterOf(std::size_t part, const UcPoint& point) const
    {
        return range_.start + Step() * (part + segments_[part].NearestFraction(point));
    }
    UcPoint At(double parameter) const
    {
        // Answers from the true curve and not from the chords, so that refinement can get closer
        // than the samples do.
        if (sampled_)
            return CurvePoint(curve_, parameter);
        const double place = (parameter - range_.start) / Step();
        // The end of the range belongs to the last segment: with 3 parts and parameter 3, place is
        // 3, part is held at 2 and the fraction becomes 1.
        const auto part = std::min(static_cast<std::size_t>(std::max(place, 0.0)), segments_.size() - 1);
        return segments_[part].At(place - part);
    }
    UcPoint Velocity(double parameter) const
    {
        // A difference quotient over a small part of a step to either side. At an end of the range
        // one side is clamped away, so the divisor is the distance that is really left.
        const double before = Clamp(parameter - Step() * 1e-4);
        const double after = Clamp(parameter + Step() * 1e-4);
        return Flat(At(after) - At(before)) / (after - before);
    }

private:
    void Sample(std::size_t count)
    {
        sampled_ = true;
        UcPoint last = CurvePoint(curve_, range_.start);
        for (std::size_t i = 1; i <= count; ++i) {
            // The factor 1.0 keeps i / count from being an integer division. Each end point is
            // handed on as the next start, so the chords join without gaps.
            const UcPoint next = CurvePoint(curve_, std::lerp(range_.start, range_.end, 1.0 * i / count));
            segments_.push_back({std::exchange(last, next), next});
        }
    }

    const Entity& curve_;
    ParameterRange range_;
    std::vector<Segment> segments_;
    bool sampled_ = false;
};

constexpr int kNewtonSteps = 8;

/// Moves a crossing of samples onto the true curves by Newton's method.
double RefineCrossing(const SegmentedCurve& a, double s, const SegmentedCurve& b, double t)
{
    for (int step = 0; step < kNewtonSteps; ++step) {
        const UcPoint gap = b.At(t) - a.At(s);
        const UcPoint u = a.Velocity(s);
        const UcPoint v = b.Velocity(t);
        // Solves a + u * move = b + v * otherMove for the two tangents. With gap (1, -2), u (2, 0)
        // and v (0, 4), both moves are 4 / 8 = 0.5, and the tangents meet at (1, 0) as seen from
        // a.
        const double move = Cross(gap, v) / Cross(u, v);
        const double otherMove = Cross(gap, u) / Cross(u, v);
        // Parallel tangents divide by zero, and the negated test catches the resulting infinity or
        // NaN too. A move longer than one step would leave the neighbourhood of this crossing, so
        // the last good value is kept.
        if (!(std::abs(move) <= a.Step() && std::abs(otherMove) <= b.Step()))
            break;
        s = a.Clamp(s + move);
        t = b.Clamp(t + otherMove);
    }
    return s;
}

// Only serves to skip pairs that cannot meet, so it may be too large but not too small. An arc
// gets the box of its whole circle, and the slack gives a level or upright line some thickness.
Extents RoughBox(const Segment& segment)
{
    constexpr double kSlack = 1e-5;
    return segment.IsArc() ? Extents::Between(segment.center, segment.center).Grown(segment.radius + kSlack)
                           : Extents::Between(segment.start, segment.end).Grown(kSlack);
}

bool IsClosed(const Entity& curve)
{
    if (const auto* polyline = curve.As<Polyline>())
        return polyline->closed;
    const ParameterRange range = CurveRange(curve);
    // The other curves are closed when they cover a full turn. Splines are left out because their
    // range is not an angle, so its length says nothing about closing.
    return !curve.As<Spline>() && range.end - range.start > kFullTurn - kSameParameter;
}

// Sorting has to come first, as only neighbours are compared and b - a must not be negative.
void SortParameters(std::vector<double>& parameters)
{
    std::ranges::sort(parameters);
    const auto repeats =
        std::ranges::unique(parameters, [](double a, double b) { return b - a < kSameParameter; });
    parameters.erase(repeats.begin(), repeats.end());
}

/// On a closed polyline the range may run on past the last vertex.
Polyline PolylinePart(const Polyline& polyline, ParameterRange range)
{
    const VertexList vertices = CurveVertices(polyline);
    const std::vector<Segment> segments = Segments(vertices, polyline.closed);
    Polyline part{.form = polyline.form, .constantWidth = polyline.constantWidth};
    UcPoint end;
    // For a closed polyline of 4 vertices and the range 3.5 to 5.25, i runs over 3, 4 and 5: the
    // second half of segment 3, all of segment 0 and the first quarter of segment 1. The tolerance
    // skips a segment that the range touches only at its end.
    for (auto i = static_cast<std::size_t>(range.start + kSameParameter); i < range.end - kSameParameter;
         ++i) {
        const Segment& segment = segments[i % segments.size()];
        const Vertex& vertex = vertices[i % segments.size()];
        const double from = std::max(range.start - i, 0.0);
        const double to = std::min(range.end - i, 1.0);
        // The bulge is the tangent of a quarter of the sweep, so it has to be computed anew for a
        // part: half of a semicircle gets tan(pi / 8), about 0.414. Widths are interpolated to the
        // same two fractions.
        part.vertices.push_back({segment.At(from), std::tan(segment.sweep * (to - from) / 4),
                                 std::lerp(vertex.startWidth, vertex.endWidth, from),
                                 std::lerp(vertex.startWidth, vertex.endWidth, to)});
        end = segment.At(to);
    }
    // Each vertex describes the segment that follows it, so the last one needs only its position.
    part.vertices.push_back({end});
    return part;
}

Shape CurvePart(const Entity& curve, ParameterRange range)
{
    // A range on a closed curve may run past the full turn. A circle cut at a single angle gives a
    // range of one whole turn, which wraps to equal angles and so stays a full arc.
    const double start = WrapAngle(range.start);
    const double end = WrapAngle(range.end);
    return VisitShape(
        Overloaded{[&](const Circle& circle) -> Shape {
                       return Arc{circle.center, circle.radius, start, end};
                   },
                   [&](const Arc& arc) -> Shape {
                       return Arc{arc.center, arc.radius, start, end};
                   },
                   [&](const Ellipse& e) -> Shape {
                       return Ellipse{e.center, e.majorAxis, e.ratio, start, end};
                   },
                   [&](const Polyline& polyline) -> Shape { return PolylinePart(polyline, range); },
                   [&](const Spline& spline) -> Shape { return SplinePart(spline, range); },
                   [&](const auto&) -> Shape {
                       return Line{CurvePoint(curve, range.start), CurvePoint(curve, range.end)};
                   }},
        curve.shape);
}

} // namespace

bool IsCurve(const Entity& entity)
{
    // Grids are not curves, and a single vertex has no segment to share the range.
    if (const auto* polyline = entity.As<Polyline>())
        return polyline->form != Polyline::Form::Grid && CurveVertices(*polyline).size() > 1;
    if (const auto* spline = entity.As<Spline>())
        return IsWellFormed(*spline);
    return entity.As<Line>() || entity.As<Arc>() || entity.As<Circle>() || entity.As<Ellipse>();
}

ParameterRange CurveRange(const Entity& curve)
{
    if (!IsCurve(curve))
        return {};
    // Adding the sweep keeps the range ascending across angle 0: an arc from 3 pi / 2 to pi / 2
    // gets the end 5 pi / 2.
    const auto turn = [](double start, double end) {
        return ParameterRange{start, start + Sweep(start, end)};
    };
    return VisitShape(
        Overloaded{[&](const Circle&) { return turn(0, 0); },
                   [&](const Arc& arc) { return turn(arc.startAngle, arc.endAngle); },
                   [&](const Ellipse& ellipse) { return turn(ellipse.startParameter, ellipse.endParameter); },
                   [](const Polyline& p) {
                       // A closed polyline has one more segment, back to its first vertex: 4
                       // vertices give 0 to 4 when closed and 0 to 3 when open.
                       return ParameterRange{0, CurveVertices(p).size() - (p.closed ? 0.0 : 1.0)};
                   },
                   [](const Spline& spline) { return SplineRange(spline); },
                   [](const auto&) {
                       return ParameterRange{0, 1};
                   }},
        curve.shape);
}

UcPoint CurvePoint(const Entity& curve, double parameter)
{
    if (!IsCurve(curve))
        return {};
    // The last case takes lines and polylines, which SegmentedCurve holds exactly. Sampled curves
    // must keep cases of their own here, because SegmentedCurve calls back into this function for
    // them.
    return VisitShape(
        Overloaded{[&](const Circle& circle) { return EllipsePoint(AsEllipse(circle), parameter); },
                   [&](const Arc& arc) { return EllipsePoint(AsEllipse(arc), parameter); },
                   [&](const Ellipse& ellipse) { return EllipsePoint(ellipse, parameter); },
                   [&](const Spline& spline) { return SplinePoint(spline, parameter); },
                   [&](const auto&) { return SegmentedCurve(curve).At(parameter); }},
        curve.shape);
}

double NearestParameter(const Entity& curve, const UcPoint& point)
{
    const SegmentedCurve segmented(curve);
    double nearest = 0;
    double least = Extents::kFar;
    // Finds the closest segment first; on a tie the earlier one stays.
    for (std::size_t i = 0; i < segmented.Parts().size(); ++i) {
        const Segment& part = segmented.Parts()[i];
        if (const double distance = PlanLength(part.At(part.NearestFraction(point)) - point);
            distance < least) {
            least = distance;
            nearest = segmented.ParameterOf(i, point);
        }
    }
    // On sampled curves the remaining gap is projected onto the velocity: gap (1, 3) and velocity
    // (2, 0) move the parameter by 2 / 4 = 0.5. A step that does not come closer is dropped, so
    // refining cannot worsen the first guess.
    for (int step = 0; segmented.IsSampled() && step < kNewtonSteps; ++step) {
        const UcPoint velocity = segmented.Velocity(nearest);
        const double moved =
            segmented.Clamp(nearest + velocity.Dot(point - segmented.At(nearest)) / velocity.Dot(velocity));
        if (!(PlanLength(segmented.At(moved) - point) < PlanLength(segmented.At(nearest) - point)))
            break;
        nearest = moved;
    }
    return nearest;
}

// The parameters belong to the first curve, in ascending order and without repeats.
std::vector<double> IntersectionParameters(const Entity& curve, const Entity& other)
{
    const SegmentedCurve a(curve);
    const SegmentedCurve b(other);
    std::vector<Extents> boxes;
    std::ranges::transform(b.Parts(), std::back_inserter(boxes), RoughBox);
    const ParameterRange range = CurveRange(curve);
    const bool closed = IsClosed(curve);

    std::vector<double> parameters;
    for (std::size_t i = 0; i < a.Parts().size(); ++i) {
        const Extents box = RoughBox(a.Parts()[i]);
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            if (!box.Overlaps(boxes[j]))
                continue;
            for (const UcPoint& point : Crossings(a.Parts()[i], b.Parts()[j])) {
                double parameter = a.ParameterOf(i, point);
                // If either curve is sampled, the crossing was found on a chord and lies only near
                // the true one.
                if (a.IsSampled() || b.IsSampled())
                    parameter = RefineCrossing(a, parameter, b, b.ParameterOf(j, point));
                // The end of a closed curve is the same point as its start, so both get the start
                // parameter and merge when sorted. A crossing at a polyline vertex, found on both
                // adjoining segments, merges there too.
                parameters.push_back(closed && parameter > range.end - kSameParameter ? range.start
                                                                                      : parameter);
            }
        }
    }
    SortParameters(parameters);
    return parameters;
}

// The points are computed on the first curve and follow its direction.
std::vector<UcPoint> Intersect(const Entity& curve, const Entity& other)
{
    std::vector<UcPoint> points;
    for (const double parameter : IntersectionParameters(curve, other))
        points.push_back(CurvePoint(curve, parameter));
    return points;
}

std::vector<Entity> SplitCurve(const Entity& curve, std::vector<double> parameters)
{
    if (!IsCurve(curve))
        return {};
    const ParameterRange range = CurveRange(curve);
    // Written as a negation so that NaN is dropped along with cuts outside the range.
    std::erase_if(parameters,
                  [&](double parameter) { return !(parameter >= range.start && parameter <= range.end); });
    if (parameters.empty())
        return {Entity{curve.shape, curve.properties}};
    // On a closed curve the first cut is repeated one round later, so that the last piece runs
    // over the seam: cuts 1.25 and 3.5 on a range of 0 to 4 give 1.25 to 3.5 and 3.5 to 5.25. An
    // open curve gets its ends as cuts, and sorting merges them with any cut already there.
    if (IsClosed(curve))
        parameters.push_back(std::ranges::min(parameters) + (range.end - range.start));
    else
        parameters.insert(parameters.end(), {range.start, range.end});
    SortParameters(parameters);

    std::vector<Entity> pieces;
    for (std::size_t i = 1; i < parameters.size(); ++i)
        pieces.push_back({CurvePart(curve, {parameters[i - 1], parameters[i]}), curve.properties});
    return pieces;
}

} // namespace drafter
