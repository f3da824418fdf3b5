/*
 * Registers the ramp kind with two factories, one for the member and one for its rebar object.
 */
#include "members/ramp/ramp_kind.h"

#include "members/ramp/rb_ramp.h"
#include "model/member_kinds.h"

namespace kestrane {

void RegisterRampKind()
{
    RegisterMemberKind({MemberKind::Ramp, [] { return std::make_unique<QoRamp>(false); },
                        [] { return std::make_unique<RbRamp>(); }});
}

} // namespace kestrane
