/*
 * Extends a single spot group that runs along a straight line: reads it from the selection, asks
 * for the reference point on a line across its face, and passes both points on.
 */
#include "shop/wall/ui/spot_group_extension.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/face_input.h"
#include "geometry/plane.h"
#include "shop/wall/vy_shop_spot.h"

namespace kestrane {

namespace {

/// Half the length of the line that the user drags to the reference point.
constexpr double kReferenceLineReach = 20;

} // namespace

bool ExtendSpotGroupToPoint(UcCadLink& link, UcEntList& selection, const UcPoint& at, bool keepTags)
{
    VyShopSpot spot;
    // The order counts: the first group and marker are accessed only once exactly one group is
    // known to exist, and face1 is used only after ReadFromGroup has succeeded.
    if (!spot.ReadSelection(link, selection) || spot.groups.size() != 1 ||
        spot.groups.front().pathKind != ShopPathKind::Line ||
        !spot.ReadFromGroup(&spot.selectedMarkers[0], &spot.groups.front()))
        return false;
    const std::optional<LineSegment> line = CrossLineAt(spot.face1, at, kReferenceLineReach);
    if (!line)
        return false;
    const PointReply reference = PickFace(link, *line, GetMessageText(Message::PickBasePoint));
    if (!reference.point)
        return false;
    return ExtendGroupToReference(spot, link, at, *reference.point, keepTags);
}

} // namespace kestrane
