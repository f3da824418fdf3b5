// The regions of a mat: adding, cutting, dividing and merging them, keeping the mat outline their union, and
// the questions that the rest of the mat asks of them.
#include "members/mat/qo_fslab.h"

#include "base/messages.h"
#include "cadlink/point_input.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "geometry/box_index.h"
#include "geometry/cleanup.h"
#include "geometry/collinear.h"
#include "geometry/poly_area_builder.h"
#include "geometry/polygon_booleans.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "geometry/tolerances.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/option_keys.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// Cuts of the regions that a new one overlaps.
constexpr double kCutTolerance = 10;
/// How the inside and touching tests of a new region meet the old ones.
constexpr double kAddTolerance = tolerance::kJoin;
/// The outline and the regions share a corner when it lies this near a segment.
constexpr double kAlignTolerance = tolerance::kJoin;
/// A new region inside or beside others steps this many thicknesses wide.
constexpr double kStepWidthFactor = 1.5;
constexpr double kSimplifyAngle = 0.001 * kDegree;
/// A piece of a region's outline that sits over the polygon, and a region boundary, within this.
constexpr double kSameOutline = tolerance::kDrawing;

bool ExtentsMeet(const Extents& a, const Extents& b, double tolerance)
{
    return a.min.x <= b.max.x + tolerance && b.min.x <= a.max.x + tolerance &&
           a.min.y <= b.max.y + tolerance && b.min.y <= a.max.y + tolerance;
}

PointList MakeClosedCcw(PointSpan polygon)
{
    PointList points(polygon);
    MakeCounterClockwise(points, Closing::Close);
    return points;
}

/// Neighbours in the list unite pair by pair, level by level, so that no outline grows one region at a time;
/// what does not join its partner goes on as it is.
std::vector<PointList> UniteInPairs(std::vector<PointList> outlines)
{
    while (outlines.size() > 1) {
        std::vector<PointList> next;
        for (std::size_t i = 0; i < outlines.size(); i += 2) {
            if (i + 1 == outlines.size()) {
                next.push_back(std::move(outlines[i]));
                continue;
            }
            std::optional<PointList> both;
            if (ExtentsMeet(GetExtents(outlines[i]), GetExtents(outlines[i + 1]), kSameOutline))
                both = UnitePolygons(outlines[i], outlines[i + 1]);
            if (both) {
                next.push_back(std::move(*both));
            } else {
                next.push_back(std::move(outlines[i]));
                next.push_back(std::move(outlines[i + 1]));
            }
        }
        const bool joinedAny = next.size() < outlines.size();
        outlines = std::move(next);
        if (!joinedAny)
            break;
    }
    return outlines;
}

/// The union of the outlines: what the pairs leave is taken from the last to the first, each joining the
/// first that it can, and every join goes on through the later members of the set.
std::vector<PointList> UniteOutlines(std::span<const XREGION* const> regions)
{
    std::vector<PointList> outlines;
    for (const XREGION* region : regions)
        outlines.emplace_back(region->outline.points);
    std::vector<PointList> pieces = UniteInPairs(std::move(outlines));
    std::vector<PointList> united;
    std::vector<Extents> boxes;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        PointList outline = std::move(*piece);
        Extents box = GetExtents(outline);
        std::size_t joined = united.size();
        for (std::size_t i = 0; i < united.size(); ++i) {
            if (!ExtentsMeet(boxes[i], box, kSameOutline))
                continue;
            if (std::optional<PointList> both = UnitePolygons(united[i], outline)) {
                united[i] = std::move(*both);
                boxes[i] = GetExtents(united[i]);
                joined = i;
                break;
            }
        }
        if (joined == united.size()) {
            united.push_back(std::move(outline));
            boxes.push_back(box);
            continue;
        }
        // The grown polyline may now reach later ones.
        for (std::size_t j = joined + 1; j < united.size();) {
            std::optional<PointList> both;
            if (ExtentsMeet(boxes[joined], boxes[j], kSameOutline))
                both = UnitePolygons(united[joined], united[j]);
            if (!both) {
                ++j;
                continue;
            }
            united[joined] = std::move(*both);
            boxes[joined] = GetExtents(united[joined]);
            united.erase(united.begin() + static_cast<std::ptrdiff_t>(j));
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
            j = joined + 1;
        }
    }
    return united;
}

std::vector<const XREGION*> AllRegions(const XRegionArray& regions)
{
    return regions.CollectAtLevel(true, XRegionArray::kAnyLevel);
}

bool IsVertexOfSegment(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    return IsSamePoint(p, a, kAlignTolerance) || IsSamePoint(p, b, kAlignTolerance);
}

/// Inserts the point into the first segment that holds it, unless it is one of that segment's ends; answers
/// whether the polyline has a segment that holds it.
bool InsertIntoSegment(PointList& points, const UcPoint& p)
{
    for (int i = 1; i < points.GetCount(); ++i) {
        if (!IsPointOnSegment(p, points[i - 1], points[i], kAlignTolerance))
            continue;
        if (!IsVertexOfSegment(p, points[i - 1], points[i]))
            points.InsertAt(i, UcPoint{p.x, p.y, 0});
        return true;
    }
    return false;
}

int DefaultThickness(const QoFSlab& mat)
{
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return 0;
    if (mat.GetKind() == MemberKind::Mat)
        return building->settings.Get(FootingOption::FootingHeight);
    return building->settings.GetSlabThickness(mat.GetFloor());
}

} // namespace

bool QoFSlab::ContainsPolyline(PointSpan points) const
{
    return IsPointsInPolygon(outline.points, points, 0, kSameOutline);
}

PointList QoFSlab::GetSimplifiedOutline() const
{
    PointList points = outline.points;
    RemoveCollinearPoints(points, kSameOutline, kSimplifyAngle);
    return points;
}

std::optional<OutlineVertex> QoFSlab::FindOutlineVertex(const UcPoint& p, double tolerance,
                                                        bool onSegments) const
{
    const PointList& points = outline.points;
    for (int i = 0; i < points.GetCount(); ++i) {
        if (IsSamePoint(p, points[i], tolerance))
            return OutlineVertex{i, false};
    }
    if (!onSegments)
        return std::nullopt;
    for (int i = 1; i < points.GetCount(); ++i) {
        if (IsPointOnSegment(p, points[i - 1], points[i], tolerance))
            return OutlineVertex{i, true};
    }
    return std::nullopt;
}

// Editing.

XREGION& QoFSlab::CreateRegion(PointSpan polygon, int top, int thickness)
{
    XREGION region;
    region.outline = XBoundPoly(MakeClosedCcw(polygon));
    region.top = top;
    region.thickness = thickness;
    return regions[regions.Add(std::move(region))];
}

QString QoFSlab::MakeRegionName() const
{
    const QString prefix = GetKind() == MemberKind::Mat ? QStringLiteral("MAT") : QStringLiteral("SLAB");
    for (int number = 1;; ++number) {
        const QString name = prefix + QString::number(number);
        if (FindRegionIndex(name) < 0)
            return name;
    }
}

CadInputStatus QoFSlab::ProposeRegion(PointSpan polygon, RegionProposal& proposal)
{
    proposal = {};
    const PointList points = MakeClosedCcw(polygon);
    const bool first = regions.IsEmpty();
    const XREGION* holder = nullptr;
    std::vector<int> crossed;
    if (!first) {
        crossed = GetRegionsCrossing(points);
        if (crossed.empty()) {
            const UcPoint centre = GetPolygonCentroid(points).value_or(
                GetPolygonInnerPoint(points).value_or(points.IsEmpty() ? UcPoint() : points[0]));
            holder = FindRegionAt(centre, tolerance::kJoin);
            if (!holder)
                return CadInputStatus::Refused;
        }
    }
    XREGION& region = proposal.region;
    region.outline = XBoundPoly(points);
    if (const XREGION* source = holder ? holder : crossed.empty() ? nullptr : &regions[crossed.front()]) {
        region.top = source->top;
        region.thickness = source->thickness;
    } else {
        region.top = 0;
        region.thickness = DefaultThickness(*this);
    }
    for (int number : crossed)
        proposal.cutOutlines.emplace_back(number, regions[number].outline);
    CutRegionsByPolygon(crossed, points, kCutTolerance);

    const bool inside = IsInOneRegion(points, kAddTolerance);
    const bool touching = FindRegionSharingEdge(points, kAddTolerance) != nullptr;
    if (!first && !inside && !touching) {
        RejectRegion(proposal);
        return CadInputStatus::Refused;
    }
    region.name = MakeRegionName();
    proposal.stepsWithNeighbours = inside || touching;
    if (proposal.stepsWithNeighbours) {
        region.stepTemplate.angle = StepForm::Vertical;
        region.stepTemplate.width = static_cast<int>(region.thickness * kStepWidthFactor);
    }
    return CadInputStatus::Added;
}

XREGION* QoFSlab::AcceptRegion(RegionProposal proposal)
{
    const int number = regions.Add(std::move(proposal.region));
    if (proposal.stepsWithNeighbours)
        DeriveRegionSteps(number);
    AlignRegionVertices();
    return &regions[number];
}

void QoFSlab::RejectRegion(const RegionProposal& proposal)
{
    for (const auto& [number, cut] : proposal.cutOutlines) {
        if (regions.IsValidIndex(number))
            regions[number].outline = cut;
    }
}

bool QoFSlab::DivideRegion(UcCadLink& link, int regionIndex)
{
    if (!regions.IsValidIndex(regionIndex))
        return false;
    const std::optional<PolylineReply> line = InputPolyline(link);
    if (!line)
        return false;
    UcPolyAreaBuilder builder;
    builder.SetOutline(regions[regionIndex].outline.points);
    builder.AddCutLine(line->points, kCutTolerance);
    builder.Build(kCutTolerance);
    if (builder.GetAreaCount() < 2) {
        MessageBox(link, GetMessageText(Message::CannotSplitRegion));
        return false;
    }
    const std::vector<PointList> pieces(builder.GetAreas().begin(), builder.GetAreas().end());
    const int top = regions[regionIndex].top;
    const int thickness = regions[regionIndex].thickness;
    regions[regionIndex].outline = XBoundPoly(MakeClosedCcw(pieces[1]));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i == 1)
            continue;
        const QString name = MakeRegionName();
        CreateRegion(pieces[i], top, thickness).name = name;
        DeriveRegionSteps(regions.GetCount() - 1);
    }
    AlignRegionVertices();
    return true;
}

bool QoFSlab::MergeRegions(std::span<const int> regionNumbers)
{
    if (regionNumbers.empty())
        return true;
    std::vector<const XREGION*> listed;
    for (int number : regionNumbers) {
        if (!regions.IsValidIndex(number))
            return false;
        listed.push_back(&regions[number]);
    }
    std::vector<PointList> united = UniteOutlines(listed);
    if (united.size() != 1)
        return false;
    std::vector<int> later(regionNumbers.begin() + 1, regionNumbers.end());
    std::ranges::sort(later, std::greater<>());
    const int first = regionNumbers.front();
    regions[first].outline = XBoundPoly(MakeClosedCcw(united.front()));
    for (int number : later) {
        if (number != first)
            regions.RemoveAt(number);
    }
    AlignRegionVertices();
    return true;
}

bool QoFSlab::CanDeleteRegions(std::span<const int> regionNumbers) const
{
    std::vector<bool> deleted(static_cast<std::size_t>(regions.GetCount()), false);
    for (int number : regionNumbers) {
        if (!regions.IsValidIndex(number))
            return false;
        deleted[static_cast<std::size_t>(number)] = true;
    }
    std::vector<const XREGION*> remaining;
    for (int i = 0; i < regions.GetCount(); ++i) {
        if (!deleted[static_cast<std::size_t>(i)])
            remaining.push_back(&regions[i]);
    }
    return remaining.empty() || UniteOutlines(remaining).size() == 1;
}

void QoFSlab::AlignRegionVertices()
{
    const std::vector<PointList> united = UniteOutlines(AllRegions(regions));
    outline = XBoundPoly(united.empty() ? PointList() : MakeClosedCcw(united.front()));
    if (outline.points.IsEmpty())
        return;
    TakeRegionCornersIntoOutline();
    GiveOutlineCornersToRegions();
}

void QoFSlab::TakeRegionCornersIntoOutline()
{
    // All the corners of all regions at once: each goes to the segment of the outline that holds it, and
    // each segment then takes its corners in their order along it.
    const PointList& points = outline.points;
    std::vector<Extents> segmentBoxes;
    for (int i = 1; i < points.GetCount(); ++i)
        segmentBoxes.push_back(kestrane::GetExtents(PointList{points[i - 1], points[i]}));
    const BoxIndex index(segmentBoxes);
    std::vector<PointList> inserted(segmentBoxes.size());
    for (const XREGION& region : regions) {
        for (const UcPoint& p : region.outline.points) {
            for (int segment : index.FindAt(p, kAlignTolerance)) {
                const UcPoint& a = points[segment];
                const UcPoint& b = points[segment + 1];
                if (!IsPointOnSegment(p, a, b, kAlignTolerance))
                    continue;
                PointList& on = inserted[static_cast<std::size_t>(segment)];
                if (!IsVertexOfSegment(p, a, b) && !FindPointInList(on, p, kAlignTolerance))
                    on.Add(UcPoint{p.x, p.y, 0});
                break;
            }
        }
    }
    PointList aligned;
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        aligned.Add(points[i]);
        PointList& on = inserted[static_cast<std::size_t>(i)];
        std::ranges::sort(on, {}, [&](const UcPoint& p) { return GetDistance(points[i], p); });
        for (const UcPoint& p : on)
            aligned.Add(p);
    }
    aligned.Add(points[points.GetCount() - 1]);
    outline.points = std::move(aligned);
}

void QoFSlab::GiveOutlineCornersToRegions()
{
    std::vector<Extents> regionBoxes;
    for (const XREGION& region : regions)
        regionBoxes.push_back(kestrane::GetExtents(region.outline.points));
    const BoxIndex index(regionBoxes);
    for (int i = 0; i + 1 < outline.points.GetCount(); ++i) {
        const UcPoint corner = outline.points[i];
        // The first region in list order whose edge holds the corner takes it.
        for (int number : index.FindAt(corner, kAlignTolerance)) {
            if (InsertIntoSegment(regions[number].outline.points, corner))
                break;
        }
    }
}

void QoFSlab::CutRegionsByPolygon(std::span<const int> regionNumbers, PointSpan polygon, double tolerance)
{
    for (int number : regionNumbers) {
        if (!regions.IsValidIndex(number))
            continue;
        XREGION& region = regions[number];
        const std::optional<PointList> common = GetPolygonOverlap(region.outline.points, polygon);
        if (!common)
            continue;
        if (IsSamePointList(*common, polygon, kSameOutline)) {
            if (std::optional<PolygonRemainder> rest = SubtractPolygons(region.outline.points, polygon))
                region.outline = XBoundPoly(MakeClosedCcw(rest->outline));
            continue;
        }
        UcPolyAreaBuilder builder;
        builder.SetOutline(region.outline.points);
        builder.AddCutLine(polygon, tolerance);
        builder.Build(tolerance);
        if (builder.GetAreaCount() < 2)
            continue;
        for (const PointList& area : builder.GetAreas()) {
            PointList piece = MakeClosedCcw(area);
            if (IsSamePointList(piece, polygon, kSameOutline) ||
                IsPointsInPolygon(polygon, piece, 0, kSameOutline))
                continue;
            region.outline = XBoundPoly(std::move(piece));
            break;
        }
    }
}

// Questions.

std::vector<int> QoFSlab::GetRegionsCrossing(PointSpan polygon) const
{
    std::vector<int> found;
    const Extents box = kestrane::GetExtents(polygon);
    for (int i = 0; i < regions.GetCount(); ++i) {
        const PointList& points = regions[i].outline.points;
        if (ExtentsMeet(kestrane::GetExtents(points), box, kSameOutline) &&
            DoPolylinesIntersect(points, polygon, kSameOutline))
            found.push_back(i);
    }
    return found;
}

const XREGION* QoFSlab::FindEnclosingRegion(PointSpan polygon) const
{
    const XREGION* innermost = nullptr;
    for (const XREGION& region : regions) {
        if (!IsPointsInPolygon(region.outline.points, polygon, 0, kSameOutline))
            continue;
        if (!innermost ||
            IsPointsInPolygon(innermost->outline.points, region.outline.points, 0, kSameOutline))
            innermost = &region;
    }
    return innermost;
}

const XREGION* QoFSlab::FindEnclosingRegionOf(int regionNumber) const
{
    if (!regions.IsValidIndex(regionNumber))
        return nullptr;
    const PointList& polygon = regions[regionNumber].outline.points;
    const XREGION* innermost = nullptr;
    for (int i = 0; i < regions.GetCount(); ++i) {
        const XREGION& region = regions[i];
        if (i == regionNumber || !IsPointsInPolygon(region.outline.points, polygon, 0, kSameOutline))
            continue;
        if (!innermost ||
            IsPointsInPolygon(innermost->outline.points, region.outline.points, 0, kSameOutline))
            innermost = &region;
    }
    return innermost;
}

std::vector<int> QoFSlab::FindRegionsOnSegment(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    std::vector<int> found;
    for (int i = 0; i < regions.GetCount(); ++i) {
        if (HasOverlappingSegment(regions[i].outline.points, a, b, tolerance))
            found.push_back(i);
    }
    return found;
}

const XREGION* QoFSlab::FindRegionSharingEdge(PointSpan polygon, double tolerance) const
{
    const auto found = std::ranges::find_if(regions, [&](const XREGION& region) {
        return DoPolylinesOverlap(region.outline.points, polygon, tolerance);
    });
    return found == regions.end() ? nullptr : &*found;
}

bool QoFSlab::IsInOneRegion(PointSpan polygon, double tolerance) const
{
    if (polygon.empty())
        return false;
    const int first = FindRegionIndexAt(polygon.front(), tolerance);
    return first >= 0 && std::ranges::all_of(polygon, [&](const UcPoint& p) {
               return FindRegionIndexAt(p, tolerance) == first;
           });
}

std::vector<int> QoFSlab::MapPointsToRegions(PointSpan points, double tolerance) const
{
    std::vector<int> numbers;
    for (const UcPoint& p : points) {
        const int holder = FindRegionIndexAt(p, tolerance);
        numbers.push_back(holder < 0 ? -1 : FindRegionIndex(regions[holder].name));
    }
    return numbers;
}

std::optional<PointList> QoFSlab::GetRegionOverlap(int regionNumber, PointSpan polygon) const
{
    if (!regions.IsValidIndex(regionNumber))
        return std::nullopt;
    const PointList& points = regions[regionNumber].outline.points;
    if (IsSamePointList(points, polygon, kSameOutline))
        return points;
    return GetPolygonOverlap(points, polygon);
}

const XREGION* QoFSlab::FindBestRegion(PointSpan polygon) const
{
    const XREGION* best = nullptr;
    double bestArea = 0;
    for (int number : GetRegionsCrossing(polygon)) {
        const std::optional<PointList> common = GetRegionOverlap(number, polygon);
        const double area = common ? std::abs(GetPolygonArea(*common)) : 0;
        // While nothing shares area, the last crossing region stands.
        if (bestArea == 0 || area > bestArea) {
            best = &regions[number];
            bestArea = area;
        }
    }
    return best;
}

UcPolySet QoFSlab::GetLevelOutline(bool topLevel, int level) const
{
    return UcPolySet(UniteOutlines(regions.CollectAtLevel(topLevel, level)));
}

UcPolySet QoFSlab::GetOutlinesByLevel(bool topLevel) const
{
    UcPolySet set;
    for (int level : regions.CollectLevels(topLevel)) {
        for (const PointList& united : UniteOutlines(regions.CollectAtLevel(topLevel, level)))
            set.AddPolyline(united);
    }
    return set;
}

} // namespace kestrane
