/*
 * Gives a girder its top and bottom levels from the profile of the ramp it follows. FindRamp
 * resolves the ramp through the current building, Sample divides the ramp's sides and derives a
 * centre line, and TakeLevels turns positions on that line into levels. The two public functions
 * differ in sampling: the list version keeps one sample per ramp for the length of the call.
 */
#include "members/ramp/ramp_girder_levels.h"

#include "geometry/path_distance.h"
#include "geometry/segments.h"
#include "members/girder/qo_girder.h"
#include "members/ramp/qo_ramp.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"

#include <cmath>
#include <tuple>
#include <unordered_map>

namespace kestrane {

namespace {

/// The ramp's sides are sampled about this often.
constexpr double kEdgeSpacing = 200;
/// A girder end lies on a ramp side within half the girder's width and this.
constexpr double kSideMargin = 50;

/// Whole millimetres, a level a twentieth away from zero truncated.
int RoundLevel(double level)
{
    // The cast truncates towards zero, so the 0.05 is added in the direction of the sign to absorb
    // small calculation errors: 2999.96 gives 3000 and -2999.96 gives -3000, while 2999.9 still
    // gives 2999.
    return static_cast<int>(level + std::copysign(0.05, level));
}

bool LiesOn(const UcPoint& p, PointSpan edge, double halfSize)
{
    return FindSegmentAtPoint(p, edge, halfSize).has_value();
}

PointList Midpoints(const PointList& a, const PointList& b)
{
    PointList middle;
    // Points are paired by index, so surplus points of the longer list are left out.
    const int n = std::min(a.GetCount(), b.GetCount());
    for (int i = 0; i < n; ++i)
        middle.Add((a[i] + b[i]) * 0.5);
    return middle;
}

const QoRamp* FindRamp(const QoGirder& girder)
{
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floor = building ? building->FindFloor(girder.GetFloor()) : nullptr;
    // The cast also yields null when the id belongs to a member that is not a ramp, so callers
    // need only the one null test.
    return floor ? dynamic_cast<const QoRamp*>(floor->FindMember(girder.rampId)) : nullptr;
}

/// A ramp's sides and centre line, sampled once for every girder that follows it.
struct SampledRamp {
    const QoRamp* ramp = nullptr;
    PointList edge1;
    PointList edge2;
    PointList centre;
};

SampledRamp Sample(const QoRamp& ramp)
{
    SampledRamp sampled{&ramp};
    std::tie(sampled.edge1, sampled.edge2) = ramp.DivideFaces(kEdgeSpacing);
    sampled.centre = Midpoints(sampled.edge1, sampled.edge2);
    return sampled;
}

void TakeLevels(const SampledRamp& sampled, QoGirder& girder)
{
    // For a girder 400 wide this is 200 + 50 = 250 to either side of the ramp's edge.
    const double c = girder.GetWidth() / 2.0 + kSideMargin;
    const UcCurve line = girder.faces.GetCenterCurve();
    const UcPoint s = line.start;
    const UcPoint e = line.end;
    const auto along = [&](const PointList& edge) { return LiesOn(s, edge, c) && LiesOn(e, edge, c); };
    const QoRamp& ramp = *sampled.ramp;
    // Both ends must lie on the same side. A girder that spans from one side to the other has an
    // end on each and so takes the crossing branch.
    if (along(sampled.edge1) || along(sampled.edge2)) {
        // The start of the girder's centre curve sets the top level and its end the bottom level.
        // Distances are taken along the centre line even though the girder lies on a side, because
        // that is the length handed to the profile.
        girder.SetTopLevel(RoundLevel(ramp.GetLevelAt(GetPathDistanceToFoot(s, sampled.centre))));
        girder.SetBottomLevel(RoundLevel(ramp.GetLevelAt(GetPathDistanceToFoot(e, sampled.centre))));
    } else {
        const int level = RoundLevel(ramp.GetLevelAt(GetPathDistanceToCrossing(s, e, sampled.centre)));
        girder.SetTopLevel(level);
        girder.SetBottomLevel(level);
    }
}

} // namespace

bool ApplyRampLevels(QoGirder& girder)
{
    const QoRamp* ramp = FindRamp(girder);
    if (!ramp)
        return false;
    TakeLevels(Sample(*ramp), girder);
    return true;
}

int ApplyRampLevels(std::span<QoGirder* const> girders)
{
    std::unordered_map<const QoRamp*, SampledRamp> sampled;
    int levelled = 0;
    for (QoGirder* girder : girders) {
        const QoRamp* ramp = FindRamp(*girder);
        if (!ramp)
            continue;
        auto found = sampled.find(ramp);
        // Looking up first means the faces are divided only for a ramp not yet met in this call;
        // emplace alone would evaluate Sample for every girder.
        if (found == sampled.end())
            found = sampled.emplace(ramp, Sample(*ramp)).first;
        TakeLevels(found->second, *girder);
        ++levelled;
    }
    return levelled;
}

} // namespace kestrane
