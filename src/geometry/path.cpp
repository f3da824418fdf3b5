/*
 * Works with distances along paths whose segments are lines or arcs, the arcs given by one bulge
 * per segment or kept in z. Finding points and cutting out a part both walk the segments with a
 * running length and place points relative to the current segment's start. Division goes through
 * PathDivider, which takes the segments in order, carries the leftover spacing from one to the
 * next, and is closed by Finish. The other functions reverse paths, take corners from closed
 * outlines and turn arc triples into bulges.
 */
#include "geometry/path.h"

#include "base/rounding.h"
#include "geometry/arcs.h"
#include "geometry/outlines.h"
#include "geometry/polyline.h"
#include "geometry/segments.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

constexpr double kSmallestSpacing = 1e-4;
/// A division point within this share of the spacing stands for the path's end.
constexpr double kEndShare = 1.0 / 50;
constexpr double kVertexTolerance = 1.0;

/// Lays points along one segment after another, carrying the rest of the spacing over the vertices.
class PathDivider {
public:
    /// `vertices` is the path's count, which the points take at least where they keep the vertices.
    PathDivider(const UcPoint& start, double spacing, std::size_t vertices)
        : step_(std::abs(spacing)), keepVertices_(spacing < 0)
    {
        points_.Reserve(static_cast<int>(vertices) + 1);
        points_.Add(start);
    }

    void AddLine(const UcPoint& start, const UcPoint& end)
    {
        // A negative spacing keeps the vertices, and straight segments are then not divided at
        // all.
        if (keepVertices_) {
            points_.Add(end);
            return;
        }
        const double angle = GetAngle(start, end);
        // With spacing 10 and segments of 25 and 15, points fall at 10 and 20, 5 is carried over,
        // and the second segment gets points at 5 and 15.
        UcPoint next = GetPolarPoint(start, angle, step_ - carried_);
        for (; IsPointOnSegment(next, start, end); next = GetPolarPoint(next, angle, step_))
            points_.Add(next);
        // `next` is now the first point beyond the end, so what it overshoots is the part of the
        // spacing still to be run.
        carried_ = step_ - GetDistance(next, end);
    }

    void AddArc(const UcPoint& start, const UcPoint& end, double bulge)
    {
        const auto center = GetBulgeCenter(start, end, bulge);
        if (!center)
            return;
        // A step longer than the diameter is not laid along the arc; its middle point alone keeps
        // the shape.
        if (step_ > 2 * GetDistance(*center, start))
            points_.Add(GetBulgeMidPoint(start, end, bulge));
        else
            StepAlongArc({start, end, bulge}, *center);
        if (keepVertices_)
            points_.Add(end);
    }

    PointList Finish(const UcPoint& end)
    {
        // At a spacing of 100 a last point within 2 of the end stands for it, which avoids a tiny
        // last piece.
        if (!IsSamePoint(points_.GetLast(), end, step_ * kEndShare))
            points_.Add(end);
        // Points copied from the path may still hold a bulge in z, which no longer fits the
        // divided path.
        SetPointListZ(points_, 0);
        return std::move(points_);
    }

private:
    void StepAlongArc(const BulgeSegment& arc, const UcPoint& center)
    {
        // Angle per unit of length, signed by the arc's direction: at a radius of 50, a run of 25
        // turns by 0.5 radians.
        const double turnPerLength = std::copysign(1 / GetDistance(center, arc.start), arc.bulge);
        const auto pointAt = [&](double run) { return RotatePoint(arc.start, center, run * turnPerLength); };
        const double length = GetSegmentLength(arc.start, arc.end, arc.bulge);
        double run = step_ - carried_;
        for (; run <= length; run += step_)
            points_.Add(pointAt(run));
        carried_ = keepVertices_ ? 0 : step_ - GetDistance(pointAt(run), arc.end);
    }

    PointList points_;
    double step_;
    bool keepVertices_;
    // Length already run since the last division point, kept across vertices; it stays 0 while
    // vertices are kept.
    double carried_ = 0;
};

/// The part from `low` to `high`, with one bulge for each point.
BulgePolyline CutPart(const PointList& points, const BulgeList& bulges, double low, double high)
{
    BulgePolyline part;
    double run = 0;
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        const UcPoint& start = points[i];
        const UcPoint& end = points[i + 1];
        const double length = GetSegmentLength(start, end, bulges[i]);
        const bool isLast = high <= run + length || i + 2 == points.GetCount();
        // The strict comparison lets a cut exactly on a vertex begin with the following segment,
        // not with an empty piece of this one.
        if (part.points.IsEmpty() && low < run + length)
            part.points.Add(GetPointAlongSegment(low - run, start, end, bulges[i]));
        const UcPoint next = isLast ? GetPointAlongSegment(high - run, start, end, bulges[i]) : end;
        if (!part.points.IsEmpty()) {
            // For a part from 5 to 12 over segments of 10, the first gives 10 - 5 = 5 and the
            // second 2 - 0 = 2.
            const double taken = (isLast ? high - run : length) - std::max(low - run, 0.0);
            // A whole segment keeps its bulge unrounded, and one without length must not reach the
            // division below.
            const bool whole = taken == length || length == 0;
            // A bulge is the tangent of a quarter of the sweep, so the angle is scaled, not the
            // bulge: half of a half circle with bulge 1 has tan(22.5°) = 0.414.
            part.bulges.Add(whole ? bulges[i] : std::tan(std::atan(bulges[i]) * taken / length));
        }
        if (isLast || !part.points.IsEmpty())
            part.points.Add(next);
        if (isLast)
            break;
        run += length;
    }
    // The last point starts no segment; its zero keeps the two lists equally long.
    part.bulges.Add(0);
    return part;
}

void DropEmptySegments(BulgePolyline& path)
{
    // Runs backwards so that a removal does not shift the places still to be visited. The earlier
    // point goes, as its bulge belongs to the empty segment.
    for (int i = path.points.GetCount() - 2; i >= 0; --i) {
        if (IsSamePoint(path.points[i], path.points[i + 1])) {
            path.points.RemoveAt(i);
            path.bulges.RemoveAt(i);
        }
    }
}

} // namespace

UcPoint GetPointAtDistance(double distance, PointSpan points, BulgeSpan bulges)
{
    if (points.empty())
        return {};
    const PointList found = GetPointsAtDistances({&distance, 1}, points, bulges);
    // A distance beyond the path finds nothing and gives the last point.
    return found.IsEmpty() ? points.back() : found.GetFirst();
}

// The distances must ascend, because path and list are walked together once. Those beyond the end
// are left out, so the result can be shorter than the list.
PointList GetPointsAtDistances(std::span<const double> distances, PointSpan points, BulgeSpan bulges)
{
    PointList found;
    auto distance = distances.begin();
    double run = 0;
    for (std::size_t i = 0; i + 1 < points.size() && distance != distances.end(); ++i) {
        const double bulge = GetBulgeAt(bulges, i);
        const double length = GetSegmentLength(points[i], points[i + 1], bulge);
        for (; distance != distances.end() && *distance <= run + length; ++distance)
            found.Add(GetPointAlongSegment(*distance - run, points[i], points[i + 1], bulge));
        run += length;
    }
    return found;
}

PointList DividePolyline(PointSpan points, BulgeSpan bulges, double spacing)
{
    if (points.empty() || std::abs(spacing) < kSmallestSpacing)
        return PointList(points);
    PathDivider divider(points.front(), spacing, points.size());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (const double bulge = GetBulgeAt(bulges, i); bulge != 0)
            divider.AddArc(points[i], points[i + 1], bulge);
        else
            divider.AddLine(points[i], points[i + 1]);
    }
    return divider.Finish(points.back());
}

PointList DivideBulgeSegment(const UcPoint& start, const UcPoint& end, double bulge, double spacing)
{
    return DividePolyline(PointList{start, end}, {&bulge, 1}, spacing);
}

PointList DivideArc(const UcPoint& center, const UcPoint& start, const UcPoint& end, double spacing)
{
    // Equal ends mean a full circle, for which a bulge has no finite value.
    if (start != end || std::abs(spacing) < kSmallestSpacing)
        return DivideBulgeSegment(start, end, GetBulgeFromCenter(start, end, center), spacing);
    const double radius = GetDistance(center, start);
    // Rounds to the nearest count: radius 100 at spacing 100 gives 6.28, so 6 corners. A spacing
    // over twice the circumference gives 0 and an empty list.
    const int corners = TruncateToInt(kTwoPi * radius / std::abs(spacing) + 0.5);
    return MakeRegularPolygon(center, corners, radius, 0, PolygonSize::CornerRadius);
}

void ExtractPolylinePart(PointList& points, BulgeList& bulges, double from, double to)
{
    if (from == to || points.GetCount() < 2)
        return;
    if (bulges.IsEmpty())
        bulges = std::vector<double>(points.size());
    // Accepts one bulge per segment as well as one per point, which CutPart needs.
    if (bulges.GetCount() + 1 == points.GetCount())
        bulges.Add(0);
    if (bulges.GetCount() != points.GetCount())
        return;
    BulgePolyline part = CutPart(points, bulges, std::min(from, to), std::max(from, to));
    DropEmptySegments(part);
    points = std::move(part.points);
    bulges = std::move(part.bulges);
    // The part is cut in the path's own direction and then turned round, when it was asked for
    // backwards.
    if (to < from)
        ReversePolylineWithBulges(points, bulges);
}

std::optional<PointList> GetClosedPolylinePart(PointSpan outline, const UcPoint& from, const UcPoint& to)
{
    if (!IsClosedPolyline(outline))
        return std::nullopt;
    // Without the closing point the walk can wrap by remainder; a match on the closing point
    // itself becomes corner 0.
    const PointList corners(outline.first(outline.size() - 1));
    const auto first = FindPointInList(outline, from, kVertexTolerance);
    const auto last = FindPointInList(outline, to, kVertexTolerance);
    if (!first || !last)
        return std::nullopt;
    PointList part;
    // With four corners, going from 3 to 1 gives 3, 0, 1. The same corner for both gives one
    // point.
    for (int i = *first % corners.GetCount();; i = (i + 1) % corners.GetCount()) {
        part.Add(corners[i]);
        if (i == *last % corners.GetCount())
            return part;
    }
}

void ReverseBulgePolyline(PointList& points)
{
    if (points.GetCount() < 2)
        return;
    // A bulge in z belongs to the segment after its point, so reversing the points alone would
    // attach it to the wrong segment.
    BulgeList bulges = GetBulgesFromZ(points);
    ReversePolylineWithBulges(points, bulges);
    SetBulgesAsZ(points, bulges);
}

void ArcTriplesToBulgePolyline(PointSpan triples, PointList& polyline)
{
    if (polyline.IsEmpty() && !triples.empty())
        polyline.Add(triples.front());
    // Neighbouring triples share a point: five points are two arcs, ending at 2 and 4. A single
    // point left over is ignored.
    for (std::size_t end = 2; end < triples.size(); end += 2) {
        // A middle point equal to the end marks a straight segment, which gets no bulge.
        if (!IsSamePoint(triples[end - 1], triples[end])) {
            if (const double bulge = GetBulge3P(triples[end - 2], triples[end - 1], triples[end]); bulge != 0)
                polyline.GetLast().z = bulge;
        }
        polyline.Add(triples[end]);
    }
}

} // namespace kestrane
