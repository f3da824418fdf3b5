// The division of a zone pair at a station that the user picks: where the pick lies on the wall, the mark
// across the wall that shows it, and the split of both faces' zones there.

#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "members/wall/rb_wall.h"

#include <cmath>

namespace kestrane {

namespace {

/// A pick this much beyond the wall's thickness from its path misses it.
constexpr double kPickReach = 1;
/// The direction across the wall is measured over this much of the path each way.
constexpr double kDirectionReach = 10;

} // namespace

std::optional<double> RbWall::GetDivideStation(const UcPoint& picked) const
{
    const double reach = GetThickness() + kPickReach;
    const BulgePolyline split = SplitPathBulges(wallPath);
    const UcPoint plane{picked.x, picked.y, 0};
    const std::optional<UcPoint> foot = GetNearestPointOnPolyline(split.points, split.bulges, plane, reach);
    if (!foot || GetDistance(*foot, plane) > reach)
        return {};
    const double station = GetDistanceAlongPolyline(*foot, split.points, split.bulges, reach).distance;
    if (station == 0)
        return {};
    return station;
}

LineSegment RbWall::GetDivideMark(double station) const
{
    const UcPoint at = GetPathPoint(wallPath, station);
    const UcPoint before = GetPathPoint(wallPath, station - kDirectionReach);
    const UcPoint after = GetPathPoint(wallPath, station + kDirectionReach);
    const double across = GetAngle(before, after) + std::numbers::pi / 2;
    const double reach = GetThickness() + kPickReach;
    return {GetPolarPoint(at, across, reach), GetPolarPoint(at, across + std::numbers::pi, reach)};
}

bool RbWall::DivideVertZone(double station)
{
    const int at = static_cast<int>(std::lround(station));
    int one = -1;
    for (int i = 0; i < vertZones.GetCount(); ++i) {
        const WallBarZone& zone = vertZones[i];
        if (zone.face == 1 && zone.GetCategory() == 0 && zone.start < station && station < zone.end) {
            one = i;
            break;
        }
    }
    if (one < 0)
        return false;
    const int zero = vertZones.IndexOf(vertZones.FindFaceTwin(vertZones[one]));
    if (zero < 0)
        return false;
    WallBarZone oneRest = vertZones[one];
    WallBarZone zeroRest = vertZones[zero];
    oneRest.start = zeroRest.start = at;
    vertZones[one].end = vertZones[zero].end = at;
    vertZones.InsertAt(zero + 1, zeroRest);
    vertZones.InsertAt(zero + 1, oneRest);
    FinishVertZones(nullptr);
    return true;
}

} // namespace kestrane
