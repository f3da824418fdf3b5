/*
 * Registers, for each footing kind, one function that makes an empty member and, where the kind
 * has one, another that makes its rebar object.
 */
#include "members/footing/footing_kinds.h"

#include "members/footing/qo_tow.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "model/member_kinds.h"

namespace kestrane {

namespace {

template <class Member, class Rebar>
void Register(MemberKind kind)
{
    // Neither function captures anything, so both stay valid after this call. `Member` must accept
    // a bool and `Rebar` no arguments.
    RegisterMemberKind(
        {kind, [] { return std::make_unique<Member>(false); }, [] { return std::make_unique<Rebar>(); }});
}

} // namespace

void RegisterFootingKinds()
{
    Register<QoISO, RbISO>(MemberKind::IsolatedFooting);
    Register<QoLNF, RbLNF>(MemberKind::StripFooting);
    Register<QoPIT, RbPIT>(MemberKind::Pit);
    Register<QoOPN, RbOPN>(MemberKind::Opening);
    // A tower-crane footing has no rebar object.
    RegisterMemberKind({MemberKind::TowerCraneFooting, [] { return std::make_unique<QoTOW>(false); }, {}});
}

} // namespace kestrane
