/*
 * Links an isolated footing's rebar object to its schedule type and carries its settings to and
 * from storage and the edit buffer. Bars, shear and options are written and read in one fixed
 * order. Each edit-buffer call passes through the shared bar specs, the shear spec and the base
 * object.
 */
#include "members/footing/rb_iso.h"

#include "base/state_check.h"
#include "schedule/footing_type.h"

namespace kestrane {

RbISO::RbISO()
{
    SetKind(MemberKind::IsolatedFooting);
}

const MbFootType* RbISO::GetFootingType() const
{
    const QoISO* footing = GetFirstMember() ? GetMember(0) : nullptr;
    return footing ? footing->FindType() : nullptr;
}

const MbFootShearBars* RbISO::GetShearSchedule() const
{
    // An answer other than null also proves that GetMember(0) exists, which the shear methods rely
    // on when they use the footing without a test.
    const MbFootType* type = GetFootingType();
    return type && type->shearBars ? &*type->shearBars : nullptr;
}

void RbISO::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    WriteBars(out);
    shear.Write(out);
    WriteOptions(out);
}

void RbISO::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    ReadBars(in);
    shear.Read(in);
    ReadOptions(in);
}

void RbISO::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    auto& edited = CheckedCast<RbISO>(buffer);
    MergeInto(edited, first);
    shear.CopyToEditBuffer(edited.shear, first);
    RbObject::CopyToEditBuffer(buffer, first);
}

void RbISO::ApplyEditBuffer(const RbObject& buffer)
{
    const auto& edited = CheckedCast<const RbISO>(buffer);
    ApplyFrom(edited);
    shear.ApplyEditBuffer(edited.shear);
    RbObject::ApplyEditBuffer(buffer);
}

} // namespace kestrane
