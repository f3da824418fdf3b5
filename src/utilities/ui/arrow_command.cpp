/*
 * Asks for a start point while offering three numbered items, then draws an arrow leader through
 * further points or along a polyline. The scale item ends the command and posts a request; the
 * scale dialog in turn posts the arrow command again, so the two run by turns and never nest. Both
 * work on one scale kept here for the whole session, and the remembered mode carries the chosen
 * way of drawing across that round trip.
 */
#include "utilities/ui/arrow_command.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "core/continuations.h"
#include "platform/strings.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/ui/tag_scale_dialog.h"
#include "utilities/remembered_modes.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

namespace kestrane {
namespace {

constexpr int kLaterMs = 200;
constexpr int kRememberedItem = -1;
constexpr int kTemporaryColour = 1;
const NumberedItems kItems{u"화살표 작도"_s, u"화살표 Poly"_s, u"축척설정 "_s};

// 0 means not set yet; the first use takes the drawing's tag scale.
int arrowScale = 0;

int& ArrowScale()
{
    if (arrowScale == 0)
        arrowScale = GetDrawingEnvironment().GetTagScale();
    return arrowScale;
}

/// The third item cut before its last blank, with the scale after it.
QStringList ItemsWithScale()
{
    QStringList items = kItems.Items();
    QString& scale = items.last();
    // The item ends in a blank, which is where it is cut: at scale 50 it reads "축척설정 (50)".
    scale = scale.left(scale.lastIndexOf(u' ')) + u" (%1)"_s.arg(ArrowScale());
    return items;
}

void PostLater(int command, int param)
{
    if (theCore)
        theCore->PostCadRequestLater(nullptr, command, param, kLaterMs);
}

PointRequest NextPoint(const UcPoint& base)
{
    return {.prompt = GetPromptText(Message::PickNextPoint), .base = base, .ortho = 1};
}

void DrawThroughPoints(UcCadLink& link, QoEntMake& maker, const UcPoint& first)
{
    const PointReply second = GetPoint(link, NextPoint(first));
    if (!second.point)
        return;
    const std::optional<UcEntId> line =
        DrawLine(link, first, *second.point, kTemporaryColour, kTemporaryLayer);
    const PointReply third = GetPoint(link, NextPoint(*second.point));
    // Ending the input without a third point still draws: the second point is passed twice, so an
    // arrow through two points has three entries as well. A cancel draws nothing.
    if (third.point || !link.WasCancelled()) {
        const UcPoint end = third.point.value_or(*second.point);
        maker.AddArrowLeader(std::array{first, *second.point, end});
        DrawEntList(link, maker);
    }
    // Reached after a cancel too, so the temporary line never stays in the drawing.
    if (line)
        EraseEnt(link, *line);
}

void DrawAlongPolyline(UcCadLink& link, QoEntMake& maker, const UcPoint& first)
{
    const std::optional<PolylineReply> path = InputPolyline(link, {.base = first});
    // An arrow needs at least one leg, hence two points.
    if (!path || path->points.GetCount() < 2)
        return;
    maker.AddArrowLeader(path->points);
    DrawEntList(link, maker);
}

} // namespace

void DrawArrow(UcCadLink& link, int param)
{
    const int command = utility_command::kArrow;
    int current = kItems.Start(param, GetRememberedMode(command));
    for (;;) {
        ShowCommandBar(link, UtilityBarTitle(), ItemsWithScale(), current);
        // The dialog is not opened from here; the command ends and the posted request takes over
        // 200 ms later.
        if (current == static_cast<int>(ArrowItem::Scale)) {
            PostLater(kContinueCommand, command);
            return;
        }
        const PointReply first = GetPointKeywords(
            link, {.prompt = GetPromptText(Message::PickStartPoint) + kItems.PromptKeywords()}, {});
        if (kItems.IsItem(first.keyword)) {
            current = first.keyword;
            // The scale item is never remembered. The dialog comes back at the remembered item,
            // which would otherwise open the dialog again and again.
            if (current != static_cast<int>(ArrowItem::Scale))
                RememberMode(command, current);
            continue;
        }
        if (!first.point)
            return;
        // Also remembers an item that came from the parameter and was not picked by keyword.
        RememberMode(command, current);
        CloseCommandBar(link);
        QoEntMake maker;
        maker.SetScale(ArrowScale());
        if (current == static_cast<int>(ArrowItem::Points))
            DrawThroughPoints(link, maker, *first.point);
        else
            DrawAlongPolyline(link, maker, *first.point);
        return;
    }
}

void ArrowScaleDialog(UcCadLink& link, QWidget* parent)
{
    // ArrowScale() fills an unset scale before the dialog receives its address, so the window
    // never starts from 0.
    CSetRebarTagScaleDlg dialog(&ArrowScale(), parent);
    dialog.PlaceBesideCommandWindow(link);
    dialog.exec();
    // Posted whatever the dialog's result, with a parameter that names no item and so falls back
    // to the remembered one.
    PostLater(utility_command::kArrow, kRememberedItem);
}

} // namespace kestrane
