/*
 * Reads one member attribute out of a schedule's bars by mapping each bar's member kind through a
 * table, and reports a mix as soon as two bars disagree.
 */
#include "barlist/schedule_member_kind.h"

#include "barlist/bar_list.h"
#include "base/member_kind.h"
#include "rebar/rebar.h"

#include <utility>

namespace kestrane {
namespace {

/// The attribute of each member kind whose bars a schedule files under one; the footings share the mats'.
constexpr std::pair<MemberKind, int> kAttributeOfKind[] = {
    {MemberKind::Mat, 1},
    {MemberKind::MatFooting, 1},
    {MemberKind::IsolatedFooting, 1},
    {MemberKind::StripFooting, 1},
    {MemberKind::Column, 6},
    {MemberKind::Wall, 4},
    {MemberKind::BasementWall, 4},
    {MemberKind::Girder, 5},
    {MemberKind::Slab, 3},
    {MemberKind::FourEdgeSlab, 3},
    {MemberKind::FlatSlab, 3},
    {MemberKind::Stair, 8},
    {MemberKind::Pit, 9},
    {MemberKind::TowerCraneFooting, 10},
};

std::optional<int> AttributeOf(MemberKind kind)
{
    for (const auto& [member, attribute] : kAttributeOfKind)
        if (member == kind)
            return attribute;
    return std::nullopt;
}

} // namespace

ScheduleMemberProposal ProposeScheduleMemberKind(const UcBarList& list)
{
    ScheduleMemberProposal proposal;
    std::optional<MemberKind> first;
    for (const UcRebar* bar : list.GetItems()) {
        const MemberKind member = bar->head.memberKind;
        // Bars entered by hand, or tagged without a member, say nothing.
        if (member == MemberKind::Any || member == MemberKind::None)
            continue;
        // Different kinds agree when they share an attribute: Mat then StripFooting stays at 1,
        // while Mat then Wall is 1 against 4 and so mixed. Testing proposal.attribute first keeps
        // two kinds without an attribute from passing as equal, since two empty optionals compare
        // equal.
        if (first && *first != member && !(proposal.attribute && AttributeOf(member) == proposal.attribute))
            return {.mixed = true};
        first = member;
        const std::optional<int> attribute = AttributeOf(member);
        // Reached only while the bars so far name this one kind, so unfiled never hides a second
        // one.
        if (!attribute)
            proposal = {.mixed = true, .unfiled = member};
        else
            proposal.attribute = attribute;
    }
    return proposal;
}

} // namespace kestrane
