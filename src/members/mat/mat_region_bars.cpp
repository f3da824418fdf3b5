// The main bars of one rebar area in one bar zone: cut round the members, the other areas and the girders
// along them, divided into strips by the region splitter, each strip's ends settled and drawn.
#include "members/mat/mat_bar_sets.h"

#include "geometry/angles.h"
#include "geometry/bar_region.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/mat/rb_fslab.h"
#include "model/pour_area.h"
#include "schedule/footing_type.h"
#include "settings/option_keys.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"

#include <cmath>
#include <numeric>

namespace kestrane {
namespace {

constexpr double kSameOutlineTolerance = 0.1;
constexpr double kSameBarTolerance = 1;
constexpr double kAlongTolerance = 10;
constexpr double kCutLineTolerance = 10;
constexpr double kParallelTolerance = 0.1 * kDegree;
/// A region's thickness when no region holds the bars.
constexpr int kThicknessWithoutRegion = 300;

// One outline may repeat its first point at the end and the other not, so closing points are
// dropped before the comparison.
bool IsSameOutline(PointSpan a, PointSpan b)
{
    return IsSamePointList(WithoutClosingPoint(a), WithoutClosingPoint(b), kSameOutlineTolerance);
}

BarFace FaceOf(const RbShopInfo& record)
{
    return record.IsTopFace() ? BarFace::Top : BarFace::Bottom;
}

// The last two digits of `drawKind` choose the direction: 100 is a page of X bars and 101 one of Y
// bars.
bool IsYPage(const RbShopInfo& record)
{
    return record.drawKind % 100 != 0;
}

/// Whether the closed outline's first edge runs along the angle, either way.
bool RunsAlong(PointSpan outline, double angle)
{
    if (outline.size() < 2)
        return false;
    const double edge = GetAngle(outline[0], outline[1]);
    // The remainder by pi makes opposite directions equal: an edge at 180 degrees against bars at
    // 0 gives a turn of 0.
    const double turn = std::remainder(edge - angle, kPi);
    return std::abs(turn) <= kParallelTolerance;
}

/// The line moved towards `other` by `distance`.
UcCurve MoveTowards(const UcCurve& line, const UcCurve& other, double distance)
{
    // The foot of the perpendicular gives the direction, so the move is square to `other`: from y
    // = 0 towards y = 3000 by 200 the line comes to y = 200. The lines must lie apart, since a
    // foot on the start gives no direction. The distance is not limited to the gap.
    const UcPoint foot = ProjectPointOnLine(line.start, other.start, other.end);
    const double angle = GetAngle(line.start, foot);
    const UcPoint shift = GetPolarPoint({}, angle, distance);
    return UcCurve(line.start + shift, line.end + shift);
}

// Only the middle of the line is tested, not its direction, so callers choose outlines that run
// the right way beforehand.
bool LiesAlong(const UcCurve& line, PointSpan outline, double tolerance)
{
    const UcPoint middle = GetMidPoint(line.start, line.end);
    return FindSegmentAtPoint(middle, outline, tolerance).has_value();
}

/// A footing's rebar object lets the mat's bars run through it when its bottom bars are laid straight.
bool StopsMatBars(const RbObject* rebar)
{
    // A null rebar object fails both casts and so does not stop the bars.
    if (const auto* iso = dynamic_cast<const RbISO*>(rebar))
        return iso->bottomStraight == 0;
    if (const auto* strip = dynamic_cast<const RbLNF*>(rebar))
        return strip->bottomStraight == 0;
    return false;
}

} // namespace

// Keeps references to the rebar object and the mat and the bare pour area pointer, so all three
// must outlive this object.
MatBarSets::MatBarSets(RbFSlab& rebar, const QoFSlab& mat, const PourArea* pourArea)
    : rebar_(rebar), mat_(mat), pourArea_(pourArea), ends_(rebar, mat, pourArea)
{
}

ShopInfoTarget MatBarSets::GetTarget(const RbShopInfo& record) const
{
    // The record's region is taken for an `RbShopPoly` without a check, here and in the other
    // methods. A null region only turns the slab lengths off.
    const auto* area = static_cast<const RbShopPoly*>(record.region);
    return {rebar_, rebar_.shopOptions, rebar_.maker, area && area->useSlabLengths != 0, &labelBoxes_};
}

int MatBarSets::GetOffsetOption(int option, int spacing) const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    const int value = settings ? settings->Get(static_cast<FootingOption>(option)) : 0;
    // The setting is either a length or the marker for half the spacing: the marker gives 100 for
    // bars at 200, and 62 at 125 by integer division. Without settings the offset is 0.
    return value == kHalfSpacing ? spacing / 2 : value;
}

PointList MatBarSets::CutToPourArea(PointList outline) const
{
    if (!pourArea_)
        return outline;
    const PointList& pour = pourArea_->outline.points;
    if (pour.GetCount() < 3)
        return outline;
    // When no overlap comes back the outline stays whole, and the inner point test below then
    // drops it if it lies outside the pour area.
    if (std::optional<PointList> overlap = GetPolygonOverlap(outline, pour))
        outline = std::move(*overlap);
    MakeCounterClockwise(outline, Closing::Close);
    const std::optional<UcPoint> inner = GetPolygonInnerPoint(outline);
    if (!inner || TestPointInPolygon(*inner, pour, kSameOutlineTolerance) == PointLocation::Outside)
        return {};
    return outline;
}

int MatBarSets::GetRegionThicknessUnder(PointSpan outline) const
{
    // One inner point stands for the whole outline, so where regions of different thickness lie
    // under it, the one at that point decides.
    const std::optional<UcPoint> inner = GetPolygonInnerPoint(outline);
    const XREGION* region = inner ? ends_.GetIndex().FindRegionAt(*inner, kSameBarTolerance) : nullptr;
    return region ? region->thickness : kThicknessWithoutRegion;
}

// Strip areas are drawn only on the page of their own direction, general and crossing areas on
// both. An area of another kind is drawn unless the base area beneath it has this face with the
// same bars.
bool MatBarSets::IsDrawnInDirection(const RbShopPoly& area, const RbShopInfo& record) const
{
    if (area.areaKind == AreaKind::StripX && IsYPage(record))
        return false;
    if (area.areaKind == AreaKind::StripY && !IsYPage(record))
        return false;
    if (area.areaKind == AreaKind::General || area.areaKind == AreaKind::Crossing)
        return true;
    // An added area with the bars of the base area beneath lays none of its own.
    const RbShopPoly* base = ends_.FindBaseAreaBeneath(area);
    return !base || !base->HasFace(FaceOf(record), rebar_.GetKind()) ||
           !area.SameBarsAs(*base, FaceOf(record), rebar_.GetKind());
}

// Hands the splitter what the bars must stop at, after a quick choice by boxes. Footings count on
// the bottom face only. A crossing area runs through pits, openings, other areas and zones, but is
// still cut by footings and girders.
void MatBarSets::AddObstacles(const RbShopPoly& area, PointSpan working, const UcPolySet& zones,
                              RbShopInfo& record, UcBarRegion& splitter) const
{
    const BarFace face = FaceOf(record);
    const MemberKind kind = rebar_.GetKind();
    const MatSheetIndex& index = ends_.GetIndex();
    const Extents box = GetExtents(working);
    if (face == BarFace::Bottom) {
        for (const MemberKind footingKind : {MemberKind::IsolatedFooting, MemberKind::StripFooting}) {
            for (QoObject* footing : index.FindAttachedMeeting(footingKind, box)) {
                if (StopsMatBars(mat_.FindMemberRebar(footing)))
                    splitter.AddOpening(footing->GetOutlinePoints(), false);
            }
        }
    }
    if (area.areaKind != AreaKind::Crossing) {
        // The pit's outline is asked for by face. The casts here are unchecked and rest on the
        // member kind asked of the index.
        for (QoObject* member : index.FindAttachedMeeting(MemberKind::Pit, box))
            splitter.AddOpening(static_cast<const QoPIT*>(member)->GetFaceOutline(face == BarFace::Bottom), false);
        for (const MemberKind kind : {MemberKind::TowerCraneFooting, MemberKind::Opening}) {
            for (QoObject* member : index.FindAttachedMeeting(kind, box))
                splitter.AddOpening(static_cast<const QoPolygonMember*>(member)->boundary.points, false);
        }
        // An area that holds this one whole lies beneath it and cuts nothing out of it.
        for (const int i : index.FindAreasMeeting(box)) {
            const RbShopPoly& other = *rebar_.rebarAreas[static_cast<std::size_t>(i)];
            if (&other != &area && other.overlay == 0 && other.HasFace(face, kind) &&
                !IsPointsInPolygon(other.outline.points, working, 0, kSameOutlineTolerance))
                splitter.AddOpening(other.outline.points, false);
        }
        for (const int i : FindZonesMeeting(zones, box)) {
            const PointList& polyline = zones[i];
            // The arguments are the other way round from the area test above: here the zone must
            // lie inside the working outline. A zone equal to that outline is passed over, as it
            // would cut away everything.
            if (!IsSameOutline(polyline, working) &&
                IsPointsInPolygon(working, polyline, 0, kSameOutlineTolerance))
                splitter.AddOpening(polyline, false);
        }
    }
    if (area.areaKind == AreaKind::General) {
        const AreaKind wanted = IsYPage(record) ? AreaKind::StripY : AreaKind::StripX;
        for (const int i : index.FindAreasMeeting(box)) {
            // A strip area counts when it runs in this page's direction, has this face, has its
            // inner point in the area and carries other bars. One with the same bars adds no cut
            // here.
            const RbShopPoly* other = rebar_.rebarAreas[static_cast<std::size_t>(i)].get();
            if (other == &area || other->areaKind != wanted || !other->HasFace(face, kind) ||
                area.TestPoint(other->GetInnerPoint(true), kSameBarTolerance) == PointLocation::Outside ||
                other->SameBarsAs(area, face, kind))
                continue;
            splitter.AddOpening(other->outline.points, true);
        }
    }
    // The list holds pointers into `callerLines`, so it is emptied for each region and those lines
    // must stay in place until the strips are drawn. Only closed girders along the bars enter it,
    // for `DrawStrip` to snap to.
    record.cutLines.RemoveAll();
    if (record.callerLines) {
        for (const PointList& girder : *record.callerLines) {
            if (!IsClosedPolyline(girder) || !RunsAlong(girder, record.barAngle))
                continue;
            splitter.AddOpening(girder, false);
            record.cutLines.Add(&girder);
        }
    }
}

// The set is recognised later by its address alone, so it must stay alive and unchanged while its
// index is in use.
void MatBarSets::SetZones(const UcPolySet& zones)
{
    std::vector<Extents> boxes;
    for (const PointList& zone : zones)
        boxes.push_back(GetExtents(zone));
    zones_ = &zones;
    zoneIndex_ = BoxIndex(boxes);
}

std::vector<int> MatBarSets::FindZonesMeeting(const UcPolySet& zones, const Extents& box) const
{
    if (&zones == zones_)
        return FindInOrder(zoneIndex_, box);
    std::vector<int> all(static_cast<std::size_t>(zones.GetCount()));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void MatBarSets::DrawAreaInZones(const UcPolySet& zones, RbShopInfo& record,
                                 const std::function<void(int zone, RbShopInfo& record)>& prepare)
{
    const auto* area = static_cast<const RbShopPoly*>(record.region);
    if (!area)
        return;
    if (&zones != zones_)
        SetZones(zones);
    // One record passes through all the zones, and `DrawRegionBars` leaves changes in it, such as
    // the default grade, the cut lines and the faces. `prepare` must therefore set anew whatever a
    // zone relies on.
    for (const int i : FindZonesMeeting(zones, GetExtents(area->outline.points))) {
        prepare(i, record);
        DrawRegionBars(zones[i], zones, record);
    }
}

void MatBarSets::DrawRegionBars(PointSpan zone, const UcPolySet& zones, RbShopInfo& record)
{
    const auto* area = static_cast<const RbShopPoly*>(record.region);
    if (!area)
        return;
    PointList working(area->outline.points);
    if (!IsSameOutline(working, zone)) {
        // The neighbours of an area meet it along its edges, and their overlap has no area.
        if (!DoBoxesShareArea(GetExtents(zone), GetExtents(working)))
            return;
        std::optional<PointList> common = GetPolygonOverlap(zone, working);
        if (!common || common->GetCount() < 3)
            return;
        // If the overlap is exactly the outline of another area, nothing is drawn here for this
        // one.
        for (const int i : ends_.GetIndex().FindAreasMeeting(GetExtents(*common))) {
            const RbShopPoly* other = rebar_.rebarAreas[static_cast<std::size_t>(i)].get();
            if (other != area && IsSameOutline(other->outline.points, *common))
                return;
        }
        MakeCounterClockwise(*common, Closing::Close);
        working = std::move(*common);
    }
    if (!IsDrawnInDirection(*area, record))
        return;
    // Grade 0 stands for none, and the default must be in place before the bar lengths are
    // resolved from the record.
    if (record.barSize.grade == 0)
        AssignDefaultGrade(rebar_, record.barSize);
    const ShopInfoTarget target = GetTarget(record);
    // The thickness is taken before the pour area cuts the outline, so two pours of the same zone
    // get the same value.
    ResolveBarLengths(target, record, GetRegionThicknessUnder(working));
    working = CutToPourArea(std::move(working));
    if (working.GetCount() < 3)
        return;

    // A crossing area keeps no distance from its outline and a general area keeps the side cover.
    // The other kinds take the offset setting, which may be half the spacing.
    const int edgeDistance = area->areaKind == AreaKind::Crossing ? 0
                             : area->areaKind == AreaKind::General
                                 ? GetSideCover(rebar_)
                                 : GetOffsetOption(static_cast<int>(FootingOption::MatShopEndOffset3), record.spacing);
    const StdSettingsDB* settings = GetCurrentSettings();
    UcBarRegion splitter(record.spacing, record.barAngle, edgeDistance, record.anchorLength, record.stripParams);
    splitter.separateEdgeBars = settings && settings->Get(FootingOption::BoundaryReinforcementMethod) != 0;
    // The outline and all the openings must be in the splitter before `BuildRuns` divides what is
    // left into strips.
    splitter.SetOutline(working, false);
    AddObstacles(*area, working, zones, record, splitter);
    splitter.BuildRuns(true);
    for (const UcBarRun& strip : splitter.GetRuns()) {
        if (!strip.bars.IsEmpty())
            DrawStrip(record, strip);
    }
}

void MatBarSets::DrawStrip(RbShopInfo& record, const UcBarRun& strip)
{
    const std::optional<RunBand> band = strip.GetRunBand();
    if (!band)
        return;
    UcCurve first(band->first.start, band->first.end);
    UcCurve last(band->last.start, band->last.end);
    // In a strip of one bar both faces coincide, so there is no direction to move them in and they
    // stay where they are.
    const bool oneBar = GetDistance(first.start, last.start) < kSameBarTolerance &&
                        GetDistance(first.end, last.end) < kSameBarTolerance;
    const auto* area = static_cast<const RbShopPoly*>(record.region);
    if (!oneBar && area && area->areaKind == AreaKind::General) {
        const int offset = GetOffsetOption(static_cast<int>(FootingOption::MatShopEndOffset2), record.spacing);
        Extents box;
        for (const UcPoint& p : {first.start, first.end, last.start, last.end})
            UpdateExtents(box, p);
        for (const int i : ends_.GetIndex().FindAreasMeeting(box, kAlongTolerance)) {
            const RbShopPoly* other = rebar_.rebarAreas[static_cast<std::size_t>(i)].get();
            // Only a strip area whose bars run the same way as these is looked at: StripX when the
            // bar angle matches its `angleLx`, either way round, otherwise StripY.
            const AreaKind wanted = std::abs(std::remainder(record.barAngle - other->angleLx, kPi)) < kParallelTolerance
                                        ? AreaKind::StripX
                                        : AreaKind::StripY;
            if (other->areaKind != wanted)
                continue;
            // Each face that lies on a strip area's edge moves inwards: faces at y = 0 and 3000
            // with an offset of 100 come to 100 and 2900. After a move beyond the tolerance the
            // face no longer lies on that edge, so a second area there does not move it again.
            if (LiesAlong(last, other->outline.points, kAlongTolerance))
                last = MoveTowards(last, first, offset);
            if (LiesAlong(first, other->outline.points, kAlongTolerance))
                first = MoveTowards(first, last, offset);
        }
    }
    if (!oneBar && !record.cutLines.IsEmpty()) {
        const int offset = GetOffsetOption(static_cast<int>(FootingOption::MatShopEndOffset1), record.spacing);
        // The face is first put exactly on the girder's edge and then moved off it, so the offset
        // counts from the girder even if the face lay up to 10 mm away.
        if (SnapToCutLine(record, last.start, last.end))
            last = MoveTowards(last, first, offset);
        if (SnapToCutLine(record, first.start, first.end))
            first = MoveTowards(first, last, offset);
    }
    record.barLines.SetFaces(first, last);
    UcCurveArray runs;
    if (SplitStripAtPits(record, runs) > 1) {
        // The loop overwrites the faces for each run, so the copy supplies the strip's last line
        // and restores the record afterwards.
        const RbShopInfo whole = record;
        for (int i = 0; i < runs.GetCount(); ++i) {
            const UcCurve& runFirst = runs[i];
            // A run ends one spacing before the next begins: with runs from y = 0 and y = 1000 and
            // bars at 200, the first ends at 800. The last run ends at the strip's own last line.
            const UcCurve runLast = i + 1 < runs.GetCount() ? MoveTowards(runs[i + 1], runFirst, record.spacing)
                                                            : whole.barLines.second;
            record.barLines.SetFaces(runFirst, runLast);
            DrawBarRun(record, runFirst);
        }
        record = whole;
        return;
    }
    // A middle line without length cannot stand for the run, so the first line takes its place.
    DrawBarRun(record, band->middle.start == band->middle.end ? first : UcCurve(band->middle.start, band->middle.end));
}

// Tries the pit rules on each bar line in turn and notes where the resulting end state changes.
// The record serves as scratch space and is restored on each way out, so only `runs` and the count
// carry the result.
int MatBarSets::SplitStripAtPits(RbShopInfo& record, UcCurveArray& runs)
{
    runs.RemoveAll();
    if (mat_.pits.empty() || record.spacing <= 0)
        return 0;
    const RbShopInfo saved = record;
    const UcCurve& first = record.barLines.first;
    const UcCurve& last = record.barLines.second;
    const double across = GetDistanceToLine(first.start, last.start, last.end);
    // Rounds to the nearest number of spacings and counts both faces: 1950 across at 200 is 9.75
    // spaces, taken as 10, so 11 bars.
    const int bars = static_cast<int>(std::floor(across / record.spacing + 0.5)) + 1;
    std::optional<std::pair<bool, bool>> meets;
    int lastState = -1;
    for (int i = 0; i < bars; ++i) {
        const UcCurve line = i == 0 ? first : MoveTowards(first, last, static_cast<double>(i) * record.spacing);
        // The ends are cleared for each line, or the state of the line before would carry over
        // into this trial.
        record.endState = 0;
        record.startLength = record.endLength = 0;
        record.startHook = record.endHook = 0;
        bool startDone = false;
        bool endDone = false;
        ends_.SettleEndsAtPits(record, line, startDone, endDone);
        if (i == 0 && !startDone && !endDone) {
            record = saved;
            return 0;
        }
        // Pits must be met at the same ends by all the lines. A change part way gives up the
        // division, and the strip is drawn as one run.
        if (meets && *meets != std::pair(startDone, endDone)) {
            record = saved;
            runs.RemoveAll();
            return 0;
        }
        meets = std::pair(startDone, endDone);
        if (record.endState != lastState)
            runs.Add(line);
        lastState = record.endState;
    }
    record = saved;
    return runs.GetCount();
}

void MatBarSets::DrawBarRun(RbShopInfo& record, const UcCurve& barLine)
{
    // Settling the ends writes to the record, so it is restored after drawing and the next run
    // starts from the same values. The ends are cleared first and settled before the drawing is
    // built from them.
    const RbShopInfo saved = record;
    record.endState = 0;
    record.startLength = record.endLength = 0;
    record.startHook = record.endHook = 0;
    record.startLeg = record.endLeg = 0;
    record.startBend = {};
    record.endBend = {};
    ends_.SettleAllEnds(record, barLine);
    BuildAreaDrawing(GetTarget(record), record, ShopLayMode::BetweenLines);
    record = saved;
}

bool MatBarSets::SnapToCutLine(const RbShopInfo& record, UcPoint& a, UcPoint& b) const
{
    // The point a third of the way along is probed as well, so a bar that starts beyond the
    // girder's edge can still be found.
    const UcPoint third = a + (b - a) * (1.0 / 3);
    for (const PointList* cut : record.cutLines) {
        for (const UcPoint& probe : {a, third}) {
            const std::optional<int> segment = FindSegmentAtPoint(probe, *cut, kCutLineTolerance);
            // A hit on the last point has no following point to form an edge with, so it is passed
            // over.
            if (!segment || *segment + 1 >= cut->GetCount())
                continue;
            const UcPoint& from = (*cut)[*segment];
            const UcPoint& to = (*cut)[*segment + 1];
            // Both points go onto the line through the same edge, which keeps the bar straight
            // along it. They may land beyond the edge's ends, and they stay unchanged when the
            // result is false.
            a = ProjectPointOnLine(a, from, to);
            b = ProjectPointOnLine(b, from, to);
            return true;
        }
    }
    return false;
}

} // namespace kestrane
