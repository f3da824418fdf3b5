// The rebar areas and chair areas of a mat's rebar object: found by point and by overlap, made, pruned and
// moved, and the height of the chairs between the bar layers.
#include "members/mat/rb_fslab.h"

#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/box_index.h"
#include "geometry/extents.h"
#include "geometry/polygon_booleans.h"
#include "geometry/polygon_measures.h"
#include "geometry/rounding.h"
#include "geometry/tolerances.h"
#include "members/mat/mat_picks.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/footing_type.h"

#include <cmath>

namespace kestrane {

namespace {

/// Polygons that match point for point, and points on an outline.
constexpr double kSameOutline = tolerance::kDrawing;
// Also the margin for the chair area's inner point when CheckChairArea and GetRegionThickness look
// for what lies under it.
constexpr double kPointTolerance = tolerance::kJoin;
/// Chair heights are rounded down to this.
constexpr int kChairHeightModule = 10;

/// The common part of an outline with the polygon: all of it when they are one.
std::optional<PointList> SharedPart(PointSpan outline, PointSpan polygon)
{
    if (IsSamePointList(outline, polygon, kSameOutline))
        return PointList(outline);
    // Outlines whose boxes only touch share no area, and need no boolean to say so.
    if (!DoBoxesShareArea(GetExtents(outline), GetExtents(polygon), kSameOutline))
        return std::nullopt;
    return GetPolygonOverlap(outline, polygon);
}

double SharedArea(PointSpan outline, PointSpan polygon)
{
    const std::optional<PointList> common = SharedPart(outline, polygon);
    return common ? std::abs(GetPolygonArea(*common)) : 0;
}

// Tabs count from 1 where KindOfIndex counts from 0: StripX is tab 1 here and index 0 there. Any
// other tab gives General, while any other index gives no kind.
AreaKind KindOfTab(int tab)
{
    switch (tab) {
    case 1:
        return AreaKind::StripX;
    case 2:
        return AreaKind::StripY;
    case 3:
        return AreaKind::Crossing;
    default:
        return AreaKind::General;
    }
}

std::optional<AreaKind> KindOfIndex(int kindIndex)
{
    switch (kindIndex) {
    case 0:
        return AreaKind::StripX;
    case 1:
        return AreaKind::StripY;
    case 2:
        return AreaKind::Crossing;
    default:
        return std::nullopt;
    }
}

CoverTable CurrentCovers()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.covers : CoverTable();
}

} // namespace

// Null when no area shares surface with the polygon, and also when the mark of the area sharing
// most finds no type; the next best area is not tried.
const MbFootType* RbFSlab::GetAreaTypeAt(PointSpan polygon) const
{
    const RbShopPoly* area = FindAreaSharingMost(polygon);
    return area ? area->GetAreaType(GetKind()) : nullptr;
}

// The largest overlap wins. The strict comparison from zero never picks an area that only touches,
// and keeps the earlier of two equals: overlaps of 4, 6 and 6 give the second area.
const RbShopPoly* RbFSlab::FindAreaSharingMost(PointSpan polygon) const
{
    // Without the vertices that only split its sides, each area meets the polygon in the time of its corners.
    PointList corners(polygon.begin(), polygon.end());
    RemoveCollinearVertices(corners);
    // With fewer than four points left the polygon is used as it came. The span views corners,
    // which must outlive the loop.
    const PointSpan query = corners.size() >= 4 ? PointSpan(corners) : polygon;
    const RbShopPoly* best = nullptr;
    double bestArea = 0;
    for (const auto& area : rebarAreas) {
        const double shared = SharedArea(area->outline.points, query);
        if (shared > bestArea) {
            best = area.get();
            bestArea = shared;
        }
    }
    return best;
}

// A kindIndex outside 0 to 2 asks for any kind but General. A given face also needs the area's
// type to be found and to have bars there.
bool RbFSlab::HasAreaOfType(int kindIndex, std::optional<BarFace> face) const
{
    const std::optional<AreaKind> kind = KindOfIndex(kindIndex);
    return std::ranges::any_of(rebarAreas, [&](const auto& area) {
        const bool kindFits = kind ? area->areaKind == *kind : area->areaKind != AreaKind::General;
        return kindFits && (!face || area->HasFace(*face, GetKind()));
    });
}

// The list holds each area by pointer, so the returned reference survives later appends and ends
// only when that area is removed.
RbShopPoly& RbFSlab::AppendRebarArea(PointSpan points)
{
    auto area = std::make_unique<RbShopPoly>();
    area->outline = XBoundPoly(points);
    return *rebarAreas.emplace_back(std::move(area));
}

// Settings only: bars at 0 and 90 degrees, and overlay 0 when the polygon is a region's whole
// outline, else 1. The polygon itself is not kept, so AddRebarArea takes it again.
RbShopPoly RbFSlab::MakeRebarAreaDraft(PointSpan polygon) const
{
    RbShopPoly draft;
    draft.angleLx = 0;
    draft.angleLy = kPi / 2;
    const QoFSlab* mat = GetMat();
    // A polygon inside a region away from its edges crosses none: it is not a region's outline.
    const XREGION* region = mat ? mat->FindBestRegion(polygon) : nullptr;
    const bool wholeRegion = region && IsSamePointList(region->outline.points, polygon, kSameOutline);
    draft.overlay = wholeRegion ? 0 : 1;
    return draft;
}

// The kind comes from the tab, and the end-face ranges are built anew, so the draft's own kind and
// ranges are not carried over. The outline is set first because SetRangesFromBoundary reads it.
RbShopPoly& RbFSlab::AddRebarArea(const RbShopPoly& draft, PointSpan polygon, int tab)
{
    RbShopPoly& area = AppendRebarArea(polygon);
    area.areaKind = KindOfTab(tab);
    area.typeMark = draft.typeMark;
    area.angleLx = draft.angleLx;
    area.angleLy = draft.angleLy;
    area.lxOn = draft.lxOn;
    area.lyOn = draft.lyOn;
    area.shortBarException = draft.shortBarException;
    area.overlay = draft.overlay;
    area.useSlabLengths = draft.useSlabLengths;
    // The closing point counts: a rectangle held as five points gives 4, and a range from 0 to 4
    // takes in all four sides.
    const int lastVertex = static_cast<int>(polygon.size()) - 1;
    switch (area.areaKind) {
    case AreaKind::General:
        area.SetRangesFromBoundary(GetMat() ? PointSpan(GetMat()->outline.points) : PointSpan());
        break;
    case AreaKind::Crossing:
        area.SetRangesEndLine(lastVertex);
        break;
    case AreaKind::StripX:
    case AreaKind::StripY:
        area.SetRangesAuto(lastVertex);
        break;
    }
    return area;
}

// Matched by address, not content. The area is destroyed here, so pointers to it from
// PickRebarAreas or FindAreaSharingMost are dead afterwards.
bool RbFSlab::RemoveRebarArea(const RbShopPoly* area)
{
    return std::erase_if(rebarAreas, [area](const auto& held) { return held.get() == area; }) > 0;
}

void RbFSlab::ClearRebarAreas()
{
    while (!rebarAreas.empty())
        rebarAreas.pop_back();
}

namespace {

template <class Area>
std::optional<int> IndexIn(const std::vector<std::unique_ptr<Area>>& areas, const Area* area)
{
    const auto found = std::ranges::find_if(areas, [area](const auto& held) { return held.get() == area; });
    if (!area || found == areas.end())
        return std::nullopt;
    return static_cast<int>(found - areas.begin());
}

// A drawn outline gives its index through its tag, a point through atPoint and IndexIn. The list
// still owns the picked areas, so the pointers last only as long as those areas.
template <class Area>
std::vector<Area*> PickAreas(UcCadLink& link, int mode, const std::vector<std::unique_ptr<Area>>& areas,
                             std::optional<int> (*readTag)(const UcEnt&),
                             std::function<const Area*(const UcPoint&)> atPoint)
{
    MatPickRules rules;
    rules.fromEntity = [&](const UcEnt& entity) -> std::optional<int> {
        // A tag may hold an index the list no longer has; it then counts as no hit, which keeps
        // the subscripts below in range.
        const std::optional<int> index = readTag(entity);
        return index && *index >= 0 && *index < static_cast<int>(areas.size()) ? index : std::nullopt;
    };
    rules.atPoint = [&](const UcPoint& p) { return IndexIn(areas, atPoint(p)); };
    rules.outlineOf = [&](int index) { return areas[static_cast<std::size_t>(index)]->outline.points; };
    std::vector<Area*> picked;
    for (int index : PickMatItems(link, {mode}, rules))
        picked.push_back(areas[static_cast<std::size_t>(index)].get());
    return picked;
}

} // namespace

std::vector<RbShopPoly*> RbFSlab::PickRebarAreas(UcCadLink& link, std::optional<AreaKind> kind, int mode,
                                                 double tolerance) const
{
    return PickAreas<RbShopPoly>(link, mode, rebarAreas, GetRbShopPolyXData,
                                 [&](const UcPoint& p) { return FindAreaAt(kind, p, tolerance); });
}

std::vector<RbRChPoly*> RbFSlab::PickChairAreas(UcCadLink& link, int mode, double tolerance) const
{
    return PickAreas<RbRChPoly>(link, mode, chairAreas, GetRbRChPolyXData,
                                [&](const UcPoint& p) { return FindInnermostChairAt(p, tolerance); });
}

// Each StripX area is met with each StripY area, and a Crossing area is appended where they
// overlap and none is found yet. Existing crossings are neither moved nor removed.
void RbFSlab::RescanCrossingAreas()
{
    std::vector<const RbShopPoly*> stripsX;
    std::vector<const RbShopPoly*> stripsY;
    // Collected first because the loops below append to rebarAreas, which would break an iteration
    // over it; the areas themselves do not move, so these pointers hold.
    for (const auto& area : rebarAreas) {
        if (area->areaKind == AreaKind::StripX)
            stripsX.push_back(area.get());
        else if (area->areaKind == AreaKind::StripY)
            stripsY.push_back(area.get());
    }
    for (const RbShopPoly* x : stripsX) {
        for (const RbShopPoly* y : stripsY) {
            const std::optional<PointList> common = GetPolygonOverlap(x->outline.points, y->outline.points);
            if (!common || common->GetCount() <= 3)
                continue;
            // A Crossing area already found at the centre of the overlap stops a second run from
            // stacking another on it.
            const std::optional<UcPoint> centre = GetPolygonCentroid(*common);
            if (!centre || FindAreaIndexAt(AreaKind::Crossing, *centre, 0, kSameOutline) >= 0)
                continue;
            RbShopPoly& crossing = AppendRebarArea(*common);
            crossing.areaKind = AreaKind::Crossing;
            crossing.SetRangesEndLine(common->GetCount() - 1);
        }
    }
}

// Top first, then bottom. An empty polygon counts all areas, and an area without a type adds
// nothing.
std::pair<bool, bool> RbFSlab::GetLayersUnderPolygon(PointSpan polygon) const
{
    bool top = false;
    bool bottom = false;
    for (const auto& area : rebarAreas) {
        const PointList& outline = area->outline.points;
        const bool counts = polygon.empty() || IsSamePointList(polygon, outline, kSameOutline) ||
                            IsPointsInPolygon(polygon, outline, 0, kSameOutline) ||
                            GetPolygonOverlap(polygon, outline).has_value();
        const MbFootType* type = counts ? area->GetAreaType(GetKind()) : nullptr;
        if (!type)
            continue;
        top = top || type->HasBarsOn(BarFace::Top);
        bottom = bottom || type->HasBarsOn(BarFace::Bottom);
    }
    return {top, bottom};
}

// Chair areas.

const RbRChPoly* RbFSlab::FindInnermostChairAt(const UcPoint& p, double tolerance) const
{
    return FindInnermostChair(p, tolerance, [this](std::size_t i) -> PointSpan { return chairAreas[i]->outline.points; });
}

// Searches outlines given by the caller in place of the stored ones; they pair with chairAreas by
// position, so there must be at least as many.
const RbRChPoly* RbFSlab::FindInnermostChairAt(const UcPoint& p, double tolerance,
                                               const std::vector<PointList>& outlines) const
{
    return FindInnermostChair(p, tolerance, [&outlines](std::size_t i) -> PointSpan { return outlines[i]; });
}

// A later outline replaces the held one only when it lies inside it. With A around B around C,
// listed A, C, B, a point in C takes A, then C, and keeps C because B does not fit inside. Where
// outlines cross without nesting, the earlier stays.
const RbRChPoly* RbFSlab::FindInnermostChair(const UcPoint& p, double tolerance,
                                             const std::function<PointSpan(std::size_t)>& outlineOf) const
{
    const RbRChPoly* innermost = nullptr;
    PointSpan innermostOutline;
    for (std::size_t i = 0; i < chairAreas.size(); ++i) {
        const PointSpan outline = outlineOf(i);
        if (TestPointInPolygon(p, outline, tolerance) == PointLocation::Outside)
            continue;
        if (!innermost || IsPointsInPolygon(innermostOutline, outline, 0, kSameOutline)) {
            innermost = chairAreas[i].get();
            innermostOutline = outline;
        }
    }
    return innermost;
}

// A new area takes the chair of the last one in the list; the first keeps the constructor's
// defaults. The result is not added to chairAreas.
RbRChPoly RbFSlab::MakeChairArea(PointSpan polygon) const
{
    RbRChPoly area;
    if (!chairAreas.empty())
        area.chair = chairAreas.back()->chair;
    area.outline = XBoundPoly(polygon);
    return area;
}

// Tests a single inner point, regions before rebar areas, so a missing region is the one reported
// when both are missing. No message means both were found.
std::optional<Message> RbFSlab::CheckChairArea(const RbRChPoly& area) const
{
    const QoFSlab* mat = GetMat();
    const UcPoint inner = area.GetInnerPoint(true);
    if (!mat || !mat->FindRegionAt(inner, kPointTolerance))
        return Message::CannotDefineRebar;
    if (!FindRebarAreaAt(inner, kPointTolerance))
        return Message::SetRebarRegionFirst;
    return std::nullopt;
}

ChairFrame RbFSlab::GetChairFrame(const RbRChPoly& area) const
{
    // The origin stays that of the area's own frame; its own angle stays too when no rebar area
    // lies below.
    ChairFrame frame = area.GetOwnFrame();
    // The chairs carry the bars of the area whose type gives their height, and turn with those bars.
    if (const RbShopPoly* bars = FindAreaSharingMost(area.outline.points))
        frame.angle = bars->angleLx;
    return frame;
}

std::optional<ChairGrid> RbFSlab::GetChairGrid(const RbRChPoly& area) const
{
    return area.chair.GetGrid(area.outline.points, GetChairFrame(area));
}

// A region enclosing the whole outline is preferred; when there is none, as across a region
// border, the region at the inner point decides. 0 means there is no mat or no region was found.
int RbFSlab::GetRegionThickness(const RbRChPoly& area) const
{
    const QoFSlab* mat = GetMat();
    if (!mat)
        return 0;
    const XREGION* region = mat->FindEnclosingRegion(area.outline.points);
    if (!region)
        region = mat->FindRegionAt(area.GetInnerPoint(true), kPointTolerance);
    return region ? region->thickness : 0;
}

// Only an enclosing region counts, without the inner-point step of GetRegionThickness; with none,
// GetChairHeightFacts takes the FootingS2 cover.
bool RbFSlab::IsChairOnPileRegion(const RbRChPoly& area) const
{
    const QoFSlab* mat = GetMat();
    const XREGION* region = mat ? mat->FindEnclosingRegion(area.outline.points) : nullptr;
    return region && region->foundation != MatFoundation::Bearing;
}

ChairHeightFacts RbFSlab::GetChairHeightFacts(const RbRChPoly& area) const
{
    const CoverTable covers = CurrentCovers();
    // Without an area under it the chair loses no bar diameters.
    const MbFootType* type = GetAreaTypeAt(area.outline.points);
    return {.thickness = GetRegionThickness(area),
            .topCover = covers[Cover::FootingS1],
            .bottomCover = covers[IsChairOnPileRegion(area) ? Cover::FootingFourth : Cover::FootingS2],
            .topBar = type ? type->GetMaxBarSize(BarFace::Top) : 0,
            .bottomBar = type ? type->GetMaxBarSize(BarFace::Bottom) : 0};
}

// Thickness less both covers and less each face's layers at its largest bar. Thickness 800, covers
// 50 top and 70 bottom, two layers of 22 above and two of 25 below leave 800-70-50-44-50 = 586, or
// 580 when rounded down.
int RbFSlab::GetChairHeight(const RbRChPoly& area, QString* text, int givenHeight, bool roundDown) const
{
    const ChairHeightFacts facts = GetChairHeightFacts(area);
    const RbChairSpec& chair = area.chair;
    int height = facts.thickness - facts.bottomCover - facts.topCover - chair.topLayers * facts.topBar -
                 chair.bottomLayers * facts.bottomBar;
    if (roundDown)
        height = RoundToModule(height, kChairHeightModule, RoundDirection::Down);
    // A given height counts only when text is asked for; it then replaces the computed one in the
    // text and in the return value, while the other terms stay as calculated.
    if (text) {
        if (givenHeight != 0)
            height = givenHeight;
        *text = QStringLiteral("%1 = %2-%3-%4-%5*%6-%7*%8")
                    .arg(height)
                    .arg(facts.thickness)
                    .arg(facts.topCover)
                    .arg(facts.bottomCover)
                    .arg(facts.topBar)
                    .arg(chair.topLayers)
                    .arg(facts.bottomBar)
                    .arg(chair.bottomLayers);
    }
    return height;
}

// Without a mat nothing is removed, but a mat with no regions loses all its areas.
void RbFSlab::PruneAreas()
{
    const QoFSlab* mat = GetMat();
    if (!mat)
        return;
    // One box for each region, in the same order, because the numbers the index returns subscript
    // mat->regions.
    std::vector<Extents> boxes;
    for (const XREGION& region : mat->regions)
        boxes.push_back(kestrane::GetExtents(region.outline.points));
    const BoxIndex index(boxes);
    // An area stays while it shares area with a region, whether it reaches the region's outline or not.
    const auto onRegions = [&](const XBoundPoly& outline) {
        return std::ranges::any_of(
            index.FindOverlapping(kestrane::GetExtents(outline.points)), [&](int number) {
                return SharedPart(mat->regions[number].outline.points, outline.points).has_value();
            });
    };
    std::erase_if(rebarAreas, [&](const auto& area) { return !onRegions(area->outline); });
    std::erase_if(chairAreas, [&](const auto& area) { return !onRegions(area->outline); });
}

// Only the outlines move: a shift changes no bar angle, and the end-face ranges name vertices by
// number.
void RbFSlab::TranslateAreas(const UcPoint& offset)
{
    for (const auto& area : rebarAreas)
        TranslatePointList(area->outline.points, offset, Measure::InSpace);
    for (const auto& area : chairAreas)
        TranslatePointList(area->outline.points, offset, Measure::InSpace);
}

} // namespace kestrane
