#include "geometry/crossings.h"

#include "geometry/arcs.h"
#include "geometry/collinear.h"
#include "geometry/point_sets.h"
#include "geometry/polygon.h"

namespace kestrane {

namespace {

/// A line this near the segment's start crosses at the start, not behind it.
constexpr double kAtStartTolerance = 1.0;

void AddOnce(PointList& crossings, UcPoint crossing)
{
    crossing.z = 0;
    if (!crossings.Contains(crossing))
        crossings.Add(crossing);
}

void AddCrossings(PointList& crossings, const UcPoint& start, const UcPoint& end, const BulgeSegment& edge,
                  double tolerance)
{
    if (edge.bulge != 0) {
        for (const UcPoint& crossing : IntersectSegmentBulgeArc(start, end, edge))
            AddOnce(crossings, crossing);
    } else if (DoSegmentsIntersect(edge.start, edge.end, start, end, tolerance)) {
        if (const auto crossing =
                GetLineIntersection(edge.start, edge.end, start, end, LineExtent::Segments, tolerance))
            AddOnce(crossings, *crossing);
    }
}

/// Takes the pair at `index` out of `pairs` and links it to the chain, when it touches an end of that.
bool LinkPair(PointList& chain, PointList& pairs, int index, double tolerance)
{
    for (const bool atTail : {true, false}) {
        const UcPoint chainEnd = atTail ? chain.GetLast() : chain.GetFirst();
        const bool firstTouches = IsSamePoint(pairs[index], chainEnd, tolerance);
        if (!firstTouches && !IsSamePoint(pairs[index + 1], chainEnd, tolerance))
            continue;
        chain.InsertAt(atTail ? chain.GetCount() : 0, pairs[firstTouches ? index + 1 : index]);
        pairs.RemoveAt(index);
        pairs.RemoveAt(index);
        return true;
    }
    return false;
}

class PolygonClipper {
public:
    PolygonClipper(PointSpan polygon, double tolerance) : polygon_(polygon), tolerance_(tolerance) {}

    void AddSegment(const UcPoint& start, const UcPoint& end)
    {
        PointList stops = GetPolylineIntersections(start, end, polygon_, tolerance_);
        if (stops.IsEmpty()) {
            if (IsInside(GetMidPoint(start, end)))
                Follow({start, end});
            return;
        }
        if (IsInside(start))
            stops.InsertAt(0, start);
        if (IsInside(end))
            stops.Add(end);
        SortDistinctPoints(stops, start, tolerance_);
        Follow(stops);
    }

    std::vector<PointList> TakePieces() { return std::move(pieces_); }

private:
    bool IsInside(const UcPoint& p) const
    {
        return TestPointInPolygon(p, polygon_, tolerance_) != PointLocation::Outside;
    }

    void Follow(const PointList& stops)
    {
        if (pieces_.empty() || !IsSamePoint(pieces_.back().GetLast(), stops.GetFirst(), tolerance_))
            pieces_.push_back({stops.GetFirst()});
        for (int i = 1; i < stops.GetCount(); ++i) {
            if (IsInside(GetMidPoint(stops[i - 1], stops[i])))
                pieces_.back().Add(stops[i]);
            else if (IsInside(stops[i]))
                pieces_.push_back({stops[i]});
            else
                return;
        }
    }

    PointSpan polygon_;
    double tolerance_;
    std::vector<PointList> pieces_;
};

} // namespace

PointList GetPolylineIntersections(const UcPoint& start, const UcPoint& end, PointSpan points,
                                   double tolerance)
{
    return GetBulgePolylineIntersections(start, end, points, {}, tolerance);
}

PointList GetBulgePolylineIntersections(const UcPoint& start, const UcPoint& end, PointSpan points,
                                        BulgeSpan bulges, double tolerance)
{
    PointList crossings;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        AddCrossings(crossings, start, end, {points[i], points[i + 1], GetBulgeAt(bulges, i)}, tolerance);
    return crossings;
}

std::optional<PolylineHit> GetFirstArcPolylineCrossing(const UcPoint& start, const UcPoint& end,
                                                       PointSpan points, BulgeSpan bulges, double tolerance)
{
    PointList crossings;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        AddCrossings(crossings, start, end, {points[i], points[i + 1], GetBulgeAt(bulges, i)}, tolerance);
        if (!crossings.IsEmpty())
            return PolylineHit{static_cast<int>(i), crossings.GetFirst()};
    }
    return std::nullopt;
}

PointList GetPolylineCrossings(PointSpan a, PointSpan b, double tolerance)
{
    PointList crossings;
    for (std::size_t i = 1; i < a.size(); ++i)
        crossings.Append(GetPolylineIntersections(a[i - 1], a[i], b, tolerance));
    return crossings;
}

PointList GetCommonSegments(PointSpan a, PointSpan b, double tolerance)
{
    PointList pairs;
    for (std::size_t i = 1; i < b.size(); ++i) {
        if (const auto shared = FindOverlappingSegment(a, b[i - 1], b[i], tolerance))
            pairs.AddPoints(&shared->piece.start, &shared->piece.end);
    }
    return pairs;
}

PointList ChainSegmentPairs(PointList& pairs, double tolerance)
{
    if (pairs.GetCount() < 2)
        return {};
    PointList chain;
    chain.Add(pairs.PopLast());
    chain.Add(pairs.PopLast());
    for (int i = 0; i + 1 < pairs.GetCount();)
        i = LinkPair(chain, pairs, i, tolerance) ? 0 : i + 2;
    return chain;
}

std::vector<PointList> ClipPolylineByPolygon(PointSpan polygon, PointSpan polyline, double tolerance)
{
    PolygonClipper clipper(polygon, tolerance);
    for (std::size_t i = 1; i < polyline.size(); ++i)
        clipper.AddSegment(polyline[i - 1], polyline[i]);
    return clipper.TakePieces();
}

std::optional<UcPoint> ExtendSegmentEndToLine(const UcPoint& start, const UcPoint& end, const UcPoint& line1,
                                              const UcPoint& line2)
{
    const auto crossing = GetLineIntersection(start, end, line1, line2);
    if (crossing && !IsSamePoint(*crossing, start, kAtStartTolerance) &&
        IsProjectionOnSegment(start, *crossing, end))
        return std::nullopt;
    return crossing;
}

} // namespace kestrane
