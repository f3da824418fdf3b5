/*
 * Finds girders over a plan polygon in two passes: the box index narrows the candidates, then
 * Touches tests the real outlines. The constructor fills girders_, outlines_ and the index in the
 * same order, so one position stands for the same girder in all three. Outlines are taken at
 * construction, so a girder changed later is still searched by its old shape.
 */
#include "members/girder/girder_polygon_search.h"

#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "members/girder/qo_girder.h"
#include "model/floor_object.h"

namespace kestrane {

namespace {

std::vector<Extents> BoxesOf(const std::vector<PointList>& outlines)
{
    std::vector<Extents> boxes;
    boxes.reserve(outlines.size());
    for (const PointList& outline : outlines)
        boxes.push_back(GetExtents(outline));
    return boxes;
}

bool Touches(PointSpan a, PointSpan b, double tolerance)
{
    if (a.empty() || b.empty())
        return false;
    // If no edges cross, one shape lies wholly inside the other or they are apart, so one vertex
    // of each settles it.
    return DoPolylinesIntersect(a, b, tolerance) ||
           TestPointInPolygon(a.front(), b, tolerance) != PointLocation::Outside ||
           TestPointInPolygon(b.front(), a, tolerance) != PointLocation::Outside;
}

} // namespace

GirderPolygonIndex::GirderPolygonIndex(MemberSpan members)
{
    for (QoObject* member : members) {
        if (auto* girder = dynamic_cast<QoGirder*>(member)) {
            girders_.push_back(girder);
            outlines_.push_back(girder->faces.GetDividedOutline());
        }
    }
    index_ = BoxIndex(BoxesOf(outlines_));
}

int GirderPolygonIndex::FindOverPolygon(PointSpan polygon, double tolerance, MemberList& out) const
{
    int found = 0;
    for (const int i : index_.FindOverlapping(GetExtents(polygon), tolerance)) {
        const auto at = static_cast<std::size_t>(i);
        if (Touches(outlines_[at], polygon, tolerance)) {
            out.Add(girders_[at]);
            ++found;
        }
    }
    return found;
}

} // namespace kestrane
