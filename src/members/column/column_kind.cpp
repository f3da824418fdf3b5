/*
 * Pairs the Column member kind with two factories, one making a QoColumn, the other an RbColumn.
 */
#include "members/column/column_kind.h"

#include "members/column/rb_column.h"
#include "model/member_kinds.h"

namespace kestrane {

void RegisterColumnKind()
{
    RegisterMemberKind({MemberKind::Column, [] { return std::make_unique<QoColumn>(false); },
                        [] { return std::make_unique<RbColumn>(); }});
}

} // namespace kestrane
