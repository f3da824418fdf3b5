/*
 * Swaps the dots of a drawn group for lines, gathering the new lines and the ids to delete in
 * separate lists while the group itself stays unchanged.
 */
#include "shop/wall/spot_spacing_lines.h"

#include "geometry/angles.h"
#include "shop/wall/vy_shop_spot.h"
#include "tags/tag_xdata.h"

#include <cmath>
#include <numbers>

namespace kestrane {

void AddSpacingLines(const VyShopSpot& spot, const UcEntPtrArray& groupEnts, UcEntList& out, int length,
                     UcArrayTemplate<UcEntId>& erase)
{
    // Away from the face: against the side toward which the dots were laid, square to the face.
    const double across = GetAngle(spot.face1.start, spot.face1.end) + std::numbers::pi / 2;
    // For a face running along +x, side 1 and length 500 give an offset of 500 toward -y.
    const double reach = -spot.side * static_cast<double>(length);
    const UcPoint offset(reach * std::cos(across), reach * std::sin(across), 0);
    for (const UcEnt& ent : groupEnts) {
        const bool dotKind = ent.kind == EntKind::LwPolyline || ent.kind == EntKind::Polyline;
        // A polyline that yields no centre is no dot and is passed over.
        if (const auto centre = dotKind ? ent.GetCenterSize() : std::nullopt) {
            const UcPoint from(centre->x, centre->y, 0);
            out.AddLine(from, from + offset, ent.color);
            erase.Add(ent.handle);
        } else if (ent.kind == EntKind::Circle && ent.HasXData(kTagApplication)) {
            erase.Add(ent.handle);
        }
    }
}

} // namespace kestrane
