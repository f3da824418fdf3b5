#include "records/ent_tracing.h"

namespace kestrane {
namespace {

/// The z of a line's end is a height, which the tracer would take for a bulge.
PointList GetPath(const UcEnt& ent)
{
    PointList path = ent.points;
    if (ent.kind != EntKind::LwPolyline)
        SetPointListZ(path, 0);
    return path;
}

} // namespace

void AddEntities(UcBoundaryTracer& tracer, const UcEntPtrArray& ents, int color, double tolerance)
{
    for (const UcEnt& ent : ents) {
        const bool traceable = ent.kind == EntKind::Line || ent.kind == EntKind::LwPolyline;
        if (traceable && (color == kAnyTraceColor || ent.color == color))
            tracer.AddPolyline(GetPath(ent), tolerance);
    }
}

} // namespace kestrane
