// The mat's solid for the 3-D views: each region a prism with holes where attached members lie in it, the
// faces of the steps between regions, and the thin plates that highlight a step chain or the polygons of the
// editor's page; and the region under a point of the view.
#include "members/mat/qo_fslab.h"

#include "geometry/box_index.h"
#include "geometry/collinear.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/poly_area_builder.h"
#include "geometry/poly_face_ext.h"
#include "geometry/polygon_booleans.h"
#include "geometry/polygon_measures.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "geometry/triangulator.h"
#include "members/footing/footing_lists.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

/// Floor members whose outline comes this near the mat's count as lying in it.
constexpr double kAttachedTolerance = 1.0;
/// Holes, crossings and the pick's polygon test.
constexpr double kHoleTolerance = 0.1;
/// A region's edge lies on a chain's segment, and the probe beside the segment lies in a region, within this.
constexpr double kSegmentTolerance = 10.0;
/// How far beside a segment's middle the region on its left is looked for.
constexpr double kSideProbe = 20.0;
/// An end of a step's offset line counts as on the mat's outline within this.
constexpr double kOnOutline = 5.0;
/// A highlight plate runs from this far right of its line to this far left, this high above the mat.
constexpr double kPlateRight = -100.0;
constexpr double kPlateLeft = 200.0;
constexpr double kPlateLift = 10.0;
/// An area of the crossing cut smaller than this, in square millimetres, is no outline.
constexpr double kSmallestArea = 1.0;
constexpr int kFaceValue = 0;

PointList Flat(PointSpan points)
{
    PointList flat(points.begin(), points.end());
    SetPointListZ(flat, 0);
    return flat;
}

PointList Lifted(PointSpan points, double z)
{
    PointList lifted(points.begin(), points.end());
    SetPointListZ(lifted, z);
    return lifted;
}

void AddPolygon(std::vector<PointList>& polygons, PointSpan points)
{
    if (points.size() >= 3)
        polygons.push_back(Flat(points));
}

template <class Member>
void AddBoundaries(std::vector<PointList>& polygons, const std::vector<Member*>& members)
{
    for (const Member* member : members)
        AddPolygon(polygons, member->boundary.points);
}

template <class Member>
void AddDoubleLineOutlines(std::vector<PointList>& polygons, const std::vector<Member*>& members)
{
    for (const Member* member : members)
        AddPolygon(polygons, member->GetOutline().points);
}

template <class Member>
std::vector<Member*> Pointers(const std::vector<std::unique_ptr<Member>>& list)
{
    std::vector<Member*> pointers;
    for (const auto& member : list)
        pointers.push_back(member.get());
    return pointers;
}

template <class Member>
std::vector<Member*> FromFloor(MemberKind kind, int floor, const PointList& outline)
{
    const UcArrayTemplate<Member*> found =
        CollectFloorMembersOf<Member>(kind, floor, &outline, kAttachedTolerance);
    return {found.begin(), found.end()};
}

/// The cap of an outline with holes at the height, facing up.
UcPolyFace MakeCap(PointSpan outline, std::span<const PointList> holes, double z)
{
    Triangulator triangulator;
    triangulator.AddOuterContour(outline);
    for (PointList hole : holes)
        triangulator.AddHoleContour(hole);
    UcPolyFace cap;
    triangulator.TriangulateToMesh(cap, z, kFaceValue);
    return cap;
}

/// A closed counter-clockwise polygon at the height, capped facing up.
void AppendPlate(UcPolyFace& mesh, PointList polygon, double z)
{
    if (polygon.size() < 3)
        return;
    MakeCounterClockwise(polygon, Closing::Close);
    mesh.AppendMesh(MakeCap(WithoutClosingPoint(polygon), {}, z), kFaceValue);
}

/// The band from right of a line to left of it, closed.
PointList MakeBand(PointSpan line)
{
    PointList band = OffsetPolyline(line, kPlateRight);
    PointList left = OffsetPolyline(line, kPlateLeft);
    if (band.empty() || left.empty())
        return {};
    ReversePointList(left);
    band.Append(std::span<const UcPoint>(left));
    return band;
}

UcPoint LeftOf(const UcPoint& a, const UcPoint& b, double distance)
{
    const double angle = std::atan2(b.y - a.y, b.x - a.x) + std::numbers::pi / 2;
    return {distance * std::cos(angle), distance * std::sin(angle), 0};
}

} // namespace

/// The plan polygons of the members that lie in the mat, with a box index over them.
struct MatAttachedOutlines {
    std::vector<PointList> polygons;
    BoxIndex index;
};

namespace {

/// A region's corner makes a face of each cap and one of its side, and about one vertex of its own, the
/// regions that meet there sharing the rest; a hole's corner a face and a vertex in each cap; a step's corner
/// about four faces and two vertices of its own along its lines.
constexpr int kFacesPerRegionCorner = 3;
constexpr int kVerticesPerRegionCorner = 1;
constexpr int kFacesPerHoleCorner = 2;
constexpr int kVerticesPerHoleCorner = 2;
constexpr int kFacesPerStepCorner = 4;
constexpr int kVerticesPerStepCorner = 2;

struct SolidSize {
    int faces = 0;
    int vertices = 0;
};

/// About as many faces and vertices as the whole solid makes, for its lists to be laid out once.
SolidSize EstimateSolidSize(const XRegionArray& regions, const MatAttachedOutlines& attached,
                            const MatStepArray& chains)
{
    SolidSize size;
    for (const XREGION& region : regions) {
        size.faces += kFacesPerRegionCorner * region.outline.points.GetCount();
        size.vertices += kVerticesPerRegionCorner * region.outline.points.GetCount();
    }
    for (const PointList& hole : attached.polygons) {
        size.faces += kFacesPerHoleCorner * hole.GetCount();
        size.vertices += kVerticesPerHoleCorner * hole.GetCount();
    }
    for (const MatStep& chain : chains) {
        size.faces += kFacesPerStepCorner * chain.points.GetCount();
        size.vertices += kVerticesPerStepCorner * chain.points.GetCount();
    }
    return size;
}

} // namespace

/// The four lines along a chain that its step faces join.
struct MatStepLines {
    PointList lower;
    PointList upper;
    PointList foot;
    PointList head;
};

// --- What the solid is made of -----------------------------------------------------------------------

/// The region outlines' segments in a box index, to find the regions that have an edge on a segment, and
/// the mat outline's, to carry the ends of step lines to it.
class QoFSlab::RegionEdgeIndex {
public:
    RegionEdgeIndex(const XRegionArray& regions, PointSpan matOutline) : matOutline_(matOutline)
    {
        std::vector<Extents> boxes;
        for (int i = 0; i < regions.GetCount(); ++i) {
            const PointList& points = regions[i].outline.points;
            for (std::size_t k = 0; k + 1 < points.size(); ++k) {
                boxes.push_back(kestrane::GetExtents(PointSpan(&points[k], 2)));
                owners_.push_back(i);
            }
        }
        index_ = BoxIndex(boxes);
        std::vector<Extents> outlineBoxes;
        for (std::size_t k = 0; k + 1 < matOutline.size(); ++k)
            outlineBoxes.push_back(kestrane::GetExtents(matOutline.subspan(k, 2)));
        outlineIndex_ = BoxIndex(outlineBoxes);
    }

    /// Whether a segment of the mat outline passes through the square of that half size around the point.
    bool IsOnMatOutline(const UcPoint& p, double halfSize) const
    {
        return std::ranges::any_of(outlineIndex_.FindAt(p, halfSize), [&](int k) {
            return FindSegmentAtPoint(p, SegmentAt(k), halfSize).has_value();
        });
    }

    /// The crossings of the segment with the mat outline; one at a vertex may come twice.
    PointList CrossMatOutline(const UcPoint& a, const UcPoint& b) const
    {
        std::vector<int> candidates = outlineIndex_.FindOverlapping(kestrane::GetExtents(std::array{a, b}));
        std::ranges::sort(candidates);
        PointList hits;
        for (const int k : candidates)
            hits.Append(std::span<const UcPoint>(GetPolylineIntersections(a, b, SegmentAt(k))));
        return hits;
    }

    /// In region order.
    std::vector<int> FindRegionsOnSegment(const XRegionArray& regions, const UcPoint& a, const UcPoint& b,
                                          double tolerance) const
    {
        std::vector<int> candidates;
        for (const int hit : index_.FindOverlapping(kestrane::GetExtents(std::array{a, b}), tolerance))
            candidates.push_back(owners_[static_cast<std::size_t>(hit)]);
        std::ranges::sort(candidates);
        candidates.erase(std::ranges::unique(candidates).begin(), candidates.end());
        std::erase_if(candidates, [&](int region) {
            return !HasOverlappingSegment(regions[region].outline.points, a, b, tolerance);
        });
        return candidates;
    }

private:
    PointSpan SegmentAt(int k) const { return matOutline_.subspan(static_cast<std::size_t>(k), 2); }

    BoxIndex index_;
    std::vector<int> owners_;
    PointSpan matOutline_;
    BoxIndex outlineIndex_;
};

namespace {

MatAttachedOutlines IndexOutlines(std::vector<PointList> polygons)
{
    std::vector<Extents> boxes;
    boxes.reserve(polygons.size());
    for (const PointList& polygon : polygons)
        boxes.push_back(GetExtents(polygon));
    return {std::move(polygons), BoxIndex(boxes)};
}

/// The region's outline at z 0, cut back by the members that cross it, and the holes of those inside it.
std::pair<PointList, std::vector<PointList>> OutlineWithHoles(const XREGION& region,
                                                              const MatAttachedOutlines& attached)
{
    PointList outline = Flat(region.outline.points);
    std::vector<PointList> crossing;
    std::vector<PointList> holes;
    for (const int hit : attached.index.FindOverlapping(GetExtents(outline), kHoleTolerance)) {
        const PointList& polygon = attached.polygons[static_cast<std::size_t>(hit)];
        if (DoPolylinesIntersect(polygon, outline, kHoleTolerance))
            crossing.push_back(polygon);
        else if (IsPointsInPolygon(outline, polygon, 0, kHoleTolerance))
            holes.push_back(polygon);
    }
    // A hole that meets a crossing member goes with it.
    std::erase_if(holes, [&](const PointList& hole) {
        const bool touches = std::ranges::any_of(
            crossing, [&](const PointList& other) { return DoPolylinesIntersect(hole, other, kHoleTolerance); });
        if (touches)
            crossing.push_back(hole);
        return touches;
    });
    MergeOverlappingPolygons(holes);
    if (crossing.empty())
        return {std::move(outline), std::move(holes)};

    UcPolyAreaBuilder builder;
    builder.SetOutline(outline);
    for (PointList polygon : crossing) {
        polygon.push_back(polygon.GetFirst());
        builder.AddCutLine(polygon, kHoleTolerance);
    }
    builder.Build(kHoleTolerance);
    const auto inCrossing = [&](const UcPoint& p) {
        return std::ranges::any_of(crossing, [&](const PointList& polygon) {
            return TestPointInPolygon(p, polygon, kHoleTolerance) != PointLocation::Outside;
        });
    };
    for (const PointList& area : builder.GetAreas()) {
        if (std::abs(GetPolygonArea(area)) < kSmallestArea)
            continue;
        const PointSpan open = WithoutClosingPoint(area);
        if (std::ranges::any_of(crossing,
                                [&](const PointList& polygon) { return IsSamePointList(open, polygon, kHoleTolerance); }))
            continue;
        const std::optional<UcPoint> inner = GetPolygonInnerPoint(area);
        if (inner && !inCrossing(*inner)) {
            outline = PointList(open);
            break;
        }
    }
    return {std::move(outline), std::move(holes)};
}

} // namespace

MatAttachedOutlines QoFSlab::CollectAttachedOutlines() const
{
    std::vector<PointList> polygons;
    // The editor's working copy shows its own members, edits and all; a floor's mat those of the floor.
    if (!importedIds.empty() || !pits.empty() || !openings.empty() || !isoFootings.empty() ||
        !stripFootings.empty() || !towers.empty()) {
        AddBoundaries(polygons, Pointers(pits));
        AddBoundaries(polygons, Pointers(openings));
        AddDoubleLineOutlines(polygons, Pointers(isoFootings));
        AddDoubleLineOutlines(polygons, Pointers(stripFootings));
        AddBoundaries(polygons, Pointers(towers));
    } else {
        const int floor = GetFloor();
        AddBoundaries(polygons, FromFloor<QoPIT>(MemberKind::Pit, floor, outline.points));
        AddBoundaries(polygons, FromFloor<QoOPN>(MemberKind::Opening, floor, outline.points));
        AddDoubleLineOutlines(polygons, FromFloor<QoISO>(MemberKind::IsolatedFooting, floor, outline.points));
        AddDoubleLineOutlines(polygons, FromFloor<QoLNF>(MemberKind::StripFooting, floor, outline.points));
        AddBoundaries(polygons, FromFloor<QoTOW>(MemberKind::TowerCraneFooting, floor, outline.points));
    }
    return IndexOutlines(std::move(polygons));
}

void QoFSlab::AppendRegionSolid(UcPolyFace& mesh, const XREGION& region, const MatAttachedOutlines& attached) const
{
    const auto [plan, holes] = OutlineWithHoles(region, attached);
    const double top = region.top;
    const double bottom = region.GetBottom();
    mesh.AppendMesh(MakeCap(plan, holes, top), kFaceValue);
    UcPolyFace underside = MakeCap(plan, holes, bottom);
    underside.ReverseFaces();
    mesh.AppendMesh(underside, kFaceValue);
    PointList lower = Lifted(plan, bottom);
    PointList upper = Lifted(plan, top);
    lower.push_back(lower.GetFirst());
    upper.push_back(upper.GetFirst());
    UcPolyFaceExt side;
    side.BuildBetween(lower, upper, MeshCaps::SidesOnly, kFaceValue);
    mesh.AppendMesh(side, kFaceValue);
}

// --- Steps ----------------------------------------------------------------------------------------

void QoFSlab::JoinStepSegment(UcPoint p, UcPoint q, const RegionEdgeIndex& edges, PointList& line,
                              double distance, double z) const
{
    const auto toOutline = [&](UcPoint& end, const UcPoint& other) {
        if (edges.IsOnMatOutline(end, kOnOutline))
            return;
        UcPoint direction = other - end;
        direction.z = 0;
        const double length = direction.Length();
        if (length <= 0)
            return;
        const UcPoint along = direction * (distance / length);
        const PointList hits = edges.CrossMatOutline(end - along, end + along);
        const auto nearest = std::ranges::min_element(hits, {}, [&](const UcPoint& hit) {
            return std::hypot(hit.x - end.x, hit.y - end.y);
        });
        if (nearest != hits.end())
            end = {nearest->x, nearest->y, end.z};
    };
    toOutline(p, q);
    toOutline(q, p);
    if (line.size() >= 2) {
        const UcPoint& last = line[line.size() - 1];
        const UcPoint& before = line[line.size() - 2];
        if (const std::optional<UcPoint> corner =
                GetLineIntersection(before, last, p, q, LineExtent::Infinite, kHoleTolerance)) {
            p = *corner;
            line.PopLast();
        }
    }
    line.push_back({p.x, p.y, z});
    line.push_back({q.x, q.y, z});
}

int QoFSlab::BuildStepLines(const MatStep& chain, const RegionEdgeIndex& edges, MatStepLines& lines) const
{
    int sign = 0;
    const PointList& points = chain.points;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const UcPoint a = points[k];
        const UcPoint b = points[k + 1];
        const std::vector<int> found = edges.FindRegionsOnSegment(regions, a, b, kSegmentTolerance);
        if (found.empty())
            continue;
        const XREGION* left = &regions[found[0]];
        const XREGION* right = found.size() > 1 ? &regions[found[1]] : FindEnclosingRegionOf(found[0]);
        if (!right)
            continue;
        const UcPoint probe = GetMidPoint(a, b) + LeftOf(a, b, kSideProbe);
        if (left->Locate(probe, kSegmentTolerance) == PointLocation::Outside)
            std::swap(left, right);
        const double leftBottom = left->GetBottom();
        const double rightBottom = right->GetBottom();
        const int s = leftBottom < rightBottom ? -1 : 1;
        const double low = std::min(leftBottom, rightBottom);
        const double high = std::max(leftBottom, rightBottom);
        if (lines.lower.empty()) {
            lines.lower.push_back({a.x, a.y, low});
            lines.upper.push_back({a.x, a.y, high});
        }
        lines.lower.push_back({b.x, b.y, low});
        lines.upper.push_back({b.x, b.y, high});
        const UcPoint footShift = LeftOf(a, b, s * chain.width);
        const UcPoint headShift =
            chain.angle == StepForm::Vertical ? footShift : footShift + LeftOf(a, b, leftBottom - rightBottom);
        const double reach = 2.0 * chain.width;
        JoinStepSegment(a + footShift, b + footShift, edges, lines.foot, reach, low);
        JoinStepSegment(a + headShift, b + headShift, edges, lines.head, reach, high);
        sign = s;
    }
    return sign;
}

void QoFSlab::AppendStepFaces(UcPolyFace& mesh, const MatStep& chain, const RegionEdgeIndex& edges) const
{
    MatStepLines lines;
    const int sign = BuildStepLines(chain, edges, lines);
    if (lines.lower.size() < 2 || lines.upper.size() < 2 || lines.foot.size() < 2 || lines.head.size() < 2)
        return;
    const bool lowerFirst = sign == 1;
    UcPolyFaceExt faces;
    faces.BuildBetween(lowerFirst ? lines.lower : lines.upper, lowerFirst ? lines.upper : lines.lower,
                       MeshCaps::SidesOnly, kFaceValue);
    mesh.AppendMesh(faces, kFaceValue);

    PointList strip = lines.foot;
    ReversePointList(strip);
    strip.Append(std::span<const UcPoint>(lines.lower));
    const UcPoint start = strip.GetFirst();
    strip.push_back(start);
    UcPolyFaceExt cap;
    if (cap.BuildFromOutline(WithoutClosingPoint(strip), kFaceValue)) {
        cap.ReverseFaces();
        mesh.AppendMesh(cap, kFaceValue);
    }

    UcPolyFaceExt riser;
    riser.BuildBetween(lowerFirst ? lines.foot : lines.head, lowerFirst ? lines.head : lines.foot,
                       MeshCaps::SidesOnly, kFaceValue);
    mesh.AppendMesh(riser, kFaceValue);

    if (lines.lower.size() != lines.upper.size() || lines.foot.size() != lines.head.size())
        return;
    const auto close = [&](std::size_t i, std::size_t j, bool lowerOut) {
        const UcPoint& lo = lines.lower[i];
        const UcPoint& up = lines.upper[i];
        const UcPoint& he = lines.head[j];
        const UcPoint& fo = lines.foot[j];
        if (lowerOut)
            mesh.AddFaceByPoints(lo, up, he, fo, kFaceValue);
        else
            mesh.AddFaceByPoints(fo, he, up, lo, kFaceValue);
    };
    const std::size_t last = lines.lower.size() - 1;
    const std::size_t lastOffset = lines.foot.size() - 1;
    close(0, 0, lowerFirst);
    close(last, lastOffset, !lowerFirst);
}

// --- The solid ------------------------------------------------------------------------------------

bool QoFSlab::Build3D(UcPolyFace& mesh, int which) const
{
    mesh.Clear();
    if (which >= kPagePlates) {
        AppendPagePlates(mesh, which);
        return true;
    }
    if (which >= kChainPlate) {
        AppendChainPlate(mesh, which - kChainPlate);
        return true;
    }
    const MatAttachedOutlines attached = CollectAttachedOutlines();
    if (which == kWholeSolid) {
        const SolidSize size = EstimateSolidSize(regions, attached, stepChains);
        mesh.Reserve(size.faces, size.vertices);
    }
    for (int i = 0; i < regions.GetCount(); ++i)
        if (which == kWholeSolid || which == i)
            AppendRegionSolid(mesh, regions[i], attached);
    if (which != kWholeSolid)
        return true;
    // The chains are rebuilt whenever the regions change, so they stand as the regions make them now.
    const RegionEdgeIndex edges(regions, outline.points);
    for (const MatStep& chain : stepChains)
        if (regions.IsValidIndex(chain.region1) && regions.IsValidIndex(chain.region2))
            AppendStepFaces(mesh, chain, edges);
    return true;
}

void QoFSlab::AppendChainPlate(UcPolyFace& mesh, int chainIndex) const
{
    if (chainIndex < 0 || chainIndex >= stepChains.GetCount())
        return;
    const MatStep& chain = stepChains[chainIndex];
    if (!regions.IsValidIndex(chain.region1) || !regions.IsValidIndex(chain.region2))
        return;
    const double z = std::max(regions[chain.region1].top, regions[chain.region2].top) + kPlateLift;
    AppendPlate(mesh, MakeBand(Flat(chain.points)), z);
}

void QoFSlab::AppendPagePlates(UcPolyFace& mesh, int which) const
{
    UcPolySet polylines;
    if (!plateSource || !plateSource(which - kPagePlates, polylines))
        return;
    if (which < kRegionPlates) {
        const double z = GetMaxRegionTop() + kPlateLift;
        for (const PointList& polyline : polylines)
            AppendPlate(mesh, MakeBand(Flat(polyline)), z);
        return;
    }
    for (int i = 0; i < regions.GetCount(); ++i) {
        for (const PointList& polygon : polylines) {
            if (std::optional<PointList> common = GetRegionOverlap(i, Flat(polygon)))
                AppendPlate(mesh, std::move(*common), regions[i].top + kPlateLift);
        }
    }
}

const XREGION* QoFSlab::PickRegion3D(const UcPoint& windowPoint,
                                     const std::function<UcPoint(const UcPoint&)>& toWindow) const
{
    for (const XREGION& region : regions) {
        PointList projected;
        for (const UcPoint& p : region.outline.points)
            projected.push_back(toWindow({p.x, p.y, static_cast<double>(region.top)}));
        if (projected.size() < 3)
            continue;
        if (!IsClosedPolyline(projected))
            projected.push_back(projected.GetFirst());
        if (TestPointInPolygon(windowPoint, projected, kHoleTolerance) != PointLocation::Outside)
            return &region;
    }
    return nullptr;
}

} // namespace kestrane
