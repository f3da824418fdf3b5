/*
 * Keeps one chair area as a chair record and a closed outline. A new area takes its chair settings
 * from the current building, so that has to be set before the area is made. Questions of geometry
 * go to the outline, Write and Read follow one field order, and an index tag ties a drawn outline
 * to its place in a list.
 */
#include "members/mat/rb_rch_poly.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "model/building_object.h"
#include "model/member_link.h"
#include "model/project_object.h"
#include "records/ent.h"
#include "records/typed_reader.h"

namespace kestrane {

RbRChPoly::RbRChPoly()
{
    if (const BuildingObject* building = GetCurrentBuilding())
        chair.TakeSettings(building->settings);
}

UcPoint RbRChPoly::GetInnerPoint(bool moveInside) const
{
    return outline.GetInnerPoint(moveInside);
}

ChairFrame RbRChPoly::GetOwnFrame() const
{
    const PointList& points = outline.points;
    if (points.IsEmpty())
        return {};
    // Repeated points are skipped, as they give no direction: (0,0), (0,0), (0,5) gives origin
    // (0,0) and a quarter turn. If all points coincide the angle is 0.
    for (int i = 1; i < points.GetCount(); ++i) {
        if (!IsSamePoint(points[i - 1], points[i]))
            return {points[i - 1], GetAngle(points[i - 1], points[i])};
    }
    return {points.GetFirst(), 0};
}

void SetRbRChPolyXData(UcEnt& entity, int index)
{
    entity.SetXDataInt(kXDataApplication.toString(), RbRChPoly::kXDataKey.toString(), index);
}

std::optional<int> GetRbRChPolyXData(const UcEnt& entity)
{
    return entity.GetXDataInt(kXDataApplication, RbRChPoly::kXDataKey);
}

PointLocation RbRChPoly::TestPoint(const UcPoint& p, double tolerance) const
{
    return TestPointInPolygon(p, outline.points, tolerance);
}

bool RbRChPoly::ContainsPolyline(PointSpan points, double tolerance) const
{
    return IsPointsInPolygon(outline.points, points, 0, tolerance);
}

void RbRChPoly::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    out.WritePointArray(outline.points, ArrayForm::OneItem);
    chair.Write(out);
}

bool RbRChPoly::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the area
    XBoundPoly readOutline(in.ReadPointArray(ArrayForm::OneItem));
    // A copy of the present chair, so a value the read does not set keeps its present setting.
    RbChairSpec readChair = chair;
    readChair.Read(in);
    if (!in.IsOk())
        return false;
    outline = std::move(readOutline);
    chair = std::move(readChair);
    return true;
}

} // namespace kestrane
