/*
 * Runs the command side of the spot rebar dialog: it takes a path from a line, arc, circle or
 * polyline, asks for the side of the bars and stores both in spot_. RunCommandMenu settles the
 * menu item, from its parameter or from a keyword, and RunMenuItem passes it to the matching pick
 * method. The dialog opens only after a path was stored; a cancelled pick ends the command. The
 * fourth item works on existing groups instead, drawing spacing lines in place of their dots, and
 * never opens the dialog.
 */
#include "shop/wall/ui/spot_rebar_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/member_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "geometry/arcs.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "records/ent_forms.h"
#include "records/link_modes.h"
#include "shop/wall/spot_spacing_lines.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

const QStringList kSpotMenuItems = {u"1. 선분구간"_qs, u"2. 원호구간"_qs, u"3. 폴리구간"_qs,
                                    u"4. 점철근->간격선"_qs};
const QStringList kSpotMenuKeywords = {u"1."_qs, u"2."_qs, u"3."_qs, u"4."_qs};
const QString kSpotCommandTitle = QStringLiteral("[점철근 배근]");

/// The temporary highlight of a picked path.
constexpr int kHighlightColor = 6;
constexpr double kHighlightWidth = 30;
/// Half the length of the line across which the side of the bars is asked.
constexpr double kSideLineReach = 100;
const QString kPolylinePrompt = QStringLiteral("\n>> Select polyline : ");
const QString kSpacingLinePrompt = QStringLiteral("\n>> 변경될 철근의 길이를 입력하십시오. <%1> : ");
/// The length of the spacing lines, kept while the program runs.
int spacingLineLength = kDefaultSpacingLineLength;

// One spot tag is enough; the selection may hold tags of other groups as well.
bool HoldsSpotGroup(const UcEntList& picked)
{
    for (const UcEnt& ent : picked) {
        const auto code = ent.GetXDataString(kTagApplication, tag_key::kTagGroup);
        if (code && ParseTagGroupCode(*code) == TagGroup::Spot)
            return true;
    }
    return false;
}

/// A quarter turn of `direction`, to the left or to the right.
UcPoint Turned(const UcPoint& direction, bool left)
{
    return left ? UcPoint(-direction.y, direction.x, 0) : UcPoint(direction.y, -direction.x, 0);
}

/// The line across which the side is asked: through `middle`, square to the way to `centre`.
LineSegment SideLineAt(const UcPoint& middle, const UcPoint& centre)
{
    UcPoint toCentre = centre - middle;
    toCentre.z = 0;
    toCentre.Normalize();
    // The centre ends up on the right of the line: for middle (0,0) and centre (0,500) it runs
    // from (100,0) to (-100,0). PickArcPath relies on this when it turns the answer into a sign.
    return {middle + Turned(toCentre, false) * kSideLineReach,
            middle + Turned(toCentre, true) * kSideLineReach};
}

// The caller must erase the returned entity once the side has been asked; nothing is returned if
// the drawing failed.
std::optional<UcEntId> Highlight(UcCadLink& link, const UcCurve& path)
{
    const BulgePolyline outline = path.GetVertices();
    return DrawPolylineBulge(link, outline.points, outline.bulges, false, kHighlightColor, kHighlightWidth,
                             kTemporaryLayer);
}

} // namespace

// Builds the circle from two half circles, as a bulge of 1 is a counter-clockwise half turn. For
// centre (0,0) and radius 500 it runs from (500,0) over the top to (-500,0) and back along the
// bottom, so the centre stays on its left.
UcCurve MakeCircleCurve(const UcPoint& centre, double radius)
{
    const UcPoint east(centre.x + radius, centre.y, 0);
    const UcPoint west(centre.x - radius, centre.y, 0);
    const PointList points{east, west, east};
    const BulgeList bulges{1, 1, 1};
    return UcCurve::Polyline(points, bulges);
}

bool CShopSpotRebarDlg::RunCommandMenu(int param)
{
    UcCadLink& link = GetLink();
    if (!link.CheckLink())
        return false;
    // Read before any prompt moves the cursor, since PickPolylinePath uses it to find the segment
    // the user pointed at.
    cursorPoint_ = GetCursorPoint(link).value_or(UcPoint());
    if (param == kEditSelected)
        return EditSelectedGroups();
    // Zero and negative parameters stand for the line item, the one that prompts for a point or a
    // keyword below.
    const int item = param <= 0 ? kLineItem : param;
    ShowCommandBar(link, kSpotCommandTitle, kSpotMenuItems, item);
    std::optional<UcPoint> start;
    int chosen = item;
    if (item <= kLineItem) {
        for (;;) {
            const PointReply reply = GetPointKeywords(
                link, {.prompt = GetMessageText(Message::PickStartPoint), .snap = kSnapEndAndIntersection},
                kSpotMenuKeywords);
            if (!reply) {
                CloseCommandBar(link);
                return false;
            }
            // A point answers the prompt and is at once the start of the line path.
            if (reply.point) {
                start = reply.point;
                chosen = kLineItem;
                break;
            }
            // The line's own keyword, or a value outside the menu, asks again, because the prompt
            // is already waiting for the start of a line.
            if (reply.keyword > kLineItem && reply.keyword <= kSpacingLinesItem) {
                chosen = reply.keyword;
                break;
            }
        }
    }
    CloseCommandBar(link);
    // Items count from 1 and the list from 0: item 3 shows entry 2.
    ShowCommandBarItem(link, kSpotCommandTitle, kSpotMenuItems[chosen - 1]);
    return RunMenuItem(chosen, start);
}

bool CShopSpotRebarDlg::PickLinePath(const UcPoint& start)
{
    const std::optional<SidedLine> picked = PickSidedLine(start);
    if (!picked)
        return false;
    UcCurve face(picked->line.start, picked->line.end);
    SnapCurveToMarks(GetLink(), face);
    // Takes the ends from `face`, which was snapped in place, and not from the picked line.
    SetLinePath(face.start, face.end, picked->side);
    return true;
}

bool CShopSpotRebarDlg::PickArcPath()
{
    UcCadLink& link = GetLink();
    const UserSelection picked = PickEnt(link, {}, {EntKind::Arc, EntKind::Circle});
    if (picked.ents.GetCount() != 1)
        return false;
    const UcEnt& ent = picked.ents[0];
    UcCurve path;
    LineSegment sideLine;
    bool circle = false;
    if (const auto arc = ent.kind == EntKind::Arc ? ReadArc(ent) : std::nullopt) {
        // The same arc, run from the entity's end to its start.
        const double bulge = GetBulgeFromCenter(arc->start, arc->end, arc->center);
        // With the ends swapped, the bulge must change sign too, or the arc would bend to the
        // other side of its chord: a quarter arc of 0.414 becomes -0.414.
        path = UcCurve::Arc(arc->end, arc->start, -bulge);
        sideLine = SideLineAt(GetBulgeMidPoint(arc->end, arc->start, -bulge), arc->center);
    } else if (const auto round = ent.kind == EntKind::Circle ? ReadCircle(ent) : std::nullopt) {
        circle = true;
        path = MakeCircleCurve(round->center, round->radius);
        const UcPoint east(round->center.x + round->radius, round->center.y, 0);
        const UcPoint west(round->center.x - round->radius, round->center.y, 0);
        // From west to east with bulge -1 the middle is the top of the circle, where the line for
        // the side is laid.
        sideLine = SideLineAt(GetBulgeMidPoint(west, east, -1), round->center);
    } else {
        return false;
    }
    const std::optional<UcEntId> highlight = Highlight(link, path);
    const std::optional<LineSide> side =
        PickLineSide(link, sideLine.start, sideLine.end, GetMessageText(Message::SelectBaseFace));
    // Erased before the answer is examined, so a cancelled pick leaves no highlight behind.
    if (highlight)
        EraseEnt(link, *highlight);
    // A point on the line itself names no side and counts as a cancel.
    if (!side || *side == LineSide::On)
        return false;
    spot_.SetFace1(path);
    // The side line has the centre on its right, as does the reversed arc, which runs clockwise.
    // The circle path runs counter-clockwise with the centre on its left, so the same answer needs
    // the opposite sign.
    spot_.side = circle ? -SideSign(*side) : SideSign(*side);
    return true;
}

bool CShopSpotRebarDlg::PickPolylinePath()
{
    UcCadLink& link = GetLink();
    const UserSelection picked = PickEnt(link, kPolylinePrompt, {EntKind::LwPolyline, EntKind::Polyline});
    if (picked.ents.GetCount() != 1)
        return false;
    const auto polyline = ReadPolyline(picked.ents[0]);
    if (!polyline || polyline->points.GetCount() == 0)
        return false;
    UcCurve path;
    path.SetVerticesWithBulges(polyline->points, polyline->bulges);
    if (path.vertices.GetCount() == 0)
        return false;
    const std::optional<UcEntId> highlight = DrawPolylineBulge(
        link, polyline->points, polyline->bulges, false, kHighlightColor, kHighlightWidth, kTemporaryLayer);
    // The segment under the cursor where the command started, else the first.
    const int segment = FindSegmentAtPoint(cursorPoint_, polyline->points, GetPickSize(link)).value_or(0);
    // The limit keeps the index inside the list when the last vertex was found.
    const int next = std::min(segment + 1, polyline->points.GetCount() - 1);
    const UcPoint& a = polyline->points[segment];
    const UcPoint& b = polyline->points[next];
    // The list of bulges may be shorter than the list of points; a missing bulge means a straight
    // segment.
    const double bulge = segment < polyline->bulges.GetCount() ? polyline->bulges[segment] : 0;
    LineSegment sideLine;
    if (bulge != 0) {
        const UcPoint middle = GetBulgeMidPoint(a, b, bulge);
        sideLine = SideLineAt(middle, GetBulgeCenter(a, b, bulge).value_or(middle));
    } else {
        UcPoint direction = b - a;
        direction.z = 0;
        direction.Normalize();
        // Drops the cursor point square onto the straight segment, so the question appears near
        // the cursor. For a segment from (0,0) to (1000,0) and the cursor at (300,40), the foot is
        // (300,0) and the line runs from (200,0) to (400,0), in the segment's direction.
        UcPoint foot = a + direction * (cursorPoint_ - a).Dot(direction);
        foot.z = 0;
        sideLine = {foot - direction * kSideLineReach, foot + direction * kSideLineReach};
    }
    const std::optional<LineSide> side =
        PickLineSide(link, sideLine.start, sideLine.end, GetMessageText(Message::SelectBaseFace));
    if (highlight)
        EraseEnt(link, *highlight);
    if (!side || *side == LineSide::On)
        return false;
    spot_.SetFace1(path);
    spot_.side = SideSign(*side);
    return true;
}

std::optional<UcEntList> CShopSpotRebarDlg::PickSpotGroups()
{
    for (;;) {
        UserSelection picked =
            SelectEnts(GetLink(), GetMessageText(Message::SelectTagGroup), {EntKind::Insert},
                       {.application = kTagApplication, .onlyWithXData = true});
        if (!picked)
            return std::nullopt;
        // A selection without a spot tag asks again; only a cancelled selection leaves the loop
        // empty-handed.
        if (HoldsSpotGroup(picked.ents))
            return std::move(picked.ents);
    }
}

// Returns false even after a conversion, as no dialog is to follow. The lines of all groups are
// collected first and drawn in one go, so a failed drawing leaves the groups and dots in place.
bool CShopSpotRebarDlg::ConvertToSpacingLines(UcEntList& selection)
{
    UcCadLink& link = GetLink();
    if (!spot_.ReadSelection(link, selection))
        return false;
    const std::optional<int> length =
        InputInt(link, kSpacingLinePrompt.arg(spacingLineLength), spacingLineLength, number_rules::kLength);
    const EntIdList markers = spot_.selectedMarkers.GetHandles();
    if (!length) {
        HighlightEnts(link, EntSet(markers), HighlightMode::Off);
        return false;
    }
    // Stored only after a valid entry, so a cancelled prompt keeps the earlier default.
    spacingLineLength = *length;
    UcEntList lines;
    UcArrayTemplate<UcEntId> erase;
    EntIdList converted;
    EntIdList groups;
    for (std::size_t i = 0; i < spot_.groups.size(); ++i) {
        // The markers and groups are parallel lists: entry i of one belongs to entry i of the
        // other.
        UcEnt& marker = spot_.selectedMarkers[static_cast<int>(i)];
        TagRecord& group = spot_.groups[i];
        // A group that can't be read is passed over and keeps its dots; the others are still
        // converted.
        if (!spot_.ReadFromGroup(&marker, &group))
            continue;
        // The dots carry no data of their own, so the whole group is read.
        const std::optional<UcEntList> members =
            marker.firstRelated.IsNone()
                ? std::nullopt
                : ReadGroupEnts(link, marker.firstRelated, {.application = kTagApplication});
        if (!members)
            continue;
        converted.Add(marker.handle);
        groups.Add(marker.firstRelated);
        // Adds to both lists: the new lines to draw and the entities to erase afterwards.
        AddSpacingLines(spot_, *members, lines, spacingLineLength, erase);
    }
    // The dots go only once their lines stand.
    if (!DrawEntList(link, lines)) {
        HighlightEnts(link, EntSet(markers), HighlightMode::Off);
        return false;
    }
    HighlightEnts(link, EntSet(converted), HighlightMode::Off);
    UngroupEnts(link, groups);
    EraseEnts(link, EntSet(erase));
    return false;
}

bool CShopSpotRebarDlg::RunMenuItem(int item, const std::optional<UcPoint>& start)
{
    bool taken = false;
    switch (item) {
    case kLineItem:
        // Without a start point the line item counts as not taken.
        taken = start && PickLinePath(*start);
        break;
    case kArcItem:
        taken = PickArcPath();
        break;
    case kPolylineItem:
        taken = PickPolylinePath();
        break;
    case kSpacingLinesItem:
        if (std::optional<UcEntList> picked = PickSpotGroups())
            ConvertToSpacingLines(*picked);
        // The conversion is complete in itself, so the dialog stays closed whatever its result.
        return false;
    default:
        taken = false;
        break;
    }
    if (!taken)
        return false;
    SendDrawingEnv(GetLink());
    ShowOverCad();
    return true;
}

} // namespace kestrane
