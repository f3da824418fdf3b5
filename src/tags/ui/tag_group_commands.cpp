/*
 * Turns the user's picks into the tags of shop groups and finds, by tag-group code, what can be
 * done with them. A pick may be a tag itself or, where the caller allows it, a bar polyline, whose
 * group is then read for its tags. FindTagGroupOperation looks up the first tag's code in the
 * table that RegisterTagGroupHandlers fills, so a kind must be registered before a command on its
 * groups can find it.
 */
#include "tags/ui/tag_group_commands.h"

#include "base/messages.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "platform/program_language.h"

#include <map>
#include <set>

namespace kestrane {

namespace {

std::map<TagGroup, TagGroupHandlers>& Handlers()
{
    // Built on the first call, so a registration made while other static objects are being
    // initialised still finds a constructed map.
    static std::map<TagGroup, TagGroupHandlers> handlers;
    return handlers;
}

bool IsGroupTag(const UcEnt& ent)
{
    return GetTagGroupCode(ent) != TagGroup::None;
}

/// Adds the tag once, by its handle.
void AddTag(TagGroupSelection& selection, std::set<UcEntId>& seen, const UcEnt& tag, const QString& layer)
{
    // A tag with no handle cannot be told from another, so it is added without the check for
    // duplicates.
    if (tag.handle.IsNone() || seen.insert(tag.handle).second)
        selection.tags.Add(tag, layer);
}

} // namespace

TagGroupSelection SelectTagGroups(UcCadLink& link, const TagGroupPick& pick)
{
    const QString asked = pick.prompt.isEmpty() ? GetPromptText(Message::SelectTagGroup) : pick.prompt;
    const QString prompt = (pick.several ? PromptText("%1 <multi> : ").arg(asked) : asked) + pick.keywords;
    const EntKinds kinds = pick.barPolylines
                               ? EntKinds{EntKind::Insert, EntKind::Polyline, EntKind::LwPolyline}
                               : EntKinds{EntKind::Insert};
    // With bar polylines admitted the pick is not limited to entities with extended data;
    // IsGroupTag then sorts out the inserts that are no group tags.
    const ReadOptions options{.application = kTagApplication, .onlyWithXData = !pick.barPolylines};
    UserSelection picked =
        pick.several ? SelectEnts(link, prompt, kinds, options) : PickEnt(link, prompt, kinds, options);
    TagGroupSelection selection;
    // Keyword 2 comes back as 102 with no tags. The selection then tests false just as a cancel
    // does, so a caller that offers keywords must look at `keyword` first.
    if (picked.keyword > 0) {
        selection.keyword = kTagGroupKeywordBase + picked.keyword;
        return selection;
    }
    std::set<UcEntId> seen;
    // Several picked polylines of one group cause a single read of that group.
    std::set<UcEntId> groupsRead;
    for (const UcEnt& ent : picked.ents) {
        if (ent.kind == EntKind::Insert && IsGroupTag(ent)) {
            AddTag(selection, seen, ent, picked.ents.GetEntLayer(ent));
        } else if ((ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) &&
                   !ent.firstRelated.IsNone() && groupsRead.insert(ent.firstRelated).second) {
            const std::optional<UcEntList> group =
                ReadGroupEnts(link, ent.firstRelated, {.application = kTagApplication, .onlyWithXData = true},
                              {EntKind::Insert});
            // A group that cannot be read is passed over; the other picks still count.
            if (!group)
                continue;
            for (const UcEnt& member : *group) {
                if (IsGroupTag(member))
                    AddTag(selection, seen, member, group->GetEntLayer(member));
            }
        }
    }
    return selection;
}

void RegisterTagGroupHandlers(TagGroup code, TagGroupHandlers handlers)
{
    Handlers()[code] = std::move(handlers);
}

const TagGroupHandlers* FindTagGroupHandlers(TagGroup code)
{
    // Map nodes do not move, so the pointer outlives later registrations of other codes;
    // registering the same code again changes what it points to.
    const auto found = Handlers().find(code);
    return found == Handlers().end() ? nullptr : &found->second;
}

void ForEachTagGroupHandlers(const std::function<void(TagGroup, const TagGroupHandlers&)>& visit)
{
    for (const auto& [code, handlers] : Handlers())
        visit(code, handlers);
}

const TagGroupHandlers* FindTagGroupOperation(UcCadLink& link, const UcEntPtrArray& tags,
                                              const std::function<bool(const TagGroupHandlers&)>& offers)
{
    if (tags.IsEmpty())
        return nullptr;
    // The first tag speaks for the whole selection; the codes of the others are not compared here.
    const TagGroupHandlers* handlers = FindTagGroupHandlers(GetTagGroupCode(tags[0]));
    if (handlers && offers(*handlers))
        return handlers;
    HighlightEnts(link, EntSet(tags.GetHandles()), HighlightMode::Off);
    MessageBox(link, GetMessageText(Message::TagGroupUnsupported));
    return nullptr;
}

} // namespace kestrane
