/*
 * Keeps one process-wide table of factories by member kind and builds members and rebar objects
 * through it; a kind must be registered before it can be created.
 */
#include "model/member_kinds.h"

#include "base/member_kind_table.h"

namespace kestrane {

namespace {

MemberKindTable<MemberKindClasses>& Registry()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static MemberKindTable<MemberKindClasses> registry;
    return registry;
}

} // namespace

void RegisterMemberKind(MemberKindClasses classes)
{
    Registry().Put(std::move(classes));
}

void UnregisterMemberKind(MemberKind kind)
{
    Registry().Erase(kind);
}

const MemberKindClasses* FindMemberKind(MemberKind kind)
{
    return Registry().Find(kind);
}

std::vector<MemberKind> GetRegisteredMemberKinds()
{
    return Registry().Kinds();
}

std::unique_ptr<QoObject> CreateMember(MemberKind kind, bool newId)
{
    const MemberKindClasses* classes = FindMemberKind(kind);
    if (!classes || !classes->createMember)
        return nullptr;
    std::unique_ptr<QoObject> member = classes->createMember();
    // Without `newId` the member keeps whatever id its factory left, for the caller to set.
    if (member && newId)
        member->NewId();
    return member;
}

std::unique_ptr<RbObject> CreateRbObject(MemberKind kind)
{
    const MemberKindClasses* classes = FindMemberKind(kind);
    if (!classes || !classes->createRbObject)
        return nullptr;
    std::unique_ptr<RbObject> object = classes->createRbObject();
    if (object)
        object->SetKind(kind);
    return object;
}

} // namespace kestrane
