#include "members/slab/slab_region_group.h"

#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/segments.h"

namespace kestrane {

namespace {

constexpr double kProjectionTolerance = 0.1;
constexpr double kOnSegmentTolerance = 1;
constexpr double kMiddleTolerance = 1;
/// How far a zone line's point is moved along the bars before it is carried over to the end cross line.
constexpr double kCarryOffset = 10;
constexpr double kSameLineTolerance = 0.01;
constexpr double kStripLineExtension = 10;
constexpr double kTouchTolerance = 1;
constexpr double kClosingTolerance = 0.1;
constexpr double kJunctionTolerance = 10;
/// The inner lines among four edge lines.
constexpr int kFirstInnerLine = 1;
constexpr int kSecondInnerLine = 2;

UcPoint Foot(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    return ProjectPointOnLine(p, a, b);
}

double Spread(const PointList& points)
{
    return points.GetCount() < 2 ? 0 : GetDistance(points.GetFirst(), points.GetLast());
}

/// Reduces consecutive points closer than the tolerance to the first of them.
PointList WithoutCloseNeighbours(PointList points, double tolerance)
{
    RemoveDuplicatePoints(points, tolerance);
    return points;
}

/// Collapses the inner lines of several regions that lie closer than the smallest zone into their middle.
void CollapseCluster(PointList& zonePoints, PointList& inner, double& spread, double smallestZone)
{
    if (inner.GetCount() <= 1 || spread > smallestZone)
        return;
    const UcPoint first = inner.GetFirst();
    const UcPoint last = inner.GetLast();
    for (int i = zonePoints.GetCount() - 2; i >= 1; --i) {
        if (IsPointOnSegment(zonePoints[i], first, last, kOnSegmentTolerance))
            zonePoints.RemoveAt(i);
    }
    const UcPoint middle = (first + last) * 0.5;
    inner = {middle};
    zonePoints.push_back(middle);
    spread = 0;
}

bool FacesMeet(const UcCurve& a, const UcCurve& b)
{
    if (a.IsPolyline() && b.IsPolyline())
        return DoPolylinesIntersect(a.vertices, b.vertices, kTouchTolerance);
    if (a.IsPolyline())
        return DoesSegmentCrossPolyline(b.start, b.end, a.vertices, kTouchTolerance);
    if (b.IsPolyline())
        return DoesSegmentCrossPolyline(a.start, a.end, b.vertices, kTouchTolerance);
    return DoSegmentsIntersect(a.start, a.end, b.start, b.end, kTouchTolerance);
}

} // namespace

void MergeCrossPoints(PointList& points, const UcPoint& start, const UcPoint& end, double tolerance)
{
    SortPointsByDistance(points, start);
    const UcPoint middle = (start + end) * 0.5;
    const std::optional<int> split = FindSegmentAtPoint(middle, points, kMiddleTolerance);
    if (!split) {
        points = WithoutCloseNeighbours(points, tolerance);
        return;
    }
    // Each half is read from the middle outward, so that of close points the one nearer the middle stays.
    PointList nearHalf;
    for (int i = *split; i >= 0; --i)
        nearHalf.push_back(points[i]);
    PointList farHalf;
    for (int i = *split + 1; i < points.GetCount(); ++i)
        farHalf.push_back(points[i]);
    nearHalf = WithoutCloseNeighbours(nearHalf, tolerance);
    farHalf = WithoutCloseNeighbours(farHalf, tolerance);
    const auto snap = [&](PointList& half, const UcPoint& to) {
        if (half.IsEmpty())
            return;
        UcPoint& outermost = half.GetLast();
        if (IsProjectionOnSegment(outermost, start, end, kProjectionTolerance) &&
            GetDistance(outermost, to) <= tolerance)
            outermost = to;
    };
    snap(nearHalf, start);
    snap(farHalf, end);
    points.RemoveAll();
    for (int i = nearHalf.GetCount() - 1; i >= 0; --i)
        points.push_back(nearHalf[i]);
    for (const UcPoint& p : farHalf)
        points.push_back(p);
}

void CSlabRegionGroup::GetZoneLines(UcCurveArray& out, double mergeTolerance, double smallestZone) const
{
    if (IsEmpty())
        return;
    std::vector<UcCurveArray> lines;
    for (const CSlabRegion* region : *this) {
        UcCurveArray own;
        region->GetEdgeLines(barAngle, own, true);
        lines.push_back(std::move(own));
    }
    if (lines.front().IsEmpty())
        return;
    // The start cross line, narrowed to the regions after the first.
    UcPoint s = lines.front().GetFirst().start;
    UcPoint e = lines.front().GetLast().start;
    for (std::size_t r = 1; r < lines.size(); ++r) {
        if (lines[r].IsEmpty())
            continue;
        const UcPoint firstEnd = lines[r].GetFirst().end;
        const UcPoint lastEnd = lines[r].GetLast().end;
        const UcPoint lineS = s;
        const UcPoint lineE = e;
        if (IsProjectionOnSegment(s, firstEnd, lastEnd, kProjectionTolerance))
            s = Foot(firstEnd, lineS, lineE);
        if (IsProjectionOnSegment(e, firstEnd, lastEnd, kProjectionTolerance))
            e = Foot(lastEnd, lineS, lineE);
    }
    const UcCurveArray& last = lines.back().IsEmpty() ? lines.front() : lines.back();
    const UcPoint endS = last.GetFirst().end;
    const UcPoint endE = last.GetLast().end;

    PointList zonePoints;
    PointList inner1;
    PointList inner2;
    for (const UcCurveArray& own : lines) {
        for (int i = 0; i < own.GetCount(); ++i) {
            const UcPoint foot = Foot(own[i].start, s, e);
            zonePoints.push_back(foot);
            if (own.GetCount() == 4 && i == kFirstInnerLine)
                inner1.push_back(foot);
            if (own.GetCount() == 4 && i == kSecondInnerLine)
                inner2.push_back(foot);
        }
    }
    zonePoints.push_back(s);
    zonePoints.push_back(e);
    MergeCrossPoints(zonePoints, s, e, mergeTolerance);
    MergeCrossPoints(inner1, s, e, mergeTolerance);
    MergeCrossPoints(inner2, s, e, mergeTolerance);
    double spread1 = Spread(inner1);
    double spread2 = Spread(inner2);
    CollapseCluster(zonePoints, inner1, spread1, smallestZone);
    CollapseCluster(zonePoints, inner2, spread2, smallestZone);
    SortPointsByDistance(zonePoints, s);

    // Zones at the ends narrower than the smallest go.
    if (!inner1.IsEmpty() && !inner2.IsEmpty()) {
        for (int i = zonePoints.GetCount() - 2; i >= 1; --i) {
            const UcPoint& p = zonePoints[i];
            const bool nearStart = spread1 > 0 && IsProjectionOnSegment(p, s, inner1.GetFirst(), kProjectionTolerance) &&
                                   GetDistance(p, s) < smallestZone;
            const bool nearEnd = spread2 > 0 && IsProjectionOnSegment(p, inner2.GetLast(), e, kProjectionTolerance) &&
                                 GetDistance(p, e) < smallestZone;
            if (nearStart || nearEnd)
                zonePoints.RemoveAt(i);
        }
    }

    const double across = GetAngle(s, e);
    for (const UcPoint& p : zonePoints) {
        UcPoint from = p;
        UcPoint to = Foot(GetPolarPoint(p, across + kHalfPi, kCarryOffset), endS, endE);
        if (IsAngleReadReversed(GetAngle(from, to)))
            std::swap(from, to);
        const bool known = std::ranges::any_of(out, [&](const UcCurve& line) {
            return line.HasEnds(from, to, kSameLineTolerance);
        });
        if (!known)
            out.push_back(UcCurve(from, to));
    }
}

void CSlabRegionGroup::BuildStrips()
{
    const bool polygon =
        std::ranges::any_of(*this, [](const CSlabRegion* region) { return region->IsPolygonOutline(); });
    if (IsSpecialType() && (GetCount() > 1 || polygon)) {
        BuildMergedStrip();
        return;
    }
    UcCurveArray lines;
    GetZoneLines(lines, zoneTol, minZone);
    strips.RemoveAll();
    for (int i = 0; i + 1 < lines.GetCount(); ++i)
        BuildZoneStrips(lines[i], lines[i + 1]);
}

void CSlabRegionGroup::BuildMergedStrip()
{
    strips.RemoveAll();
    PointList outline;
    if (!GetMergedOutline(outline, angleTol) || !IsClosedPolyline(outline, kClosingTolerance))
        return;
    UcDblLine strip;
    strip.first.SetVertices(outline);
    strip.first.start = outline.GetFirst();
    strip.first.end = outline.GetLast();
    strips.push_back(strip);
}

void CSlabRegionGroup::BuildRegionStrips()
{
    strips.RemoveAll();
    for (const CSlabRegion* region : *this) {
        UcCurve first;
        UcCurve second;
        region->GetOuterEdgeLines(barAngle, first, second);
        UcDblLine strip;
        strip.SetFaces(first, second);
        strip.Normalize();
        strips.push_back(strip);
    }
}

void CSlabRegionGroup::BuildZoneStrips(const UcCurve& a, const UcCurve& b)
{
    const LineSegment middle =
        ExtendSegment((a.start + b.start) * 0.5, (a.end + b.end) * 0.5, kStripLineExtension);
    std::vector<const CSlabRegion*> run;
    const auto flush = [&] {
        AddStrip(run, a, b);
        run.clear();
    };
    for (const CSlabRegion* region : *this) {
        if (!region->TouchesSegment(middle.start, middle.end, kTouchTolerance)) {
            flush();
        } else if (region->IsCrossedBy(middle.start, middle.end)) {
            run.push_back(region);
        } else {
            flush();
            AddRegionStrip(*region, a, b);
        }
    }
    flush();
}

void CSlabRegionGroup::AddStrip(std::span<const CSlabRegion* const> run, const UcCurve& a, const UcCurve& b)
{
    if (run.empty())
        return;
    const double across = GetAngle(a.start, a.end) + kHalfPi;
    UcCurve startLine;
    UcCurve unused;
    run.front()->GetOuterEdgeLines(across, startLine, unused);
    UcCurve endLine;
    run.back()->GetOuterEdgeLines(across, unused, endLine);
    const auto cut = [&](const UcCurve& face) {
        UcCurve piece = face;
        if (const std::optional<UcPoint> p = startLine.IntersectSegment(face.start, face.end, kTouchTolerance))
            piece.start = *p;
        if (const std::optional<UcPoint> p = endLine.IntersectSegment(face.start, face.end, kTouchTolerance))
            piece.end = *p;
        return piece;
    };
    UcDblLine strip;
    strip.SetFaces(cut(a), cut(b));
    if (run.size() == 1)
        run.front()->ClipStrip(strip);
    strips.push_back(strip);
}

void CSlabRegionGroup::AddRegionStrip(const CSlabRegion& region, const UcCurve& a, const UcCurve& b)
{
    const CSlabRegion* only = &region;
    AddStrip({&only, 1}, a, b);
}

UcArrayTemplate<UcDblLine> CSlabRegionGroup::ClipStrips(const UcDblLine& cut) const
{
    UcArrayTemplate<UcDblLine> out;
    for (const UcDblLine& strip : strips) {
        UcDblLine partner = strip;
        if (!FacesMeet(cut.first, strip.first) || !FacesMeet(cut.first, strip.second)) {
            partner.SetFaces(UcCurve(strip.first.start, strip.second.start), UcCurve(strip.first.end, strip.second.end));
        }
        if (const std::optional<UcDblLine> piece = cut.GetJunction(partner, kJunctionTolerance))
            out.push_back(*piece);
    }
    return out;
}

} // namespace kestrane
