/*
 * Carries out the wall box scan's requests through the CAD link. Selected lines and polylines
 * become curves, and a pair of picked corners becomes the window in which a table is recognised
 * and read. The first PickCorners of a round notes the drawing's last entity, MarkReadBox then
 * adds outlines behind it, and EraseMarks removes what follows that entity and opens a new round.
 */
#include "dialogs/schedule-scan/cad_wall_box_drawing.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/table_requests.h"
#include "core/progress_displays.h"
#include "geometry/outlines.h"
#include "platform/program_language.h"
#include "records/ent_forms.h"
#include "records/link_modes.h"

namespace kestrane {
namespace {

/// Box tables are read from their lines, polylines and texts alone.
const EntKinds kBoxTableKinds{EntKind::Line, EntKind::LwPolyline, EntKind::Text};
const EntKinds kBoxLineKinds{EntKind::Line, EntKind::LwPolyline};

// A line with fewer than two points is not indexed; it falls through to ReadPolyline, and an
// entity that this cannot read either gives no curve.
std::optional<UcCurve> CurveOf(const UcEnt& ent)
{
    if (ent.kind == EntKind::Line && ent.points.GetCount() >= 2)
        return UcCurve(ent.points[0], ent.points[1]);
    if (const std::optional<PolylineInfo> polyline = ReadPolyline(ent))
        return UcCurve::Polyline(polyline->points, polyline->bulges);
    return std::nullopt;
}

} // namespace

CadWallBoxDrawing::CadWallBoxDrawing(UcCadLink& link) : link_(link) {}

std::optional<UcCurveArray> CadWallBoxDrawing::SelectCurves(int colour)
{
    const UserSelection selection = SelectEnts(link_, {}, kBoxLineKinds);
    // No selection gives nullopt, while a selection without a curve of the colour gives an empty
    // array, so the caller can tell the two apart.
    if (!selection)
        return std::nullopt;
    UcCurveArray curves;
    for (const UcEnt& ent : selection.ents) {
        if (ent.color != colour)
            continue;
        if (std::optional<UcCurve> curve = CurveOf(ent))
            curves.Add(std::move(*curve));
    }
    return curves;
}

WallBoxDrawing::CornerPick CadWallBoxDrawing::PickCorners()
{
    // The marker is taken once per round. Taken again at a later pick, it would lie behind the
    // outlines already drawn, and EraseMarks would leave those standing.
    if (!marked_) {
        // Outlines drawn from here on are erased once the picking is done.
        marker_ = GetLastEnt(link_);
        marked_ = true;
    }
    const std::optional<LineSegment> corners = GetRegionCorners(link_);
    return {.corners = corners, .cancelled = !corners && link_.WasCancelled()};
}

std::optional<UcGridTable> CadWallBoxDrawing::RecogniseWindow(const UcPoint& a, const UcPoint& b, int colour)
{
    const TableRequest request{.window = LineSegment{a, b}, .kinds = kBoxTableKinds, .lineColor = colour};
    UcGridTable table;
    // The table read back is the one just recognised, so the two requests must run in this order.
    if (!RecognizeTable(link_, request) || !ReadRecognizedTable(link_, table))
        return std::nullopt;
    return table;
}

void CadWallBoxDrawing::ShowWorking(bool working)
{
    ProgressDisplays& displays = GetProgressDisplays();
    if (!working) {
        displays.CloseProcessWindow();
        return;
    }
    displays.OpenProcessWindow(LabelText("Process"), GetMessageText(Message::InternalProcess));
    displays.UpdateProcessWindow(GetMessageText(Message::InternalProcessRunning));
}

void CadWallBoxDrawing::MarkReadBox(const UcPoint& a, const UcPoint& b)
{
    DrawPolyline(link_, MakeRectPolygon(a, b), false, kMarkColour, kPickSizeWidth, kTemporaryLayer);
}

void CadWallBoxDrawing::EraseMarks()
{
    if (marker_)
        EraseEntsAfter(link_, *marker_);
    marked_ = false;
    marker_.reset();
}

} // namespace kestrane
