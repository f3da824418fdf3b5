#include "model/member_kinds.h"

#include <map>

namespace kestrane {

namespace {

std::map<MemberKind, MemberKindClasses>& Registry()
{
    static std::map<MemberKind, MemberKindClasses> registry;
    return registry;
}

} // namespace

void RegisterMemberKind(MemberKindClasses classes)
{
    const MemberKind kind = classes.kind;
    Registry()[kind] = std::move(classes);
}

void UnregisterMemberKind(MemberKind kind)
{
    Registry().erase(kind);
}

const MemberKindClasses* FindMemberKind(MemberKind kind)
{
    const auto found = Registry().find(kind);
    return found == Registry().end() ? nullptr : &found->second;
}

std::vector<MemberKind> GetRegisteredMemberKinds()
{
    std::vector<MemberKind> kinds;
    for (const auto& [kind, classes] : Registry())
        kinds.push_back(kind);
    return kinds;
}

std::unique_ptr<QoObject> CreateMember(MemberKind kind, bool newId)
{
    const MemberKindClasses* classes = FindMemberKind(kind);
    if (!classes || !classes->createMember)
        return nullptr;
    std::unique_ptr<QoObject> member = classes->createMember();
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
