#include "members/ramp/ramp_girder_levels.h"

#include "geometry/path_distance.h"
#include "geometry/segments.h"
#include "members/girder/qo_girder.h"
#include "members/ramp/qo_ramp.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"

#include <cmath>

namespace kestrane {

namespace {

/// The ramp's sides are sampled about this often.
constexpr double kEdgeSpacing = 200;
/// A girder end lies on a ramp side within half the girder's width and this.
constexpr double kSideMargin = 50;

/// Whole millimetres, a level a twentieth away from zero truncated.
int RoundLevel(double level)
{
    return static_cast<int>(level + std::copysign(0.05, level));
}

bool LiesOn(const UcPoint& p, PointSpan edge, double halfSize)
{
    return FindSegmentAtPoint(p, edge, halfSize).has_value();
}

PointList Midpoints(const PointList& a, const PointList& b)
{
    PointList middle;
    const int n = std::min(a.GetCount(), b.GetCount());
    for (int i = 0; i < n; ++i)
        middle.Add((a[i] + b[i]) * 0.5);
    return middle;
}

const QoRamp* FindRamp(const QoGirder& girder)
{
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floor = building ? building->FindFloor(girder.GetFloor()) : nullptr;
    return floor ? dynamic_cast<const QoRamp*>(floor->FindMember(girder.rampId)) : nullptr;
}

} // namespace

bool ApplyRampLevels(QoGirder& girder)
{
    const QoRamp* ramp = FindRamp(girder);
    if (!ramp)
        return false;
    const auto [edge1, edge2] = ramp->SampleEdges(kEdgeSpacing);
    const PointList centre = Midpoints(edge1, edge2);
    const double c = girder.GetWidth() / 2.0 + kSideMargin;
    const UcCurve line = girder.faces.GetCenterCurve();
    const UcPoint s = line.start;
    const UcPoint e = line.end;
    const bool along =
        (LiesOn(s, edge1, c) && LiesOn(e, edge1, c)) || (LiesOn(s, edge2, c) && LiesOn(e, edge2, c));
    if (along) {
        girder.SetTopLevel(RoundLevel(ramp->GetLevelAt(GetPathDistanceToFoot(s, centre))));
        girder.SetBottomLevel(RoundLevel(ramp->GetLevelAt(GetPathDistanceToFoot(e, centre))));
    } else {
        const int level = RoundLevel(ramp->GetLevelAt(GetPathDistanceToCrossing(s, e, centre)));
        girder.SetTopLevel(level);
        girder.SetBottomLevel(level);
    }
    return true;
}

} // namespace kestrane
