/*
 * Gives RegisterMemberKind one entry each for Wall and Balcony, holding a pair of factories that
 * make a new Qo object and a new Rb object.
 */
#include "members/wall/wall_kind.h"

#include "members/wall/qo_balcony.h"
#include "members/wall/rb_wall.h"
#include "model/member_kinds.h"

namespace kestrane {

void RegisterWallKind()
{
    RegisterMemberKind({MemberKind::Wall, [] { return std::make_unique<QoWall>(false); },
                        [] { return std::make_unique<RbWall>(); }});
    RegisterMemberKind({MemberKind::Balcony, [] { return std::make_unique<QoBalcony>(false); },
                        [] { return std::make_unique<RbBalcony>(); }});
}

} // namespace kestrane
