/// Hands entity records, as read from the drawing, to the boundary tracer.
#pragma once

#include "geometry/boundary_tracer.h"
#include "records/ent_ptr_array.h"

namespace kestrane {

inline constexpr int kAnyTraceColor = 0;

/// Adds the straight segments of the lines and polylines of this colour to the tracer's chains.
void AddEntities(UcBoundaryTracer& tracer, const UcEntPtrArray& ents, int color, double tolerance);

} // namespace kestrane
