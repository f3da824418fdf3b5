/*
 * Turns a polyline picked in CAD into the boundary and bar axis of a polygon or mat dialog.
 * OpenBoundaryDialog builds the dialog, gives it the CAD link and kind, and hands it to
 * PickBoundary, which reads that link at once. The pick is repeated until ReadClosedOutline yields
 * a loop; the bar direction is asked next, and the window opens only after both answers. Giving up
 * at either prompt returns false, and the half-filled dialog is destroyed with its area.
 */
#include "shop/area/ui/area_boundary_input.h"
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "geometry/cleanup.h"
#include "geometry/closed_loop.h"
#include "geometry/extents.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "shop/area/ui/area_commands.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "widgets/application_services.h"

#include <memory>

namespace kestrane {

namespace {

/// The region mode of a boundary taken from a polyline.
constexpr int kBoundaryRegion = 4;
// Serves both as the largest gap of a closed polyline and as the tolerance for dropping collinear
// points.
constexpr double kClosedTolerance = 0.1;
constexpr double kLoopTolerance = 1.0;
/// Arcs of the boundary become points this far apart, the vertices kept.
constexpr double kArcDivision = -100;
constexpr double kDuplicateTolerance = 10;
const QString kBoundaryPrompt = QStringLiteral("\n>> Select boundary polyline : ");
const QStringList kStartKeyword{QStringLiteral("f")};

// The core's link when a core exists, otherwise the global one.
UcCadLink& Link()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

/// The outline of a picked polyline when it closes, or its crossing segments close into one loop.
std::optional<PointList> ReadClosedOutline(const UcEnt& ent)
{
    PointList points = ent.points;
    // The bulges travel in the z of the points, so they must be read before z is zeroed below.
    const BulgeList bulges = GetBulgesFromZ(points);
    for (UcPoint& p : points)
        p.z = 0;
    // Closing from segments runs only when the plain closed test fails, and it works on the points
    // in place.
    if (!IsClosedPolyline(points, kClosedTolerance) && !CloseLoopFromSegments(points, kLoopTolerance))
        return std::nullopt;
    // Bulges pair with points by index. If closing turned 5 points into 4, the 5 bulges no longer
    // match and the edges are taken as straight.
    PointList divided =
        points.GetCount() == bulges.GetCount() ? DividePolyline(points, bulges, kArcDivision) : points;
    MakeCounterClockwise(divided, Closing::Close);
    RemoveDuplicatePoints(divided, kDuplicateTolerance);
    RemoveCollinearPoints(divided, kClosedTolerance);
    return divided;
}

} // namespace

bool CShopRectRebarDlg::PickBoundary()
{
    VyShopRect& a = *area_;
    UcCadLink& link = *a.link;
    if (!link.CheckLink(true))
        return false;
    SendDrawingEnv(link);
    a.regionMode = kBoundaryRegion;
    ShowCommandBar(link, GetCommandTable().GetGroupTitle(area_command::kAreaBarsGroup), {commandTitle_});
    std::optional<PointList> outline;
    UcEntId picked;
    // An open polyline simply brings the prompt back; only an empty selection leaves the loop
    // without an outline.
    while (!outline) {
        const UserSelection pick = PickEnt(link, kBoundaryPrompt, {EntKind::Polyline, EntKind::LwPolyline});
        if (!pick) {
            CloseCommandBar(link);
            return false;
        }
        picked = pick.ents[0].handle;
        outline = ReadClosedOutline(pick.ents[0]);
    }
    HighlightEnts(link, EntSet(picked));
    CloseCommandBar(link);
    a.boundary.Clear();
    a.boundary.AddPolyline(*outline);
    a.LoadOpenings();
    const Extents extents = GetExtents(*outline);
    const UcPoint lowerLeft = extents.min;
    // The prompt's base is the outline vertex nearest the lower left corner of the extents, which
    // need not be a vertex itself.
    UcPoint start = (*outline)[FindNearestPointIndex(lowerLeft, *outline).value_or(0)];
    const PointReply reply = GetPointKeywords(
        link,
        {.prompt = GetPromptText(Message::PickDirectionPoint) + QStringLiteral(" [f=시작점] : |f"),
         .base = start},
        kStartKeyword);
    std::optional<UcPoint> direction = reply.point;
    // Keywords count from 1, so 1 is the "f" of kStartKeyword: the user then gives both points of
    // the direction.
    if (!direction && reply.keyword == 1) {
        if (const std::optional<LineSegment> line = GetTwoPoints(link)) {
            start = line->start;
            direction = line->end;
        }
    }
    // Put before the direction test so that the highlight also goes off when the user gives up.
    HighlightEnts(link, EntSet(picked), HighlightMode::Off);
    if (!direction)
        return false;
    // The axis starts at the foot of the lower left corner on the direction line, not at the start
    // point. With the corner at (0, 0) and a line from (50, 20) to (900, 20), it starts at (0,
    // 20).
    a.axisStart = ProjectPointOnLine(lowerLeft, start, *direction);
    a.axisEnd = *direction;
    OpenOverDrawing();
    InitControls();
    UpdateTypePicture();
    if (variant_ == AreaDialogVariant::Polygon) {
        if (a.alternate != shop_alternate::kOff)
            ShowAlternateRow(true);
        Preview(false);
        RefreshControls();
    } else {
        RefreshControls();
        Preview(false);
    }
    FocusCad(link);
    return true;
}

CShopRectRebarDlg* OpenBoundaryDialog(AreaDialogVariant variant, const QString& title, QWidget* owner)
{
    const int id = GetAreaDialogTraits(variant).dialogId;
    Services().CloseModeless(id);
    auto dialog = std::make_unique<CShopRectRebarDlg>(variant, nullptr, owner);
    // PickBoundary dereferences the link, so it is set before the pick.
    dialog->GetArea().link = &Link();
    dialog->SetupKind(area_kind::kRect);
    dialog->SetCommandTitle(title);
    if (!dialog->PickBoundary()) {
        FocusCad(Link());
        return nullptr;
    }
    // The registry owns the open dialog from now on.
    return dialog.release();
}

} // namespace kestrane
