// A shear-bar set's path and positions, and the drawn sets read back for an edit.
#include "shop/wall/vy_shop_wall_sadd.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/segments.h"
#include "shop/wall/wall_sadd_selection.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// A bar polyline that no longer crosses the path line gives no position; within this it still does.
constexpr double kCrossingTolerance = 0.1;
/// The zero-length mark line of a drawn tag shape.
constexpr double kShapeMarkTolerance = 0.05;

// Takes the path from the group's stored points. Fewer than two points leave the path untouched;
// an unknown kind fails after the old vertices are gone.
bool ReadPath(const TagRecord& group, UcCurve& path)
{
    const PointList& points = group.points1;
    if (points.GetCount() < 2)
        return false;
    // Cleared for every kind, so that a line or an arc does not keep the vertices of an earlier
    // polyline.
    path.vertices.RemoveAll();
    switch (group.pathKind) {
    case ShopPathKind::Line:
        path.start = points[0];
        path.end = points[1];
        return true;
    case ShopPathKind::Arc:
        // For an arc the z of the first point is no height but the third value SetArc needs, so
        // both ends are passed without it.
        path.SetArc(UcPoint(points[0].x, points[0].y), UcPoint(points.GetLast().x, points.GetLast().y),
                    points[0].z);
        return true;
    case ShopPathKind::Polyline:
        path.SetVertices(points, true);
        return true;
    case ShopPathKind::None:
        break;
    }
    return false;
}

bool IsTagShapeMarkLine(const UcEnt& ent)
{
    if (ent.kind != EntKind::Line || ent.color != kMarkerColor || ent.points.GetCount() < 2)
        return false;
    const UcPoint& a = ent.points[0];
    const UcPoint& b = ent.points[1];
    return std::abs(a.x - b.x) <= kShapeMarkTolerance && std::abs(a.y - b.y) <= kShapeMarkTolerance;
}

} // namespace

// The old vertices must go too, or the new straight path would still carry an earlier polyline.
void VyShopWallSAdd::SetPath(const UcPoint& start, const UcPoint& end)
{
    path.vertices.RemoveAll();
    path.start = start;
    path.end = end;
}

UcPoint VyShopWallSAdd::GetPositionPoint(double position) const
{
    return GetPolarPoint(path.start, GetAngle(path.start, path.end), position);
}

void VyShopWallSAdd::SetPositionsFromPoints(const PointList& points, double offset)
{
    // In spacing mode the ties follow from gaps and spacing, so the stored positions stay as they
    // are.
    if (IsSpacingMode())
        return;
    PointList sorted = points;
    SortPointsByDistance(sorted, path.start);
    positions.RemoveAll();
    for (const UcPoint& p : sorted) {
        // Here z is a mark and not a height: only points with z 0 become ties. Points 600 and 200
        // from the start with offset 8 give 208 and 608.
        if (p.z == 0)
            positions.Add(GetDistance(path.start, p) + offset);
    }
}

bool VyShopWallSAdd::ReadFromGroup(const UcEnt* marker, TagRecord* group)
{
    if (!marker || !group || !group->marker)
        return false;
    // Runs before the entities are examined, because the record resets the fields and the tag
    // shape found below must win over the stored one.
    if (!ReadPath(*group, path) || !ReadFromEntity(*group->marker))
        return false;

    const UcPoint lineStart(path.start.x, path.start.y);
    const UcPoint lineEnd(path.end.x, path.end.y);
    PointList crossings;
    bool shapeMark = false;
    for (const UcEnt& ent : group->ents) {
        if (ent.kind == EntKind::Circle)
            continue;
        // The record holds no positions. They come from where the bar polylines cross the path, so
        // a bar moved in the drawing gives its new place.
        if (IsPolylineKind(ent.kind) && IsBarEntity(&ent)) {
            if (const auto hit = FindPolylineIntersection(lineStart, lineEnd, ent.points, kCrossingTolerance))
                crossings.Add(hit->point);
        } else if (IsTagShapeMarkLine(ent)) {
            shapeMark = true;
        }
    }
    tagShape = shapeMark ? 1 : 0;
    // A crossing with any other z would be dropped by SetPositionsFromPoints.
    for (UcPoint& p : crossings)
        p.z = 0;
    SetPositionsFromPoints(crossings, 0);
    return true;
}

bool VyShopWallSAdd::ReadSelection(UcCadLink& link, UcEntList& picked)
{
    return ReadGroupSelection(*this, link, picked, TagGroup::WallShear, false);
}

bool ChangeShearBarTagShape(UcCadLink& link, UcEntList& out, UcEntList& picked, bool on,
                            UcArrayTemplate<UcEntId>* handles)
{
    VyShopWallSAdd set;
    if (!set.ReadSelection(link, picked))
        return false;
    // Switching on sets 2, whereas a shape read back from a drawn set is 1; 0 is off in both
    // cases.
    set.tagShape = on ? 2 : 0;
    set.RegenerateSelection(link, static_cast<int>(RegenerateMode::Redraw), handles);
    out.Append(set.maker);
    return true;
}

} // namespace kestrane
