/*
 * Asks until the picked entity is a tag or a tag line whose partner is found, and returns the pair
 * in the same order whichever of the two was picked.
 */
#include "utilities/ui/tag_line_pick.h"

#include "base/messages.h"
#include "cadlink/view_requests.h"
#include "tags/tag_leaders.h"
#include "tags/tag_xdata.h"
#include "utilities/ui/utility_frame.h"

namespace kestrane {

std::optional<TagAndLine> PickTagAndLine(UcCadLink& link, NumberedPrompt& prompt)
{
    for (;;) {
        ShowCommandBar(link, prompt.title, prompt.items.Items(), prompt.current);
        const UserSelection picked =
            PickEnt(link, GetPromptText(Message::SelectRebarTag) + prompt.items.PromptKeywords(),
                    {EntKind::Insert, EntKind::LwPolyline}, {.application = kTagApplication});
        // Tested before the empty pick, so that changing the item is not taken for giving up.
        if (prompt.items.IsItem(picked.keyword)) {
            prompt.current = picked.keyword;
            continue;
        }
        if (!picked)
            return std::nullopt;
        const UcEnt& ent = picked.ents[0];
        UcEntList other;
        if (ent.kind == EntKind::Insert && PickTagOfXLineList(link, ent, other) && !other.IsEmpty())
            return TagAndLine{ent, other[0], other.GetEntLayer(other[0])};
        // The layer is asked of the list that holds the line: here the pick itself, above the list
        // found from the tag.
        if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == kLeaderPointCount &&
            PickTagOfXLine(link, ent, other) && !other.IsEmpty())
            return TagAndLine{other[0], ent, picked.ents.GetEntLayer(ent)};
    }
}

} // namespace kestrane
