/*
 * Links a strip footing's rebar object to its schedule type and carries its settings to and from
 * storage and the edit buffer. Bars are written and read before options. Edits go through the
 * shared bar specs first, then the base object.
 */
#include "members/footing/rb_lnf.h"

#include "base/state_check.h"

namespace kestrane {

RbLNF::RbLNF()
{
    SetKind(MemberKind::StripFooting);
}

const MbFootType* RbLNF::GetFootingType() const
{
    // The member is tested before it is fetched, so an object without a footing answers null, as
    // does a footing whose mark is not in the schedule.
    const QoLNF* footing = GetFirstMember() ? GetMember(0) : nullptr;
    return footing ? footing->FindType() : nullptr;
}

void RbLNF::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    WriteBars(out);
    WriteOptions(out);
}

void RbLNF::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    ReadBars(in);
    ReadOptions(in);
}

void RbLNF::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    auto& edited = CheckedCast<RbLNF>(buffer);
    MergeInto(edited, first);
    RbObject::CopyToEditBuffer(buffer, first);
}

void RbLNF::ApplyEditBuffer(const RbObject& buffer)
{
    const auto& edited = CheckedCast<const RbLNF>(buffer);
    ApplyFrom(edited);
    RbObject::ApplyEditBuffer(buffer);
}

} // namespace kestrane
