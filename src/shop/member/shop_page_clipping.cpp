// Where points and bar lines of a page lie against its pour area, and bar lines cut at its edges.
#include "shop/member/shop_draw_page.h"

#include "geometry/crossings.h"
#include "geometry/path.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "model/pour_area.h"

namespace kestrane {

namespace {

constexpr double kClosedTolerance = 0.1;
constexpr double kInsideTolerance = 0.1;
constexpr double kEdgeTolerance = 0.1;
// Wider than kEdgeTolerance, because the edge is found on the divided line but the cut is sought
// on the true arcs, which bow away from their chords.
constexpr double kCutTolerance = 10.0;
// Ten times kOutsideTolerance, so that a probe on a bar crossing the edge squarely lands clear of
// the band that counts as the outline.
constexpr double kProbeDistance = 100;
constexpr double kOutsideTolerance = 10;
/// Fewer vertices than this is no area.
constexpr std::size_t kMinOutlinePoints = 4;

// The points carry their bulge in z; here it moves to a list of its own and z becomes 0, with one
// bulge for each point.
BulgePolyline SplitBulges(PointSpan points)
{
    BulgePolyline out;
    for (const UcPoint& p : points) {
        out.points.push_back({p.x, p.y, 0});
        out.bulges.push_back(p.z);
    }
    return out;
}

} // namespace

// The pour area limits the page only if its outline is closed and has enough points. A page
// without such an area has no outside, and the tests below answer OnOutline for it.
bool ShopDrawPage::IsLimited() const
{
    return pourArea && pourArea->outline.points.size() >= kMinOutlinePoints &&
           IsClosedPolyline(pourArea->outline.points, kClosedTolerance);
}

int ShopDrawPage::LocatePoint(const UcPoint& p, double tolerance) const
{
    if (!IsLimited())
        return static_cast<int>(PointLocation::OnOutline);
    return static_cast<int>(TestPointInPolygon(p, pourArea->outline.points, tolerance));
}

// Gives 1 for a line that crosses the outline, OnOutline for one wholly within it and 0 for the
// rest. Arcs are divided by step first, so a coarse step can miss a shallow crossing.
int ShopDrawPage::LocatePolyline(PointSpan points, double tolerance, double step) const
{
    if (!IsLimited())
        return static_cast<int>(PointLocation::OnOutline);
    const BulgePolyline line = SplitBulges(points);
    const PointList divided = DividePolyline(line.points, line.bulges, step);
    if (!GetPolylineCrossings(divided, pourArea->outline.points, tolerance).empty())
        return 1;
    const bool inside = std::ranges::all_of(divided, [&](const UcPoint& p) {
        return TestPointInPolygon(p, pourArea->outline.points, kInsideTolerance) != PointLocation::Outside;
    });
    return inside ? static_cast<int>(PointLocation::OnOutline) : 0;
}

// A curve that merely crosses the outline counts too, as its answer is 1. No curves at all gives
// false.
bool ShopDrawPage::IsAnyCurveInside(std::span<const UcCurve> curves, double tolerance, double step) const
{
    return std::ranges::any_of(curves, [&](const UcCurve& curve) {
        return LocatePolyline(curve.ToOffsetPoints(), tolerance, step) != 0;
    });
}

void ShopDrawPage::RemovePointsOutside(UcArrayTemplate<UcPoint>& points) const
{
    // Backwards, so that a removal does not shift the points still to be tested.
    for (int i = points.GetCount() - 1; i >= 0; --i)
        if (LocatePoint(points[i], kOutsideTolerance) == static_cast<int>(PointLocation::Outside))
            points.RemoveAt(i);
}

// Takes the first crossed edge in the order of the pour area's edges, which need not be the first
// along the bar. The points a and b are written only when an edge is found.
int ShopDrawPage::FindBoundaryCrossing(PointSpan points, BulgeSpan bulges, UcPoint& a, UcPoint& b) const
{
    if (!pourArea)
        return 0;
    UcCurveArray edges;
    UcArrayTemplate<int> codes;
    if (!pourArea->GetEdges(edges, codes))
        return 0;
    for (int i = 0; i < edges.GetCount(); ++i) {
        if (GetBulgePolylineIntersections(edges[i].start, edges[i].end, points, bulges, kEdgeTolerance).empty())
            continue;
        a = edges[i].start;
        b = edges[i].end;
        return codes[i];
    }
    return 0;
}

// Cuts the bar at one edge and keeps the side that lies in the area. The lists change only when a
// cut is made.
int ShopDrawPage::TrimAtBoundary(PointList& points, BulgeList& bulges, int extension, double step) const
{
    if (!pourArea)
        return boundary_trim::kNoCrossing;
    const PointList divided = DividePolyline(points, bulges, step);
    UcPoint edgeStart;
    UcPoint edgeEnd;
    // No bulges are passed, since the divided line consists of straight pieces.
    const int code = FindBoundaryCrossing(divided, {}, edgeStart, edgeEnd);
    if (code == 0 || divided.empty())
        return boundary_trim::kNoCrossing;
    const PointList crossings =
        GetBulgePolylineIntersections(edgeStart, edgeEnd, points, bulges, kCutTolerance);
    if (crossings.empty())
        return boundary_trim::kNoCrossing;
    // Just the first crossing counts, even if an arc meets the edge twice.
    const double d = GetDistanceAlongPolyline(crossings[0], points, bulges, kCutTolerance).distance;
    const int before = LocatePoint(GetPointAtDistance(d - kProbeDistance, points, bulges), kOutsideTolerance);
    const int after = LocatePoint(GetPointAtDistance(d + kProbeDistance, points, bulges), kOutsideTolerance);
    // A bar runs on only into the area beyond a joint that is poured later, whose code is positive.
    const double runOn = code > 0 ? extension : 0;
    // Both probes on the same side mean that the bar touches the edge or returns within the probe
    // distance, so there is no side to drop.
    if ((before != 0) == (after != 0))
        return boundary_trim::kKeptWhole;
    // With the cut at 3000, a positive code and an extension of 500, a bar that starts inside
    // keeps 0 to 3500. One of length 8000 that ends inside keeps 2500 to 8000. With a negative
    // code both are cut at 3000.
    if (before != 0)
        ExtractPolylinePart(points, bulges, 0, d + runOn);
    else
        ExtractPolylinePart(points, bulges, d - runOn, GetPolylineLength(points, bulges));
    // The tens digit tells the side before the cut and the units digit the side after: 1 before
    // and 0 after gives 10.
    return after + 10 * before;
}

int ShopDrawPage::TrimCurveAtBoundary(UcCurve& curve, int extension, double step) const
{
    BulgePolyline line = curve.GetVertices();
    const int result = TrimAtBoundary(line.points, line.bulges, extension, step);
    // Written back in every case; without a cut the vertices are those just read from the curve.
    curve.SetFromBulgePolyline(line.points, line.bulges, true);
    return result;
}

} // namespace kestrane
