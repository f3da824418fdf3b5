// The bar groups of a ramp: short bars across it, span by span between the girders that cross it, and
// long bars along it, between the girders along its sides.
#include "geometry/angles.h"
#include "geometry/bar_count.h"
#include "geometry/crossings.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "members/girder/girder_polygon_search.h"
#include "members/ramp/ramp_girder_index.h"
#include "members/ramp/rb_ramp.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
/// The ramp's outline divides its arcs this finely to find the girders over it.
constexpr double kOutlineArcSpacing = -1000;
/// A girder over the outline within this counts.
constexpr double kGirderTolerance = 10;
/// A girder line meets the path within this.
constexpr double kStationTolerance = 1;
/// A side girder's section meets a ramp face within this.
constexpr double kSideGirderTolerance = 10;
/// Two offset paths of one group differ in length by more than this on a curved ramp.
constexpr double kPathLengthTolerance = 10;
/// More bars than any layer of a ramp holds across or along it: a damaged ramp whose faces lie that far
/// apart or run that long gets no bars that way, where laying them out would take the memory of the bars.
constexpr double kMostBarsInALayer = 5000;

// The result can be null, and both callers test for it.
const UcDblLine* LineOf(const QoObject& girder)
{
    return girder.GetDblLine();
}

// Cuts toward zero: 1250.9 becomes 1250 and -1750.9 becomes -1750.
int Truncated(double value)
{
    return static_cast<int>(value);
}

// The order of the five entries is fixed, since the drawing and BuildShortPieces read them by
// ramp_position index. The last two hold wall clearances for short groups and end run settings for
// long ones.
UcArrayTemplate<int> GroupPositions(int from, double to, double middle, int startEnd, int endEnd)
{
    UcArrayTemplate<int> positions;
    positions.Add(from);
    positions.Add(RoundToInt(to));
    positions.Add(RoundToInt(middle));
    positions.Add(startEnd);
    positions.Add(endEnd);
    return positions;
}

/// The side of a layer's hook: down into the slab for the top bars, up for the bottom bars.
double HookTurn(int layer)
{
    // For a bar at angle 0 the top hook is drawn at -90 degrees and the bottom hook at +90.
    return layer == 1 ? -kQuarterTurn : kQuarterTurn;
}

} // namespace

// Rebuilds all groups from nothing. Without a ramp, or with a ramp that has no stations, the lists
// stay empty. A null index makes FindGirders use the shared index of the ramp's floor.
void RbRamp::Regenerate(const GirderPolygonIndex* girders)
{
    ClearBarGroups();
    const QoRamp* ramp = GetFirstMember() ? dynamic_cast<const QoRamp*>(GetFirstMember()) : nullptr;
    if (!ramp || ramp->stations.IsEmpty())
        return;
    const RampPath path = ramp->GetCentreBoundary();
    const int width = ramp->GetRoundedWidth();
    const bool straight = ramp->IsStraight();
    // The girder lists have to be filled before any bars are made: the short spans run between the
    // cross girders, and the long bars start from the reach of the side girders.
    FindGirders(path, girders);
    for (const int layer : {0, 1}) {
        for (const RampDirection direction : {RampDirection::Short, RampDirection::Long}) {
            // Where the top bars equal the bottom ones, the bottom groups stand for both.
            if (layer == 1 && IsTopSameAsBottom(direction, false))
                continue;
            if (direction == RampDirection::Short)
                MakeShortBars(*ramp, layer, path, width);
            else
                MakeLongBars(*ramp, layer, width, straight);
        }
    }
}

// Collects the girders over the outline and sorts them by level: those with equal top and bottom
// levels cross the ramp, the others run along its sides. If no building or floor is found, both
// lists stay empty and the ramp becomes one span.
void RbRamp::FindGirders(const RampPath& path, const GirderPolygonIndex* index)
{
    ClearGirderLists();
    // The unchecked cast relies on the type test that Regenerate makes before calling this.
    const QoRamp& ramp = static_cast<const QoRamp&>(*GetFirstMember());
    const BulgePolyline outline = ramp.GetOutline();
    const double length = GetPolylineLength(outline.points, outline.bulges);
    const PointList polygon =
        DividePolyline(outline.points, outline.bulges, QoRamp::GetLayoutSpacing(length, kOutlineArcSpacing));
    MemberList found;
    if (index) {
        index->FindOverPolygon(polygon, kGirderTolerance, found);
    } else {
        const BuildingObject* building = GetCurrentBuilding();
        if (const FloorObject* floor = building ? building->FindFloor(ramp.GetFloor()) : nullptr)
            GetSharedGirderIndex(*floor).FindOverPolygon(polygon, kGirderTolerance, found);
    }
    for (QoObject* girder : found) {
        if (girder->GetTopLevel() == girder->GetBottomLevel())
            InsertCrossGirder(girder, path);
        else
            AddSideGirder(girder);
    }
}

double RbRamp::GetGirderStation(const QoObject& girder, const RampPath& path, DblLineSide which)
{
    const UcDblLine* line = LineOf(girder);
    // A girder without a double line is put at the far end of the path.
    if (!line)
        return path.GetLength();
    const UcCurve curve = line->GetSide(which);
    return path.GetDistanceToCrossing(curve.start, curve.end, kStationTolerance);
}

// Either side of the girder may come first along the path, so near and far are the smaller and
// larger station. With sides at 3000 and 3400, one span ends at 3000 and the next starts at 3400.
double RbRamp::GetGirderNearStation(const QoObject& girder, const RampPath& path)
{
    return std::min(GetGirderStation(girder, path, DblLineSide::First),
                    GetGirderStation(girder, path, DblLineSide::Second));
}

double RbRamp::GetGirderFarStation(const QoObject& girder, const RampPath& path)
{
    return std::max(GetGirderStation(girder, path, DblLineSide::First),
                    GetGirderStation(girder, path, DblLineSide::Second));
}

// Keeps the cross girders in ascending order of their centre stations, which MakeShortBars relies
// on to pair neighbours. Girders at equal stations stay in the order they were found.
void RbRamp::InsertCrossGirder(QoObject* girder, const RampPath& path)
{
    UcArrayTemplate<QoObject*>& crossing = girderGroups[0].lists[0];
    const double station = GetGirderStation(*girder, path, DblLineSide::Center);
    for (int i = 0; i < crossing.GetCount(); ++i) {
        if (GetGirderStation(*crossing[i], path, DblLineSide::Center) > station) {
            crossing.InsertAt(i, girder);
            return;
        }
    }
    crossing.Add(girder);
}

// Measures how far the side girders reach from each ramp face, as a pair for the first and second
// face. A face that no side girder meets keeps 0, and a later girder on the same face replaces the
// earlier value.
std::pair<int, int> RbRamp::MeasureSideGirders() const
{
    std::pair<int, int> reach{0, 0};
    const QoRamp& ramp = static_cast<const QoRamp&>(*GetFirstMember());
    const BulgePolyline face1 = ramp.GetFacePoints(RampFace::First);
    const BulgePolyline face2 = ramp.GetFacePoints(RampFace::Second);
    for (const QoObject* girder : girderGroups[1].lists[0]) {
        const UcDblLine* line = LineOf(*girder);
        if (!line)
            continue;
        const double length = line->first.GetLength();
        // The line from a to b cuts straight across the girder at its middle. The point c, further
        // along the first side, gives the direction that tells which of the two lies on the right.
        const UcPoint a = line->first.GetPointAtLength(length / 2);
        const UcPoint b = line->second.GetClosestPoint(a);
        const UcPoint c = line->first.GetPointAtLength(0.75 * length);
        const bool bOnRight = GetPointSide(a, c, b) == LineSide::Right;
        // For the first face the distance runs to the girder's left edge, for the second to its
        // right edge, looking from a to c. A girder that meets the first face is not tested
        // against the second.
        if (const auto x = GetFirstArcPolylineCrossing(a, b, face1.points, face1.bulges, kSideGirderTolerance))
            reach.first = GetRoundedDistance(x->point, bOnRight ? a : b);
        else if (const auto y =
                     GetFirstArcPolylineCrossing(a, b, face2.points, face2.bulges, kSideGirderTolerance))
            reach.second = GetRoundedDistance(y->point, bOnRight ? b : a);
    }
    return reach;
}

// Lays one span before each cross girder and one after the last, so two girders give three spans.
// Without girders, a single span covers the whole ramp.
void RbRamp::MakeShortBars(const QoRamp& ramp, int layer, const RampPath& path, int width)
{
    const RampFace outer = ramp.GetOuterFace();
    const UcArrayTemplate<QoObject*>& crossing = girderGroups[0].lists[0];
    const QoObject* before = nullptr;
    for (const QoObject* girder : crossing) {
        MakeShortSpan(ramp, layer, before, girder, path, width, outer);
        before = girder;
    }
    MakeShortSpan(ramp, layer, before, nullptr, path, width, outer);
}

// Fills one span with short bars, from the far side of one girder to the near side of the next, or
// to the ramp's ends, less the cover. A group holds bars that share a template, so a span over
// several face segments is divided.
void RbRamp::MakeShortSpan(const QoRamp& ramp, int layer, const QoObject* before, const QoObject* after,
                           const RampPath& path, int width, RampFace outer)
{
    int spacing = 0;
    GetBarSpec(RampDirection::Short, layer, &spacing);
    // No spacing, no bars.
    if (spacing <= 0)
        return;
    const double a = before ? GetGirderFarStation(*before, path) : 0;
    const double b = after ? GetGirderNearStation(*after, path) : ramp.GetPlanLength();
    const double first = a + rampCover;
    const double last = b - rampCover;
    // Bars are spaced along the slope, while stations and face segments are measured in plan. The
    // walk below therefore steps in sloped lengths and converts back for each lookup.
    const double o = ramp.PlanToSloped(first);
    const double u = ramp.PlanToSloped(last);
    if ((u - o) / spacing > kMostBarsInALayer)
        return;
    const int v = ramp.GetFaceSegmentAt(outer, first, path, width);
    const int w = ramp.GetFaceSegmentAt(outer, last, path, width);
    // One group is enough when both ends lie in the same face segment, and beside a cross girder
    // also when they lie in neighbouring ones.
    if (v == w || ((before || after) && w - v <= 1)) {
        AddShortGroup(ramp, layer, first, last, GetBarCountBetween(u - o, spacing, true, true), path, width);
        return;
    }
    // One group for each segment of the outer face that the bars cross; positions ascend, so the segment
    // search walks forward.
    double groupStart = o;
    double previous = o;
    int count = 0;
    int segment = ramp.GetFaceSegmentAt(outer, ramp.SlopedToPlan(o), path, width);
    // The last bar is held at the end of the span, even if that shortens the last gap. From 0 to
    // 1000 at 300 the bars stand at 0, 300, 600, 900 and 1000. If the segment changes after 600,
    // the groups are three bars from 0 to 600 and two from 900 to 1000.
    for (double x = o;; x = std::min(x + spacing, u)) {
        const int at = ramp.GetFaceSegmentAt(outer, ramp.SlopedToPlan(x), path, width);
        if (at != segment && count > 0) {
            AddShortGroup(ramp, layer, ramp.SlopedToPlan(groupStart), ramp.SlopedToPlan(previous), count, path,
                          width);
            groupStart = x;
            count = 0;
        }
        segment = at;
        ++count;
        previous = x;
        if (x >= u)
            break;
    }
    // The walk closes a group when the next segment begins, so the last one is still open here.
    AddShortGroup(ramp, layer, ramp.SlopedToPlan(groupStart), ramp.SlopedToPlan(previous), count, path, width);
}

// Takes the ramp's section at the middle of the stretch as the template for all bars of the group.
// Without a section there, or without bars, no group is added.
void RbRamp::AddShortGroup(const QoRamp& ramp, int layer, double from, double to, int count,
                           const RampPath& path, int width)
{
    const double middle = (from + to) / 2;
    const std::optional<RampSection> section = ramp.GetSectionAt(middle, path, width);
    if (!section || count <= 0)
        return;
    StairBarGroup group(Truncated(from), count, 0);
    group.positions = GroupPositions(Truncated(from), to, middle, wallEndClearance[0], wallEndClearance[1]);
    StairBar bar;
    bar.barKind = ramp_piece::kTemplate;
    // The template runs from the first face to the second, so its start goes with index 0 of the
    // wall end settings and its end with index 1.
    bar.points = {section->onFirst, section->onSecond};
    group.bars.Add(std::move(bar));
    barGroups[layer][static_cast<int>(RampDirection::Short)].Add(std::move(group));
}

// Lays the long bars by their offset from the centre line, negative on the first face's side. A
// straight ramp gets one group; a curved one gets groups of groupCount bars, since the length of a
// bar changes with its offset.
void RbRamp::MakeLongBars(const QoRamp& ramp, int layer, int width, bool straight)
{
    int spacing = 0;
    GetBarSpec(RampDirection::Long, layer, &spacing);
    if (spacing <= 0)
        return;
    const auto [side1, side2] = MeasureSideGirders();
    // With a width of 4000, a cover of 50 and no side girders, the offsets run from -1950 to 1950.
    // A reach of 200 at the first face moves the start to -1750.
    const double first = side1 - width / 2.0 + rampCover;
    const double last = width / 2.0 - side2 - rampCover;
    if ((last - first) / spacing > kMostBarsInALayer)
        return;
    // Below one bar to a group, the whole layer is one group.
    const int perGroup = straight || groupCount < 1 ? 0 : groupCount;
    double groupStart = first;
    int count = 0;
    // The last bar is held at the last offset: from -1950 to 1950 at 200, twenty bars reach 1850
    // and the twenty-first stands at 1950.
    for (double offset = first;; offset += spacing) {
        const bool isLast = offset >= last;
        if (isLast)
            offset = last;
        ++count;
        if (isLast || (perGroup > 0 && count % perGroup == 0)) {
            // After a full group the next start may lie past the last bar. In groups of five, the
            // twentieth bar at 1850 sets the start to 2050, but the last bar is at 1950, so the
            // smaller value is taken.
            AddLongGroup(ramp, layer, std::min(groupStart, offset), offset, count, straight && isLast);
            groupStart = offset + spacing;
            count = 0;
        }
        if (isLast)
            break;
    }
}

// Adds a group with one template path: the centre path for a straight ramp, otherwise the path at
// one of the group's two outer offsets.
void RbRamp::AddLongGroup(const QoRamp& ramp, int layer, double from, double to, int count, bool useCentre)
{
    BulgePolyline path;
    double representative = 0;
    if (useCentre) {
        path = ramp.GetOffsetPath(0);
    } else {
        // The sign turns around here, as the bars' offsets and those of GetOffsetPath count in
        // opposite directions.
        const BulgePolyline a = ramp.GetOffsetPath(-from);
        const BulgePolyline b = ramp.GetOffsetPath(-to);
        const double lengthA = GetPolylineLength(a.points, a.bulges);
        const double lengthB = GetPolylineLength(b.points, b.bulges);
        // The longest bar of a group stands for it.
        const bool takeB = std::abs(lengthA - lengthB) > kPathLengthTolerance && lengthA < lengthB;
        path = takeB ? b : a;
        representative = takeB ? to : from;
    }
    StairBarGroup group(Truncated(from), count, 0);
    // The middle entry of a long group holds the offset of the bar that stands for it, not the
    // halfway point, and 0 for the centre path.
    group.positions = GroupPositions(Truncated(from), to, representative, projectLength[0], projectLength[1]);
    StairBar bar;
    bar.barKind = ramp_piece::kTemplate;
    bar.points = path.points;
    // The arcs travel in the z of the points; the drawing takes them out again with
    // SplitBulgesFromZ.
    SetBulgesAsZ(bar.points, path.bulges);
    group.bars.Add(std::move(bar));
    barGroups[layer][static_cast<int>(RampDirection::Long)].Add(std::move(group));
}

// Turns a group's template into the pieces to be drawn and returns their number. The output is
// emptied first, so an index out of range or an unsuitable template gives 0 and an empty list.
int RbRamp::BuildShortPieces(int layer, int index, UcArrayTemplate<StairBar>& out) const
{
    out.RemoveAll();
    const StairBarGroupList& groups = barGroups[layer][static_cast<int>(RampDirection::Short)];
    if (index < 0 || index >= groups.GetCount())
        return 0;
    const StairBarGroup& group = groups[index];
    if (group.bars.GetCount() != 1 || group.bars[0].points.GetCount() != 2)
        return 0;
    const UcArrayTemplate<int>& positions = group.positions;
    // A clearance missing from the positions counts as 0, which also means no hook at that end.
    const int clearance1 = positions.GetCount() >= 4 ? positions[ramp_position::kStartEnd] : 0;
    const int clearance2 = positions.GetCount() >= 5 ? positions[ramp_position::kEndEnd] : 0;
    MakeShortPieces(group.bars[0].points[0], group.bars[0].points[1], layer, clearance1, clearance2, out);
    return out.GetCount();
}

// Two neck ends give a full-width bar and a neck piece at each end. As soon as one end is hooked,
// there are two pieces that overlap instead, with no full-width bar.
void RbRamp::MakeShortPieces(const UcPoint& p1, const UcPoint& p2, int layer, int clearance1, int clearance2,
                             UcArrayTemplate<StairBar>& out) const
{
    const double angle = GetAngle(p1, p2);
    const bool neck1 = wallEndAnchor[0] != static_cast<int>(WallEndAnchor::Hook);
    const bool neck2 = wallEndAnchor[1] != static_cast<int>(WallEndAnchor::Hook);
    if (neck1 && neck2) {
        StairBar full;
        full.barKind = ramp_piece::kFullWidth;
        full.points = {GetPolarPoint(p1, angle, -GetWallEmbedment(0, clearance1)),
                       GetPolarPoint(p2, angle, GetWallEmbedment(1, clearance2))};
        out.Add(std::move(full));
    }
    // The start piece has to come before the end piece, because a hooked end piece is measured
    // from the first piece in the list.
    MakeStartPiece(p1, angle, layer, clearance1, out, neck1 ? ramp_piece::kNeckAnchorStart : ramp_piece::kHookedStart);
    if (neck1 && neck2)
        MakeEndPiece(p2, angle, layer, clearance2, out, ramp_piece::kNeckAnchorEnd);
    else
        MakeEndPiece(p2, angle, layer, clearance2, out, neck2 ? ramp_piece::kNeckAnchorEnd : ramp_piece::kHookedEnd);
}

// Builds the piece from its hook tip, if it has one, through the point set into the wall, to its
// inner end. That inner end must stay the last point, since MakeEndPiece laps from it.
void RbRamp::MakeStartPiece(const UcPoint& p1, double angle, int layer, int clearance,
                            UcArrayTemplate<StairBar>& out, int kind) const
{
    const UcPoint p = GetPolarPoint(p1, angle, -GetWallEmbedment(0, clearance));
    const int hook = clearance > 0 ? GetBarHookLength(layer) : 0;
    StairBar piece;
    piece.barKind = kind;
    if (hook != 0)
        piece.points.Add(GetPolarPoint(p, angle + HookTurn(layer), hook));
    // The hook is part of the bar's length: with a shortBarLength of 3000 and a hook of 300, the
    // straight run is 2700. Without clearance the hook is 0 and the run takes the full 3000.
    const int run = kind == ramp_piece::kHookedStart ? shortBarLength - hook : GetBarNeckAnchorLength(layer);
    piece.points.Add(p);
    piece.points.Add(GetPolarPoint(p, angle, run));
    out.Add(std::move(piece));
}

void RbRamp::MakeEndPiece(const UcPoint& p2, double angle, int layer, int clearance,
                          UcArrayTemplate<StairBar>& out, int kind) const
{
    const UcPoint q = GetPolarPoint(p2, angle, GetWallEmbedment(1, clearance));
    UcPoint s;
    if (kind == ramp_piece::kHookedEnd) {
        // A hooked end piece needs a start piece to lap with. If the list is empty, or its first
        // piece is of another kind, nothing is added.
        if (out.IsEmpty())
            return;
        const StairBar& start = out[0];
        int overlap = 0;
        if (start.barKind == ramp_piece::kHookedStart)
            overlap = GetShortLapLength(layer);
        else if (start.barKind == ramp_piece::kNeckAnchorStart)
            overlap = GetBarNeckAnchorLength(layer);
        else
            return;
        // The piece begins one overlap before the start piece ends: if that ends at 2600 and the
        // overlap is 400, this one runs from 2200 to the far wall.
        s = GetPolarPoint(start.points.GetLast(), angle, -overlap);
    } else {
        // A neck piece does not depend on the start piece; it reaches back from the wall face by
        // its own anchor length.
        s = GetPolarPoint(p2, angle, -GetBarNeckAnchorLength(layer));
    }
    StairBar piece;
    piece.barKind = kind;
    piece.points = {s, q};
    const int hook = clearance > 0 ? GetBarHookLength(layer) : 0;
    // The hook comes last here and first in the start piece, so both run from the first face to
    // the second. Both turn to the same side of the bar.
    if (hook != 0)
        piece.points.Add(GetPolarPoint(q, angle + HookTurn(layer), hook));
    out.Add(std::move(piece));
}

} // namespace kestrane
