/// A continuous girder in elevation, as polylines for the previews of its pages: x is the origin's plus the
/// station, y the origin's plus the level. Lengths are millimetres.
#pragma once

#include "geometry/poly_set.h"

namespace kestrane {

class RbGirder;

enum class GirderPreview : int {
    /// The faces moved inwards by the cover, without legs.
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
    /// One for each span, four points for each stretch between two vertices of its faces: the top and the
    /// bottom face just inside the stretch's start, then just inside its end.
    StepLines = 7,
    /// Likewise, from left to right, for the spans that have any. In z, a pair has -1, -2 or -3 for its zone,
    /// and then the spacing.
    Stirrups = 8,
    /// A box for each crossing girder, when the girder deducts stirrups under them.
    Crossings = 9,
    /// As `Ends`, also for a lintel.
    AllEnds = 100,
    /// Always the two lines.
    EndLines = 900,
};

/// The frame reaches this far above the highest top and below the lowest bottom.
inline constexpr double kPreviewFrameMargin = 700;

/// Adds to `out` and answers its count; 0 when a span has no faces.
int BuildPreview(const RbGirder& girder, const UcPoint& origin, GirderPreview mode, UcPolySet& out);
/// Of the ends drawn at the origin.
Extents GetPreviewExtents(const RbGirder& girder);
/// Closed, drawn at the origin; nothing without both end lines or without faces.
std::optional<PointList> GetElevationOutline(const RbGirder& girder, const UcPoint& origin);
/// Whether the point stands over one of the boxes of `Crossings`.
bool IsInCrossing(const UcPoint& point, const UcPolySet& crossings);

} // namespace kestrane
