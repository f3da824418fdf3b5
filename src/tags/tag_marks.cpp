#include "tags/tag_marks.h"

#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "tags/tag_leaders.h"
#include "tags/tag_xdata.h"

namespace kestrane {

bool MarkTagList(UcCadLink& link, int color, const UcEntPtrArray& tags)
{
    if (tags.IsEmpty())
        return true;
    return DrawTagFrames(link, tags, {.color = color});
}

bool MarkTagsAfter(UcCadLink& link, UcEntId marker, int color)
{
    if (color <= 0)
        return true;
    const std::optional<UcEntList> drawn = ReadEntsAfter(link, marker, kTagApplication);
    if (!drawn)
        return false;
    EntIdList tags;
    for (const UcEnt& ent : *drawn) {
        if (ent.kind == EntKind::Insert && GetRebarTagKind(ent) != TagKind::None)
            tags.Add(ent.handle);
    }
    return tags.IsEmpty() || ChangeEntProps(link, EntSet(tags), {.color = color});
}

} // namespace kestrane
