// The station profile of a ramp: levels, and lengths along its slope.
#include "members/ramp/qo_ramp.h"

#include "model/building_object.h"
#include "model/project_object.h"

#include <cmath>

namespace kestrane {

namespace {

/// One segment of the profile: its plan run and its rise.
struct ProfileSegment {
    double start = 0;
    double run = 0;
    double rise = 0;

    // The length along the slope: a run of 4000 with a rise of 3000 gives 5000.
    double Sloped() const { return std::hypot(run, rise); }
};

int GetStoreyHeightOf(const QoRamp& ramp)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetStoreyHeight(ramp.GetFloor()) : 0;
}

/// The level of station `i`, the last one above the storey height.
double StationLevel(const QoRamp& ramp, int i, int storeyHeight)
{
    // The last index is taken from the levels, not the stations, because the storey height belongs
    // to the last stored level.
    const int last = ramp.stationLevels.GetCount() - 1;
    return ramp.stationLevels[i] + (i == last ? storeyHeight : 0);
}

std::vector<ProfileSegment> GetSegments(const QoRamp& ramp)
{
    const int storey = GetStoreyHeightOf(ramp);
    std::vector<ProfileSegment> segments;
    // Each segment joins two neighbouring stations, so fewer than two stations give an empty list.
    for (int i = 1; i < ramp.stations.GetCount(); ++i)
        segments.push_back({static_cast<double>(ramp.stations[i - 1]),
                            static_cast<double>(ramp.stations[i] - ramp.stations[i - 1]),
                            StationLevel(ramp, i, storey) - ramp.stationLevels[i - 1]});
    return segments;
}

} // namespace

double QoRamp::GetLevelAt(double x) const
{
    const int n = stations.GetCount();
    if (stationLevels.GetCount() == 0)
        return 0;
    const int storey = GetStoreyHeightOf(*this);
    for (int i = 1; i < n; ++i) {
        // Stops at the first station at or beyond x. An x before the first station therefore uses
        // the first segment and is extended along its slope.
        if (stations[i] < x)
            continue;
        const double lower = stationLevels[i - 1];
        const double upper = StationLevel(*this, i, storey);
        const double run = stations[i] - stations[i - 1];
        // Two stations at the same place would divide by zero, so the lower level is taken.
        // Otherwise it interpolates: stations 0 and 6000, both stored at level 0, with a storey of
        // 3000 give 750 at x = 1500.
        return run == 0 ? lower : lower + (x - stations[i - 1]) * (upper - lower) / run;
    }
    // Beyond the last station the ramp stays at its final level, storey height included.
    return StationLevel(*this, stationLevels.GetCount() - 1, storey);
}

double QoRamp::PlanToSloped(double x) const
{
    double sloped = 0;
    for (const ProfileSegment& segment : GetSegments(*this)) {
        if (x <= segment.start + segment.run) {
            const double along = x - segment.start;
            const double slope = segment.run == 0 ? 0 : segment.rise / segment.run;
            // Whole segments before this one are already summed, so only the part within it is
            // added. With run 4000 and rise 3000, 2000 in plan rises 1500 and measures 2500 along
            // the slope.
            return sloped + std::hypot(slope * along, along);
        }
        sloped += segment.Sloped();
    }
    return sloped;
}

double QoRamp::SlopedToPlan(double s) const
{
    double sloped = 0;
    double plan = 0;
    for (const ProfileSegment& segment : GetSegments(*this)) {
        const double length = segment.Sloped();
        // The strict comparison passes over a segment of no length before it can become the
        // divisor, provided s is not negative. On a run of 4000 and slope length of 5000, s = 2500
        // gives 2000, the inverse of PlanToSloped.
        if (sloped + length > s)
            return plan + (s - sloped) * segment.run / length;
        sloped += length;
        plan += segment.run;
    }
    return plan;
}

double QoRamp::GetEndRunPlan(double sloped, bool first) const
{
    const std::vector<ProfileSegment> segments = GetSegments(*this);
    if (segments.empty())
        return 0;
    // Only the slope of the first or last segment counts; the given length may exceed that
    // segment. On run 4000 and rise 3000, 1000 along the slope covers 800 in plan.
    const ProfileSegment& segment = first ? segments.front() : segments.back();
    const double length = segment.Sloped();
    return length == 0 ? 0 : sloped * segment.run / length;
}

std::pair<PointList, PointList> QoRamp::DivideFaces(double spacing) const
{
    const double first = faces.first.GetLength();
    const double second = faces.second.GetLength();
    const double longer = std::max(first, second);
    const double step = spacing > 0 ? GetLayoutSpacing(longer, spacing) : 0;
    const double parts = step > 0 ? longer / step : 0;
    // Written as a negation so that a NaN is caught as well as zero; without it the divisions
    // below would have no usable divisor.
    if (!(parts > 0))
        return {};
    // Both faces are cut into the same number of parts so that equal indices lie opposite each
    // other on a curve. If faces of 12000 and 9000 get a step of 200, that is 60 parts, and the
    // shorter face is stepped at 150.
    return {faces.first.ToOffsetPoints(first / parts), faces.second.ToOffsetPoints(second / parts)};
}

} // namespace kestrane
