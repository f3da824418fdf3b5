// The openings of a polygon region: closed polylines on their own layer inside the region's extents, read
// from the drawing as outlines of points close enough to cut the scan lines exactly.
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "geometry/cleanup.h"
#include "geometry/dynamic_box_index.h"
#include "geometry/extents.h"
#include "geometry/path.h"
#include "geometry/polygon.h"
#include "shop/area/shop_rect.h"

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The points of an opening's outline lie no further apart than this along its length.
constexpr double kOpeningDivision = 100;
constexpr double kNearPoint = 10;
constexpr double kStraightTolerance = 0.1;
constexpr double kSameOutline = 0.1;
constexpr int kOpeningColor = 1;

} // namespace

int ReadOpeningPolylines(UcCadLink& link, const UcPoint& min, const UcPoint& max, UcPolySet& set)
{
    const std::optional<UcEntList> found = SelectEntsInWindow(link, min, max, {EntKind::LwPolyline});
    if (!found)
        return 0;
    // Each opening is compared only with those kept whose boxes meet its own.
    DynamicBoxIndex kept;
    for (int i = 0; i < set.GetCount(); ++i)
        kept.Set(i, GetExtents(set[i]));
    const auto isKept = [&](const PointList& points) {
        return std::ranges::any_of(kept.FindOverlapping(GetExtents(points), kSameOutline),
                                   [&](int i) { return IsSamePointList(set[i], points, kSameOutline); });
    };
    int added = 0;
    for (const UcEnt& ent : *found) {
        if (found->GetEntLayer(ent).compare(kOpeningLayer, Qt::CaseInsensitive) != 0)
            continue;
        PointList points = ent.points;
        if (points.GetCount() <= 2 || !IsSamePoint(points[0], points.GetLast()))
            continue;
        BulgeList bulges;
        for (UcPoint& p : points) {
            bulges.Add(p.z);
            p.z = 0;
        }
        points = DividePolyline(points, bulges, -kOpeningDivision);
        MakeCounterClockwise(points, Closing::Close);
        RemoveDuplicatePoints(points, kNearPoint);
        RemoveCollinearPoints(points, kStraightTolerance);
        if (isKept(points))
            continue;
        kept.Set(set.GetCount(), GetExtents(points));
        set.AddPolyline(points);
        ++added;
    }
    return added;
}

int VyShopRect::ReadOpeningPolylines(const UcPoint& min, const UcPoint& max, UcPolySet& set) const
{
    return link ? kestrane::ReadOpeningPolylines(*link, min, max, set) : 0;
}

void VyShopRect::LoadOpenings()
{
    if (boundary.IsEmpty())
        return;
    const Extents box = GetExtents(boundary[0]);
    UcPolySet openings;
    ReadOpeningPolylines(box.min, box.max, openings);
    for (const PointList& opening : openings)
        boundary.AddPolyline(opening);
}

bool MarkOpeningPolylines(UcCadLink& link, const QString& prompt)
{
    const UserSelection picked = SelectEnts(link, prompt, {EntKind::LwPolyline});
    if (!picked)
        return false;
    EntProps props;
    props.color = kOpeningColor;
    props.layerText = kOpeningLayer;
    ChangeEntProps(link, EntSet(picked.ents.GetHandles()), props);
    return true;
}

} // namespace kestrane
