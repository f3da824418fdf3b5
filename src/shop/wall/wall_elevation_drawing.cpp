// The elevation of a wall drawn into the drawing: its frame and dimensions, the crossing bars standing on
// it, the vertical and horizontal zones with their bars and labels, and below and beside it the plans of
// the zones, each drawn by the shop object of its bars.
#include "base/text_format.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "drafting/label_spacing.h"
#include "geometry/angles.h"
#include "geometry/bar_count.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "rebar/rebar.h"
#include "records/ent_forms.h"
#include "settings/cover_table.h"
#include "settings/drawing/draw_category.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_elev.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "tags/tag_xdata.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

constexpr int kOutlineColor = 7;
constexpr int kLabelColor = 7;
constexpr int kCountedCrossingColor = 6;
constexpr int kGreyCrossingColor = 8;
constexpr int kFullZoneColor = 1;
constexpr int kPartZoneColor = 6;
constexpr int kGreyPolylineColor = 251;
constexpr int kGreyHatchColor = 250;
/// The placed point is the elevation's lower-left corner.
constexpr int kLowerLeft = 1;
constexpr double kDividedOutline = -1000;
constexpr double kTextRatio = 0.75;
constexpr double kDimGap = 0.75;
constexpr double kLengthDimOffset = 2.5;
constexpr double kStoreyDimOffset = 3;
constexpr double kTopZoneDimOffset = 0.5;
/// In text heights: the plan rows below the elevation, the side column beside it and the step between
/// the plans in them.
constexpr double kPlanRow = 10;
constexpr double kSecondPlanRow = 8;
constexpr double kSideColumn = 6;
constexpr double kVerticalPlanStep = 6;
constexpr double kHorizontalPlanStep = 8;
constexpr double kLabelDistance = 2;
/// In label radii: the room left between two zone labels.
constexpr double kLabelGap = 0.25;
/// A dot farther from the path than the first dot by this lies on the other face.
constexpr double kOtherFaceDistance = 10;
constexpr double kPositionRounding = 0.05;
// A bar line reckoned less than this above the highest allowed place stays where it falls; from
// this much upward it is pulled down to that place.
constexpr double kTopTolerance = 0.5;
constexpr int kWallKind = 4;

// Without current settings the cover falls back to 40 mm, so the bar lines can still be drawn.
int BuildingWallCover()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? settings->covers[Cover::WallS2] : 40;
}

// Zones are kept relative to the wall's lower-left corner and have to be shifted before anything
// is drawn from them. With the base at (1000, 500), a zone of x 200 to 800 and y 0 to 2700 becomes
// x 1200 to 1800 and y 500 to 3200.
ElevationZone Placed(const ElevationZone& zone, const UcPoint& base)
{
    return {base.x + zone.x0, base.x + zone.x1, base.y + zone.y0, base.y + zone.y1};
}

/// Plan points onto a row of the elevation: the wall's first face turned along x from its start `from`,
/// which lands on `from + offset`.
struct PlanTransform {
    // The pivot is given in the wall's own coordinates, and `offset` is applied after the turn.
    UcPoint from;
    double angle = 0;
    UcPoint offset;

    UcCurve Apply(const UcCurve& curve) const
    {
        UcCurve out = curve;
        // The turn has to come before the move, because the pivot lies on the wall where it stands
        // in the plan. A wall running from (100, 100) up to (100, 1100) has an angle of 90
        // degrees; turned back it runs to (1100, 100), and the offset then carries its start to
        // the row.
        out.Rotate(from, -angle);
        out.Move(offset);
        return out;
    }
    UcDblLine Apply(const UcDblLine& line) const
    {
        UcDblLine out;
        out.SetFaces(Apply(line.first), Apply(line.second));
        return out;
    }
};

/// The wall's plan in the row, cut to the zone's abscissae.
UcDblLine ZonePlan(const UcDblLine& wall, const PlanTransform& transform, const ElevationZone& placed)
{
    const UcDblLine plan = transform.Apply(wall);
    // Only the end ordinates of the transformed face are kept; the abscissae come from the zone.
    // This relies on the transform having laid the wall along x. A row wall from x 0 to 4000 and a
    // zone from 1000 to 2500 give a face from 1000 to 2500 at the same height.
    const auto cut = [&](const UcCurve& face) {
        return UcCurve({placed.x0, face.start.y}, {placed.x1, face.end.y});
    };
    UcDblLine out;
    out.SetFaces(cut(plan.first), cut(plan.second));
    return out;
}

// Shifts the whole plan, both faces together, until the second face starts at `to`. Shop objects
// that were given the plan earlier need SetFaces again afterwards.
void MoveSecondStartTo(UcDblLine& plan, const UcPoint& to)
{
    plan.Move(to - plan.second.start);
}

void DrawPlanOutline(QoEntMake& maker, const UcDblLine& plan)
{
    maker.AddPolyline(plan.GetDividedOutline(kDividedOutline), false);
}

/// The dots of the first face's bars along the reader's path, in whole millimetres from its start. A
/// straight wall has no path of its own: its bars run along its first face.
std::vector<int> FirstFacePositions(const VyShopWallVert& bars)
{
    const UcCurve& path = bars.pathCurve.GetLength() > 0 ? bars.pathCurve : bars.face1;
    std::vector<int> positions;
    std::optional<double> reference;
    for (const UcEnt& ent : bars.maker) {
        // A dot is recognised by its form: a polyline of three points that returns to its start.
        // The middle of the first two points is then its centre. Other entities in the maker are
        // passed over.
        if (!IsPolylineKind(ent.kind) || ent.points.GetCount() != 3 || !IsSamePoint(ent.points[0], ent.points[2]))
            continue;
        UcPoint dot = GetMidPoint(ent.points[0], ent.points[1]);
        // The distance to the path is to be measured in plan, so any height on the dot is dropped.
        dot.z = 0;
        const UcPoint foot = path.GetClosestPoint(dot, 1);
        const double distance = GetDistance(dot, foot);
        // The first dot found sets the distance that marks its face. If it lies 30 from the path,
        // further dots near 30 are taken, while one at 170 differs by 140 and ends the search.
        // This relies on the maker holding the dots of one face before those of the other.
        if (!reference)
            reference = distance;
        else if (std::abs(distance - *reference) > kOtherFaceDistance)
            break;
        // Positions keep the order of the maker and are not sorted; DrawVerticalBarLines takes the
        // front and back ones as the ends of its label line.
        positions.push_back(RoundToInt(path.GetDistanceAlong(foot), kPositionRounding));
    }
    return positions;
}

/// The shape and bar length of a vertical zone that does not stand full height.
struct PartZoneShape {
    SpotShapeType type;
    int length;
};

// The zone's height is cut to whole millimetres. A zone reaching the top also gets the depth of
// the top zone, so a height of 1200 under a top zone of 500 gives a bar length of 1700; in the
// other cases the length is the height itself.
PartZoneShape GetPartZoneShape(VerticalZoneReach reach, const ElevationZone& zone, int topZone)
{
    const int height = static_cast<int>(zone.GetHeight());
    switch (reach) {
    case VerticalZoneReach::FromBase:
        return {SpotShapeType(11), height};
    case VerticalZoneReach::ToTop:
        return {SpotShapeType(10), height + topZone};
    default:
        return {SpotShapeType(7), height};
    }
}

// The index counts from zero and the label from one, so index 0 of a vertical zone reads V1.
// IsZoneLabel recognises labels by this form, so the two have to change together.
QString FormatZoneLabel(bool vertical, int index)
{
    return QStringLiteral("%1%2").arg(QChar(vertical ? u'V' : u'H')).arg(index + 1);
}

bool IsZoneLabel(const QString& text)
{
    // The pattern is anchored at both ends and allows no leading zero: V1 and H12 match, V0 and
    // V1a do not. Being static, it is built once and not for each text tested.
    static const QRegularExpression kForm(QStringLiteral("^[VH][1-9][0-9]*$"));
    return kForm.match(text).hasMatch();
}

/// Where the zone labels drawn so far stand: their texts are centred in their circles.
std::vector<UcPoint> FindZoneLabels(const QoEntMake& maker)
{
    // No separate list of labels is kept; the places are read back from the entities at each call.
    // A label is therefore taken into account only once it is in the same maker.
    std::vector<UcPoint> centres;
    for (const UcEnt& ent : maker) {
        const std::optional<TextInfo> text = ent.kind == EntKind::Text ? ReadText(ent) : std::nullopt;
        if (text && IsZoneLabel(text->text))
            centres.push_back(text->point);
    }
    return centres;
}

} // namespace

// Changes the maker's current layer and colour and does not put them back, so callers set their
// own again before drawing more lines.
void VyShopWallElev::DrawNumberLabel(QoEntMake& maker, const UcPoint& at, bool vertical, int index) const
{
    maker.SetLayer(EntClass::DimensionLine);
    maker.current.color = kLabelColor;
    maker.AddEncircledText(FormatZoneLabel(vertical, index), at, maker.GetTextSize() * numberSize, circleFactor,
                           kMiddleCenter, 0);
}

void VyShopWallElev::DrawSegmentLabel(QoEntMake& maker, const UcPoint& a, const UcPoint& b, bool vertical,
                                      int index) const
{
    // With a text size of 3, a number size of 1 and a scale of 50 the label stands 300 from the
    // line.
    const double distance = kLabelDistance * maker.GetTextSize() * numberSize * maker.scale;
    // The label goes to the left of the direction from `a` to `b`, so the order of the points
    // chooses the side. A line drawn left to right gets its label above, one drawn upward gets it
    // on its left.
    const double angle = GetAngle(a, b) + std::numbers::pi / 2;
    const UcPoint away(std::cos(angle), std::sin(angle));
    const UcPoint at = GetMidPoint(a, b) + away * distance;
    // Zones of the two kinds meet where their labels' places fall together: a label that would cover one
    // drawn before moves on, further from its zone.
    const double radius = maker.GetTextSize() * numberSize * maker.scale * std::abs(circleFactor);
    // Centre to centre: a radius of 100 asks for 250. The sign of circleFactor was dropped above
    // because a distance needs its size alone.
    const double apart = 2 * radius * (1 + kLabelGap);
    DrawNumberLabel(maker, MoveClearOfMarks(at, away, apart, FindZoneLabels(maker)), vertical, index);
}

// The move is worked out from the abscissae and then laid along `angle`. At angle 0 a tag at x
// 5600, with `to` at 5000 and an offset of -300, moves by -900 to 4700 and keeps its height.
void VyShopWallElev::AlignTags(UcEntList& list, const UcPoint& to, double offset, double angle)
{
    const UcPoint direction(std::cos(angle), std::sin(angle));
    UcPoint lastMove;
    for (UcEnt& ent : list) {
        if (ent.kind != EntKind::Insert)
            continue;
        const std::optional<TextInfo> info = list.GetTextInfo(ent);
        // A tag without readable text is measured from its first point, and one without points
        // from a default point.
        const UcPoint at = info ? info->point : (ent.points.IsEmpty() ? UcPoint() : ent.points[0]);
        const double distance = to.x - at.x + offset;
        lastMove = UcPoint(direction.x * distance, direction.y * distance);
        ent.Move(lastMove);
    }
    // Groups without a tag have no text to be measured by, so they take the move of the last tag
    // in the list. Groups that hold a tag are left alone here, since their tag has already been
    // moved.
    for (std::size_t g = 0; g < list.GetGroups().size(); ++g) {
        const EntRefs members = list.GetGroupEnts(static_cast<int>(g));
        const bool holdsTag = std::ranges::any_of(members, [](const UcEnt* e) { return e->kind == EntKind::Insert; });
        if (holdsTag)
            continue;
        for (UcEnt* member : members)
            member->Move(lastMove);
    }
}

void VyShopWallElev::GreyCrossingTags(UcCadLink& link, UcEntList& list) const
{
    // The drawing option chooses between the two greys: any value other than zero takes the hatch
    // grey.
    const bool hatches = GetDrawingEnvironment().GetInt(DrawingOption::WallAddedBarDisplay) != 0;
    for (int i = list.GetCount() - 1; i >= 0; --i) {
        UcEnt& tag = list[i];
        if (tag.kind != EntKind::Insert || !VyShopWCross::IsWallCrossTagGroup(&tag))
            continue;
        VyShopWCross reader;
        bool endBars = false;
        // Tags read as having end bars, and tags that carry a bar count, keep both their colour
        // and their order data.
        if ((reader.ReadFromTagEntity(link, tag, &endBars) && endBars) || VyShopWCross::HasBarCount(tag))
            continue;
        if (const std::optional<int> group = list.GetGroupOf(tag)) {
            const EntRefs members = list.GetGroupEnts(*group);
            // Starts at the second member, so the first one in the group keeps its colour. Of the
            // rest, only polylines and inserts are recoloured.
            for (int m = 1; m < members.GetCount(); ++m) {
                UcEnt& member = *members[m];
                if (IsPolylineKind(member.kind) || member.kind == EntKind::Insert)
                    member.color = hatches ? kGreyHatchColor : kGreyPolylineColor;
            }
        }
        // Grey bars are shown, not ordered.
        tag.RemoveXData(kTagApplication, tag_key::kMultiBar);
    }
}

// The dots are read from the maker of `bars`, so that object has to be rebuilt for this zone
// first. Their positions count from the start of the face, which Build cuts at the zone's left
// edge; that is why adding zone.x0 puts each line above its dot.
void VyShopWallElev::DrawVerticalBarLines(QoEntMake& maker, const UcPoint& base, const ElevationZone& zone,
                                          VyShopWallVert& bars, int index) const
{
    // The zone arrives already placed in the drawing, while its reach is judged against the clear
    // height from the wall's bottom, so the base is taken off again.
    const ElevationZone relative{zone.x0 - base.x, zone.x1 - base.x, zone.y0 - base.y, zone.y1 - base.y};
    const bool full = GetVerticalZoneReach(relative, GetClearHeight()) == VerticalZoneReach::FullHeight;
    const std::vector<int> positions = FirstFacePositions(bars);
    // With no dots there is neither a line nor a label, and front() and back() below are not
    // reached on an empty vector.
    if (positions.empty())
        return;
    const int lower = bars.GetShape(0)->bl;
    UcRebar item;
    bars.FillRebar(item, static_cast<int>(positions.size()), 0);
    const int length = item.GetSegment(1);

    maker.SetLayer(EntClass::Rebar);
    // In balcony mode the full-zone colour is used whatever the zone's reach.
    maker.current.color = balconyMode || full ? kFullZoneColor : kPartZoneColor;
    for (const int p : positions)
        maker.AddLine({zone.x0 + p, zone.y0 + lower}, {zone.x0 + p, zone.y0 + lower + length});
    const double top = zone.y0 + lower + length;
    // A negative index draws the bars without a label.
    if (index >= 0)
        DrawSegmentLabel(maker, {zone.x0 + positions.front(), top}, {zone.x0 + positions.back(), top}, true, index);
}

// The bars' storeyHeight must already hold the height of this zone, because the highest line is
// measured from the zone's bottom. The count is returned so that the caller can give the shop
// object the same number as the lines drawn here.
int VyShopWallElev::DrawHorizontalBars(QoEntMake& maker, const ElevationZone& zone, const VyShopWallHorz& bars,
                                       int index, int color) const
{
    // The lines keep the building's end cover; the dialog's reaches the laid bars only.
    const int endGap = BuildingWallCover();
    const int spacing = bars.spacing1;
    const int lowest = wall->bottomCover;
    const int highest = bars.storeyHeight - wall->topCover;
    const int count = GetBarCountBetween(highest - lowest, spacing, true, true);
    maker.SetLayer(EntClass::Rebar);
    maker.current.color = color;
    // A spacing of zero or less draws no lines, but the label still follows and the count is still
    // returned.
    if (spacing > 0) {
        for (int i = 0; i < count; ++i) {
            // Heights are worked out from the index and the last one is capped. With a lowest line
            // at 40, a spacing of 200 and a highest place of 2660, the line for index 14 would
            // fall at 2840 and is drawn at 2660.
            double y = lowest + static_cast<double>(i) * spacing;
            if (y >= highest + kTopTolerance)
                y = highest;
            maker.AddLine({zone.x0 + endGap, zone.y0 + y}, {zone.x1 - endGap, zone.y0 + y});
        }
    }
    DrawSegmentLabel(maker, {zone.x0, zone.y0}, {zone.x0, zone.y1}, false, index);
    return count;
}

// Returns false when there is no wall, when its bars cannot be read or when no point is placed.
// The elevation is gathered in one maker, and the order matters: later steps look up crossing
// groups and labels that earlier ones put there.
bool VyShopWallElev::Build(UcCadLink& link)
{
    if (balconyMode)
        return BuildBalcony(link);
    if (!wall)
        return false;
    QoEntMake maker;
    maker.SetScale(scale);
    SendDrawingEnv(link);

    // Both shop objects are set up before the point is asked for, so a wall that cannot be read
    // ends the command without the user placing anything. Each is then reused for zone after zone.
    VyShopWallVert vertical;
    if (!ReadVerticalBars(wall, vertical))
        return false;
    const double length = GetWallLength();
    const double clear = GetClearHeight();
    const double thickness = std::round(wall->outline.GetWidth(true));
    VyShopWallHorz horizontal;
    horizontal.SetFaces(wall->outline, false);
    if (!SetupHorizontalBars(*wall, horizontal, endCover))
        return false;

    const PointReply placed = DragBox(link, length, storeyHeight, kLowerLeft);
    if (!placed.point)
        return false;
    const UcPoint bl = *placed.point;
    const UcPoint br = bl + UcPoint(length, 0);
    const UcPoint tl = bl + UcPoint(0, storeyHeight);
    const UcPoint tr = br + UcPoint(0, storeyHeight);
    // The underside of the top zone: a storey of 3000 with a top zone of 500 has this line at
    // 2500.
    const UcPoint zl = tl - UcPoint(0, wall->topZone);
    const UcPoint zr = tr - UcPoint(0, wall->topZone);

    maker.SetLayer(EntClass::Structure);
    maker.current.color = kOutlineColor;
    maker.AddLine(bl, br);
    maker.AddLine(tl, tr);
    maker.AddLine(zl, zr);
    maker.AddLine(bl, tl);
    maker.AddLine(br, tr);

    // The smaller text serves the frame's dimensions and is undone after them. `h` is read in
    // between, so the offsets further down are multiples of the reduced height.
    maker.textSizeRatio *= kTextRatio;
    const double h = maker.GetTextHeight();
    maker.SetLayer(EntClass::DimensionLine);
    maker.AddAlignedDim(br, bl, kDimGap * h, kLengthDimOffset * h);
    maker.AddAlignedDim(bl, tl, kDimGap * h, (numberSize + kStoreyDimOffset) * h);
    maker.AddAlignedDim(zl, tl, kDimGap * h, kTopZoneDimOffset * h);
    maker.textSizeRatio /= kTextRatio;

    // The crossing bars standing on the wall.
    const UcCurve& face = wall->outline.first;
    maker.SetLayer(EntClass::Rebar);
    maker.current.color = crossingBars ? kCountedCrossingColor : kGreyCrossingColor;
    std::vector<FaceCrossing> crossings = ReadFaceCrossings(wall->outline);
    // Crossings with a negative row are dropped before either use, so they appear neither as lines
    // in the elevation nor in the plan row.
    std::erase_if(crossings, [](const FaceCrossing& crossing) { return crossing.row < 0; });
    for (const FaceCrossing& crossing : crossings)
        AddCrossingRowLines(maker, crossing, wall->outline, bl);

    // The vertical zones' rectangles, drawn whether their bars are or not.
    std::vector<ElevationZone> verticalZones = GetVerticalZones();
    maker.SetLayer(EntClass::Structure);
    maker.current.color = kOutlineColor;
    for (const ElevationZone& zone : verticalZones) {
        const ElevationZone z = Placed(zone, bl);
        maker.AddPolyline4({z.x0, z.y0}, {z.x1, z.y0}, {z.x1, z.y1}, {z.x0, z.y1}, true);
    }
    // Emptied only after the rectangles are drawn; the loop over the numbered zones then has
    // nothing to do.
    if (!verticalBars)
        verticalZones.clear();

    // The plan row under the elevation, with the crossing groups in plan.
    const UcPoint p0(bl.x, bl.y - kPlanRow * h);
    maker.AddLine(p0, {br.x, p0.y});
    maker.AddLine(p0 + UcPoint(0, thickness), {br.x, p0.y + thickness});
    // The offset carries the start of the first face to the left end of the row. The horizontal
    // zones use the same transform later, lowered to their own rows.
    PlanTransform plan{face.start, GetAngle(face.start, face.end), p0 - face.start};
    for (const FaceCrossing& crossing : crossings) {
        // The crossing's own bars are changed here, not a copy: their faces and path leave the
        // wall's coordinates for those of the row. The crossing lines in the elevation are
        // therefore added before this loop.
        VyShopWCross& cross = *crossing.bars;
        cross.face1 = plan.Apply(cross.face1);
        cross.face2 = plan.Apply(cross.face2);
        cross.pathCurve = plan.Apply(cross.pathCurve);
        cross.scale = scale;
        cross.Rebuild(link, true, true);
        maker.Append(cross.maker);
    }

    // The vertical zones' plans: the full-height ones in the plan row, the others in the side column.
    UcPoint column(tr.x + kSideColumn * h, tr.y);
    // Part-height zones overwrite the shape type of the shared object, so the type read from the
    // wall is kept to be put back for full-height ones.
    const int formerType = vertical.GetShape(0)->type;
    int number = 0;
    // The order of NumberVerticalZones decides the labels: `index` finds the zone in the list,
    // while `number` counts the zones as they are drawn.
    for (const int index : NumberVerticalZones(verticalZones, clear)) {
        const ElevationZone z = Placed(verticalZones[static_cast<std::size_t>(index)], bl);
        const VerticalZoneReach reach = GetVerticalZoneReach(verticalZones[static_cast<std::size_t>(index)], clear);
        const bool full = reach == VerticalZoneReach::FullHeight;
        maker.SetLayer(EntClass::Structure);
        maker.current.color = kOutlineColor;
        UcDblLine zonePlan = ZonePlan(wall->outline, plan, z);
        vertical.SetFaces(zonePlan);
        // The crossing groups lie in the plan row, so they are collected while the faces still
        // stand there. A part-height zone moves to the side column only after this.
        CollectCrossingGroupsFromList(vertical, maker, false);
        vertical.tagMark = 0;
        vertical.shortTag = 1;
        vertical.tagMemberName = 0;
        vertical.keepTagLayout = 0;
        if (full) {
            maker.AddLine(zonePlan.first.start, zonePlan.second.start);
            maker.AddLine(zonePlan.first.end, zonePlan.second.end);
            vertical.tagShape = 2;
            vertical.GetShape(0)->type = formerType;
        } else {
            const PartZoneShape shape = GetPartZoneShape(reach, verticalZones[static_cast<std::size_t>(index)],
                                                         wall->topZone);
            vertical.tagShape = 1;
            vertical.GetShape(0)->type = static_cast<int>(shape.type);
            vertical.storeyHeight = shape.length;
            // The plan hangs at the column's current place, and the column then steps down for the
            // next one. Part-length horizontal zones carry on from where the vertical ones stop.
            MoveSecondStartTo(zonePlan, column);
            column.y -= kVerticalPlanStep * h;
            vertical.SetFaces(zonePlan);
            vertical.SetShape(0, kResetShapeType, kWallKind);
            DrawPlanOutline(maker, zonePlan);
        }
        // Rebuilding fills the maker, which the tag alignment and the bar lines of the elevation
        // both work on, so it has to precede them.
        vertical.Rebuild(link, 1, false);
        AlignTags(vertical.maker, zonePlan.first.start, -h, 0);
        DrawVerticalBarLines(maker, bl, z, vertical, number);
        maker.Append(vertical.maker);
        if (full)
            DrawSegmentLabel(maker, zonePlan.second.start, zonePlan.second.end, true, number);
        else
            DrawSegmentLabel(maker, zonePlan.first.start, zonePlan.second.start, true, number);
        ++number;
    }

    // By now the crossing groups have been appended and the horizontal bars have not, so the
    // greying runs over the finished crossings.
    if (!crossingBars)
        GreyCrossingTags(link, maker);

    if (horizontalBars) {
        // Lowers the transform so that the horizontal plans start a row below the vertical ones.
        // Each full-length zone lowers it again, while part-length zones take no room here.
        plan.offset.y -= kSecondPlanRow * h;
        const std::vector<ElevationZone> horizontalZones = GetHorizontalZones();
        for (std::size_t q = 0; q < horizontalZones.size(); ++q) {
            const ElevationZone z = Placed(horizontalZones[q], bl);
            UcDblLine zonePlan = ZonePlan(wall->outline, plan, z);
            horizontal.SetFaces(zonePlan, false);
            horizontal.NormalizeEndCode();
            horizontal.topDepth = 0;
            horizontal.storeyHeight = static_cast<int>(z.GetHeight());
            const bool full = IsFullLengthZone(horizontalZones[q], length);
            const int count = DrawHorizontalBars(maker, z, horizontal, static_cast<int>(q),
                                                 full ? kFullZoneColor : kPartZoneColor);
            // Both counts take the number from the elevation, so the record written by Draw agrees
            // with the lines.
            horizontal.count1 = horizontal.count2 = count;
            maker.SetLayer(EntClass::Structure);
            maker.current.color = kOutlineColor;
            if (full) {
                DrawPlanOutline(maker, zonePlan);
                plan.offset.y -= kHorizontalPlanStep * h;
            } else {
                MoveSecondStartTo(zonePlan, column);
                column.y -= kHorizontalPlanStep * h;
                DrawPlanOutline(maker, zonePlan);
                // The plan has moved since the faces were first set, so they are given again;
                // otherwise the bars would be drawn in the row and the outline in the column.
                horizontal.SetFaces(zonePlan, false);
            }
            horizontal.keepTagLayout = horizontal.restoreTagLayout = 0;
            horizontal.Draw(link, VyShopWallHorz::kWithRecord, false);
            // Here the offset is positive, which puts the tags to the right of the plan's start;
            // the vertical zones use a negative one and have theirs on the left.
            AlignTags(horizontal.maker, zonePlan.first.start, h, 0);
            maker.Append(horizontal.maker);
            DrawSegmentLabel(maker, zonePlan.first.start, zonePlan.second.start, false, static_cast<int>(q));
        }
    }

    return DrawEntList(link, maker).has_value();
}

} // namespace kestrane
