/*
 * Registers two factories for the stair kind, one for the member and one for its rebar object.
 */
#include "members/stair/stair_kind.h"

#include "members/stair/rb_stair.h"
#include "model/member_kinds.h"

namespace kestrane {

void RegisterStairKind()
{
    RegisterMemberKind({MemberKind::Stair, [] { return std::make_unique<QoStair>(false); },
                        [] { return std::make_unique<RbStair>(); }});
}

} // namespace kestrane
