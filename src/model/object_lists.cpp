/*
 * Searches lists of members and rebar objects and gathers values from them. The single searches
 * run in list order and answer the first match or null. The pointers returned are the list's own,
 * so they last only as long as the floor keeps the objects.
 */
#include "model/object_lists.h"

#include "model/member_link.h"

#include <algorithm>
#include <unordered_map>

namespace kestrane {

QoObject* FindMember(MemberSpan members, MemberId id)
{
    const auto found = std::ranges::find_if(members, [id](const QoObject* m) { return m->GetId() == id; });
    return found == members.end() ? nullptr : *found;
}

MemberList FindMembersByIds(MemberSpan members, std::span<const MemberId> ids)
{
    // The map costs one pass over the members instead of a search for each id. When two members
    // have the same id, `try_emplace` keeps the first, as `FindMember` would. An id given twice
    // adds its member twice.
    std::unordered_map<MemberId, QoObject*> byId;
    byId.reserve(members.size());
    for (QoObject* member : members)
        byId.try_emplace(member->GetId(), member);
    MemberList found;
    for (const MemberId id : ids)
        if (const auto it = byId.find(id); it != byId.end())
            found.Add(it->second);
    return found;
}

QoObject* FindMemberAtPoint(MemberSpan members, const UcPoint& p, double tolerance)
{
    const auto found =
        std::ranges::find_if(members, [&](const QoObject* m) { return m->ContainsPoint(p, tolerance); });
    return found == members.end() ? nullptr : *found;
}

QoObject* FindMemberByEntity(MemberSpan members, const UcEnt& entity)
{
    if (members.empty())
        return nullptr;
    // The kind comes from the first member, so the list must not be empty and should hold one
    // kind. The id is then looked up in this list, and a link to a member outside it answers null.
    const std::optional<MemberLink> link = ReadMemberXDataRecord(entity, members.front()->GetKind());
    return link ? FindMember(members, link->id) : nullptr;
}

RbObject* FindRbObjectOfMember(RbObjectSpan objects, const QoObject* member)
{
    const auto found =
        std::ranges::find_if(objects, [member](const RbObject* o) { return o->ContainsMember(member); });
    return found == objects.end() ? nullptr : *found;
}

RbObject* FindRbObjectByMemberId(RbObjectSpan objects, MemberId id)
{
    const auto found = std::ranges::find_if(objects, [id](const RbObject* o) { return o->ContainsMemberId(id); });
    return found == objects.end() ? nullptr : *found;
}

RbObject* FindRbObjectByMemberIds(RbObjectSpan objects, std::span<const MemberId> ids)
{
    if (ids.empty())
        return nullptr;
    const auto found = std::ranges::find_if(objects, [ids](const RbObject* o) {
        // Testing the first id passes over most objects before the full comparison. That
        // comparison goes by order: ids 3, 5 do not match an object that gives 5, 3.
        return o->ContainsMemberId(ids.front()) && std::ranges::equal(o->GetMemberIds(), ids);
    });
    return found == objects.end() ? nullptr : *found;
}

UcArrayTemplate<UcEntId> GetRbObjectHandles(RbObjectSpan objects)
{
    UcArrayTemplate<UcEntId> handles;
    // One handle for each object, so an index here is also the index in `objects`.
    for (const RbObject* object : objects)
        handles.push_back(object->GetEntityHandle());
    return handles;
}

UcDblLineArray GetMemberDblLines(MemberSpan members)
{
    UcDblLineArray lines;
    for (const QoObject* member : members) {
        // Skipped members leave no gap, so an index in the result need not be the member's index.
        if (const UcDblLine* line = member->GetDblLine())
            lines.push_back(*line);
    }
    return lines;
}

} // namespace kestrane
