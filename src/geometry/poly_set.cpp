#include "geometry/poly_set.h"

#include "geometry/bound_poly.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

std::optional<int> FindFirst(const UcPolySet& set, auto fits)
{
    const auto found = std::ranges::find_if(set, fits);
    return found == set.end() ? std::nullopt : std::optional(static_cast<int>(found - set.begin()));
}

} // namespace

UcPolySet::UcPolySet(std::vector<PointList> polylines)
{
    for (const PointList& polyline : polylines)
        AddPolyline(polyline);
}

PointList* UcPolySet::AddPolyline(PointSpan points, BulgeSpan bulges, bool keepAngles)
{
    if (points.empty())
        return nullptr;
    InsertAt(GetCount(), points);
    PointList& added = polylines_.GetLast();
    if (bulges.size() == points.size())
        SetBulgesAsZ(added, bulges);
    for (int i = 1; keepAngles && i < added.GetCount(); ++i)
        segmentAngles_.GetLast().push_back(GetAngle(added[i - 1], added[i]));
    return &added;
}

PointList* UcPolySet::AddQuad(const UcPoint& a, const UcPoint& b, const UcPoint& c, const UcPoint& d,
                              bool keepAngles)
{
    return AddPolyline(PointList{a, b, c, d}, {}, keepAngles);
}

void UcPolySet::InsertAt(int index, PointSpan points)
{
    polylines_.InsertAt(index, PointList(points));
    segmentAngles_.InsertAt(index, {});
    if (GetCount() == 1)
        UpdateExtents();
}

void UcPolySet::RemoveAt(int index)
{
    polylines_.RemoveAt(index);
    segmentAngles_.RemoveAt(index);
}

void UcPolySet::Clear()
{
    *this = {};
}

void UcPolySet::ResetToEmpty(int count)
{
    Clear();
    for (int i = 0; i < count; ++i)
        InsertAt(i, {});
}

std::optional<BulgePolyline> UcPolySet::GetPolyline(int index) const
{
    if (!polylines_.IsValidIndex(index))
        return std::nullopt;
    BulgePolyline polyline{polylines_[index], {}};
    polyline.bulges = SplitBulgesFromZ(polyline.points);
    return polyline;
}

void UcPolySet::UpdateExtents(bool all)
{
    Extents box;
    for (int i = 0; i < GetCount() && (all || i == 0); ++i)
        kestrane::UpdateExtents(box, polylines_[i]);
    extents_ = box.IsEmpty() ? Extents{{}, {}} : box;
}

std::optional<int> UcPolySet::FindCrossing(PointSpan points, double tolerance) const
{
    return FindFirst(
        *this, [&](const PointList& polyline) { return DoPolylinesIntersect(polyline, points, tolerance); });
}

std::optional<int> UcPolySet::FindSame(PointSpan points, double tolerance) const
{
    return FindFirst(*this,
                     [&](const PointList& polyline) { return IsSamePointList(polyline, points, tolerance); });
}

std::optional<int> UcPolySet::FindContaining(const UcPoint& p, double tolerance) const
{
    return FindFirst(*this, [&](const PointList& polyline) {
        return TestPointInPolygon(p, polyline, tolerance) != PointLocation::Outside;
    });
}

} // namespace kestrane
