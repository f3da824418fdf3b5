/*
 * Brings picked lines, arcs and polylines into one form, points with bulges, so that callers need
 * not tell the kinds apart.
 */
#include "shop/area/ui/area_picked_curves.h"

#include "geometry/angles.h"
#include "records/ent_forms.h"

#include <cmath>
#include <numbers>

namespace kestrane {

std::optional<BulgePolyline> ReadPickedCurve(const UcEnt& ent)
{
    if (ent.kind == EntKind::Arc) {
        const std::optional<ArcInfo> arc = ReadArc(ent);
        if (!arc)
            return std::nullopt;
        double sweep = GetAngle(arc->center, arc->end) - GetAngle(arc->center, arc->start);
        // The arc runs counterclockwise, so its sweep must be positive: -180 degrees becomes 180,
        // and tan(45) gives 1, the bulge of a half circle.
        if (sweep <= 0)
            sweep += 2 * std::numbers::pi;
        return BulgePolyline{{arc->start, arc->end}, {std::tan(sweep / 4), 0}};
    }
    if (ent.kind == EntKind::Line && ent.points.GetCount() >= 2)
        return BulgePolyline{{ent.points[0], ent.points[1]}, {0, 0}};
    if (ent.kind != EntKind::Polyline && ent.kind != EntKind::LwPolyline)
        return std::nullopt;
    // The host gives a polyline's bulges in z.
    BulgePolyline path{ent.points, GetBulgesFromZ(ent.points)};
    // Cleared only after the bulges are read, or they would remain as heights.
    for (UcPoint& p : path.points)
        p.z = 0;
    return path;
}

} // namespace kestrane
