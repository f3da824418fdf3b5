/*
 * Unites a group's regions into one outline and joins two groups whose bars can run on into each
 * other. GetMergedOutline grows the outline region by region across the gaps between them. Merge
 * compares the outlines of both groups and, once its tests are passed, takes over the other
 * group's regions in order along the bars. It does not rebuild strips or the name, which is left
 * to the caller.
 */
#include "members/slab/slab_region_group.h"

#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon_booleans.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"

namespace kestrane {

namespace {

constexpr double kCollinearTolerance = 10;
constexpr double kCollinearAngle = 0.1 * kDegree;
constexpr double kTenthDegree = 0.1 * kDegree;
constexpr double kProjectionTolerance = 0.1;

std::optional<PointList> Unite(PointSpan a, PointSpan b)
{
    std::optional<PointList> united = UnitePolygons(a, b);
    if (united)
        RemoveCollinearPoints(*united, kCollinearTolerance, kCollinearAngle);
    return united;
}

UcPoint CentreOf(const PointList& outline)
{
    const Extents box = GetExtents(outline);
    return GetPolygonCentroid(outline).value_or((box.min + box.max) * 0.5);
}

} // namespace

// False means an empty group or a failed union, and out may then hold a partial outline. A region
// for which no shared edge is found is left out without making the result false.
bool CSlabRegionGroup::GetMergedOutline(PointList& out, double angleTolerance) const
{
    if (IsEmpty())
        return false;
    out = GetFirst()->GetOutlinePoints();
    std::vector<const CSlabRegion*> waiting(begin() + 1, end());
    int failures = 0;
    std::size_t next = 0;
    // Failures count from the last success, and the limit exceeds the number waiting, so each
    // waiting region is tried before the scan gives up.
    while (!waiting.empty() && failures < GetCount()) {
        if (next >= waiting.size())
            next = 0;
        const CSlabRegion& region = *waiting[next];
        UcDblLine strip;
        if (!region.FindSharedEdge(out, strip, maxGap, angleTolerance)) {
            ++failures;
            ++next;
            continue;
        }
        // The piece between the shared edges goes in first to bridge the gap; without it, the
        // region and the outline could remain two separate parts.
        std::optional<PointList> united = Unite(out, strip.GetDividedOutline());
        if (united)
            united = Unite(*united, region.GetOutlinePoints());
        if (!united)
            return false;
        out = std::move(*united);
        // A region that missed earlier may meet the outline now that it has grown.
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(next));
        // The scan starts again from the first waiting region.
        next = 0;
        failures = 0;
    }
    return true;
}

// The refusals all come before the first change, so false leaves both groups as they were. True
// leaves the other one empty.
bool CSlabRegionGroup::Merge(CSlabRegionGroup& other, double angleTolerance)
{
    if (IsEmpty() || other.IsEmpty() || !GetFirst()->IsSpecialType() || !other.GetFirst()->IsSpecialType())
        return false;
    const auto hasPolygon = [](const CSlabRegionGroup& group) {
        return std::ranges::any_of(group, [](const CSlabRegion* region) { return region->IsPolygonOutline(); });
    };
    if (!hasPolygon(*this) && !hasPolygon(other))
        return false;
    if (CompareDirections(barAngle, other.barAngle, kTenthDegree) == DirectionMatch::None)
        return false;
    PointList own;
    PointList their;
    if (!GetMergedOutline(own, angleTolerance) || !other.GetMergedOutline(their, angleTolerance))
        return false;
    const auto meetsAcross = [&](const CSlabRegion& region) {
        UcDblLine strip;
        return region.FindSharedEdge(their, strip, maxGap, angleTolerance) &&
               CompareDirections(GetAngle(strip.first.start, strip.first.end), barAngle + kHalfPi, kTenthDegree) !=
                   DirectionMatch::None;
    };
    // Bars run on only through an edge square to them, and only the two end regions of this group
    // are tried for one.
    if (!meetsAcross(*GetFirst()) && !meetsAcross(*GetLast()))
        return false;
    PointList both = own;
    for (const UcPoint& p : their)
        both.push_back(p);
    const Extents box = kestrane::GetExtents(both);
    const double reach = GetDistance(box.min, box.max);
    const UcPoint ownCentre = CentreOf(own);
    const UcPoint back = GetPolarPoint(ownCentre, barAngle + kPi, reach);
    const UcPoint ahead = GetPolarPoint(ownCentre, barAngle, reach);
    const UcPoint foot = ProjectPointOnLine(CentreOf(their), back, ahead);
    CSlabRegionPtrArray joined;
    // The other group follows if its centre lies further along the bars. With angle 0, reach 10000
    // and the own centre at 2000, back is at -8000: a foot at 7000 leaves 2000 on the segment, a
    // foot at -3000 does not.
    const bool otherAfter = IsProjectionOnSegment(ownCentre, back, foot, kProjectionTolerance);
    for (const CSlabRegionPtrArray* part : otherAfter ? std::array{static_cast<CSlabRegionPtrArray*>(this), static_cast<CSlabRegionPtrArray*>(&other)}
                                                      : std::array{static_cast<CSlabRegionPtrArray*>(&other), static_cast<CSlabRegionPtrArray*>(this)}) {
        for (CSlabRegion* region : *part)
            joined.push_back(region);
    }
    RemoveAll();
    for (CSlabRegion* region : joined)
        push_back(region);
    other.RemoveAll();
    return true;
}

} // namespace kestrane
