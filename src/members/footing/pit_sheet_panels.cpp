// The panels of the pit's sheet: the plan with its dimensions, the section, the bars of the footing slab
// and of the walls, the chairs and the tags of the fixing bars.
#include "members/footing/pit_sheet_layout.h"
#include "members/footing/rb_pit.h"

#include "geometry/angles.h"
#include "geometry/bar_count.h"
#include "geometry/point_sets.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/rounding.h"
#include "members/footing/footing_bar_rules.h"
#include "rebar/rebar.h"
#include "records/ent_forms.h"
#include "schedule/pit_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/shop_rect.h"
#include "shop/wall/vy_shop_spot.h"
#include "tags/rebar_tag.h"

#include <algorithm>
#include <map>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Grades and laps are looked up as for mat bars, while the drawn bars and tags carry the pit's
// kind.
constexpr MemberKind kBarKind = MemberKind::Mat;
constexpr MemberKind kPitKind = MemberKind::Pit;
constexpr int kOutlineColor = 4;
constexpr int kTieHook90 = 90;
constexpr int kTieHook135 = 135;
constexpr double kProjectTolerance = 0.1;
/// The measured points lie this many text heights beside the outline, the dimension lines further out.
constexpr double kDimPointTexts = 1.25;
constexpr double kDimLineTexts = 3.25;
constexpr double kOverallDimTexts = 6.5;
// The room round the plan for its dimensions, in text heights.
constexpr double kRoomLeft = 4;
constexpr double kRoomBelow = 8.5;
constexpr double kRoomRight = 8.5;
constexpr double kRoomAbove = 4;
constexpr int kSideHeadValue = 1;
constexpr int kBottomHeadValue = 2;
constexpr int kAnchorShape = 2101;
constexpr double kFixingTagScale = 1.5;
constexpr double kChairTagDrop = 1.5;
constexpr double kFormulaRight = 3;
constexpr double kFormulaDown = 2;
constexpr double kChairFormulaHeight = 0.75;
constexpr int kFormulaJustification = 1;
constexpr double kCrossWidth = 0.5;
/// The tag stands with its three points at one place.
constexpr int kTagStyle = 4;
constexpr double kEnvironmentWidth = -1;
constexpr double kStraightOn = 0.1 * kDegree;
const QString kVerticalBarName = u"V"_s;
const QString kDash = u"-"_s;

// Moves `p` in the direction from `from` to `to`; `p` itself need not lie on that line.
UcPoint Along(const UcPoint& p, const UcPoint& from, const UcPoint& to, double distance)
{
    return GetPolarPoint(p, GetAngle(from, to), distance);
}

/// The aligned dimensions between neighbouring feet, and one overall when there are more than two.
void AddChainDims(QoEntMake& maker, PointList feet, bool overall)
{
    const double t = maker.GetTextHeight();
    // Adding to the index rather than subtracting from the unsigned size keeps an empty list from
    // wrapping round.
    for (std::size_t i = 0; i + 1 < feet.size(); ++i)
        maker.AddAlignedDim(feet[i], feet[i + 1], kDimPointTexts * t, kDimLineTexts * t);
    // With two feet the single dimension is already the overall one.
    if (overall && feet.size() > 2)
        maker.AddAlignedDim(feet.GetFirst(), feet.GetLast(), kDimPointTexts * t, kOverallDimTexts * t);
}

// The feet come back in order along the line, with coinciding ones merged; the section relies on
// this when it drops the outermost feet.
PointList GetFeet(PointSpan points, const UcPoint& a, const UcPoint& b)
{
    return ProjectPointsOnLine(points, a, b, kProjectTolerance);
}

PointList Concat(PointSpan a, PointSpan b)
{
    PointList all(a);
    for (const UcPoint& p : b)
        all.push_back(p);
    return all;
}

// Turns a stored hook length into millimetres. The four hook and lap codes are looked up in the
// current settings by diameter, or by bar size and strength for the lap; 99991 becomes the 90
// degree tie hook. A plain length such as 250 passes through unchanged.
int ResolvePitHook(int code, int diameter, int fck, const UcBarSize& bar)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return code;
    switch (static_cast<PitLengthCode>(code)) {
    case PitLengthCode::StandardHook:
        return settings->GetMainBarHookLength(diameter);
    case PitLengthCode::LapLength:
        return settings->GetBarLapLength(kBarKind, bar, fck);
    case PitLengthCode::TieHook90:
        return settings->GetTieHookLength(diameter, kTieHook90);
    case PitLengthCode::TieHook135:
        return settings->GetTieHookLength(diameter, kTieHook135);
    default:
        return code;
    }
}

// The bottom cover is the one code looked up for a clearance, so a stored 100 stays 100 while
// 99994 becomes the current bottom cover of footings.
int ResolveClearance(int code)
{
    return code == static_cast<int>(PitLengthCode::BottomCover) ? FootingCovers::Current().bottom : code;
}

// Without a pit type the grade starts as 0, and the settings, when there are any, check it for mat
// bars on that floor.
UcBarSize GetPitBarSize(const MbPitType* type, int diameter, int floor)
{
    UcBarSize size(type ? type->grade : 0, diameter, 0);
    if (const StdSettingsDB* settings = GetCurrentSettings())
        settings->CheckBarGrade(size, kBarKind, floor, false);
    return size;
}

// Falls back to the stock length when there are no settings or they hold no positive length for
// the diameter.
int GetOrderLength(int diameter)
{
    constexpr int kStockLength = 8000;
    const StdSettingsDB* settings = GetCurrentSettings();
    const int order = settings ? settings->GetOrderLength(diameter) : 0;
    return order > 0 ? order : kStockLength;
}

/// The area drawing of a pit's bars with what every one of them takes.
struct PitBarSet {
    UcBarSize bar;
    // 0 when the pit has no type.
    int spacing = 0;
    int endType = shop_end::kStraight;
    int hook = 0;
    int clearance = 0;
    int face = kSideHeadValue;
    // Set for the horizontal wall bars, whose number comes from the wall's height; the slab bars
    // leave it at 0.
    int count = 0;
};

// The defaults are set first so that everything after them overrides them. The caller gives the
// region or path afterwards, because that call makes the entities from these settings.
void SetUpRect(VyShopRect& rect, const PitBarSet& set, int fck, double scale)
{
    rect.SetDefaults();
    rect.SetMemberKindCode(static_cast<int>(kPitKind));
    rect.SetFace(set.face);
    rect.head.multiplierCode = 0;
    rect.head.uBarMode = UBarMode::Ordinary;
    rect.name.clear();
    rect.endType = set.endType;
    rect.orderLength = rect.startLength = GetOrderLength(set.bar.diameter);
    // Size and strength go in before the end lengths are updated, since a lap depends on both.
    rect.barSize = set.bar;
    rect.fck = fck;
    // A bar longer than the order length laps its pieces by the lap of its size.
    rect.UpdateEndLengths(true);
    rect.spacing = set.spacing;
    rect.drawScale = static_cast<int>(scale);
    rect.bars.maker.SetScale(scale);
    rect.bendLenStart = rect.bendLenEnd = set.hook;
    rect.coverAtStart = rect.coverAtEnd = 1;
    rect.coverStart = rect.coverEnd = set.clearance;
    rect.barCount = set.count;
}

/// A single-rebar tag in the maker's settings with the bar at the point; its entities go to the maker.
void AddTag(QoEntMake& maker, const QoEntMake& settings, const UcRebar& bar, const UcPoint& at)
{
    UcSRebarTag tag(bar, settings);
    tag.BuildEntities(at, at, at, kTagStyle, kEnvironmentWidth);
    maker.Append(tag.maker);
}

/// Items of one length merge their counts.
void MergeByLength(std::map<int, int>& items, int length, int count)
{
    // A length met for the first time starts from 0. The map keeps lengths ascending, so the tags
    // made from it run from the shortest bar to the longest.
    items[length] += count;
}

} // namespace

// Label point and angle are read once here, so a placement does not follow later changes to the
// pit.
PitPlanPlacement::PitPlanPlacement(const QoPIT& pit, const UcPoint& at)
    : label_(pit.GetLabelPoint()), at_(at), angle_(pit.GetBaseEdgeAngle())
{
}

// With the label point at (1000, 2000), a base edge at 90 degrees and `at` at (5000, 0), the point
// (1000, 2300) first turns to (1300, 2000) and then moves to (5300, 0). The height is dropped.
UcPoint PitPlanPlacement::operator()(const UcPoint& p) const
{
    PointList one{p};
    RotatePointList(one, label_, -angle_);
    return {one[0].x - label_.x + at_.x, one[0].y - label_.y + at_.y, 0};
}

PointList PitPlanPlacement::operator()(PointSpan points) const
{
    PointList out;
    for (const UcPoint& p : points)
        out.push_back((*this)(p));
    return out;
}

// Draws both wall faces and their dimensions with the label point at `at`. When extents are asked
// for, they take in everything in the maker, so that caller must start with an empty one; the
// panels pass null and add to what is there.
void RbPIT::DrawPlanOutline(const UcPoint& at, Extents* extents)
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return;
    const PitPlanPlacement place(*pit, at);
    const PointList outer = place(pit->GetFaceOutline(true));
    const PointList inner = place(pit->GetFaceOutline(false));
    maker.SetLayer(EntClass::Structure);
    maker.AddPolyline(outer);
    maker.AddPolyline(inner);
    maker.current.color = kOutlineColor;
    constexpr int kClosedQuad = 5;
    // A closed four-sided outline repeats its first point, giving five, so 0-2 and 1-3 are its
    // diagonals. Other outlines get no cross.
    if (inner.GetCount() == kClosedQuad) {
        maker.AddLine(inner[0], inner[2]);
        maker.AddLine(inner[1], inner[3]);
    }
    maker.SetLayer(EntClass::DimensionText);
    const Extents box = GetExtents(outer);
    const PointList all = Concat(outer, inner);
    // Corners of both faces are projected on one side of the box, so the chain shows walls and
    // clear width together. For an outer side of 3000 with walls of 300 it reads 300, 2400, 300,
    // and 3000 overall.
    AddChainDims(maker, GetFeet(all, {box.min.x, box.max.y, 0}, {box.max.x, box.max.y, 0}), true);
    AddChainDims(maker, GetFeet(all, {box.min.x, box.min.y, 0}, {box.min.x, box.max.y, 0}), true);
    if (!extents)
        return;
    // The room is counted in text heights and so grows with the scale, which is why the scale is
    // sought in several rounds.
    const double t = maker.GetTextHeight();
    *extents = maker.GetExtents();
    extents->min.x -= kRoomLeft * t;
    extents->min.y -= kRoomBelow * t;
    extents->max.x += kRoomRight * t;
    extents->max.y += kRoomAbove * t;
}

// Builds the section from the pit's clear width, depth, wall and slab thickness instead of cutting
// the outline, then centres it with its dimensions on `at`. Without cross points the clear width
// is 0.
void RbPIT::DrawSection(const UcPoint& at)
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return;
    const std::optional<PitCrossPoints> cross = pit->GetCrossPoints(false, false);
    const double c = cross ? GetDistance(cross->a, cross->b) : 0;
    const double depth = pit->GetHeight();
    const double t = pit->footingThickness;
    const double w = pit->wallThickness;
    const double x = at.x;
    const double y = at.y;
    const double h = c / 2;
    // The upper line follows the slab top, the inner wall faces and the pit's floor. The slab
    // stubs reach one wall thickness beyond the walls: with a clear width of 2000 and walls of
    // 300, the line starts 1600 left of the middle and goes down at 1000.
    const PointList innerLine{{x - h - 2 * w, y, 0}, {x - h, y, 0},     {x - h, y - depth, 0},
                              {x + h, y - depth, 0}, {x + h, y, 0},     {x + h + 2 * w, y, 0}};
    // The lower line runs one slab thickness below the slab top and the pit's floor, with the
    // outer wall faces one wall thickness outside the inner ones. For a depth of 1500 and a slab
    // of 600 its lowest level is 2100 down.
    const PointList outerLine{{x - h - 2 * w, y - t, 0},         {x - h - w, y - t, 0},
                              {x - h - w, y - depth - t, 0},     {x + h + w, y - depth - t, 0},
                              {x + h + w, y - t, 0},             {x + h + 2 * w, y - t, 0}};
    // The maker already holds earlier panels, so this index marks where the section begins;
    // measuring and moving below start from it.
    const int first = maker.GetCount();
    maker.SetLayer(EntClass::Structure);
    maker.AddPolyline(innerLine);
    maker.AddPolyline(outerLine);
    maker.SetLayer(EntClass::DimensionText);
    const PointList all = Concat(innerLine, outerLine);
    const Extents box = GetExtents(all);
    PointList top = GetFeet(all, {box.min.x, box.max.y, 0}, {box.max.x, box.max.y, 0});
    // Without the parts beyond the walls.
    if (top.GetCount() > 2) {
        // Feet at -1600, -1300, -1000, 1000, 1300 and 1600 lose the first and last, leaving
        // dimensions of 300, 2000 and 300.
        top.RemoveAt(0);
        top.RemoveAt(top.GetCount() - 1);
    }
    AddChainDims(maker, top, false);
    AddChainDims(maker, GetFeet(all, {box.min.x, box.min.y, 0}, {box.min.x, box.max.y, 0}), false);
    const double th = maker.GetTextHeight();
    // Gives the pit's depth in one figure along the right inner face; the chain on the left splits
    // it at the underside of the upper slab, such as 1500 into 600 and 900.
    maker.AddAlignedDim(innerLine[3], innerLine[4], kDimPointTexts * th, kDimLineTexts * th);
    const Extents drawn = maker.GetExtents(first);
    const UcPoint middle = drawn.Center();
    for (int i = first; i < maker.GetCount(); ++i)
        maker[i].Move({at.x - middle.x, at.y - middle.y, 0});
}

// Draws one direction of one slab layer: size, spacing and ends are collected first, then the bar
// line and the distribution line are found in pit coordinates and placed in the panel, and the
// shop rectangle draws the bars from these two axes. Without a pit type the diameter and spacing
// are 0.
void RbPIT::DrawFootingBars(const UcPoint& at, int direction, BarFace layer)
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return;
    const bool top = layer == BarFace::Top;
    const bool across = direction == 1;
    const RbBarEndSpec& end = top ? footingTopEnd : footingBottomEnd;
    const MbPitType* type = GetPitType();
    const int diameter = !type ? 0
                         : top ? (across ? type->slabDiameters.topY : type->slabDiameters.topX)
                               : (across ? type->slabDiameters.bottomY : type->slabDiameters.bottomX);
    PitBarSet set;
    set.bar = GetPitBarSize(type, diameter, pit->GetFloor());
    set.spacing = !type ? 0
                  : top ? (across ? type->slabSpacings.topY : type->slabSpacings.topX)
                        : (across ? type->slabSpacings.bottomY : type->slabSpacings.bottomX);
    // A hooked end specification bends both ends; any other type is drawn straight.
    set.endType = end.type == static_cast<int>(BarEndType::Hooked) ? shop_end::kU : shop_end::kStraight;
    set.hook = ResolvePitHook(end.hookLength, diameter, pit->GetFck(), set.bar);
    set.clearance = ResolveClearance(end.endClearance);
    set.face = top ? kSideHeadValue : kBottomHeadValue;

    const PitPlanPlacement place(*pit, at);
    const std::optional<PitCrossPoints> bar = pit->GetCrossPoints(across, true);
    // The bars run between the outer faces in both layers, but they are spread differently: top
    // bars between the inner faces, bottom bars between the outer ones.
    const std::optional<PitCrossPoints> spread = pit->GetCrossPoints(!across, !top);
    if (!bar || !spread)
        return;
    UcPoint a = place(bar->a);
    UcPoint b = place(bar->b);
    UcPoint d1 = place(spread->a);
    UcPoint d2 = place(spread->b);
    // The bar line is laid near `d2`, so exchanging the ends chooses the side of the plan on which
    // the second direction's bar is shown.
    if (across)
        std::swap(d1, d2);
    // The distribution line stands in the middle of the wall at the bars' start.
    const UcPoint wallMiddle = Along(a, a, b, pit->wallThickness / 2.0);
    const UcPoint shift{wallMiddle.x - at.x, wallMiddle.y - at.y, 0};
    d1 = d1 + shift;
    d2 = d2 + shift;
    // The bar line passes a quarter of the way from the distribution line's end to the bar line.
    const UcPoint foot = ProjectPointOnLine(d2, a, b);
    // With the distribution line's end 1600 below the bar line, the bar is drawn 1200 below its
    // first place, clear of the middle of the plan.
    const UcPoint through{d2.x + (foot.x - d2.x) / 4, d2.y + (foot.y - d2.y) / 4, 0};
    // This step is square to the bar line, so the bar keeps its length and direction.
    const UcPoint move = through - ProjectPointOnLine(through, a, b);
    a = a + move;
    b = b + move;

    VyShopRect rect;
    // The rectangle is set up before its region is given, since its entities are taken over
    // straight after that call.
    SetUpRect(rect, set, pit->GetFck(), maker.scale);
    rect.SetRegionFromAxis(a, b, d1, d2);
    maker.Append(rect.bars.maker);
}

// Each edge of the chosen face gets one bar line of its own; an edge without points is passed over
// and the rest are still drawn.
void RbPIT::DrawWallHorizontalBars(const UcPoint& at, PitWallFace face)
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return;
    const bool outer = face == PitWallFace::Outer;
    const PitPlanPlacement place(*pit, at);
    const double t = maker.GetTextHeight();
    for (int i = 0; i < pit->GetEdgeCount(); ++i) {
        const std::optional<PitCrossPoints> edge = pit->GetEdgePoints(i, true, outer);
        if (!edge)
            continue;
        // Into the wall: right of a counter-clockwise inner face, left of the outer face.
        const LineSegment into = OffsetSegment(place(edge->a), place(edge->b), outer ? t : -t);
        DrawWallHorizontalBar(into.start, into.end, face);
    }
}

// Draws one bar line for a wall edge and gives it the number of bars over the wall's height. The
// points are taken by value because they are changed here before drawing.
void RbPIT::DrawWallHorizontalBar(UcPoint start, UcPoint end, PitWallFace face)
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return;
    const bool outer = face == PitWallFace::Outer;
    const RbPitHorzSpec& spec = outer ? outerHorizontal : innerHorizontal;
    const MbPitType* type = GetPitType();
    const int diameter = !type ? 0 : outer ? type->wallDiameters.outerHorizontal : type->wallDiameters.innerHorizontal;
    PitBarSet set;
    set.bar = GetPitBarSize(type, diameter, pit->GetFloor());
    set.spacing = !type ? 0 : outer ? type->wallSpacings.outerHorizontal : type->wallSpacings.innerHorizontal;
    constexpr int kHookedBoth = 4;
    constexpr int kHookedFinish = 3;
    // Type 4 hooks both ends and type 3 bends the finishing end alone; every other value is drawn
    // straight.
    set.endType = spec.type == kHookedBoth     ? shop_end::kU
                  : spec.type == kHookedFinish ? shop_end::kFinishBent
                                               : shop_end::kStraight;
    set.hook = ResolvePitHook(spec.hookLength, diameter, pit->GetFck(), set.bar);
    set.clearance = ResolveClearance(spec.endClearance);
    const FootingCovers covers = FootingCovers::Current();
    // The outer bars cover the slab thickness as well, the inner ones stop at the top cover. A
    // depth of 1500 with a slab of 600 and a top cover of 50 gives 2100 outside and 1450 inside.
    const double height = outer ? pit->GetHeight() + pit->footingThickness : pit->GetHeight() - covers.top;
    // Without a type the spacing is 0, and no count can be worked out from it.
    set.count = set.spacing > 0 ? GetBarCountBetween(height, set.spacing, true, true) : 0;
    if (outer) {
        // A line whose direction would read backwards is turned round. The bend then changes from
        // the finishing to the starting end, so that it stays at the same corner of the pit.
        if (IsAngleReadReversed(GetAngle(start, end)) && set.endType == shop_end::kFinishBent) {
            std::swap(start, end);
            set.endType = shop_end::kStartBent;
        } else {
            set.face = kBottomHeadValue;
        }
    }
    const double half = maker.GetTextHeight() / 2;
    start = Along(start, start, end, half);
    end = Along(end, start, end, half);

    VyShopRect rect;
    SetUpRect(rect, set, pit->GetFck(), maker.scale);
    rect.SetPolygonPath(PointList{start, end}, {}, set.count, 1, 1);
    maker.Append(rect.bars.maker);
}

// Draws the uprights of one face as a single run along the whole outline, moved into the wall by
// the footing's covers, and afterwards brings the tag to a fixed edge where the outline allows it.
void RbPIT::DrawWallVerticalBars(const UcPoint& at, PitWallFace face)
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return;
    const bool outer = face == PitWallFace::Outer;
    const RbPitVertSpec& spec = outer ? outerVertical : innerVertical;
    const MbPitType* type = GetPitType();
    const int diameter = !type ? 0 : outer ? type->wallDiameters.outerVertical : type->wallDiameters.innerVertical;
    const FootingCovers covers = FootingCovers::Current();
    // The signs follow the horizontal bars: positive moves the outer face into the wall, negative
    // the inner one.
    const PointList path = PitPlanPlacement(*pit, at)(
        outer ? OffsetPolyline(pit->GetFaceOutline(true), covers.bottom)
              : OffsetPolyline(pit->GetFaceOutline(false), -covers.top));
    // An outline that is missing or collapses in the offset has no direction to draw along.
    if (path.GetCount() < 2)
        return;

    VyShopSpot spot;
    spot.SetDefaults();
    // The path already stands at the footing's covers: a wall's own cover would move it once more, the
    // outer face's uprights out toward the face.
    spot.cover = 0;
    spot.mark = kVerticalBarName;
    spot.floor = pit->GetFloor();
    spot.memberKind = static_cast<int>(kPitKind);
    // The uprights pass through the slab too, so a depth of 1500 and a slab of 600 make 2100.
    spot.storeyHeight = pit->GetHeight() + pit->footingThickness;
    spot.spacing = !type ? 0 : outer ? type->wallSpacings.outerVertical : type->wallSpacings.innerVertical;
    spot.fck = pit->GetFck();
    spot.bar = GetPitBarSize(type, diameter, pit->GetFloor());
    spot.scale = static_cast<int>(maker.scale);
    spot.shape.type = static_cast<int>(SpotShapeType::BothHooks);
    spot.shape.td = ResolvePitHook(spec.topHook, diameter, spot.fck, spot.bar);
    spot.shape.bd = ResolvePitHook(spec.bottomHook, diameter, spot.fck, spot.bar);
    spot.shape.tl = -covers.top;
    spot.shape.bl = covers.bottom;
    UcCurve curve = UcCurve::Polyline(path);
    curve.start = path.GetFirst();
    curve.end = path.GetLast();
    // Taken before drawing, so that the loop below reaches the entities which the path adds.
    const int first = spot.maker.GetCount();
    spot.SetPathAndDraw(curve, 1, true);

    // On a four-sided outline the tag stands at the middle of the edge that runs along +x.
    constexpr int kClosedQuad = 5;
    constexpr int kThirdEdge = 2;
    // Five points again mean a closed four-sided path. The edge from its third to its fourth point
    // must lie within a tenth of a degree of +x; otherwise the tag stays where the path put it.
    if (path.GetCount() == kClosedQuad &&
        std::abs(GetAngleDiff(0, GetAngle(path[kThirdEdge], path[kThirdEdge + 1]))) < kStraightOn) {
        const UcPoint middle = GetMidPoint(path[kThirdEdge], path[kThirdEdge + 1]);
        for (int i = first; i < spot.maker.GetCount(); ++i) {
            UcEnt& ent = spot.maker[i];
            // Block inserts and polylines that carry the spot's bar data make up the tag. Each is
            // moved by its own first point, so they all meet at the middle of the edge, while the
            // other entities stay.
            const bool tagged = ent.kind == EntKind::Insert || (IsPolylineKind(ent.kind) && HasSpotBarXData(ent));
            if (!tagged || ent.points.IsEmpty())
                continue;
            // A copy, because moving the entity changes the point it was read from.
            const UcPoint from = ent.points[0];
            ent.Move({middle.x - from.x, middle.y - from.y, 0});
        }
    }
    maker.Append(spot.maker);
}

// One polyline draws both strokes by going back through the centre, so each chair is a single
// entity.
void RbPIT::AddCrossMark(const UcPoint& at, int color)
{
    const double t = maker.GetTextHeight();
    maker.SetLayer(EntClass::Rebar);
    const PointList cross{{at.x - t, at.y - t, 0}, {at.x + t, at.y + t, 0}, at, {at.x - t, at.y + t, 0},
                          {at.x + t, at.y - t, 0}};
    maker.AddPolyline(cross, false, color, kCrossWidth * maker.scale);
}

// Marks each chair on the plan and tags them together below the inner outline, with the length
// formula beside the tag. When no chair bar can be worked out, the panel keeps just its plan.
void RbPIT::DrawChairBars(const UcPoint& at)
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return;
    UcSRebarTag tag(maker);
    QString formula;
    if (!FillChairBarItem(tag.bar, &formula))
        return;
    const int color = GetDrawingEnvironment().GetBarColor(tag.bar.barSize);
    const PitPlanPlacement place(*pit, at);
    PointList points;
    // The positions are in the pit's own coordinates, so each needs the same placement as the
    // outline to land on it.
    GetChairPositions(points);
    for (const UcPoint& p : points)
        AddCrossMark(place(p), color);
    const double t = maker.GetTextHeight();
    const Extents inner = GetExtents(place(pit->GetFaceOutline(false)));
    const UcPoint tagPoint{inner.min.x, inner.min.y - kChairTagDrop * t, 0};
    // The count is that of the marks just drawn, so tag and plan agree.
    tag.bar.count = points.GetCount();
    tag.BuildEntities(tagPoint, tagPoint, tagPoint, kTagStyle, kEnvironmentWidth);
    maker.Append(tag.maker);
    maker.SetLayer(EntClass::DimensionText);
    maker.AddText(formula, {tagPoint.x + kFormulaRight * t, tagPoint.y - kFormulaDown * t, 0},
                  kChairFormulaHeight * maker.GetPaperTextSize(), kFormulaJustification);
}

// Lists the fixing bars as tags one below another, with no plan behind them. A kind with a
// diameter of 0 is left out and takes no room, so the next one moves up.
void RbPIT::DrawFixingBarTags(const UcPoint& at)
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return;
    QoEntMake settings;
    // The tags are larger than the other panels' texts. Scaling a copy of the settings leaves the
    // sheet's maker at its own scale, and all distances here use the larger text height.
    settings.CopySettings(maker);
    settings.SetScale(kFixingTagScale * maker.scale);
    const double e = settings.GetTextHeight();
    UcPoint point{at.x + 2 * e, at.y - 2 * e, 0};
    // No pit type is passed, so the grade of these bars starts as 0 and is left to the settings.
    const auto makeBar = [&](int shape, int diameter, const QString& name) {
        UcRebar bar(UcBarHead{kPitKind, BarKind::Ordinary, 1, UBarMode::Ordinary},
                    GetPitBarSize(nullptr, diameter, pit->GetFloor()), shape, 0);
        bar.SetMark(kDash);
        bar.SetMemberName(name);
        return bar;
    };
    // Moves the shared `point` down after the tag is drawn, so the order of calls is the order on
    // the sheet.
    const auto addTag = [&](const UcRebar& bar) {
        AddTag(maker, settings, bar, point);
        point.y -= 3 * e;
    };
    // Beside the tag at `tagPoint`; the next tag stands one more text lower.
    const auto addFormula = [&](const QString& text, const UcPoint& tagPoint) {
        maker.SetLayer(EntClass::DimensionText);
        maker.AddText(text, {tagPoint.x + kFormulaRight * e, tagPoint.y - kFormulaDown * e, 0},
                      settings.GetPaperTextSize(), kFormulaJustification);
        // A tag with a formula takes four text heights in all instead of three.
        point.y -= e;
    };

    if (anchorBars.diameter > 0) {
        std::map<int, int> items;
        // A given count uses the stored length for every bar. Otherwise each outer side gets one
        // bar of its own length less the clearance at both ends.
        if (anchorBars.count > 0) {
            MergeByLength(items, anchorBars.usedLength, anchorBars.count);
        } else {
            const PointList outer = pit->GetFaceOutline(true);
            const int clearance = ResolveClearance(anchorBars.endClearance);
            // Sides of 3000 and 2000 with a clearance of 100 give 2800 and 1800. Opposite equal
            // sides merge, so a rectangle ends with two tags of two bars each.
            for (std::size_t i = 0; i + 1 < outer.size(); ++i)
                MergeByLength(items, GetRoundedDistance(outer[i], outer[i + 1]) - 2 * clearance, 1);
        }
        for (const auto& [length, count] : items) {
            UcRebar bar = makeBar(kAnchorShape, anchorBars.diameter, u"기초 앙카고정근"_s);
            bar.count = count;
            bar.SetSegment(1, length);
            addTag(bar);
        }
    }
    if (wallVerticalFix.diameter > 0) {
        std::map<int, int> items;
        // A pair without a length or a count adds nothing, and two pairs of equal length share one
        // tag: 4000 twice and 4000 twice become four bars.
        if (wallVerticalFix.length1 >= 1 && wallVerticalFix.count1 >= 1)
            MergeByLength(items, wallVerticalFix.length1, wallVerticalFix.count1);
        if (wallVerticalFix.length2 > 0 && wallVerticalFix.count2 > 0)
            MergeByLength(items, wallVerticalFix.length2, wallVerticalFix.count2);
        for (const auto& [length, count] : items) {
            UcRebar bar = makeBar(kAnchorShape, wallVerticalFix.diameter, u"벽체 수직고정근"_s);
            bar.count = count;
            bar.SetSegment(1, length);
            addTag(bar);
        }
    }
    if (wallWidthBars.diameter > 0) {
        UcRebar bar = makeBar(wallWidthBars.shapeCode, wallWidthBars.diameter, u"벽체 폭고정근"_s);
        // The automatic count is two bars for each edge, so a four-sided pit gets 8.
        bar.count = wallWidthBars.count > 0 ? wallWidthBars.count : 2 * pit->GetEdgeCount();
        QString text;
        const bool computed = wallWidthBars.lengthL1 == 0;
        // The formula text is filled only when the length is computed; a stored length is tagged
        // without one.
        const int l1 = computed ? GetWidthBarLength(&text) : wallWidthBars.lengthL1;
        // The two outer legs share one stored length, and a length of 0 leaves its segment unset.
        if (wallWidthBars.legL2 != 0) {
            bar.SetSegment(1, wallWidthBars.legL2);
            bar.SetSegment(3, wallWidthBars.legL2);
        }
        if (l1 != 0)
            bar.SetSegment(2, l1);
        // Kept before `addTag` moves the point down, since the formula belongs beside this tag.
        const UcPoint tagPoint = point;
        addTag(bar);
        if (computed)
            addFormula(text, tagPoint);
    }
    if (wallShear.diameter > 0) {
        UcRebar bar = makeBar(wallShear.shapeCode, wallShear.diameter, u"벽체 전단보강근"_s);
        // The grid covers the whole depth of the pit.
        bar.count = GetShearBarCount(0);
        QString text;
        const bool computed = wallShear.lengthL2 == 0;
        // The stored hooks may be codes: by default one end is a 90 degree tie hook and the other
        // a 135 degree one, both looked up for the shear bar's diameter.
        const int a = ResolvePitHook(wallShear.hookL1, wallShear.diameter, pit->GetFck(), bar.barSize);
        // A stored middle length of 0 asks for the computed one together with its formula.
        const int b = computed ? GetShearBarLength(&text) : wallShear.lengthL2;
        const int c = ResolvePitHook(wallShear.hookL3, wallShear.diameter, pit->GetFck(), bar.barSize);
        if (a != 0)
            bar.SetSegment(1, a);
        if (b != 0)
            bar.SetSegment(2, b);
        if (c != 0)
            bar.SetSegment(3, c);
        const UcPoint tagPoint = point;
        addTag(bar);
        if (computed)
            addFormula(text, tagPoint);
    }
}

} // namespace kestrane
