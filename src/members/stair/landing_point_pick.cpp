/*
 * Asks again until the picked point lies within the tolerance of an outline segment, or the reply
 * carries no point. The point is returned as picked, not projected onto the outline, so it may lie
 * off it by up to the tolerance.
 */
#include "members/stair/landing_point_pick.h"

#include "cadlink/point_input.h"
#include "cadlink/window_requests.h"
#include "geometry/segments.h"
#include "platform/program_language.h"

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

/// The cursor of a pick that keeps the user's snaps, and ortho off.
constexpr int kKeepCursor = -999;
constexpr int kOrthoOff = -1;

} // namespace

std::optional<UcPoint> PickPointOnLandingOutline(UcCadLink& link, const PointList& outline,
                                                 std::optional<UcPoint> base, double tolerance)
{
    for (;;) {
        const PointReply reply =
            base ? GetPoint(
                       link,
                       {.prompt = PromptText("Start point : "), .snap = kKeepCursor, .base = base, .ortho = kOrthoOff})
                 : GetPointKeywords(link, {.prompt = PromptText("End point : ")}, {});
        if (!reply.point)
            return std::nullopt;
        // The result is an optional index, so a hit on segment 0 counts as found.
        if (FindSegmentAtPoint(*reply.point, outline, tolerance))
            return reply.point;
        MessageBox(link, u"계단참 외곽라인 위의 점으로 입력해야합니다."_s, MessageIcon::Warning);
    }
}

} // namespace kestrane
