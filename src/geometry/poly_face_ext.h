/// Meshes whose caps are triangulated with holes in mind, and the split solids of the members' 3D views.
#pragma once

#include "geometry/poly_face.h"

namespace kestrane {

class UcPolyFaceExt : public UcPolyFace {
public:
    /// The cap triangles at the z of the outline's first point, each with the value -1: callers set the value
    /// when they append the cap.
    bool BuildFromOutline(PointSpan outline, int value) override;
    /// Sides between the outlines point for point, and with any caps but `SidesOnly` both caps, facing away
    /// from each other.
    bool BuildBetween(PointSpan first, PointSpan second, MeshCaps caps, int value) override;
};

/// The solid between `first` and `second`, as two stacked solids split at the plane through `plane` when that
/// plane is horizontal and cuts the solid in one outline; otherwise the mesh's own `BuildBetween`.
bool BuildBetweenSplitAtPlane(UcPolyFace& mesh, PointSpan first, PointSpan second,
                              const std::array<UcPoint, 3>& plane, MeshCaps caps, int value);

} // namespace kestrane
