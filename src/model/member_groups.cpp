/*
 * Keeps groups of members in ordered lists and copies, moves or searches them. Each group is its
 * own heap object, so a reference to it stays good while others are inserted or its list is merged
 * into another, until the group is removed or its list is overwritten. Copying duplicates the
 * groups but not the members they point to.
 */
#include "model/member_groups.h"

#include <algorithm>

namespace kestrane {

bool MemberGroup::Contains(const QoObject* member) const
{
    return std::ranges::find(members, member) != members.end();
}

MemberGroupList& MemberGroupList::operator=(const MemberGroupList& other)
{
    if (this != &other) {
        CopyGroups(other);
        field = other.field;
    }
    return *this;
}

MemberGroup& MemberGroupList::Append(MemberGroup group)
{
    groups_.push_back(std::make_unique<MemberGroup>(std::move(group)));
    return *groups_.back();
}

MemberGroup& MemberGroupList::Insert(int index, MemberGroup group)
{
    // An index out of range goes to the nearest end: in a list of 4, -2 becomes 0 and 9 becomes 4.
    const auto at = groups_.begin() + std::clamp(index, 0, GetCount());
    return **groups_.insert(at, std::make_unique<MemberGroup>(std::move(group)));
}

void MemberGroupList::CopyGroups(const MemberGroupList& other)
{
    std::vector<std::unique_ptr<MemberGroup>> copies;
    copies.reserve(other.groups_.size());
    for (const auto& group : other.groups_)
        copies.push_back(std::make_unique<MemberGroup>(*group));
    groups_ = std::move(copies);
}

bool MemberGroupList::RemoveGroup(const MemberGroup* group)
{
    const int index = IndexOf(group);
    if (index < 0)
        return false;
    groups_.erase(groups_.begin() + index);
    return true;
}

MemberGroup& MemberGroupList::InsertNewByKey(int key)
{
    MemberGroup group;
    group.key = key;
    if (key <= 0)
        return Append(std::move(group));
    // With keys 1, 3, 3, 5 a new 3 goes to index 3, after its equals. The list ends up in key
    // order only if it was so before.
    const auto larger = std::ranges::find_if(groups_, [key](const auto& g) { return g->key > key; });
    return Insert(static_cast<int>(larger - groups_.begin()), std::move(group));
}

void MemberGroupList::TakeGroups(MemberGroupList&& other)
{
    for (auto& group : other.groups_)
        groups_.push_back(std::move(group));
    // The moved entries are null by now and must go, since the other methods dereference them.
    other.groups_.clear();
}

int MemberGroupList::IndexOf(const MemberGroup* group) const
{
    const auto found = std::ranges::find_if(groups_, [group](const auto& g) { return g.get() == group; });
    return found == groups_.end() ? -1 : static_cast<int>(found - groups_.begin());
}

const MemberGroup* MemberGroupList::FindGroupOf(const QoObject* member) const
{
    const auto found = std::ranges::find_if(groups_, [member](const auto& g) { return g->Contains(member); });
    return found == groups_.end() ? nullptr : found->get();
}

int MemberGroupLists::FindGroupOf(const QoObject* member) const
{
    for (int i = 0; i < static_cast<int>(size()); ++i) {
        if ((*this)[static_cast<std::size_t>(i)].FindGroupOf(member))
            return i;
    }
    return -1;
}

MemberGroupList& MemberGroupLists::AddNewList()
{
    // Adding another list may move the lists in memory, so the returned reference lasts only until
    // then.
    return emplace_back();
}

MemberGroupList MemberGroupLists::Merge() &&
{
    MemberGroupList merged;
    // Only the groups move over; each list's `field` is dropped and the merged one keeps
    // `kNoGroupKey`.
    for (MemberGroupList& list : *this)
        merged.TakeGroups(std::move(list));
    clear();
    return merged;
}

int MemberGroupLists::GetGroupCount() const
{
    int count = 0;
    for (const MemberGroupList& list : *this)
        count += list.GetCount();
    return count;
}

} // namespace kestrane
