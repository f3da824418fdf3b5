/*
 * Holds the region that bars are laid over and answers where a point lies in it. SetOutline comes
 * first, since AddOpening tests an opening against the outline and either cuts it out or keeps it
 * as a hole. Holes and cuts are entered in box indexes under their position in their list, and the
 * point queries search those boxes before they test a loop.
 */
#include "geometry/bar_region.h"

#include "geometry/bar_count.h"
#include "geometry/cleanup.h"
#include "geometry/offset.h"
#include "geometry/polygon_booleans.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

constexpr double kStraightAngleTolerance = 0.001 * kDegree;
constexpr double kEdgeTolerance = 1;

PointList WithoutCollinearPoints(PointSpan points)
{
    PointList corners(points);
    RemoveCollinearPoints(corners, kLengthTolerance, kStraightAngleTolerance);
    return corners;
}

/// The first of the candidates that has an edge at `p`.
std::optional<int> FindLoopWithEdgeAt(std::span<const UcRegionLoop> loops, std::span<const int> candidates,
                                      const UcPoint& p, double tolerance)
{
    const auto found = std::ranges::find_if(
        candidates, [&](int i) { return loops[i].FindEdgeAt(p, tolerance).has_value(); });
    return found == candidates.end() ? std::nullopt : std::optional(*found);
}

} // namespace

UcBarRegion::UcBarRegion(int spacing, double angle, int cover, int endExtension, UcBarRegionOptions options)
    : options_(std::move(options)), spacing_(spacing), angle_(GetAngleDiff(0, std::fmod(angle, kTwoPi))),
      cover_(cover), endExtension_(endExtension), minCountGap_(GetMinCountGap(spacing))
{
}

void UcBarRegion::SetOutline(PointSpan points, bool applyCover)
{
    PointList corners = WithoutCollinearPoints(points);
    // The corners are made counter-clockwise first, as the side an offset goes to depends on the
    // direction. Once the cover is in the outline, cover_ becomes 0 so that the sweep frame does
    // not take it off twice; appliedCover_ remembers it for the ends of separate edge bars.
    if (applyCover && cover_ != 0) {
        MakeCounterClockwise(corners, Closing::Close);
        corners = OffsetPolyline(corners, cover_);
        appliedCover_ = separateEdgeBars ? cover_ : 0;
        cover_ = 0;
    }
    outline_.SetPoints(corners);
    outlinePoints_ = outline_.GetPoints();
}

const UcRegionLoop* UcBarRegion::AddOpening(PointSpan points, bool edgeBars)
{
    UcRegionLoop opening;
    opening.edgeBars = edgeBars;
    opening.SetPoints(WithoutCollinearPoints(points));
    const PointList& corners = opening.GetPoints();

    // Unless the subtraction leaves exactly one outline, a crossing opening falls through and is
    // kept as a hole. One that neither crosses the outline nor lies inside it is ignored.
    if (DoPolylinesIntersect(outline_.GetPoints(), corners)) {
        const auto rest = SubtractPolygons(outline_.GetPoints(), corners);
        if (rest && rest->outlineCount == 1) {
            outline_.SetPoints(rest->outline);
            cutIndex_.Set(static_cast<int>(cuts_.size()), GetBoxInBarAxes(corners));
            cuts_.push_back(std::move(opening));
            return nullptr;
        }
    } else if (corners.IsEmpty() || !IsPointsInPolygon(outline_.GetPoints(), corners)) {
        return nullptr;
    }
    // The index entry comes before the move, while the size is still the new hole's index and
    // `corners` still refers to a filled opening.
    holeIndex_.Set(static_cast<int>(holes_.size()), GetBoxInBarAxes(corners));
    return &holes_.emplace_back(std::move(opening));
}

bool UcBarRegion::IsOnHoleEdge(const UcPoint& p, double tolerance) const
{
    return FindLoopWithEdgeAt(holes_, FindLoopsNear(holeIndex_, {&p, 1}, tolerance), p, tolerance) ||
           FindLoopWithEdgeAt(cuts_, FindLoopsNear(cutIndex_, {&p, 1}, tolerance), p, tolerance);
}

RegionEdge UcBarRegion::FindEdgeEnd(const UcPoint& p) const
{
    const auto hole =
        FindLoopWithEdgeAt(holes_, FindLoopsNear(holeIndex_, {&p, 1}, kEdgeTolerance), p, kEdgeTolerance);
    const UcRegionLoop& loop = hole ? holes_[*hole] : outline_;
    const auto edge = loop.FindEdgeAt(p, kEdgeTolerance);
    if (!edge)
        return {};
    // The hole count stands for the outline, so the number holds only as long as no further hole
    // is added.
    return {hole.value_or(static_cast<int>(holes_.size())), loop.GetAt(*edge + 1).edgeEnd};
}

UcPoint UcBarRegion::ToBarAxes(const UcPoint& p) const
{
    const double cosine = std::cos(angle_);
    const double sine = std::sin(angle_);
    // Turns the point back by the angle about the origin: at 90 degrees (0, 5) becomes (5, 0).
    return {p.x * cosine + p.y * sine, p.y * cosine - p.x * sine};
}

Extents UcBarRegion::GetBoxInBarAxes(PointSpan points) const
{
    Extents box;
    for (const UcPoint& p : points)
        UpdateExtents(box, ToBarAxes(p));
    return box;
}

std::vector<int> UcBarRegion::FindLoopsNear(const DynamicBoxIndex& index, PointSpan points,
                                            double tolerance) const
{
    // The test for an edge reaches half a tolerance beyond the corners of a square, which may be turned.
    constexpr double kReach = 3;
    return index.FindOverlapping(GetBoxInBarAxes(points), kReach * tolerance);
}

PointLocation UcBarRegion::Locate(const UcPoint& p) const
{
    // No reach is needed, because a point inside a hole is also inside its box. A point on a
    // hole's edge is not ruled out here, so a bar may run along it.
    for (const int hole : FindLoopsNear(holeIndex_, {&p, 1}, 0)) {
        if (holes_[hole].TestPoint(p, kEdgeTolerance) == PointLocation::Inside)
            return PointLocation::Outside;
    }
    return outline_.TestPoint(p, kEdgeTolerance);
}

bool UcBarRegion::IsOnOutlinePoints(const UcPoint& a, const UcPoint& b) const
{
    return FindSegmentAtPoint(a, outlinePoints_, kEdgeTolerance) &&
           FindSegmentAtPoint(b, outlinePoints_, kEdgeTolerance);
}

} // namespace kestrane
