// The crossing groups that stand on a wall, kept in order along its first face, and the filters of tag lists
// by the wall.
#include "shop/wall/vy_shop_wall_vert.h"

#include "geometry/box_index.h"
#include "geometry/dbl_line.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "tags/tag_xdata.h"

namespace kestrane {
namespace {

// How far an existing group's centre may lie from the band of face 1 and still serve as a mark
// along it.
constexpr double kBandTolerance = 1;
constexpr double kPointTolerance = 0.1;
/// A tag this near a drawn "+" tag stands in its place.
constexpr double kPlusTagReach = 1;

UcPoint BoxCentre(const PointList& dots)
{
    const Extents box = GetExtents(dots);
    return GetMidPoint(box.min, box.max);
}

} // namespace

// crossingDots and crossingTagList run in parallel, so both receive an entry at the same index. A
// group without a tag gets an empty entity there, which keeps later indices matched.
void VyShopSpot::AddCrossingGroup(const PointList& dots, const UcEnt* tag)
{
    const auto enter = [&](int index) {
        crossingDots.InsertAt(index, dots);
        if (tag)
            crossingTagList.InsertAt(index, *tag);
        else
            crossingTagList.InsertAt(index, UcEnt());
    };
    // On an arc there is no ordering by projection: a group goes to the front or the back by the
    // end it stands at, and one at neither end is not added.
    if (face1.IsArc()) {
        const int end = IsGroupAtEnd(dots);
        if (end == 1)
            enter(0);
        else if (end == -1)
            enter(crossingDots.GetCount());
        return;
    }
    const UcPoint centre = BoxCentre(dots);
    for (int i = 0; i < crossingDots.GetCount(); ++i) {
        const UcPoint m = BoxCentre(crossingDots[i]);
        // The first group that the new one precedes gives the index. On a face from 0 to 1000 with
        // groups at 200 and 600, a new centre at 400 is not between 0 and 200 but is between 0 and
        // 600, so it enters at 1.
        const bool before = face1.IsPointInBand(m, kBandTolerance)
                                ? IsProjectionOnSegment(centre, face1.start, m, kPointTolerance)
                                : IsProjectionOnSegment(face1.start, centre, face1.end, kPointTolerance);
        if (before) {
            enter(i);
            return;
        }
    }
    enter(crossingDots.GetCount());
}

// A tag is judged by its first point alone, and one on the outline counts as inside.
void RemoveTagsInsideWall(const VyShopSpot& spot, UcEntList& list)
{
    const PointList outline = GetDividedFaceOutline(spot.face1, spot.face2);
    list.DeleteIf([&](const UcEnt& ent) {
        return ent.kind == EntKind::Insert && !ent.points.IsEmpty() &&
               TestPointInPolygon(ent.points[0], outline, kPointTolerance) != PointLocation::Outside;
    });
}

void RemoveTagsAtSamePoint(UcEntList& drawn, UcEntList& list)
{
    // plusPoints and boxes are filled together, so an index found in the boxes is also the index
    // of the point.
    PointList plusPoints;
    std::vector<Extents> boxes;
    for (const UcEnt& ent : drawn) {
        if (ent.kind == EntKind::Insert && !ent.points.IsEmpty() && IsPlusMark(drawn, ent)) {
            plusPoints.Add(ent.points[0]);
            boxes.push_back(GetPointBox(ent.points[0], 0));
        }
    }
    // Many tags against many marks: only the marks near each tag are compared.
    const BoxIndex near(boxes);
    list.DeleteIf([&](const UcEnt& ent) {
        if (ent.kind != EntKind::Insert || ent.points.IsEmpty())
            return false;
        return std::ranges::any_of(near.FindAt(ent.points[0], kPlusTagReach), [&](int k) {
            return IsSamePoint(plusPoints[k], ent.points[0], kPlusTagReach);
        });
    });
}

// The map points into the elements of groups, so the vector must not grow or be reordered while
// the map is in use. A handle found in two groups stays with the first.
GroupsByHandle IndexGroupsByHandle(std::vector<UcEntList>& groups)
{
    GroupsByHandle index;
    for (UcEntList& group : groups) {
        for (const UcEnt& ent : group)
            index.try_emplace(ent.handle, &group);
    }
    return index;
}

} // namespace kestrane
