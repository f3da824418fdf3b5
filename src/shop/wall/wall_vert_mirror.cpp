// Mirrored copies of drawn vertical-bar groups of straight walls, with the added-bar groups picked with
// them; the added bars of the copies are laid around the mirrored groups.
#include "shop/wall/wall_vert_edits.h"

#include "shop/wall/vy_shop_wcross.h"

#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "geometry/dbl_line.h"
#include "geometry/point_list.h"

namespace kestrane {
namespace {

constexpr int kTagShapeOn = 2;

/// The faces of `wall` mirrored across `a`-`b`, in the standard form again.
void MirrorWallFaces(VyShopWallVert& wall, const UcPoint& a, const UcPoint& b)
{
    UcDblLine faces;
    faces.SetFaces(wall.face1, wall.face2);
    PointList outline = faces.GetOutlinePoints();
    MirrorPointList(outline, a, b);
    // The outline runs along the first face and back along the second.
    UcDblLine mirrored;
    mirrored.SetFaces(UcCurve(outline[0], outline[1]), UcCurve(outline[3], outline[2]));
    mirrored.Normalize();
    wall.face1 = mirrored.first;
    wall.face2 = mirrored.second;
}

} // namespace

bool MirrorCopy(VyShopWallVert& wall, UcCadLink& link, UcEntList& picked, const UcPoint& a, const UcPoint& b)
{
    UcEntList crossing;
    UcEntList walls;
    UcEntList rest;
    for (const UcEnt& ent : picked) {
        if (VyShopWCross::IsWallCrossTagGroup(&ent))
            crossing.Add(ent);
        else if (IsWallVBarTagGroup(&ent))
            walls.Add(ent);
        else
            rest.Add(ent);
    }
    wall.markerHandle = UcEntId();
    if (!wall.ReadSelection(link, walls, true))
        return false;
    picked = rest;
    VyShopWCross cross;
    MirrorGroups(cross, link, crossing, a, b);

    wall.cadLink = &link;
    wall.maker.Clear();
    wall.addedBarMaker.Clear();
    wall.crossingTags.RemoveAll();
    wall.addedBarHandles.RemoveAll();
    UcEntList collected;
    for (std::size_t i = 0; i < wall.groups.size(); ++i) {
        if (!wall.ReadFromGroup(&wall.selectedMarkers[static_cast<int>(i)], &wall.groups[i]))
            continue;
        // Arc and polyline walls are not mirrored.
        if (wall.face1.IsArc() || wall.face1.IsPolyline())
            continue;
        MirrorWallFaces(wall, a, b);
        if (wall.tagShape != 0)
            wall.tagShape = kTagShapeOn;
        CollectCrossingGroupsFromList(wall, cross.maker, false);
        wall.maker.Clear();
        wall.MakeDrawing(1);
        wall.pathCurve = UcCurve();
        collected.Append(wall.maker);
    }
    HighlightEnts(link, EntSet(wall.selectedMarkers.GetHandles()), HighlightMode::Off);
    collected.Append(cross.maker);
    wall.maker.Clear();
    wall.maker.Append(collected);
    wall.markerHandle = UcEntId();
    return !wall.maker.IsEmpty() && DrawEntList(link, wall.maker).has_value();
}

} // namespace kestrane
