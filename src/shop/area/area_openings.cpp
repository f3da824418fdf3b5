// Where the bars of a polygon region end: at its outline, short of it, or at one of its openings, by the
// way the openings are ended.
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "shop/area/shop_rect.h"

namespace kestrane {
namespace {

/// How near a span's end must come to an opening to end there.
constexpr double kOpeningReach = 1;
/// Beyond the cover, how far off the outline an end still counts as on it.
constexpr double kOutlineSlack = 1;
constexpr double kOutlineTolerance = 0.1;

std::vector<int> AllFrom(int first, int count)
{
    std::vector<int> all;
    for (int i = first; i < count; ++i)
        all.push_back(i);
    return all;
}

} // namespace

// Only the boxes are kept, so this has to run again after boundary or outlineTriangles change;
// once built is set, the lookups go by these boxes.
void VyShopRect::BuildRegionIndex()
{
    std::vector<Extents> openings;
    for (int i = 1; i < boundary.GetCount(); ++i)
        openings.push_back(GetExtents(boundary[i]));
    std::vector<Extents> triangles;
    for (const Triangle& triangle : outlineTriangles.GetTriangles())
        triangles.push_back(GetExtents(triangle));
    regionIndex_.openings = BoxIndex(openings);
    regionIndex_.triangles = BoxIndex(triangles);
    regionIndex_.built = true;
}

// Returns indexes into boundary whose boxes come near the given one, candidates that the caller
// still has to test. Before the index is built, that is each opening.
std::vector<int> VyShopRect::FindOpeningsNear(const Extents& box, double tolerance) const
{
    if (!regionIndex_.built)
        return AllFrom(1, boundary.GetCount());
    std::vector<int> near = regionIndex_.openings.FindOverlapping(box, tolerance);
    // boundary[0] is the outline and has no box here, so box 0 belongs to boundary[1].
    for (int& index : near)
        ++index;
    return near;
}

// Zero means no opening, i a point inside boundary[i] and -i one on its outline. Openings start at
// index 1, so neither can be mistaken for the zero. The first hit ends the search.
int VyShopRect::FindOpening(const UcPoint& point, double tolerance) const
{
    if (openingsOn == 0)
        return 0;
    for (const int i : FindOpeningsNear(GetPointBox(point, 0), tolerance)) {
        switch (TestPointInPolygon(point, boundary[i], tolerance)) {
        case PointLocation::OnOutline:
            return -i;
        case PointLocation::Inside:
            return i;
        case PointLocation::Outside:
            break;
        }
    }
    return 0;
}

bool VyShopRect::IsInOutlineTriangles(const UcPoint& point) const
{
    if (!regionIndex_.built)
        return outlineTriangles.FindTriangleAt(point) != nullptr;
    const std::span<const Triangle> triangles = outlineTriangles.GetTriangles();
    return std::ranges::any_of(regionIndex_.triangles.FindAt(point, kLengthTolerance), [&](int i) {
        return TestPointInPolygon(point, triangles[i], kLengthTolerance) != PointLocation::Outside;
    });
}

// The triangles decide alone when there are any; boundary[0] is tested only without them. A point
// on an opening's edge counts as in the opening.
VyShopRect::RegionPlace VyShopRect::LocatePoint(const UcPoint& point) const
{
    if (!outlineTriangles.GetTriangles().empty()) {
        if (!IsInOutlineTriangles(point))
            return RegionPlace::Outside;
    } else if (boundary.IsEmpty() ||
               TestPointInPolygon(point, boundary[0], kOutlineTolerance) == PointLocation::Outside) {
        return RegionPlace::Outside;
    }
    return FindOpening(point, kOutlineTolerance) != 0 ? RegionPlace::InOpening : RegionPlace::Inside;
}

bool VyShopRect::IsOnOutline(const UcPoint& point, double tolerance) const
{
    return !boundary.IsEmpty() && FindSegmentAtPoint(point, boundary[0], tolerance).has_value();
}

// The direction is taken before either end moves, and forward is 1 at the start and -1 at the end,
// so a positive distance shortens the span. The z of each point hands back the mark of how that
// end was ended.
bool VyShopRect::AdjustSpanEnds(UcPoint& start, UcPoint& end)
{
    const double cover = coverStart;
    const double direction = GetAngle(start, end);
    const auto adjust = [&](UcPoint& point, int forward, int projection) {
        const UcPoint at{point.x, point.y, 0};
        if (FindOpening(at, kOpeningReach) != 0) {
            const bool runsIn = openingEndMode == shop_opening_end::kProject;
            // With a cover of 40, a start at 100 moves to 140 and an end at 900 to 860; with an
            // openingProject of 50 they move outwards, to 50 and 950.
            point = GetPolarPoint(at, direction, forward * (runsIn ? -openingProject : cover));
            point.z = GetOpeningEndMark(openingEndMode);
        } else if (!IsOnOutline(at, cover + kOutlineSlack)) {
            point = at;
            point.z = kSpanEndInside;
        } else {
            // With a cover of 40 and a projection of 300, a start 40 inside the outline moves back
            // 340 and so ends 300 beyond it.
            point = projectOn != 0 ? GetPolarPoint(at, direction, -forward * (cover + projection)) : at;
            point.z = kSpanEndOnOutline;
        }
    };
    adjust(start, 1, ResolveLength(projectStart));
    adjust(end, -1, ResolveLength(projectEnd));
    return true;
}

} // namespace kestrane
