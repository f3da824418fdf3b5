/*
 * Turns points the user picks in the drawing into wall figures: heights measured from a floor's
 * base point, or the distance between two points. The picks run in sequence, and one that yields
 * nothing ends the function with an empty result, so the caller never receives partial figures.
 */
#include "dialogs/member-settings/lists/wall/basement_wall_picks.h"

#include "base/messages.h"
#include "cadlink/point_input.h"
#include "cadlink/text_picks.h"
#include "geometry/rounding.h"
#include "platform/strings.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr double kHeightRounding = 0.05;
/// Two heights picked in the drawing count as a span when they lie further apart.
constexpr double kShortestSpan = 100;
const QString kFloorWord = u" 층"_s;

} // namespace

std::optional<PickedLevels> PickWallLevels(UcCadLink& link, int count)
{
    const std::optional<int> floor = PickFloorText(link, FormatMessageText(Message::SelectNamedText, kFloorWord));
    // Floor 0 ends the pick just as a missing floor does.
    if (!floor || *floor == 0)
        return std::nullopt;
    const PointReply base = GetPoint(link, {.prompt = FormatMessageText(Message::PickFloorBasePoint, *floor)});
    if (!base.point)
        return std::nullopt;
    PickedLevels levels{.floor = *floor};
    std::optional<UcPoint> first;
    std::optional<UcPoint> last;
    for (int n = 0; n < count; ++n) {
        const Message prompt = n == 0 ? Message::PickStartPoint : Message::PickEndPoint;
        const PointReply point = GetPoint(link, {.prompt = GetMessageText(prompt), .base = last});
        if (!point.point)
            return std::nullopt;
        // Only y counts, signed and in pick order: with the base at y 1000, a point at y 700 lies
        // at -300.
        levels.heights.push_back(RoundToInt(point.point->y - base.point->y, kHeightRounding));
        last = point.point;
        if (!first)
            first = point.point;
    }
    // With a count of 0 the test of first keeps last from being dereferenced; a single point
    // differs from itself by 0, so it is no span.
    levels.spansHeight = first && std::abs(last->y - first->y) > kShortestSpan;
    return levels;
}

std::optional<int> PickWallWidth(UcCadLink& link)
{
    const PointReply start = GetPoint(link, {.prompt = GetMessageText(Message::PickStartPoint)});
    if (!start.point)
        return std::nullopt;
    const PointReply end = GetPoint(link, {.prompt = GetMessageText(Message::PickEndPoint), .base = start.point});
    if (!end.point)
        return std::nullopt;
    // Both axes count: 300 across and 400 up measure 500.
    return RoundToInt(std::hypot(end.point->x - start.point->x, end.point->y - start.point->y), kHeightRounding);
}

} // namespace kestrane
