#include "members/footing/rb_lnf.h"

#include "base/state_check.h"
#include "members/footing/footing_settings.h"

namespace kestrane {

RbLNF::RbLNF() : bottomStraight(GetCurrentBottomStraight())
{
    SetKind(MemberKind::StripFooting);
}

const MbFootType* RbLNF::GetFootingType() const
{
    const QoLNF* footing = GetFirstMember() ? GetMember(0) : nullptr;
    return footing ? footing->FindType() : nullptr;
}

void RbLNF::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    WriteBarEnd(out, bottomEnd);
    WriteBarEnd(out, topEnd);
    chair.Write(out);
    out.Write(bottomStraight, shortBarException);
}

void RbLNF::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    ReadBarEnd(in, bottomEnd);
    ReadBarEnd(in, topEnd);
    chair.Read(in);
    in.Read(bottomStraight, shortBarException);
}

void RbLNF::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    auto& edited = CheckedCast<RbLNF>(buffer);
    MergeIntRecord(edited.bottomEnd, bottomEnd, first);
    MergeIntRecord(edited.topEnd, topEnd, first);
    chair.CopyToEditBuffer(edited.chair, first);
    MergeMixed(edited.bottomStraight, bottomStraight, first);
    MergeMixed(edited.shortBarException, shortBarException, first);
    RbObject::CopyToEditBuffer(buffer, first);
}

void RbLNF::ApplyEditBuffer(const RbObject& buffer)
{
    const auto& edited = CheckedCast<const RbLNF>(buffer);
    ApplyIntRecord(bottomEnd, edited.bottomEnd);
    ApplyIntRecord(topEnd, edited.topEnd);
    chair.ApplyEditBuffer(edited.chair);
    TakeUnlessMixed(bottomStraight, edited.bottomStraight);
    TakeUnlessMixed(shortBarException, edited.shortBarException);
    RbObject::ApplyEditBuffer(buffer);
}

} // namespace kestrane
