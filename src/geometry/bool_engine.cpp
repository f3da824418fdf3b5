/*
 * Turns two outlines into GEOS polygons, overlays them and reads the result back as plain rings.
 * Run holds the path that the three operations share: build, snap, make valid, overlay, collect,
 * sort. A step that fails yields a null Geometry, which the later steps pass on, so one check
 * after the overlay covers them. An empty result is no failure and comes back as a BoolResults
 * without rings.
 */
#include "geometry/bool_engine.h"

#include "geometry/cleanup.h"
#include "geometry/geos.h"
#include "geometry/polygon.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

using Geometry = GeosPtr<GEOSGeometry>;
using Overlay = GEOSGeometry* (*)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*);

/// Tight enough to drop only the vertices that the overlay put on an edge, not those of a divided arc.
constexpr double kRepeatTolerance = 1e-4;
constexpr double kStraightTolerance = 1e-7;
// A closed triangle: three corners and the first one again.
constexpr int kLeastRingPoints = 4;

Geometry MakePolygon(PointSpan outline)
{
    if (!std::ranges::all_of(outline, IsValidPoint))
        return nullptr;
    PointList ring(WithoutClosingPoint(outline, kRepeatTolerance));
    // Too few points are an empty area, not a failure: a union with it still gives the other
    // outline.
    if (ring.GetCount() < 3)
        return Geometry(GEOSGeom_createEmptyPolygon_r(GeosContext()));
    // GEOS takes a ring only when its last point equals the first, so a nearly closing point is
    // dropped above and the first one repeated.
    ring.Add(ring.GetFirst());
    GEOSCoordSequence* points = GEOSCoordSeq_create_r(GeosContext(), static_cast<unsigned>(ring.size()), 2);
    unsigned index = 0;
    for (const UcPoint& p : ring)
        GEOSCoordSeq_setXY_r(GeosContext(), points, index++, p.x, p.y);
    // The ring takes over the coordinate sequence and the polygon takes over the ring, so neither
    // is freed here.
    GEOSGeometry* shell = GEOSGeom_createLinearRing_r(GeosContext(), points);
    return Geometry(shell ? GEOSGeom_createPolygon_r(GeosContext(), shell, nullptr, 0) : nullptr);
}

/// Draws the polygon's edges onto nearby vertices of `other`, so that a common edge leaves no sliver or gap.
Geometry SnapTo(const Geometry& polygon, const Geometry& other)
{
    return Geometry(polygon && other ? GEOSSnap_r(GeosContext(), polygon.get(), other.get(), kLengthTolerance)
                                     : nullptr);
}

Geometry MakeValid(const Geometry& polygon)
{
    const GeosPtr<GEOSMakeValidParams> params(GEOSMakeValidParams_create_r(GeosContext()));
    GEOSMakeValidParams_setMethod_r(GeosContext(), params.get(), GEOS_MAKE_VALID_STRUCTURE);
    // Parts that collapse to a line are dropped, as they hold no area.
    GEOSMakeValidParams_setKeepCollapsed_r(GeosContext(), params.get(), 0);
    return Geometry(polygon ? GEOSMakeValidWithParams_r(GeosContext(), polygon.get(), params.get())
                            : nullptr);
}

void AddRing(std::vector<PointList>& rings, const GEOSGeometry* source)
{
    const GEOSCoordSequence* points = GEOSGeom_getCoordSeq_r(GeosContext(), source);
    unsigned count = 0;
    GEOSCoordSeq_getSize_r(GeosContext(), points, &count);
    PointList ring;
    for (unsigned i = 0; i < count; ++i) {
        UcPoint p;
        GEOSCoordSeq_getXY_r(GeosContext(), points, i, &p.x, &p.y);
        ring.Add(p);
    }
    RemoveCollinearPoints(ring, kRepeatTolerance, kStraightTolerance);
    if (ring.GetCount() < kLeastRingPoints)
        return;
    MakeCounterClockwise(ring);
    rings.push_back(std::move(ring));
}

/// Lines and points, where the inputs only touch, are passed over.
void CollectRings(BoolResults& results, const GEOSGeometry* geometry)
{
    const int type = GEOSGeomTypeId_r(GeosContext(), geometry);
    if (type == GEOS_POLYGON) {
        // The rings belong to `geometry` and are only borrowed, so they go without a GeosPtr.
        AddRing(results.outlines, GEOSGetExteriorRing_r(GeosContext(), geometry));
        for (int i = 0; i < GEOSGetNumInteriorRings_r(GeosContext(), geometry); ++i)
            AddRing(results.holes, GEOSGetInteriorRingN_r(GeosContext(), geometry, i));
    } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
        for (int i = 0; i < GEOSGetNumGeometries_r(GeosContext(), geometry); ++i)
            CollectRings(results, GEOSGetGeometryN_r(GeosContext(), geometry, i));
    }
}

std::optional<BoolResults> Run(Overlay overlay, PointSpan a, PointSpan b)
{
    const Geometry polygonB = MakePolygon(b);
    // The second polygon is snapped to the already snapped first one; if both went by the
    // originals, two close vertices could swap places instead of meeting.
    const Geometry snappedA = SnapTo(MakePolygon(a), polygonB);
    // Snapping can make an outline touch or cross itself, so this has to follow it.
    const Geometry first = MakeValid(snappedA);
    const Geometry second = MakeValid(SnapTo(polygonB, snappedA));
    const Geometry result(first && second ? overlay(GeosContext(), first.get(), second.get()) : nullptr);
    if (!result)
        return std::nullopt;
    BoolResults results;
    CollectRings(results, result.get());
    const auto area = [](const PointList& ring) { return GetPolygonArea(ring); };
    // Sorted while the holes still run counter-clockwise like the outlines, so the order holds
    // whether or not the area carries a sign.
    std::ranges::stable_sort(results.outlines, std::greater(), area);
    std::ranges::stable_sort(results.holes, std::greater(), area);
    std::ranges::for_each(results.holes, ReversePointList);
    return results;
}

} // namespace

std::optional<BoolResults> BoolUnion(PointSpan a, PointSpan b)
{
    return Run(GEOSUnion_r, a, b);
}

std::optional<BoolResults> BoolIntersect(PointSpan a, PointSpan b)
{
    return Run(GEOSIntersection_r, a, b);
}

// A 10 by 10 square less a 4 by 4 one inside it gives one outline and one hole; the other way
// round gives no ring at all.
std::optional<BoolResults> BoolSubtract(PointSpan a, PointSpan b)
{
    return Run(GEOSDifference_r, a, b);
}

} // namespace kestrane
