/*
 * Takes hoops and straight bars from the user's input in the drawing and adds them to a column
 * type as items. A hoop pick yields one closed shape, which is previewed, confirmed with Enter and
 * fitted to the column's outline before it is added. A straight pick yields a set of lines, drawn
 * or selected, that is turned into ties in one go. Giving up returns nothing and leaves the type
 * as it was, while a finished pick returns a count.
 */
#include "dialogs/member-settings/lists/column/column_stirrup_picks.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/curve.h"
#include "records/link_modes.h"
#include "schedule/column_drawn_hoops.h"
#include "schedule/column_polygon_items.h"
#include "schedule/column_type.h"

#include <algorithm>

namespace kestrane {
namespace {

using namespace bar_letter;

constexpr int kPreviewColour = 6;
constexpr double kPreviewPen = 2;
/// A bar with a hook at both ends: leg, bend, straight, bend, leg.
constexpr int kHookedBarPoints = 6;

// Two opposite corners in either order give a rectangle that repeats its first point: (0, 0) and
// (400, 300) become (0, 0), (400, 0), (400, 300), (0, 300), (0, 0).
PointList BoxPolygon(const LineSegment& corners)
{
    const UcPoint& a = corners.start;
    const UcPoint& b = corners.end;
    return {{a.x, a.y, 0}, {b.x, a.y, 0}, {b.x, b.y, 0}, {a.x, b.y, 0}, {a.x, a.y, 0}};
}

// On a picked polyline z is not a height but marks a bend, as StraightOf reads it. Clearing it
// leaves the plain corner points.
PointList Flat(PointList points)
{
    for (UcPoint& p : points)
        p.z = 0;
    return points;
}

/// The shape that the user gives for a hoop, shown until Enter; nothing on Escape.
std::optional<PointList> AskHoopShape(UcCadLink& link, StirrupPick pick)
{
    PointList shape;
    switch (pick) {
    case StirrupPick::MainHoopBox:
    case StirrupPick::CapHoopBox:
        if (const std::optional<LineSegment> corners = GetRegionCorners(link))
            shape = BoxPolygon(*corners);
        break;
    case StirrupPick::MainHoopPolygon:
        if (const auto drawn = InputPolyline(link, {.mode = OutlineMode::Polygon, .closed = true}))
            shape = Flat(drawn->points);
        break;
    default:
        if (const UserSelection picked =
                PickEnt(link, GetMessageText(Message::SelectEntities), {EntKind::LwPolyline, EntKind::Polyline});
            picked.ents.GetCount() == 1)
            shape = Flat(picked.ents[0].points);
        break;
    }
    // This catches every way of giving up above, since shape then stays empty, and also an outline
    // with too few points to enclose anything.
    if (shape.GetCount() < 3)
        return std::nullopt;
    DrawTempLines(link, shape, kPreviewColour, kPreviewPen);
    if (!WaitForEnter(link, {}, true))
        return std::nullopt;
    return shape;
}

std::optional<int> AddHoop(UcCadLink& link, MbColumnType& type, const StdSettingsDB& settings, PointSpan outline,
                           StirrupPick pick)
{
    const std::optional<PointList> shape = AskHoopShape(link, pick);
    if (!shape)
        return std::nullopt;
    const bool cap = pick == StirrupPick::CapHoopBox || pick == StirrupPick::CapHoopPicked;
    // A cap hoop and a main hoop are fitted to the outline by different rules. Either can fail,
    // and the type is touched only after the fit succeeded.
    const std::optional<ItemPositions> corners =
        cap ? CapHoopFromShape(type, outline, *shape) : HoopFromDrawnShape(type, outline, *shape);
    if (!corners) {
        MessageBox(link, GetMessageText(Message::AddStirrupFailed));
        return std::nullopt;
    }
    AddHoopItem(type, settings, cap ? kCap : kMain, 0, *corners);
    return 1;
}

/// Lines drawn point to point, each shown as it is given; they are erased again at the end.
std::optional<UcCurveArray> DrawStraightLines(UcCadLink& link)
{
    // Remembers the last entity before the preview, so that exactly what is drawn after it can be
    // erased. An empty id stands in when there is no last entity.
    const UcEntId marker = GetLastEnt(link).value_or(UcEntId{});
    UcCurveArray lines;
    while (const std::optional<LineSegment> drawn = GetTwoPoints(link)) {
        lines.Add(UcCurve(drawn->start, drawn->end));
        const PointList points{drawn->start, drawn->end};
        DrawPolyline(link, points, false, kPreviewColour, 0, kTemporaryLayer);
    }
    // The loop ends in the same way for a finished and a cancelled input; only this flag tells
    // them apart. The preview is erased in both cases, but a cancel also throws away the lines
    // already drawn.
    const bool cancelled = link.WasCancelled();
    EraseEntsAfter(link, marker);
    if (cancelled)
        return std::nullopt;
    return lines;
}

/// A line, or the straight middle of a bar hooked at both ends.
std::optional<UcCurve> StraightOf(const UcEnt& ent)
{
    if (ent.kind == EntKind::Line && ent.points.GetCount() >= 2)
        return UcCurve(Flat({ent.points[0]}).GetFirst(), Flat({ent.points[1]}).GetFirst());
    const PointList& p = ent.points;
    // The six points are the ends of the five parts. Bends start at points 1 and 3, where z is not
    // zero, so the straight runs from point 2 to point 3.
    if (p.GetCount() == kHookedBarPoints && p[1].z != 0 && p[3].z != 0)
        return UcCurve(UcPoint(p[2].x, p[2].y, 0), UcPoint(p[3].x, p[3].y, 0));
    return std::nullopt;
}

std::optional<UcCurveArray> PickStraightLines(UcCadLink& link)
{
    const UserSelection picked = SelectEnts(link, GetMessageText(Message::SelectEntities),
                                            {EntKind::Line, EntKind::LwPolyline, EntKind::Polyline});
    if (!picked)
        return std::nullopt;
    UcCurveArray lines;
    for (const UcEnt& ent : picked.ents) {
        if (ent.GetCenterSize())
            continue;
        // A selected polyline of another form is passed over without a message, so the result can
        // be empty although something was picked.
        if (const std::optional<UcCurve> line = StraightOf(ent))
            lines.Add(*line);
    }
    return lines;
}

} // namespace

bool AllowsCapHoop(const MbColumnType& type)
{
    const auto isMain = [](const SectionBarItem& item) { return item.letter == kMain; };
    return std::ranges::any_of(type.barItems, isMain);
}

std::optional<int> AddStirrupFromDrawing(UcCadLink& link, MbColumnType& type, const StdSettingsDB& settings,
                                         PointSpan outline, double barSize, StirrupPick pick)
{
    // IsHoopPick compares enum positions, so hoop picks must stay ahead of the straight ones in
    // StirrupPick.
    if (IsHoopPick(pick))
        return AddHoop(link, type, settings, outline, pick);
    const std::optional<UcCurveArray> lines =
        pick == StirrupPick::StraightDrawn ? DrawStraightLines(link) : PickStraightLines(link);
    if (!lines)
        return std::nullopt;
    const int before = type.barItems.GetCount();
    AddTiesFromLines(type, settings, outline, *lines, barSize);
    // The count is taken from the list itself, as one line need not give one item. It can be 0,
    // which differs from the empty result of a cancel.
    return type.barItems.GetCount() - before;
}

} // namespace kestrane
