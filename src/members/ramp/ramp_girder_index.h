/// The index over a floor's girders that the refresh of its ramps shares, so that a save, which refreshes
/// every ramp, indexes the girders once.
#pragma once

namespace kestrane {

class FloorObject;
class GirderPolygonIndex;

/// Made again only when the floor's girders or their faces differ from those it was made of.
const GirderPolygonIndex& GetSharedGirderIndex(const FloorObject& floor);

} // namespace kestrane
