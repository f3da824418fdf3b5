/*
 * Registers the two factories of the four-edge slab kind, one for the slab and one for its rebar
 * object.
 */
#include "members/slab/slab_kind.h"

#include "members/slab/rb_4slab.h"
#include "model/member_kinds.h"

namespace kestrane {

void RegisterFourEdgeSlabKind()
{
    RegisterMemberKind({MemberKind::FourEdgeSlab, [] { return std::make_unique<Qo4Slab>(false); },
                        [] { return std::make_unique<Rb4Slab>(); }});
}

} // namespace kestrane
