#include "cadlink/marker_snap.h"

#include "cadlink/pick_requests.h"
#include "geometry/plane.h"

namespace kestrane {

namespace {

void SnapEnd(const UcEntList& circles, UcPoint& end)
{
    for (const UcEnt& ent : circles) {
        const std::optional<CircleInfo> circle = ReadCircle(ent);
        if (circle && circle->radius <= kLargestMarkerRadius &&
            GetDistance(circle->center, end) <= kMarkerSnapDistance) {
            end = {circle->center.x, circle->center.y, end.z};
            return;
        }
    }
}

} // namespace

void SnapEndsToMarkers(const UcEntList& circles, UcPoint& a, UcPoint& b)
{
    SnapEnd(circles, a);
    SnapEnd(circles, b);
}

bool SnapLineToMarkers(UcCadLink& link, UcPoint& a, UcPoint& b)
{
    const UcPoint margin(kMarkerSnapMargin, kMarkerSnapMargin);
    const UcPoint low(std::min(a.x, b.x), std::min(a.y, b.y));
    const UcPoint high(std::max(a.x, b.x), std::max(a.y, b.y));
    const std::optional<UcEntList> circles =
        SelectEntsInWindow(link, low - margin, high + margin, {EntKind::Circle});
    if (!circles)
        return false;
    SnapEndsToMarkers(*circles, a, b);
    return true;
}

} // namespace kestrane
