/*
 * Asks the user for one outline after another, as two corners or as a line and a side point, and
 * draws each as a temporary polyline. The kind can be switched only at the very first point; it
 * then holds for the whole input. A successful result carries both the outlines and the drawn
 * entities, and the caller must later pass the latter to EraseTemporaryOutlines.
 */
#include "shop/slab/ui/panel_outline_input.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/face_input.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "geometry/angles.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "records/link_modes.h"

namespace kestrane {

namespace {

constexpr int kOutlineColor = 6;
constexpr double kOutlineWidth = 100;
constexpr int kNoOrtho = 0;
// The reply's keyword number is cast straight to OutlineInputKind, so the order here must follow
// that type.
const QStringList kKindKeywords{QStringLiteral("1."), QStringLiteral("2.")};

/// The first point, after the user may have switched the kind; nothing when the user ended.
std::optional<UcPoint> AskFirstPoint(UcCadLink& link, const OutlineInputRequest& request,
                                     OutlineInputKind& kind)
{
    // Each switch of kind goes round again, so the command bar shows the new choice.
    for (;;) {
        ShowCommandBar(link, request.title, request.items, static_cast<int>(kind));
        const PointReply reply = GetPointKeywords(
            link, {.prompt = GetPromptText(Message::PickStartPoint), .snap = kSnapEndAndIntersection},
            kKindKeywords);
        // The command bar is still open on this path; PickOutlines closes it. The ending path
        // below closes it itself.
        if (reply.point)
            return reply.point;
        if (!reply || reply.enterAlone || reply.keyword > static_cast<int>(OutlineInputKind::ThreePoints)) {
            CloseCommandBar(link);
            return std::nullopt;
        }
        kind = static_cast<OutlineInputKind>(reply.keyword);
    }
}

std::optional<PointList> AskThreePointOutline(UcCadLink& link, const std::optional<UcPoint>& first,
                                              bool normalise)
{
    // Only the first outline comes with its start point already picked; for later ones both ends
    // of the line are asked here.
    std::optional<LineSegment> line;
    if (first) {
        const PointReply second =
            GetPoint(link, {.snap = kSnapEndAndIntersection, .base = first, .ortho = kNoOrtho});
        if (second.point)
            line = LineSegment{*first, *second.point};
    } else {
        line = GetTwoPoints(link, {.snap = kSnapEndAndIntersection, .ortho = kNoOrtho});
    }
    if (!line)
        return std::nullopt;
    const PointReply side = PickFace(link, *line);
    if (!side.point)
        return std::nullopt;
    return MakeSideOutline(line->start, line->end, *side.point, normalise);
}

std::optional<PointList> AskCornerOutline(UcCadLink& link, const std::optional<UcPoint>& first)
{
    const std::optional<LineSegment> corners =
        GetRegionCorners(link, {.snap = kSnapEndAndIntersection, .base = first});
    if (!corners)
        return std::nullopt;
    return MakeRectPolygon(corners->start, corners->end);
}

} // namespace

PointList MakeSideOutline(UcPoint a, UcPoint b, const UcPoint& side, bool normalise)
{
    if (normalise && IsAngleReadReversed(GetAngle(a, b)))
        std::swap(a, b);
    // The offset square to the line, from its foot to the side point. With a (0,0), b (4,0) and
    // side (1,3) the foot is (1,0) and d is (0,3), giving the corners (0,0), (4,0), (4,3), (0,3).
    // Where along the line the user clicks makes no difference.
    const UcPoint d = side - ProjectPointOnLine(side, a, b);
    // The first point is repeated at the end to close the outline.
    PointList outline{a, b, b + d, a + d, a};
    if (normalise)
        MakeCounterClockwise(outline, Closing::Close);
    return outline;
}

std::optional<PickedOutlines> PickOutlines(UcCadLink& link, const OutlineInputRequest& request)
{
    PickedOutlines picked;
    picked.kind = request.kind;
    std::optional<UcPoint> first = AskFirstPoint(link, request, picked.kind);
    if (!first)
        return std::nullopt;
    CloseCommandBar(link);
    for (;;) {
        const std::optional<PointList> outline = picked.kind == OutlineInputKind::ThreePoints
                                                     ? AskThreePointOutline(link, first, request.normalise)
                                                     : AskCornerOutline(link, first);
        // The start point serves one outline only; left set, it would begin the next one too.
        first.reset();
        if (!outline)
            break;
        // An outline that could not be drawn is still kept, so `drawn` can be shorter than
        // `outlines` and the two must not be matched by index.
        if (const std::optional<UcEntId> drawn =
                DrawPolyline(link, *outline, true, kOutlineColor, kOutlineWidth, kTemporaryLayer))
            picked.drawn.Add(*drawn);
        picked.outlines.push_back(*outline);
    }
    // Enter ends the input with what was given; Escape drops it.
    if (link.WasCancelled() || picked.outlines.empty()) {
        // The caller gets no list in this case, so the drawn outlines have to be erased here.
        EraseTemporaryOutlines(link, picked.drawn);
        return std::nullopt;
    }
    return picked;
}

void EraseTemporaryOutlines(UcCadLink& link, const EntIdList& drawn)
{
    // By their handles: what the user drew meanwhile stays, on whatever layer.
    if (!drawn.IsEmpty())
        EraseEnts(link, EntSet(drawn));
}

} // namespace kestrane
