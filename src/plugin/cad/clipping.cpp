#include "plugin/cad/clipping.h"

#include "geometry/crossings.h"
#include "geometry/point_sets.h"
#include "geometry/polygon.h"
#include "host/database/curves.h"
#include "host/database/explode.h"
#include "host/database/outline.h"
#include "plugin/cad/entity_geometry.h"

namespace kestrane {
namespace {

using drafter::Entity;

/// How far an entity that is not cut may stick out and still be copied whole.
constexpr double kWholeTolerance = 10;

class Clipper {
public:
    Clipper(Database& db, Entity boundary, PointList polygon)
        : db_(db), boundary_(std::move(boundary)), polygon_(std::move(polygon))
    {
    }

    void ClipEntity(const Entity& entity)
    {
        if (drafter::IsCurve(entity) && ClipCurve(entity))
            return;
        const EntKind kind = GetEntKind(entity);
        if (IsPolylineInPolygon(GetTestPoints(entity))) {
            db_.Append(entity);
        } else if (kind == EntKind::Insert || kind == EntKind::Dimension || kind == EntKind::Leader) {
            for (const Entity& piece : drafter::Explode(entity, db_))
                ClipEntity(piece);
        }
    }

private:
    /// False when the curve does not meet the boundary.
    bool ClipCurve(const Entity& curve)
    {
        std::vector<double> cuts = drafter::IntersectionParameters(curve, boundary_);
        if (cuts.empty())
            return false;
        std::vector<Entity> pieces = drafter::SplitCurve(curve, std::move(cuts));
        if (pieces.empty())
            return false;
        for (Entity& piece : pieces) {
            if (Holds(drafter::CurvePoint(piece, drafter::CurveRange(piece).Middle()), kLengthTolerance))
                db_.Append(std::move(piece));
        }
        return true;
    }

    PointList GetTestPoints(const Entity& entity) const
    {
        if (drafter::IsCurve(entity)) {
            std::vector<drafter::Path> paths = drafter::Outline(entity, db_);
            return paths.empty() ? PointList() : PointList(std::move(paths.front()));
        }
        const std::optional<Extents> box = GetEntExtents(db_, entity);
        if (!box)
            return {};
        return {box->min, {box->max.x, box->min.y}, box->max, {box->min.x, box->max.y}, box->min};
    }

    bool Holds(const UcPoint& point, double tolerance) const
    {
        return TestPointInPolygon(point, polygon_, tolerance) != PointLocation::Outside;
    }

    /// The stretches between crossings count too, so that nothing is taken across a notch.
    bool IsPolylineInPolygon(const PointList& points) const
    {
        if (points.IsEmpty() ||
            !std::ranges::all_of(points, [this](const UcPoint& p) { return Holds(p, kWholeTolerance); }))
            return false;
        for (int i = 1; i < points.GetCount(); ++i) {
            PointList crossings = GetPolylineIntersections(points[i - 1], points[i], polygon_);
            SortPointsByDistance(crossings, points[i - 1]);
            for (int k = 1; k < crossings.GetCount(); ++k) {
                if (!Holds(GetMidPoint(crossings[k - 1], crossings[k]), kWholeTolerance))
                    return false;
            }
        }
        return true;
    }

    Database& db_;
    Entity boundary_;
    PointList polygon_;
};

} // namespace

bool ClipEntities(Database& db, ObjectId boundary, IdSpan ids)
{
    const Entity* outline = db.Find(boundary);
    if (!outline || GetEntKind(*outline) != EntKind::LwPolyline ||
        !IsClosedPolyline(GetPolylinePoints(*outline).value_or(BulgePolyline()).points))
        return false;
    // Arcs of the boundary cut the curves, so they must also decide what is inside.
    Clipper clipper(db, *outline, PointList(drafter::Outline(*outline, db).front()));
    for (const ObjectId id : ids) {
        if (const Entity* entity = db.Find(id))
            clipper.ClipEntity(*entity);
    }
    return true;
}

} // namespace kestrane
