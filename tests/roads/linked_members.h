/// The members that the drawing shows, read back through the program's own link.
#pragma once

#include "model/object_lists.h"

#include <map>

namespace kestrane::test {

struct SampleSiteInHost;

/// The hatches of the drawing that lead back to a member of the kind, counted by the member's id.
std::map<MemberId, int> CountLinkedHatches(SampleSiteInHost& program, MemberKind kind);
/// One for each member: what `CountLinkedHatches` gives when each stands once.
std::map<MemberId, int> OncePerMember(MemberSpan members);

} // namespace kestrane::test
