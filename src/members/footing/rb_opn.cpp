/*
 * Stores and edits the two bar sets of an opening, bottom before top throughout. Write and Read
 * must keep the same order, as the values come back in the sequence in which they went out. The
 * edit buffer methods check the buffer's type first, then handle the sets and last the base class.
 */
#include "members/footing/rb_opn.h"

#include "base/state_check.h"

namespace kestrane {

RbOPN::RbOPN()
{
    SetKind(MemberKind::Opening);
}

void RbOPN::ResetBars()
{
    bottomBars = ReinforcingBarSet::Bottom();
    topBars = ReinforcingBarSet::Top();
}

void RbOPN::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    // Read takes the member references unconditionally, so data written without them does not fit
    // it.
    if (withMembers)
        WriteMemberRefs(out);
    bottomBars.Write(out);
    topBars.Write(out);
}

void RbOPN::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    bottomBars.Read(in);
    topBars.Read(in);
}

void RbOPN::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    auto& edited = CheckedCast<RbOPN>(buffer);
    bottomBars.CopyToEditBuffer(edited.bottomBars, first);
    topBars.CopyToEditBuffer(edited.topBars, first);
    RbObject::CopyToEditBuffer(buffer, first);
}

void RbOPN::ApplyEditBuffer(const RbObject& buffer)
{
    const auto& edited = CheckedCast<const RbOPN>(buffer);
    bottomBars.ApplyEditBuffer(edited.bottomBars);
    topBars.ApplyEditBuffer(edited.topBars);
    RbObject::ApplyEditBuffer(buffer);
}

} // namespace kestrane
