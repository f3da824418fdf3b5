/// The loops that a heap of lines and arcs forms in plan.
#pragma once

#include "host/database/entity.h"

namespace drafter {

class Database;

struct GraphLoop {
    /// Closed: counter-clockwise around a face, clockwise around the outside of a figure.
    Polyline polyline;
    /// Loops that hang together have the same number.
    int figure = 0;
};

/// Cuts the curves where they meet and walks around every face. Loose ends and bridges are left out.
std::vector<GraphLoop> TraceLoops(const std::vector<Entity>& linesAndArcs, const Database& database);

} // namespace drafter
