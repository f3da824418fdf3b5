#include "members/footing/rb_iso.h"

#include "base/state_check.h"
#include "members/footing/footing_settings.h"
#include "schedule/footing_type.h"

namespace kestrane {

RbISO::RbISO() : bottomStraight(GetCurrentBottomStraight())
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
    const MbFootType* type = GetFootingType();
    return type && type->shearBars ? &*type->shearBars : nullptr;
}

void RbISO::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    WriteBarEnd(out, bottomEnd);
    WriteBarEnd(out, topEnd);
    chair.Write(out);
    shear.Write(out);
    out.Write(bottomStraight, shortBarException);
}

void RbISO::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    ReadBarEnd(in, bottomEnd);
    ReadBarEnd(in, topEnd);
    chair.Read(in);
    shear.Read(in);
    in.Read(bottomStraight, shortBarException);
}

void RbISO::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    auto& edited = CheckedCast<RbISO>(buffer);
    MergeIntRecord(edited.bottomEnd, bottomEnd, first);
    MergeIntRecord(edited.topEnd, topEnd, first);
    chair.CopyToEditBuffer(edited.chair, first);
    shear.CopyToEditBuffer(edited.shear, first);
    MergeMixed(edited.bottomStraight, bottomStraight, first);
    MergeMixed(edited.shortBarException, shortBarException, first);
    RbObject::CopyToEditBuffer(buffer, first);
}

void RbISO::ApplyEditBuffer(const RbObject& buffer)
{
    const auto& edited = CheckedCast<const RbISO>(buffer);
    ApplyIntRecord(bottomEnd, edited.bottomEnd);
    ApplyIntRecord(topEnd, edited.topEnd);
    chair.ApplyEditBuffer(edited.chair);
    shear.ApplyEditBuffer(edited.shear);
    TakeUnlessMixed(bottomStraight, edited.bottomStraight);
    TakeUnlessMixed(shortBarException, edited.shortBarException);
    RbObject::ApplyEditBuffer(buffer);
}

} // namespace kestrane
