// A level step added to a landing: its edge picked on the landing's outline, its ends made vertices of
// the outline, and the step put among the others in the order of the areas they split the landing into.

#include "cadlink/previews.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "members/stair/landing_point_pick.h"
#include "members/stair/qo_stair.h"

namespace kestrane {

namespace {

constexpr double kPreviewWidth = 25;
constexpr double kAreaTolerance = 0.1;
/// A step not across the flight that leaves its landing is thickened below by this many slabs.
constexpr int kSlabsBelowAlongStep = 2;

/// Makes `p` a vertex of the outline, on the segment it lies on, unless a vertex is there already, and
/// moves the indices of the steps past it along.
void InsertOutlineVertex(PointList& outline, StairLandingStepArray& steps, const UcPoint& p, double tolerance)
{
    const std::optional<int> segment = FindSegmentAtPoint(p, outline, tolerance);
    if (segment && *segment + 1 < outline.GetCount()) {
        const UcPoint& first = outline[*segment];
        const UcPoint& second = outline[*segment + 1];
        if (GetDistance(p, first) > tolerance && GetDistance(p, second) > tolerance) {
            const int at = *segment + 1;
            outline.InsertAt(at, ProjectPointOnLine(p, first, second));
            for (StairLandingStep& step : steps) {
                step.fromVertex += step.fromVertex >= at ? 1 : 0;
                step.toVertex += step.toVertex >= at ? 1 : 0;
            }
        }
    }
}

} // namespace

std::optional<int> QoStair::FindLandingAt(const UcPoint& p, double tolerance) const
{
    for (int landing = 0; landing < 2; ++landing) {
        if (landings[landing].GetCount() > 2 &&
            TestPointInPolygon(p, landings[landing], tolerance) != PointLocation::Outside)
            return landing;
    }
    return std::nullopt;
}

std::optional<int> QoStair::AddLandingStep(StairLandingStep step, const UcPoint& p0, const UcPoint& p1,
                                           double tolerance)
{
    const UcPoint middle = GetMidPoint(p0, p1);
    const std::optional<int> landing = FindLandingAt(middle, tolerance);
    if (!landing)
        return std::nullopt;
    PointList& outline = landings[*landing];
    StairLandingStepArray& steps = landingSteps[*landing];
    InsertOutlineVertex(outline, steps, p0, tolerance);
    InsertOutlineVertex(outline, steps, p1, tolerance);
    step.fromVertex = FindNearestPointIndex(p0, outline).value_or(0);
    step.toVertex = FindNearestPointIndex(p1, outline).value_or(0);
    const LandingAreas areas = SplitLandingAreas(*landing);
    int at = steps.GetCount();
    for (std::size_t i = 0; i < areas.areas.size() && std::cmp_less(i, steps.GetCount()); ++i) {
        if (TestPointInPolygon(middle, areas.areas[i], kAreaTolerance) != PointLocation::Outside) {
            at = static_cast<int>(i);
            break;
        }
    }
    steps.InsertAt(at, step);
    return at;
}

std::optional<StairLandingStepPick> QoStair::PickLandingStepEdge(UcCadLink& link, int landing,
                                                                 double tolerance) const
{
    const PointList& outline = GetLandingOutline(landing);
    OutlinePreview preview(link);
    preview.DrawPreviewColor(outline, kPreviewColor, kPreviewWidth);
    const std::optional<UcPoint> p0 = PickPointOnLandingOutline(link, outline, std::nullopt, tolerance);
    if (!p0)
        return std::nullopt;
    const std::optional<UcPoint> p1 = PickPointOnLandingOutline(link, outline, p0, tolerance);
    if (!p1)
        return std::nullopt;
    const StairLandingStepArray& steps = landingSteps[FlightIndex(landing)];
    StairLandingStepPick pick{{}, *p0, *p1};
    pick.step.height = steps.IsEmpty() ? RoundToInt(GetRiserHeight(0)) : steps[steps.GetCount() - 1].height;
    pick.step.sd1 = IsAcrossFlight(landing, *p0, *p1) ? 0 : kSlabsBelowAlongStep * GetSlabThickness();
    return pick;
}

} // namespace kestrane
