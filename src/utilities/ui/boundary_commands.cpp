/*
 * Two commands work on boundaries whose points carry their bulges in z, which are split off before
 * drawing. One draws the boundary at a preset width, asks for another width and replaces the
 * polyline if one is given. The other gets its boundary from a box or a closed polyline, drags its
 * outline to a new place and has the host copy what lies inside. While asking, the two kinds of
 * input hand over to each other by changing the current item, which the loop around them watches.
 */
#include "utilities/ui/boundary_commands.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/face_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "core/notices.h"
#include "geometry/extents.h"
#include "geometry/outlines.h"
#include "geometry/path.h"
#include "geometry/point_list.h"
#include "platform/strings.h"
#include "utilities/ui/utility_frame.h"

namespace kestrane {
namespace {

constexpr double kBoundaryWidth = 100.0;
constexpr int kKeepWidth = -1;
/// A width of 0 or more, or the one that keeps the boundary as drawn.
constexpr NumberRule kLineWidthRule{.least = kKeepWidth, .whole = true};
constexpr int kByLayer = -1;
constexpr int kTemporaryColour = 6;
constexpr double kPickWidth = -1.0;
constexpr double kOutlineSpacing = -1000;
constexpr double kClosedTolerance = 0.1;
/// "%s - %d개 이상" with "엔티티 개수가 너무 많습니다." and 10000, in the host.
constexpr int kTooManyNotice = -17;
// Compared with "greater than", so 9999 passes in silence and 10000 brings the notice.
constexpr int kTooManyAnswer = 9999;

const NumberedItems kCopyItems{u"BOX영역 지정"_s, u"경계영역 선택"_s};
const QString kCopyTitle = u"경계 영역복사"_s;

struct Boundary {
    PointList points; ///< With their bulges in z.
    // Set for a picked polyline, empty for a box; it decides how the copy is requested and whether
    // something must be hidden.
    std::optional<UcEntId> entity;
};

// Nothing returned means one of two things: `current` changed to the polyline item, or the user
// gave up. The caller tells them apart by `current`.
std::optional<Boundary> AskBox(UcCadLink& link, int& current)
{
    const PointReply first =
        GetPoint(link, {.prompt = GetPromptText(Message::PickStartPoint) + kCopyItems.PromptKeywords()});
    if (first.keyword == static_cast<int>(BoundaryCopyItem::Polyline)) {
        current = first.keyword;
        return std::nullopt;
    }
    if (!first.point)
        return std::nullopt;
    // The items are offered at the first corner; from the second on there is no way to switch.
    CloseCommandBar(link);
    const auto corners =
        GetRegionCorners(link, {.prompt = GetPromptText(Message::PickNextPoint), .base = first.point});
    if (!corners)
        return std::nullopt;
    return Boundary{MakeRectPolygon(*first.point, corners->end), std::nullopt};
}

/// Asks again for an open polyline.
std::optional<Boundary> AskPolyline(UcCadLink& link, int& current)
{
    for (;;) {
        const UserSelection picked =
            PickEnt(link, GetPromptText(Message::SelectBoundaryPolyline) + kCopyItems.PromptKeywords(),
                    {EntKind::LwPolyline});
        // Tested before the empty selection, which would otherwise end the command and lose the
        // switch.
        if (picked.keyword == static_cast<int>(BoundaryCopyItem::Box)) {
            current = picked.keyword;
            return std::nullopt;
        }
        if (!picked)
            return std::nullopt;
        const UcEnt& polyline = picked.ents[0];
        // Three points or fewer, or ends further apart than the tolerance, lead back to the
        // prompt.
        if (polyline.points.GetCount() > 3 && IsClosedPolyline(polyline.points, kClosedTolerance))
            return Boundary{polyline.points, polyline.handle};
    }
}

std::optional<Boundary> AskBoundary(UcCadLink& link, int current)
{
    for (;;) {
        ShowCommandBar(link, kCopyTitle, kCopyItems.Items(), current);
        const int before = current;
        std::optional<Boundary> boundary = current == static_cast<int>(BoundaryCopyItem::Box)
                                               ? AskBox(link, current)
                                               : AskPolyline(link, current);
        // An unchanged item without a boundary is a user who stopped; a changed one shows the bar
        // again and asks in the other way.
        if (boundary || current == before)
            return boundary;
    }
}

void CopyBoundary(UcCadLink& link, const Boundary& boundary)
{
    PointList flat = boundary.points;
    // Takes the bulges out of z, leaving `flat` as plain points, and so must precede both drawing
    // and dividing.
    const BulgeList bulges = SplitBulgesFromZ(flat);
    const std::optional<UcEntId> temporary =
        DrawPolylineBulge(link, flat, bulges, true, kTemporaryColour, kPickWidth);
    PointList outline = DividePolyline(flat, bulges, kOutlineSpacing);
    const Extents box = GetExtents(outline);
    // Moves the outline's lower left corner to the origin, so that it hangs on the cursor by that
    // corner.
    TranslatePointList(outline, UcPoint() - box.min);
    const PointReply destination = DragPoints(link, outline, {.prompt = GetPromptText(Message::PickPoint)});
    // Gone before the copy, which would otherwise take it along as something inside the boundary.
    if (temporary)
        EraseEnt(link, *temporary);
    if (destination.point) {
        // The same corner is the base of the copy: with box.min at (100, 50) and a pick at (400,
        // 50), everything moves by (300, 0).
        const UcPoint displacement = *destination.point - box.min;
        const BoundaryCopy copy = boundary.entity
                                      ? CopyInsideBoundaryEnt(link, *boundary.entity, displacement)
                                      : CopyInsideBoundary(link, flat, displacement);
        // Other failures pass without a message here.
        if (!copy && copy.tooMany > kTooManyAnswer)
            ShowMessageByCode(nullptr, kTooManyNotice);
    }
}

} // namespace

void DrawBoundaryPolyline(UcCadLink& link, const QString& name)
{
    ShowCommandBarItem(link, UtilityBarTitle(), name);
    const std::optional<BoundaryReply> boundary = InputBoundary(link);
    if (!boundary || boundary->points.IsEmpty())
        return;
    PointList points = boundary->points;
    const BulgeList bulges = SplitBulgesFromZ(points);
    const std::optional<UcEntId> drawn =
        DrawPolylineBulge(link, points, bulges, false, kByLayer, kBoundaryWidth);
    // Without a first polyline there is nothing to change the width of.
    if (!drawn)
        return;
    const std::optional<int> width = InputInt(link, GetMessageText(Message::EnterLineWidth), kKeepWidth,
                                                kLineWidthRule);
    if (!width) {
        // A cancel takes the polyline back; ending the input without a number leaves it at the
        // preset width.
        if (link.WasCancelled())
            EraseEnt(link, *drawn);
        return;
    }
    if (*width == kKeepWidth)
        return;
    // The new polyline is drawn before the old one goes, so a failed drawing leaves the first in
    // place.
    if (DrawPolylineBulge(link, points, bulges, false, kByLayer, *width))
        EraseEnt(link, *drawn);
}

void BoundaryAreaCopy(UcCadLink& link, int param)
{
    const std::optional<Boundary> boundary = AskBoundary(link, kCopyItems.Start(param, 1));
    if (!boundary)
        return;
    CloseCommandBar(link);
    // Hidden while its outline is dragged. CopyBoundary has no early return and reports nothing,
    // so the polyline is shown again after a cancelled drag as well.
    if (boundary->entity)
        ShowEnts(link, *boundary->entity, ShowMode::Hide);
    CopyBoundary(link, *boundary);
    if (boundary->entity)
        ShowEnts(link, *boundary->entity, ShowMode::Show);
}

} // namespace kestrane
