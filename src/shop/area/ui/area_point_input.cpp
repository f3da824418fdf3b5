/*
 * Asks in the drawing for the place of an area and turns the answers into two range lines and an
 * axis, then opens the dialog on them. InputByPoints sends the section and count kinds to
 * InputBarLine and the others to InputRectangle, and both go on to OpenOnInput once a place is
 * known. A single rectangle goes straight into area_, while multi and polyline mode gather
 * outlines in runOutlines, the first of which fills area_. The ids of the temporary outlines go to
 * marks_. The modes chosen last are shared by all dialogs while the program runs.
 */
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/marker_snap.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "core/commands.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/segments.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "shop/area/ui/area_commands.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "shop/area/ui/tag_group_edit_commands.h"

namespace kestrane {

namespace {

using namespace area_kind;

constexpr double kPointTolerance = 0.1;
constexpr int kOutlineColor = 6;
constexpr double kOutlineWidth = 100;
/// The left range line of a slanted rectangle before its side is picked.
constexpr double kStartWidth = 10;
/// The spacing of an area without width, kept as a count-mode value.
constexpr int kNoWidthSpacing = -200;

// The numbers are also the places of the bar items and keywords, counted from 1, because
// InputRectangle stores the keyword's number as the mode. Reordering one list means reordering the
// others.
enum class RectMode : int { AlongX = 1, AlongY = 2, Slanted = 3, Mirror = 4, EditBySize = 5 };
// Tied in the same way to the items and keywords of InputBarLine.
enum class NumberMode : int { Count = 1, Section = 2 };

/// The modes are remembered while the program runs.
int lastRectMode = static_cast<int>(RectMode::AlongX);
int lastNumberMode = static_cast<int>(NumberMode::Count);

const QStringList kRectItems{QStringLiteral("1. X방향 2P"), QStringLiteral("2. Y방향 2P"),
                             QStringLiteral("3. S방향 3P"), QStringLiteral("4. Mirror 복사"),
                             QStringLiteral("5. 규격별 선택수정")};
const QStringList kRectKeywords{QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3."),
                                QStringLiteral("4."), QStringLiteral("5."), QStringLiteral("m"),
                                QStringLiteral("p")};
constexpr int kMultiKeyword = 6;
constexpr int kPolylineKeyword = 7;
const QStringList kNumberKeywords{QStringLiteral("1."), QStringLiteral("2.")};

/// The range lines and the axis, as the area keeps them.
struct RectSides {
    // Both lines run the same way, from the start edge to the finish edge. AxisThrough takes its
    // direction from the right one alone.
    LineSegment right;
    LineSegment left;
};

/// The outline from the right finish corner round to it again.
PointList Outline(const RectSides& sides)
{
    // SetRectFromPolyline reads the corners back by their index, so this order must not change
    // without it.
    return {sides.right.end, sides.left.end, sides.left.start, sides.right.start, sides.right.end};
}

// The corners may be picked in any order. From (10,5) and (0,0), along x gives right (0,0)-(10,0)
// and left (0,5)-(10,5); along y gives right (10,0)-(10,5) and left (0,0)-(0,5).
RectSides SidesOfCorners(const LineSegment& corners, RectMode mode)
{
    const double x0 = std::min(corners.start.x, corners.end.x);
    const double x1 = std::max(corners.start.x, corners.end.x);
    const double y0 = std::min(corners.start.y, corners.end.y);
    const double y1 = std::max(corners.start.y, corners.end.y);
    if (mode == RectMode::AlongX)
        return {{{x0, y0}, {x1, y0}}, {{x0, y1}, {x1, y1}}};
    return {{{x1, y0}, {x1, y1}}, {{x0, y0}, {x0, y1}}};
}

/// Whether the bar position lies across the start edge and off both range lines.
bool IsBarPosition(const RectSides& sides, const UcPoint& v)
{
    // Only the place across the bars is tested, by the foot of v on the start edge. How far v lies
    // along the bars doesn't matter, since AxisThrough extends the axis to both edges.
    const UcPoint foot = ProjectPointOnLine(v, sides.right.start, sides.left.start);
    if (!IsPointOnSegment(foot, sides.right.start, sides.left.start, kPointTolerance))
        return false;
    return GetPointSide(sides.right.start, sides.right.end, v) != LineSide::On &&
           GetPointSide(sides.left.start, sides.left.end, v) != LineSide::On;
}

/// The axis through `v` along the range lines, from the start edge to the finish edge.
std::optional<LineSegment> AxisThrough(const RectSides& sides, const UcPoint& v)
{
    const UcPoint along = v + (sides.right.end - sides.right.start);
    const auto a = GetLineIntersection(v, along, sides.right.start, sides.left.start);
    const auto b = GetLineIntersection(v, along, sides.right.end, sides.left.end);
    if (!a || !b)
        return std::nullopt;
    return LineSegment{*a, *b};
}

/// The side of a slanted rectangle through `t`, cut by the perpendiculars at the ends of the first side.
LineSegment SideThrough(const LineSegment& right, const UcPoint& t)
{
    // The shift is square to the first side, so the result is a rectangle even when t lies beyond
    // its ends. For (0,0)-(10,0) and t = (12,4) the foot is (12,0), the shift (0,4) and the side
    // (0,4)-(10,4).
    const UcPoint foot = ProjectPointOnLine(t, right.start, right.end);
    const UcPoint shift = t - foot;
    return {right.start + shift, right.end + shift};
}

/// The rectangles of multi and polyline mode, drawn as temporary outlines until the dialog erases them.
struct Collected {
    UcPolySet outlines;
    std::vector<UcEntId> drawn;
};

void Collect(UcCadLink& link, Collected& collected, const RectSides& sides)
{
    const PointList outline = Outline(sides);
    // The outline counts even if drawing it gives no id; only the ids that exist are kept for
    // erasing.
    collected.outlines.AddPolyline(outline);
    if (const std::optional<UcEntId> id =
            DrawPolyline(link, outline, true, kOutlineColor, kOutlineWidth, kTemporaryLayer))
        collected.drawn.push_back(*id);
}

/// The bar position, asked while the rectangle follows the cursor, until it lies inside.
std::optional<LineSegment> AskBarPosition(UcCadLink& link, const RectSides& sides, const LineSegment& first)
{
    const std::array<UcPoint, 6> drag{first.start,     first.end,        sides.right.start,
                                      sides.right.end, sides.left.start, sides.left.end};
    for (;;) {
        const PointReply reply =
            DragSegments(link, drag, {.prompt = GetPromptText(Message::PickBarPosition)});
        if (!reply.point)
            return std::nullopt;
        // A position outside the rectangle, or on a range line, just asks again. Only a reply
        // without a point ends the loop.
        if (!IsBarPosition(sides, *reply.point))
            continue;
        if (std::optional<LineSegment> axis = AxisThrough(sides, *reply.point))
            return axis;
    }
}

/// Along x or along y by two corners; in multi mode until the user ends.
std::optional<RectSides> InputStraight(UcCadLink& link, const UcPoint& first, RectMode mode, bool multi,
                                       Collected& collected, std::optional<LineSegment>& axis)
{
    // The first corner was already picked in InputRectangle; the later rounds of multi mode ask
    // for both.
    std::optional<LineSegment> corners = GetRegionCorners(link, {.base = first});
    while (corners) {
        const RectSides sides = SidesOfCorners(*corners, mode);
        if (!multi) {
            axis = AskBarPosition(link, sides, sides.right);
            return axis ? std::optional(sides) : std::nullopt;
        }
        Collect(link, collected, sides);
        corners = GetRegionCorners(link);
    }
    // Multi mode ends here with no sides, so the caller must look in collected for its result.
    return std::nullopt;
}

/// A line and a side point; in multi mode until the user ends.
std::optional<RectSides> InputSlanted(UcCadLink& link, const UcPoint& first, bool multi, Collected& collected,
                                      std::optional<LineSegment>& axis)
{
    std::optional<LineSegment> line;
    if (const PointReply second = GetPoint(link, {.base = first}); second.point)
        line = LineSegment{first, *second.point};
    while (line) {
        const LineSegment start = OffsetSegment(line->start, line->end, kStartWidth);
        // Three segments: the first side and a short edge at each of its ends, as wide as
        // kStartWidth.
        const std::array<UcPoint, 6> drag{line->start, line->end, line->start,
                                          start.start, line->end, start.end};
        const PointReply side = DragSegments(link, drag, {.prompt = GetPromptText(Message::PickBarPosition)});
        if (!side.point)
            return std::nullopt;
        RectSides sides{*line, SideThrough(*line, *side.point)};
        if (!multi) {
            axis = AskBarPosition(link, sides, *line);
            if (!axis)
                return std::nullopt;
            // The side point may lie on either side of the first line, so the names are put right
            // once the axis gives a direction.
            if (GetPointSide(axis->start, axis->end, sides.left.start) == LineSide::Right)
                std::swap(sides.right, sides.left);
            if (IsAngleReadReversed(GetAngle(axis->start, axis->end))) {
                std::swap(axis->start, axis->end);
                // Seen along the turned axis, left is right, so the lines change places as well as
                // direction. With an axis from (10,0) to (0,0), the left line (10,-1)-(0,-1)
                // becomes the right line (0,-1)-(10,-1).
                sides = {{sides.left.end, sides.left.start}, {sides.right.end, sides.right.start}};
            }
            return sides;
        }
        Collect(link, collected, sides);
        line = GetTwoPoints(link);
    }
    return std::nullopt;
}

/// The closed polylines picked, each as the rectangle round it along its longest side.
void CollectPolylineRects(UcCadLink& link, RectMode mode, Collected& collected)
{
    const UserSelection picked =
        SelectEnts(link, QStringLiteral("\n>> Select polyline : "), {EntKind::Polyline, EntKind::LwPolyline});
    for (const UcEnt& ent : picked.ents) {
        // Open polylines are skipped without a message, as are those whose bounding rectangle
        // doesn't have four corners.
        if (!IsClosedPolyline(ent.points, kPointTolerance))
            continue;
        const PointList r = GetAlignedBoundingRect(ent.points);
        if (r.GetCount() != 4)
            continue;
        // With r as (0,0), (10,0), (10,5), (0,5), along x takes the long sides as range lines and
        // along y the short ones, right at x = 10 and left at x = 0.
        const RectSides sides = mode == RectMode::AlongX ? RectSides{{r[0], r[1]}, {r[3], r[2]}}
                                                         : RectSides{{r[1], r[2]}, {r[0], r[3]}};
        Collect(link, collected, sides);
    }
}

} // namespace

bool CShopRectRebarDlg::InputByPoints(int kind)
{
    const bool number = kind == kSection || kind == kCount || kind == kSectionOrCount;
    return number ? InputBarLine(kind) : InputRectangle(kind);
}

bool CShopRectRebarDlg::InputRectangle(int kind)
{
    UcCadLink& link = *area_->link;
    const QString title = GetCommandTable().GetGroupTitle(area_command::kAreaBarsGroup);
    // A kind of 1 or more is itself the starting mode; otherwise the mode used last is offered.
    int mode = kind >= 1 ? kind : lastRectMode;
    bool multi = false;
    bool polylines = false;
    UcPoint first;
    // Goes on until a start point, polyline mode, mirror or edit is chosen, or the user leaves.
    // Called with the mirror or edit kind, it asks nothing.
    while (kind != kMirror && kind != kEditBySize) {
        ShowCommandBar(link, title, kRectItems, mode);
        const bool straight =
            mode == static_cast<int>(RectMode::AlongX) || mode == static_cast<int>(RectMode::AlongY);
        const QString prompt = multi      ? PromptText("%1 <multi mode> :")
                               : straight ? PromptText("%1 <m=multi, p=poly>: ")
                                          : PromptText("%1 <m=multi>: ");
        const PointReply reply = GetPointKeywords(
            link, {.prompt = prompt.arg(GetPromptText(Message::PickStartPoint))}, kRectKeywords);
        if (reply.point) {
            first = *reply.point;
            break;
        }
        if (!reply || reply.enterAlone) {
            CloseCommandBar(link);
            return false;
        }
        if (reply.keyword == kMultiKeyword) {
            multi = true;
        } else if (reply.keyword == kPolylineKeyword) {
            // Only the straight modes take polylines; in slanted mode this keyword just asks
            // again.
            polylines = straight;
            if (polylines)
                break;
        } else {
            mode = reply.keyword;
            // Only mirror and edit change the kind, which ends the loop at its next test. The
            // other modes stay in mode and the prompt comes back.
            kind =
                mode == static_cast<int>(RectMode::Mirror) || mode == static_cast<int>(RectMode::EditBySize)
                    ? mode
                    : kind;
        }
    }
    if (kind == kMirror || kind == kEditBySize) {
        // Mirror and edit are not remembered, so the next run offers along x.
        lastRectMode = static_cast<int>(RectMode::AlongX);
        if (kind == kEditBySize) {
            CloseCommandBar(link);
            return EditSelectedGroups(true);
        }
        ShowCommandBarItem(link, title, QStringLiteral("Mirror 복사"));
        MirrorTagGroupsCommand(link);
        CloseCommandBar(link);
        area_->drawnHandle = UcEntId();
        // Mirroring is complete at this point and no dialog opens for it.
        return false;
    }
    lastRectMode = mode;
    CloseCommandBar(link);
    const RectMode rectMode = static_cast<RectMode>(mode);
    Collected collected;
    std::optional<LineSegment> axis;
    std::optional<RectSides> sides;
    if (polylines)
        CollectPolylineRects(link, rectMode, collected);
    else if (rectMode == RectMode::Slanted)
        sides = InputSlanted(link, first, multi, collected, axis);
    else
        sides = InputStraight(link, first, rectMode, multi, collected, axis);
    // Handed over before the test for leaving, so that marks_ knows the drawn outlines on either
    // way out.
    marks_.insert(marks_.end(), collected.drawn.begin(), collected.drawn.end());
    // Escape in multi mode drops what was collected; Enter goes on with it.
    const bool aborted = multi && link.WasCancelled();
    // With nothing collected there must be a single rectangle; with something collected only a
    // cancelled multi mode stops. Two rectangles and Enter go on, two rectangles and Escape are
    // dropped.
    if (collected.outlines.IsEmpty() ? !sides : aborted) {
        ErasePreview();
        return false;
    }
    // Done for a single rectangle too: the empty set replaces the outlines of an earlier run, and
    // OpenOnInput tests for that.
    runOutlines = std::move(collected.outlines);
    if (sides && axis) {
        VyShopRect& a = *area_;
        a.axisStart = axis->start;
        a.axisEnd = axis->end;
        a.startRight = sides->right.start;
        a.endRight = sides->right.end;
        a.startLeft = sides->left.start;
        a.endLeft = sides->left.end;
    } else if (!runOutlines.IsEmpty()) {
        SetRectFromPolyline(0);
    }
    area_->regionMode = kind < 0 ? 0 : kind;
    return OpenOnInput();
}

bool CShopRectRebarDlg::InputBarLine(int kind)
{
    UcCadLink& link = *area_->link;
    const QString title = GetCommandTable().GetGroupTitle(area_command::kPlainBarsGroup);
    const QStringList items{QStringLiteral("1. ") + kestrane::GetCommandName(area_command::kCountBars),
                            QStringLiteral("2. ") + kestrane::GetCommandName(area_command::kSectionBars)};
    // Called with kCount or kSection, the bar starts on that item; otherwise it starts on the one
    // used last.
    int item = kind == kCount     ? static_cast<int>(NumberMode::Count)
               : kind == kSection ? static_cast<int>(NumberMode::Section)
                                  : lastNumberMode;
    UcPoint start;
    for (;;) {
        ShowCommandBar(link, title, items, item);
        const PointReply reply = GetPointKeywords(
            link, {.prompt = GetPromptText(Message::PickStartPoint) + QStringLiteral(" |1. 2.")},
            kNumberKeywords);
        if (reply.point) {
            start = *reply.point;
            break;
        }
        if (!reply || reply.enterAlone || reply.keyword <= 0) {
            CloseCommandBar(link);
            return false;
        }
        item = reply.keyword;
    }
    CloseCommandBar(link);
    // Remembered only once a start point is given, so leaving the prompt keeps the earlier choice.
    lastNumberMode = item;
    kind = item == static_cast<int>(NumberMode::Count) ? kCount : kSection;
    const PointReply endReply =
        GetPoint(link, {.prompt = kind == kSection ? GetPromptText(Message::PickBarLineStart) : QString(),
                        .base = start});
    if (!endReply.point)
        return false;
    UcPoint p = start;
    UcPoint q = *endReply.point;
    // Snapped before it is drawn, so that the temporary line shows the snapped ends.
    SnapLineToMarkers(link, p, q);
    const std::optional<UcEntId> line =
        DrawPolyline(link, PointList{p, q}, false, kOutlineColor, 0, kTemporaryLayer);
    // Each way out after the line is drawn has to call this, or the temporary line stays in the
    // drawing.
    const auto eraseLine = [&] {
        if (line)
            EraseEnts(link, EntSet(*line));
    };
    VyShopRect& a = *area_;
    if (kind == kCount) {
        const QString prompt =
            GetPromptText(Message::EnterBarCount) + QStringLiteral(" <1> [개수 0=구간지정] :");
        const std::optional<int> count = InputInt(link, prompt, 1, number_rules::kNotNegative);
        if (!count) {
            eraseLine();
            return false;
        }
        if (*count >= 1) {
            eraseLine();
            // Both range lines fall on the axis, which leaves the area no width; barCount holds
            // the number of bars.
            a.axisStart = a.startRight = a.startLeft = p;
            a.axisEnd = a.endRight = a.endLeft = q;
            a.barCount = std::max(*count, 1);
            a.staggerLap = 0;
            a.regionMode = kCount;
            return OpenOnInput();
        }
        // A count of 0 asks for a range instead and goes on as a section.
        kind = kSection;
    }
    const std::optional<LineSegment> section =
        GetTwoPoints(link, {.prompt = GetPromptText(Message::PickBarRangeStart)});
    eraseLine();
    if (!section)
        return false;
    UcPoint s1 = section->start;
    UcPoint s2 = section->end;
    // s1 gives the right range line and s2 the left, so with ends on opposite sides of the bar
    // line, s1 must be the right one.
    if (GetPointSide(p, q, s1) == LineSide::Left)
        std::swap(s1, s2);
    std::optional<UcPoint> x = GetLineIntersection(p, q, s1, s2, LineExtent::Infinite, kPointTolerance);
    // The range must cross the bar line between its own ends. If it misses the line, or only
    // touches it with an end, the bar line is moved to the middle of the range.
    if (!x || !IsPointOnSegment(*x, s1, s2, kPointTolerance) || IsSamePoint(*x, s1, kPointTolerance) ||
        IsSamePoint(*x, s2, kPointTolerance)) {
        const UcPoint middle = GetMidPoint(s1, s2);
        // The move is square to the bars, so their ends don't slide lengthwise. For a line
        // (0,0)-(10,0) and a range from (5,-6) to (5,-2), the middle is (5,-4) and the line
        // becomes (0,-4)-(10,-4).
        const UcPoint foot = ProjectPointOnLine(middle, p, q);
        p = p + (middle - foot);
        q = q + (middle - foot);
        // The offsets below are measured from x, so it has to move with the line.
        x = middle;
    }
    a.axisStart = p;
    a.axisEnd = q;
    // Each end of the bar line is shifted by the part of the range on that side. With the line
    // (0,0)-(10,0) and a range from (5,-3) to (5,4), x is (5,0), the right line (0,-3)-(10,-3) and
    // the left (0,4)-(10,4). A slanted range gives a parallelogram.
    a.startRight = p + (s1 - *x);
    a.endRight = q + (s1 - *x);
    a.startLeft = p + (s2 - *x);
    a.endLeft = q + (s2 - *x);
    // Zero marks an area given by its range, as in the count prompt.
    a.barCount = 0;
    a.regionMode = kSection;
    return OpenOnInput();
}

// The common end of both inputs. The corners, axis, regionMode and runOutlines must be set before
// it is called, since the zoom, the spacing and the preview work from them.
bool CShopRectRebarDlg::OpenOnInput()
{
    VyShopRect& a = *area_;
    ZoomToArea();
    // Bend positions that the area already has are kept; they are looked for only when there are
    // none.
    if (a.bentOn && a.bendPositions.IsEmpty())
        FindCentreLineCrossings();
    // A negative spacing marks an area without width, and it may come from an earlier count run.
    // An area with width turns -200 back into 200.
    if (a.HasWidth())
        a.spacing = std::abs(a.spacing);
    else
        a.spacing = kNoWidthSpacing;
    OpenOverDrawing();
    InitControls();
    UpdateTypePicture();
    RefreshControls();
    const bool rect = a.regionMode >= kRect && a.regionMode <= kRectAlongY;
    // The alternate row is shown for a single rectangle only, not when several outlines were
    // collected.
    if (rect && a.alternate != shop_alternate::kOff && runOutlines.IsEmpty())
        ShowAlternateRow(true);
    Preview(false);
    RefreshControls();
    FocusCad(*a.link);
    return true;
}

} // namespace kestrane
