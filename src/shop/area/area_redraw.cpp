// Drawing an area again in place of its previous drawing, so that the tags the user arranged stay where
// they were.
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "shop/area/shop_rect.h"
#include "tags/tag_layout.h"

namespace kestrane {

// Clears drawnEnts before anything can fail, so a false return leaves the list empty and not
// filled from an earlier read.
bool VyShopRect::ReadDrawnGroup()
{
    drawnEnts.Clear();
    if (!link || drawnHandle.IsNone())
        return false;
    const UcEntId ids[] = {drawnHandle};
    std::optional<UcEntList> read = ReadEnts(*link, ids);
    if (!read)
        return false;
    drawnEnts.Append(*read);
    return true;
}

void VyShopRect::Redraw(int mode, bool sendEnvironment)
{
    if (!link || !link->CheckLink())
        return;
    if (sendEnvironment)
        SendDrawingEnv(*link);
    bars.DeleteAll();
    bars.maker.Clear();
    // Worked out before the fallback below fills drawnHandle; otherwise a first drawing would pass
    // to the layout as one drawn before.
    const bool drawnBefore = !drawnHandle.IsNone() || !selection.IsEmpty();
    if (drawnHandle.IsNone() && alternate != shop_alternate::kSecondLayer) {
        if (const std::optional<UcEntId> last = GetLastEnt(*link))
            drawnHandle = *last;
    }
    if (IsPolygonByCount() && boundary.GetCount() > 1)
        restoreTags = 0;
    const bool reversed = NormalizeDirection(true);

    TagInfo layout(static_cast<LayoutOption>(tagLayoutOption), drawnBefore);
    if (restoreTags != 0) {
        const bool read = ReadDrawnGroup() && layout.ReadFromEntities(drawnEnts, 0) > 0;
        // Only when the drawn group gives no tags does a single selected item stand in, through
        // the entities of its first line group.
        if (!read && selection.GetCount() == 1 && !lineGroups.empty()) {
            UcEntList group;
            for (const UcEnt& ent : lineGroups.front()->ents)
                group.Add(ent);
            layout.Clear();
            layout.ReadFromEntities(group, 0);
        }
    }

    Draw(mode);
    // The old layout is put back only if NormalizeDirection returned false and something was drawn
    // to carry it.
    if (!reversed && layout.IsValid() && !bars.maker.IsEmpty()) {
        if (keepTagPositions == 0)
            layout.tagPositions.RemoveAll();
        layout.RestoreLayout(bars.maker, GetTagTextAngle(bars.maker));
    }
    // A first-layer pass leaves these three options alone, so a pass that follows it on the same
    // object still finds the user's choices.
    if (alternate != shop_alternate::kFirstLayer)
        tagLayoutOption = keepTagPositions = restoreTags = 1;
}

} // namespace kestrane
