/*
 * Mirrors the selected groups of added bars about a line and leaves the new drawing of all of them
 * in the cross's maker. Each group in turn is read into the one shared cross object, its faces are
 * mirrored there, and the redrawn result is collected before the next group overwrites it.
 */
#include "shop/wall/vy_shop_wcross.h"

#include "geometry/point_list.h"
#include "geometry/polygon.h"

namespace kestrane {

namespace {

/// The faces of a box or an end line mirrored about `a`-`b`.
void MirrorFaces(VyShopWCross& cross, const UcPoint& a, const UcPoint& b)
{
    // Corners run round the box, so face2 enters from end to start. The vertices are saved as
    // well, because assigning face1 below replaces them.
    PointList corners{cross.face1.start, cross.face1.end, cross.face2.end, cross.face2.start};
    MirrorPointList(corners, a, b);
    PointList positions = cross.face1.vertices;
    MirrorPointList(positions, a, b);
    if (cross.IsEndBars()) {
        // Reversed, so that the bars stay on the right of the mirrored line.
        cross.face1 = UcCurve(corners[1], corners[0]);
    } else {
        // A mirror image reverses the winding, which has to be restored before the faces are
        // taken.
        MakeCounterClockwise(corners, Closing::AsGiven);
        cross.face1 = UcCurve(corners[0], corners[1]);
        cross.face2 = UcCurve(corners[3], corners[2]);
    }
    if (cross.IsCountBars() && !positions.IsEmpty()) {
        cross.face1.vertices = positions;
        cross.face1.start = positions[0];
        cross.face1.end = positions.GetLast();
    }
}

} // namespace

bool MirrorGroups(VyShopWCross& cross, UcCadLink& link, UcEntList& picked, const UcPoint& a, const UcPoint& b)
{
    if (!cross.ReadSelection(link, picked, 0))
        return false;
    cross.maker.Clear();
    UcEntList collected;
    bool mirrored = false;
    for (std::size_t i = 0; i < cross.groups.size(); ++i) {
        if (!cross.ReadFromGroup(&cross.selectedMarkers[static_cast<int>(i)], &cross.groups[i]))
            continue;
        MirrorFaces(cross, a, b);
        cross.maker.Clear();
        cross.MakeDrawing(true);
        collected.Append(cross.maker);
        mirrored = true;
    }
    cross.maker.Clear();
    cross.maker.Append(collected);
    cross.markerHandle = UcEntId();
    return mirrored;
}

} // namespace kestrane
