/*
 * Lets the user pick two curves in the drawing and opens the area dialog on the band between them.
 * Each pick is read as a polyline with bulges, and the pair must match segment by segment. The
 * area is changed only after both picks and the match have succeeded, so a cancelled or refused
 * selection leaves it as it was. The controls and the preview come after the area is filled.
 */
#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/commands.h"
#include "records/link_modes.h"
#include "shop/area/ui/area_commands.h"
#include "shop/area/ui/area_picked_curves.h"
#include "shop/area/ui/area_rebar_dialog.h"

namespace kestrane {

namespace {

constexpr int kOutlineColor = 6;
const QString kCurvePrompt = QStringLiteral("\n>> Select Polyline/Line/Arc ... : ");

// Empty both when nothing was picked and when the picked entity gives no curve.
std::optional<BulgePolyline> PickCurve(UcCadLink& link)
{
    const UserSelection picked =
        PickEnt(link, kCurvePrompt, {EntKind::Polyline, EntKind::LwPolyline, EntKind::Line, EntKind::Arc});
    return picked ? ReadPickedCurve(picked.ents[0]) : std::nullopt;
}

/// Both curves have as many vertices, and their arcs at the same segments.
bool AreMatchingCurves(const BulgePolyline& a, const BulgePolyline& b)
{
    if (a.points.GetCount() != b.points.GetCount())
        return false;
    for (int i = 0; i < a.points.GetCount(); ++i) {
        // Only the presence of an arc is compared, not its size or sense: bulges of 0.4 and -0.2
        // match, 0 and 0.2 do not.
        if ((GetBulgeAt(a.bulges, i) == 0) != (GetBulgeAt(b.bulges, i) == 0))
            return false;
    }
    return true;
}

} // namespace

bool CShopRectRebarDlg::SelectArcPair()
{
    VyShopRect& a = *area_;
    UcCadLink& link = *a.link;
    const QString title = GetCommandTable().GetGroupTitle(area_command::kPlainBarsGroup);
    ShowCommandBar(link, kestrane::GetCommandName(area_command::kRadialBars), {title});
    const std::optional<BulgePolyline> first = PickCurve(link);
    if (!first) {
        CloseCommandBar(link);
        return false;
    }
    const std::optional<UcEntId> shown =
        DrawPolylineBulge(link, first->points, first->bulges, false, kOutlineColor, 0, kTemporaryLayer);
    const std::optional<BulgePolyline> second = PickCurve(link);
    CloseCommandBar(link);
    // Erased before the second pick is tested, so no way out leaves the temporary outline in the
    // drawing.
    if (shown)
        EraseEnts(link, EntSet(*shown));
    if (!second)
        return false;
    if (!AreMatchingCurves(*first, *second)) {
        MessageBox(link, GetMessageText(Message::RebarImpossible));
        return false;
    }
    a.boundary.Clear();
    // The order of picking is kept: the first curve is boundary 0, the second boundary 1.
    a.boundary.AddPolyline(first->points, first->bulges);
    a.boundary.AddPolyline(second->points, second->bulges);
    a.drawnHandle = GetLastEnt(link).value_or(UcEntId());
    SendDrawingEnv(link);
    a.barCount = 0;
    a.staggerLap = 0;
    a.mergeN = std::max(a.mergeN, 0);
    a.regionMode = area_kind::kArcPair;
    OpenOverDrawing();
    InitControls();
    UpdateTypePicture();
    RefreshControls();
    Preview(false);
    FocusCad(link);
    return true;
}

} // namespace kestrane
