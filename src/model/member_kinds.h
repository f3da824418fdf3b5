/// The registry of member kinds: each feature registers the classes of its members and rebar objects, and
/// the floor file and the member manager make them through it.
#pragma once

#include "model/rb_object.h"

#include <functional>
#include <memory>
#include <vector>

namespace kestrane {

struct MemberKindClasses {
    MemberKind kind = MemberKind::None;
    /// Makes a member waiting for its id, as for reading.
    std::function<std::unique_ptr<QoObject>()> createMember;
    /// Null for a kind without rebar objects.
    std::function<std::unique_ptr<RbObject>()> createRbObject;
};

/// Replaces what was registered for the kind. Registration happens at start-up, before any floor is read.
void RegisterMemberKind(MemberKindClasses classes);
/// For tests that register a kind of their own.
void UnregisterMemberKind(MemberKind kind);
const MemberKindClasses* FindMemberKind(MemberKind kind);
std::vector<MemberKind> GetRegisteredMemberKinds();

/// Null for a kind that nobody registered. `newId` gives the member an id of its own.
std::unique_ptr<QoObject> CreateMember(MemberKind kind, bool newId = true);
/// Null for a kind without rebar objects. The kind is set.
std::unique_ptr<RbObject> CreateRbObject(MemberKind kind);

} // namespace kestrane
