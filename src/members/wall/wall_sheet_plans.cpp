// A wall's rebar drawings on a page: the shop objects that its zones fill, the plans of its horizontal,
// shear and dowel bars, and the zone marks of a preview.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_sheet.h"

#include "geometry/poly_set.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "rebar/rebar.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/spot_shape.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/zone_marks.h"
#include "tags/tag_xdata.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

// Draws horizontal and dowel bars by filling a shop object from a zone, the page's switches and
// the wall's settings; the object builds its entities in its own maker, which is then appended to
// the page's. Shear bars are drawn on the page directly. DrawRebar picks the plans by sheet kind,
// while the preview calls the plan methods itself. FillShopBase runs before FillShopEnd, which may
// replace the bar and spacing that the first one set. The same fill methods serve the vertical-bar
// plan.
constexpr int kTagDotSize = 20;
/// The floor class whose bars stand on the footing: every end takes the footing dowel's shape.
constexpr int kFootingFloorClass = 3;
constexpr int kFootingDowelShape = 15;
constexpr int kDowelKind = 6;
constexpr int kRecordStraight = 1;
constexpr int kRecordFooted = 3;
constexpr int kDowelShape = 12;
constexpr int kDowelFromTopShape = 13;
constexpr std::array kCappedShapes{8, 9, 14};
constexpr int kPreviewMarker = -999;
/// Any link makes a record read the member list; the sheet's records keep none of their own.
constexpr int kMemberListLink = 1;
constexpr double kShearLineWidth = 10.0;
constexpr double kShearLabelHeights = 2;
constexpr int kLineWidthUnit = 25;
constexpr int kSpecialLapMode = 100;
constexpr int kRoundStep = 10;
constexpr double kJoinGap = 1000;
constexpr double kJoinAngle = 0.1;
constexpr int kFewBars = 3;

// FillShopEnd asks this of the zone's shape and of the shop shape, which can differ once a footing
// or dowel rule has replaced the latter.
bool IsCapped(int shape)
{
    return std::ranges::find(kCappedShapes, shape) != kCappedShapes.end();
}

/// The sheet draws a wall's horizontal bars from the member list without linking the record to it: the floor
/// below is compared through the member list all the same.
bool DiffersFromFloorBelow(VyShopWallHorz& shop, int below)
{
    // The rollback restores the old link on return, so the caller's object leaves the comparison
    // as it came.
    const QScopedValueRollback linked(shop.dbBuildingId, kMemberListLink);
    return shop.CheckFloorChange(below, false) != 0;
}

bool IsPreview(const ShopDrawPage& page)
{
    return page.openingPage == kPreviewMarker;
}

// Mode 1 is taken when the page option is set, as the preview does to get a drawing that carries
// its records; otherwise the mode is 2.
int LayoutMode(const ShopDrawPage& page)
{
    return page.pageOption != 0 ? 1 : 2;
}

/// The horizontal zones of face 1 of the page's tier, in list order. A parapet's or lintel's zones keep
/// their bar type where a wall's keep their tier, and it has the one tier: all of them are drawn.
UcArrayTemplate<WallBarZone*> SelectHorzFace1(WallBarZoneList& zones, const ShopDrawPage& page, bool special)
{
    constexpr std::array kinds{static_cast<int>(WallBarKind::Horizontal)};
    return zones.Select(kinds, 1, special ? kAllTiers : page.slot);
}

} // namespace

// The path is rebuilt only when it is empty, before any plan reads stations or curves from it.
// Shear bars share the sheet of the horizontal ones, and a kind outside the three draws nothing.
void RbWall::DrawRebar(ShopDrawPage& page, int kind, WallSheetIndex* index)
{
    if (wallPath.IsEmpty())
        RebuildGeometry();
    switch (kind) {
    case wall_sheet_kind::kHorizontal:
        DrawHorizontalPlan(page, index);
        DrawShearPlan(page);
        break;
    case wall_sheet_kind::kVertical:
        DrawVerticalPlan(page, index);
        break;
    case wall_sheet_kind::kDowels:
        DrawDowelPlan(page);
        break;
    default:
        break;
    }
}

// Sets what a zone's shop object needs before its end shapes. With `fewFixed`, a zone of at most
// kFewBars bars is laid out by count even where the wall is placed by spacing.
void RbWall::FillShopBase(VyShopSpot& shop, const WallBarZone& zone, ShopDrawPage& page, bool fewFixed)
{
    const int f = zone.face;
    const bool layered = zone.layer != 0;
    shop.mark = GetTypeMark();
    shop.floor = GetFloor();
    shop.fck = GetFck();
    shop.storeyHeight = zone.height;
    shop.bar = GetVertBar(f, 0);
    shop.altBar = layered ? GetVertBar(f, 1) : UcBarSize{0, 0};
    // A group's own number goes before the zone's count, but the sign test below still reads the
    // zone. Without a group, a count of -12 on a wall placed by spacing gives n = 12 and reaches
    // the object as -12; a count of 3 with `fewFixed` gives byCount 1 and barCount 3.
    const int n = zone.group ? zone.group->GetBarNumber() : std::abs(zone.count);
    const bool fixed = IsCountPlaced() > 0 || (fewFixed && n <= kFewBars);
    shop.byCount = fixed ? 1 : 0;
    // A count computed from the spacing reaches the shop object negative.
    shop.barCount = !fixed && zone.count < 0 && zone.count != kMixedValue ? -n : n;
    shop.spacing = IsCountPlaced() > 0 ? 0 : GetVertSpacing(f, layered);
    // The face's cover is assigned after SetCoverDefaults, so it stands whatever that call puts
    // there.
    const int cover = GetFaceCover(f);
    shop.SetCoverDefaults();
    shop.cover = cover;
    shop.scale = page.scale;
    shop.dotSize = kTagDotSize;
    // The shop objects' switches are named for what they show, as the page's are.
    shop.tagMark = page.tagMark;
    shop.shortTag = page.shortTag;
    shop.tagShape = page.tagShape;
    shop.tagMemberName = page.tagMemberName;
    shop.lapAdd = page.spliceOption;
    shop.shortBarAdjust = page.adjustOption;
}

// Copies an end's fields to the names the shop shape uses, then fills the width across the wall
// where the end gives none.
void RbWall::ToSpotShape(SpotShape& shape, const WallBarEnd& end)
{
    shape.type = end.shape;
    shape.jointCode = end.spliceCode;
    shape.tl = end.extEnd;
    shape.bl = end.extStart;
    shape.sl = end.param1;
    shape.sd = end.param2;
    shape.td = end.legEnd;
    shape.bd = end.legStart;
    SetAcrossWidth(shape);
}

// Touches only shapes that run through the wall, and only when sd is below 1: an sd of 0 becomes
// the core width, while a given 150 stays.
void RbWall::SetAcrossWidth(SpotShape& shape)
{
    // The shop object is laid along the faces' bar lines, which already stand inside the covers: the width
    // it would take from them, less the covers once more, falls short by both.
    if (IsThroughWallShapeType(shape.type) && shape.sd < 1)
        shape.sd = GetCoreWidth();
}

// The shape is settled in layers, the later ones winning: the zone's own end, the footing dowel's
// type, the added-bar record of a dowel zone, and last the hook lengths of capped shapes. A slot
// without a shape is left alone, and a dowel zone without a record returns before the hooks are
// read.
void RbWall::FillShopEnd(VyShopSpot& shop, int slot, const WallBarZone& zone)
{
    SpotShape* shape = shop.GetShape(slot);
    if (!shape)
        return;
    ToSpotShape(*shape, zone.GetEnd());
    if (GetFloorClass() == kFootingFloorClass)
        shape->type = kFootingDowelShape;
    if (zone.kind == kDowelKind) {
        const WallBarZone* record = GetTopAddedBar(zone.face);
        if (!record)
            return;
        // Record shape 1 becomes 12 and 3 becomes 13; other values pass unchanged. This also
        // replaces the footing type set above.
        shape->type = record->shape == kRecordStraight ? kDowelShape
                      : record->shape == kRecordFooted ? kDowelFromTopShape
                                                       : record->shape;
        shape->tl = record->extEnd;
        shape->bl = record->extStart;
        shape->bd = record->legStart;
        // With sd back at 0, SetAcrossWidth fills it afresh for a through-wall record shape; a
        // value left from the zone's end would have kept it from doing so.
        shape->sl = shape->sd = shape->td = 0;
        SetAcrossWidth(*shape);
        // A dowel's spacing and diameter come from the record's two parameters and replace those
        // of FillShopBase. The grade is assigned after the diameter, because the call is handed
        // the bar as a whole.
        shop.spacing = record->param1;
        shop.bar.diameter = record->param2;
        if (const StdSettingsDB* settings = GetSettings())
            settings->AssignSteelGrade(shop.bar, MemberKind::Wall, GetFloor());
    }
    // Both shapes must be capped, so an end that was turned into 12, 13 or 15 above keeps its
    // legs. The end hook goes before the start hook, and of its two legs the longer counts: 300
    // and 250 give td = 300.
    if (IsCapped(zone.shape) && IsCapped(shape->type)) {
        const WallBarHook& hook = zone.hookEnd.on ? zone.hookEnd : zone.hookStart;
        if (hook.on) {
            shape->bd = hook.length3;
            shape->td = std::max(hook.length1, hook.length2);
        }
    }
    if (slot == 0 && zone.shape == static_cast<int>(WallBarShape::I))
        shop.endBend = spliceReset;
}

// Slot 0 takes the zone and slot 1 its second-layer twin. Without a twin the object keeps the
// single shape.
void RbWall::FillShopTwinEnd(VyShopSpot& shop, const WallBarZone& zone)
{
    FillShopEnd(shop, 0, zone);
    const WallBarZone* twin = vertZones.FindLayerTwin(zone, 2);
    if (!twin)
        return;
    FillShopEnd(shop, 1, *twin);
    if (!(shop.altBar == shop.bar))
        return;
    // Both shapes are turned into plain bars over the same storey height, so that bars equal in
    // size but bent differently stay two layers. When they match, a spacing of 200 becomes 100 and
    // a second diameter of 13 becomes -13.
    UcRebar first;
    UcRebar second;
    first.barSize = shop.bar;
    second.barSize = shop.altBar;
    shop.shape.ToRebarPlain(first, shop.storeyHeight, 0, true);
    shop.altShape.ToRebarPlain(second, shop.storeyHeight, 0, true);
    if (first.IsSameBar(second, SameBarMode::Diameter)) {
        // The two layers are one bar at half the spacing.
        shop.spacing /= 2;
        shop.altBar.diameter = -shop.altBar.diameter;
    }
}

// ResetItems makes the item list anew, so both callers set the object's kind and counts first. The
// ends are copied one to one by position; when the group holds another number of them, the reset
// items stay as they are.
void RbWall::CopyGroupEndsToShop(VyShopWCross& shop, const WallBarGroup* group)
{
    if (!group)
        return;
    shop.ResetItems();
    const int n = shop.barItems.GetCount();
    if (n == 0 || n != group->ends.GetCount())
        return;
    for (int i = 0; i < n; ++i) {
        ToSpotShape(shop.barItems[i], group->ends[i]);
        if (GetFloorClass() == kFootingFloorClass)
            shop.barItems[i].type = kFootingDowelShape;
    }
}

void RbWall::DrawHorizontalPlan(ShopDrawPage& page, WallSheetIndex* index)
{
    // A wall picked by another is drawn through that wall's joined lines, so drawing it here too
    // would double its bars. One that has picked walls itself is still drawn.
    const bool pickedByOther = index ? index->IsPickedByOther(*this) : IsPickedByOther(page.rebarObjects);
    if (pickedByOther && pickedWalls.IsEmpty())
        return;
    // A parapet's bar types lie on one plan line: each one's tags take a row of their own.
    int tagRow = 0;
    for (WallBarZone* zone : SelectHorzFace1(horzZones, page, IsSpecialWall())) {
        // A special wall's zone is its own twin, and so is a single-layer wall's when no zone lies
        // on the other face. In other walls a zone without a twin is passed over.
        const WallBarZone* twin = IsSpecialWall() ? zone : horzZones.FindFaceTwin(*zone);
        if (!twin) {
            if (!IsSingleLayer())
                continue;
            twin = zone;
        }
        // The row advances only for a bar that was drawn, so a skipped bar type leaves no empty
        // row between the tags.
        if (DrawHorizontalBar(page, *zone, *twin, horzFacesSame != 0, index, IsSpecialWall() ? tagRow : 0))
            ++tagRow;
    }
}

// Returns false, with nothing added to the page, when the record comes out empty or either face
// has no curve. Otherwise the object gets its lines and switches first and is built last.
bool RbWall::DrawHorizontalBar(ShopDrawPage& page, const WallBarZone& zone, const WallBarZone& twin,
                               bool horzFaces, WallSheetIndex* index, int tagRow)
{
    VyShopWallHorz shop;
    if (FillHorzBarRecord(shop, zone, twin, horzFaces, 0) == 0)
        return false;
    std::optional<UcCurve> face1 = GetHorzBarPlanCurve(zone, true);
    std::optional<UcCurve> face0 = GetHorzBarPlanCurve(twin, true);
    if (!face1 || !face0)
        return false;
    shop.tagRow = tagRow;
    // The result need not be tested: the two curves are changed only when the join succeeds, and
    // otherwise remain this wall's own.
    JoinLinkedHorizontal(page, shop, *face1, *face0, index);
    const bool special = IsSpecialWall();
    shop.showTagLine = page.hbarOption;
    shop.tagMarkSymbol = page.tagMark;
    shop.tagShape = page.tagShape;
    shop.shortTag = page.shortTag;
    shop.uLabelMode = page.fitOption;
    shop.tagMemberName = page.tagMemberName;
    // The page holds a step, the object a percentage: step 2 gives 50.
    shop.lineWidthPct = page.lineWidthStep * kLineWidthUnit;
    shop.drawScale = page.scale;
    shop.arcAsStraight = wallOption22;
    // The faces count as the same only when neither zone belongs to a layer and the wall is not
    // special; in other cases the value from the record is cleared.
    shop.sameFaces = zone.layer == 0 && twin.layer == 0 && !special ? shop.sameFaces : 0;
    shop.lapPlacement = special ? kSpecialLapMode : 1;
    shop.orderLength1 = shop.orderLength2 = horzOrderLength;
    shop.startLength1 = shop.startLength2 = horzOrderLength;
    // A short length applies to the starting bars alone; the order lengths keep the full value.
    if (horzShortLength > 0)
        shop.startLength1 = shop.startLength2 = horzShortLength;
    shop.roundStep = kRoundStep;
    shop.extraCount = horzExtraRows;
    shop.singleLayer = zone.IsSecondLayer() ? 1 : shop.singleLayer;
    shop.face1 = *face1;
    shop.face2 = *face0;
    shop.maker.SetScale(page.scale);
    shop.BuildDrawing(LayoutMode(page));
    // Counted before the append, so that the recolouring below reaches this bar's inserts and not
    // those drawn earlier.
    const int first = page.maker.GetCount();
    // The mark goes into the object's own maker before the append, so it arrives on the page with
    // the entities; there the search for a circle starts at 0.
    if (IsPreview(page))
        WriteZoneMark(shop.maker, 0, zone);
    page.maker.Append(shop.maker);
    const int colour = GetWallOption(WallOption::WallChangeMarkColor);
    if (colour > 0 && page.startNumber == kMarkFloorChanges && DiffersFromFloorBelow(shop, GetFloor(-1)))
        for (int i = first; i < page.maker.GetCount(); ++i)
            if (page.maker[i].kind == EntKind::Insert)
                page.maker[i].color = colour;
    return true;
}

// Collects the face lines of each picked wall that can be found and joins them with this wall's.
// The record takes in the other walls' bars on the way, even if the lines then fail to join.
bool RbWall::JoinLinkedHorizontal(ShopDrawPage& page, VyShopWallHorzType& record, UcCurve& face1,
                                  UcCurve& face0, WallSheetIndex* index)
{
    std::vector<UcDblLine> lines;
    for (const MemberId& id : pickedWalls) {
        RbWall* other = nullptr;
        if (index)
            other = index->FindHolder(id);
        else
            for (RbObject* object : page.rebarObjects)
                if (auto* wall = dynamic_cast<RbWall*>(object); wall && wall->ContainsMemberId(id)) {
                    other = wall;
                    break;
                }
        if (!other || other == this)
            continue;
        // The other wall may not have been drawn yet, and its curves are taken from its geometry.
        if (other->wallPath.IsEmpty())
            other->RebuildGeometry();
        const UcArrayTemplate<WallBarZone*> zones = SelectHorzFace1(other->horzZones, page, other->IsSpecialWall());
        if (zones.IsEmpty())
            continue;
        // One zone stands for the other wall: the first of face 1 on the page's tier.
        const WallBarZone* zone = zones[0];
        const WallBarZone* twin = other->horzZones.FindFaceTwin(*zone);
        if (!twin)
            continue;
        const std::optional<UcCurve> a = other->GetHorzBarPlanCurve(*zone, true);
        const std::optional<UcCurve> b = other->GetHorzBarPlanCurve(*twin, true);
        if (!a || !b)
            continue;
        UcDblLine pair;
        pair.SetFaces(*a, *b);
        lines.push_back(pair);
        other->FillHorzBarRecord(record, *zone, *twin, horzFacesSame != 0, 1);
    }
    if (lines.empty())
        return false;
    // This wall's pair is put in front after the loop, so an empty list above still means that no
    // other wall was found.
    UcDblLine own;
    own.SetFaces(face1, face0);
    lines.insert(lines.begin(), own);
    const UcDblLine joined = JoinDblLines(lines, -100, kJoinGap, kJoinAngle * kDegree);
    // A joined face without length is refused, and the caller goes on with its own two curves.
    if (joined.first.GetLength() <= 0 || joined.second.GetLength() <= 0)
        return false;
    face1 = joined.first;
    face0 = joined.second;
    return true;
}

// Marks each shear bar station across the wall, then tags the zones, one row each. Zones without
// points get neither mark nor tag.
void RbWall::DrawShearPlan(ShopDrawPage& page)
{
    UcPolySet openings;
    GetOpeningQuads({}, openings);
    std::vector<UcRebar> items;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    for (const WallBarZone& zone : shearZones) {
        const PointList points = GetShearBarPoints(zone, openings);
        if (points.IsEmpty())
            continue;
        UcRebar item;
        FillShearBarItem(zone, points.GetCount(), item);
        items.push_back(item);
        const int colour = environment.GetBarColor(item.barSize);
        for (const double station : GetStationsOfPoints(points))
            page.maker.AddPolyline(GetShearMarkPoints(station, GetThickness()), false, colour,
                                   kShearLineWidth);
    }
    if (items.empty())
        return;
    // Smaller diameters come first in the tag rows. The stable sort keeps zones of one diameter in
    // their list order, so the rows do not change between drawings.
    std::ranges::stable_sort(items, {}, [](const UcRebar& bar) { return bar.barSize.diameter; });
    std::optional<UcCurve> centre = GetChainCentreCurve(1);
    if (!centre)
        return;
    // Moves the curve by half the thickness before the tags are placed on it: 100 for a wall of
    // 200.
    centre->Offset(-GetThickness() / 2.0);
    const double h = page.GetTextHeight();
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        page.AddRebarTag(items[i], *centre, kShearLabelHeights * h, 1, i);
}

void RbWall::DrawDowelPlan(ShopDrawPage& page)
{
    for (const WallBarZone& zone : vertZones)
        if (zone.kind == kDowelKind)
            DrawDowelZone(page, zone);
}

// Nothing is drawn for a face whose added bar has no shape, or for a zone without a plan curve.
// FillShopEnd then replaces the base bar and spacing with those of the dowel record.
void RbWall::DrawDowelZone(ShopDrawPage& page, const WallBarZone& zone)
{
    if (GetTopAddedBarShape(zone.face) == 0)
        return;
    UcCurve curve;
    if (MakeVertZonePlanCurve(zone, curve, page.spotBarLength, 0, false) == 0)
        return;
    VyShopSpot shop;
    FillShopBase(shop, zone, page, false);
    FillShopEnd(shop, 0, zone);
    shop.SetFace1(curve);
    shop.side = zone.face != 0 ? -1 : 1;
    shop.maker.SetScale(page.scale);
    shop.MakeDrawing(true);
    page.maker.Append(shop.maker);
}

// Marks the first circle at or after `first` and stops, so one circle carries the zone's bottom
// and height for the whole object. Without a circle nothing is written.
void WriteZoneMark(UcEntList& ents, int first, const WallBarZone& zone)
{
    for (int i = first; i < ents.GetCount(); ++i) {
        if (ents[i].kind == EntKind::Circle) {
            WriteZoneMark(ents[i], ZoneMark{zone.bottom, zone.height});
            return;
        }
    }
}

} // namespace kestrane
