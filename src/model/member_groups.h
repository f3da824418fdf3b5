/// Linear members gathered before their rebar objects exist: a group is one future continuous member (its
/// members in running order), a group list holds the groups of one direction, and the lists of a floor go
/// in the order of their directions.
#pragma once

#include "model/object_lists.h"

#include <array>
#include <memory>
#include <vector>

namespace kestrane {

inline constexpr int kNoGroupKey = -1;

struct MemberGroup {
    /// In running order; the first is the group's start. The floor owns them.
    MemberList members;
    int key = kNoGroupKey;
    /// Members that the group's drawings bring along; the grouping leaves them empty.
    std::array<MemberList, 3> related{};

    bool Contains(const QoObject* member) const;
};

/// Owns its groups.
class MemberGroupList {
public:
    MemberGroupList() = default;
    MemberGroupList(const MemberGroupList& other) { CopyGroups(other); }
    MemberGroupList& operator=(const MemberGroupList& other);
    MemberGroupList(MemberGroupList&&) noexcept = default;
    MemberGroupList& operator=(MemberGroupList&&) noexcept = default;

    int field = kNoGroupKey;

    int GetCount() const { return static_cast<int>(groups_.size()); }
    bool IsEmpty() const { return groups_.empty(); }
    MemberGroup& operator[](int index) { return *groups_.at(static_cast<std::size_t>(index)); }
    const MemberGroup& operator[](int index) const { return *groups_.at(static_cast<std::size_t>(index)); }

    MemberGroup& Append(MemberGroup group);
    MemberGroup& Insert(int index, MemberGroup group);
    /// Ends with copies of the other's groups, and only those.
    void CopyGroups(const MemberGroupList& other);
    /// False when the group is not in the list.
    bool RemoveGroup(const MemberGroup* group);
    /// Before the first group of a larger key; a key of 0 or less, or none larger, appends.
    MemberGroup& InsertNewByKey(int key);
    /// The groups of the other list move to the end of this one.
    void TakeGroups(MemberGroupList&& other);
    int IndexOf(const MemberGroup* group) const;
    /// The first group that holds the member.
    const MemberGroup* FindGroupOf(const QoObject* member) const;

private:
    std::vector<std::unique_ptr<MemberGroup>> groups_;
};

class MemberGroupLists : public std::vector<MemberGroupList> {
public:
    /// Ends with copies of the other's lists and groups.
    void CopyFrom(const MemberGroupLists& other) { *this = other; }
    /// Of the first list with a group that holds the member; -1 when none.
    int FindGroupOf(const QoObject* member) const;
    MemberGroupList& AddNewList();
    /// All groups in one list, in the order of the lists.
    MemberGroupList Merge() &&;
    int GetGroupCount() const;
};

} // namespace kestrane
