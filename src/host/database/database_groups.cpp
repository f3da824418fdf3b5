// Groups, and each entity's knowledge of them.
#include "host/database/database_state.h"

namespace drafter {
namespace {

// Keeps the first mention of each entity in the order given, so members 5, 7, 5 become 5, 7.
// Erased entities stay in the list, as undo may bring them back; `GroupEntities` leaves them out
// when asked.
void KeepDistinctEntities(ObjectIds& members, const Database& database)
{
    std::unordered_set<ObjectId> seen;
    std::erase_if(members,
                  [&](ObjectId id) { return !database.FindEvenErased(id) || !seen.insert(id).second; });
}

std::unordered_set<ObjectId> MembersOf(const GroupSlot& slot)
{
    return slot.erased ? std::unordered_set<ObjectId>()
                       : std::unordered_set<ObjectId>(slot.group.members.begin(), slot.group.members.end());
}

} // namespace

// The one place where a slot, `groupsOfEntity` and `groupNames` change together, on undo as well.
// An erased slot counts as having no members, so the same comparison serves adding, changing,
// erasing and restoring. Going from members 1, 2 to 2, 3 takes the group from 1, gives it to 3 and
// leaves 2 alone.
void Database::State::SetGroup(ObjectId id, GroupSlot value)
{
    GroupSlot& slot = *GroupSlotOf(id);
    const auto before = MembersOf(slot);
    const auto after = MembersOf(value);
    for (const ObjectId member : before) {
        if (!after.contains(member))
            std::erase(groupsOfEntity[member], id);
    }
    for (const ObjectId member : after) {
        if (!before.contains(member))
            groupsOfEntity[member].push_back(id);
    }
    // The old name goes before the new one comes: in the other order, a group that keeps its name
    // would lose it from the set.
    if (!slot.erased)
        groupNames.remove(slot.group.name.toUpper());
    if (!value.erased)
        groupNames.insert(value.group.name.toUpper());
    slot = std::move(value);
}

ObjectId Database::AddGroup(Group group)
{
    State& state = *state_;
    KeepDistinctEntities(group.members, *this);
    if (!state.loading) {
        group.file = {};
        group.extension.Detach();
        if (group.anonymous)
            group.name.clear();
    }
    // An empty or taken name gives way to the next free anonymous one: with the last number at 3
    // and *A4 in use, the group becomes *A5.
    while (group.name.isEmpty() || state.groupNames.contains(group.name.toUpper())) {
        group.anonymous = true;
        group.name = u"*A%1"_s.arg(++state.lastGroupNumber);
    }
    // A loaded group's handle has been claimed with those of the other objects.
    if (group.file.handle == Handle::Null)
        group.file.handle = ClaimHandle(Handle::Null);
    state.RegisterApplications(group.xdata);

    const ObjectId id = state.GroupId(state.groups.size());
    // A fresh slot is erased, so `SetGroup` finds no earlier members or name to take away.
    state.groups.emplace_back();
    state.SetGroup(id, {std::move(group), false});
    state.IndexHandle(id);
    // Undo marks the slot erased but leaves it in place, since ids are worked out from places in
    // `groups`.
    state.Changed([&state, id] { state.SetGroup(id, {state.GroupSlotOf(id)->group, true}); });
    return id;
}

ObjectId Database::AddAnonymousGroup(std::span<const ObjectId> members)
{
    return AddGroup({.members = {members.begin(), members.end()}});
}

const Group* Database::FindGroup(ObjectId id) const
{
    const GroupSlot* slot = state_->GroupSlotOf(id);
    return slot && !slot->erased ? &slot->group : nullptr;
}

bool Database::ModifyGroup(ObjectId id, const std::function<void(Group&)>& change)
{
    if (!FindGroup(id))
        return false;
    State& state = *state_;
    const GroupSlot old{*FindGroup(id), false};
    Group group = old.group;
    // The caller changes a copy, so that `SetGroup` can still compare the stored members and name
    // with the new ones.
    change(group);
    // The set still holds the group's own name, so an unchanged name comes through here too and is
    // simply put back.
    if (group.name.isEmpty() || state.groupNames.contains(group.name.toUpper()))
        group.name = old.group.name;
    group.file = old.group.file;
    KeepDistinctEntities(group.members, *this);
    state.RegisterApplications(group.xdata);
    state.SetGroup(id, {std::move(group), false});
    state.Changed([&state, id, old] { state.SetGroup(id, old); });
    return true;
}

ObjectIds Database::Groups() const
{
    ObjectIds ids;
    for (std::size_t i = 0; i < state_->groups.size(); ++i) {
        if (!state_->groups[i].erased)
            ids.push_back(state_->GroupId(i));
    }
    return ids;
}

ObjectIds Database::GroupEntities(ObjectId group) const
{
    ObjectIds members = FindGroup(group) ? FindGroup(group)->members : ObjectIds();
    std::erase_if(members, [this](ObjectId id) { return !Find(id); });
    return members;
}

ObjectIds Database::GroupsOf(ObjectId entity) const
{
    const auto found = state_->groupsOfEntity.find(entity);
    return found == state_->groupsOfEntity.end() ? ObjectIds() : found->second;
}

} // namespace drafter
