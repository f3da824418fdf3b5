// The solid of a ramp for the model view: a slab of its type's thickness under its sloped top.
#include "members/ramp/qo_ramp.h"

#include "geometry/poly_face.h"
#include "model/building_object.h"
#include "model/project_object.h"

namespace kestrane {

namespace {

/// The faces' value in the mesh.
constexpr int kFaceValue = -1;

UcPoint Below(const UcPoint& p, double depth)
{
    return {p.x, p.y, p.z - depth};
}

} // namespace

bool QoRamp::Build3D(UcPolyFace& mesh, int) const
{
    const BuildingObject* building = GetCurrentBuilding();
    // Every z is measured from here: the floor's elevation, or 0 without a building, plus the
    // member's top level.
    const double base = (building ? building->settings.floorTable.GetElevation(GetFloor()) : 0) + GetTopLevel();
    const double t = GetThickness(kSolidThickness);
    auto [a, b] = DivideFaces(kSolidStep);
    const RampPath path = GetCentreBoundary();
    // Each index is one cross-section of the ramp, so only indices present on both faces can be
    // used.
    const int n = std::min(a.GetCount(), b.GetCount());
    UcPolyFace solid;
    for (int k = 0; k < n; ++k) {
        // The first section sits at the base without a profile lookup. For the others, the line
        // between the two faces is crossed with the centre path, because GetLevelAt expects a
        // distance along the centre.
        const double level = k == 0 ? 0 : GetLevelAt(path.GetDistanceToCrossing(a[k], b[k], 1));
        a[k].z = b[k].z = base + level;
    }
    // Each pair of neighbouring sections gives a top, a bottom and two side faces. The ends are
    // closed only at the first and last strip, so no faces lie inside: five sections make 4 x 4 +
    // 2 = 18 faces.
    for (int k = 1; k < n; ++k) {
        const UcPoint& a0 = a[k - 1];
        const UcPoint& b0 = b[k - 1];
        const UcPoint& a1 = a[k];
        const UcPoint& b1 = b[k];
        solid.AddFaceByPoints(a0, b0, b1, a1, kFaceValue);
        solid.AddFaceByPoints(Below(a0, t), Below(b0, t), Below(b1, t), Below(a1, t), kFaceValue);
        solid.AddFaceByPoints(a0, a1, Below(a1, t), Below(a0, t), kFaceValue);
        solid.AddFaceByPoints(b0, b1, Below(b1, t), Below(b0, t), kFaceValue);
        if (k == 1)
            solid.AddFaceByPoints(a0, b0, Below(b0, t), Below(a0, t), kFaceValue);
        if (k == n - 1)
            solid.AddFaceByPoints(a1, b1, Below(b1, t), Below(a1, t), kFaceValue);
    }
    // The solid replaces whatever the mesh held, and fewer than two sections leave it empty.
    mesh = std::move(solid);
    return true;
}

} // namespace kestrane
