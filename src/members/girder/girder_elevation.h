/// A continuous girder in elevation, as polylines: x is the station and y the level, from an origin.
#pragma once

#include "geometry/poly_set.h"

namespace kestrane {

class RbGirder;

enum class GirderPreview : int {
    /// The faces moved inwards by the cover, legs included.
    BottomBarLines = -2,
    TopBarLines = -1,
    /// The two end lines; of a small girder, its supports and two corner points. None for a lone lintel.
    Ends = 0,
    /// One for each span, with a leg at each end for the support.
    TopFaces = 1,
    BottomFaces = 2,
    /// One for each span, at the highest or lowest level: support, start, end, support.
    TopLevels = 3,
    BottomLevels = 4,
    /// The same with a point at each step.
    TopLevelsWithSteps = 5,
    BottomLevelsWithSteps = 6,
    /// One for each span, of point pairs from the top face to the bottom face.
    StepLines = 7,
    /// Likewise, from left to right. In z, a pair has -1, -2 or -3 for its zone, and then the spacing.
    Stirrups = 8,
    Crossings = 9,
    /// As `Ends`, also for a lintel.
    AllEnds = 100,
    /// Always the two lines.
    EndLines = 900,
};

/// Adds to `out` and answers its count; 0 when a span has no faces. A span without stirrups keeps its place
/// with an empty polyline.
int BuildPreview(const RbGirder& girder, const UcPoint& origin, GirderPreview mode, UcPolySet& out);
UcPolySet BuildPreview(const RbGirder& girder, const UcPoint& origin, GirderPreview mode);
/// Of the frame round the girder at the origin.
Extents GetPreviewExtents(const RbGirder& girder);
/// Closed; nothing for a girder without spans.
std::optional<PointList> GetElevationOutline(const RbGirder& girder, const UcPoint& origin);

} // namespace kestrane
