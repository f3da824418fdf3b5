/*
 * Sets the defaults of a pit's reinforcement records, stores them and carries them to and from an
 * edit buffer. Write and Read go through the records in one fixed order and must change together.
 * Editing merges a pit into the buffer and applies the buffer to a pit, with one shared list of
 * record pairs serving both ways.
 */
#include "members/footing/rb_pit.h"

#include "base/state_check.h"
#include "members/footing/footing_types.h"

namespace kestrane {

namespace {

/// The records of two objects that take part in an edit one for one, side by side; the chair aside.
template <class Visit>
void ForEachIntRecordPair(RbPIT& a, const RbPIT& b, Visit visit)
{
    // A record missing from this list would still be stored but would take no part in editing. The
    // first object is the one written to, which is why it alone is not const.
    visit(a.bottomOpeningBars, b.bottomOpeningBars);
    visit(a.topOpeningBars, b.topOpeningBars);
    visit(a.footingBottomEnd, b.footingBottomEnd);
    visit(a.footingTopEnd, b.footingTopEnd);
    visit(a.innerHorizontal, b.innerHorizontal);
    visit(a.outerHorizontal, b.outerHorizontal);
    visit(a.innerVertical, b.innerVertical);
    visit(a.outerVertical, b.outerVertical);
    visit(a.wallShear, b.wallShear);
    visit(a.wallWidthBars, b.wallWidthBars);
    visit(a.anchorBars, b.anchorBars);
    visit(a.wallVerticalFix, b.wallVerticalFix);
}

} // namespace

RbPIT::RbPIT()
{
    SetKind(MemberKind::Pit);
    // The bottom and top, inner and outer records differ in their defaults, and the header does
    // not set them, so they come from this call.
    ResetSettings();
}

void RbPIT::ResetSettings()
{
    bottomOpeningBars = ReinforcingBarSet::Bottom();
    topOpeningBars = ReinforcingBarSet::Top();
    footingBottomEnd = RbBarEndSpec::Bottom();
    footingTopEnd = RbBarEndSpec::Top();
    innerHorizontal = RbPitHorzSpec::Inner();
    outerHorizontal = RbPitHorzSpec::Outer();
    innerVertical = {};
    outerVertical = {};
    chair = {};
    wallShear = {};
    wallWidthBars = {};
    anchorBars = {};
    wallVerticalFix = {};
}

const MbPitType* RbPIT::GetPitType() const
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    // The type is looked up by the pit's mark on each call, so a changed mark takes effect at
    // once.
    return pit ? FindCurrentPitType(pit->GetName()) : nullptr;
}

void RbPIT::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    bottomOpeningBars.Write(out);
    topOpeningBars.Write(out);
    for (const RbBarEndSpec* end : {&footingBottomEnd, &footingTopEnd})
        WriteBarEnd(out, *end);
    for (const RbPitHorzSpec* horizontal : {&innerHorizontal, &outerHorizontal})
        WriteVersionedIntRecord(out, *horizontal);
    for (const RbPitVertSpec* vertical : {&innerVertical, &outerVertical})
        WriteVersionedIntRecord(out, *vertical);
    chair.Write(out);
    WriteVersionedIntRecord(out, wallShear);
    WriteVersionedIntRecord(out, wallWidthBars);
    WriteVersionedIntRecord(out, anchorBars);
    WriteVersionedIntRecord(out, wallVerticalFix);
}

void RbPIT::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    bottomOpeningBars.Read(in);
    topOpeningBars.Read(in);
    // The loop goes over addresses so that the members themselves are filled, bottom before top as
    // in Write.
    for (RbBarEndSpec* end : {&footingBottomEnd, &footingTopEnd})
        ReadBarEnd(in, *end);
    for (RbPitHorzSpec* horizontal : {&innerHorizontal, &outerHorizontal})
        ReadVersionedIntRecord(in, *horizontal);
    for (RbPitVertSpec* vertical : {&innerVertical, &outerVertical})
        ReadVersionedIntRecord(in, *vertical);
    chair.Read(in);
    ReadVersionedIntRecord(in, wallShear);
    ReadVersionedIntRecord(in, wallWidthBars);
    ReadVersionedIntRecord(in, anchorBars);
    ReadVersionedIntRecord(in, wallVerticalFix);
}

void RbPIT::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    auto& edited = CheckedCast<RbPIT>(buffer);
    // The buffer comes first because it is the side that changes; ApplyEditBuffer passes the two
    // the other way round.
    ForEachIntRecordPair(edited, *this,
                         [first](auto& merged, const auto& own) { MergeIntRecord(merged, own, first); });
    // The chair brings its own merge in place of the one for integer records, so it is handled
    // apart from the list.
    chair.CopyToEditBuffer(edited.chair, first);
    RbObject::CopyToEditBuffer(buffer, first);
}

void RbPIT::ApplyEditBuffer(const RbObject& buffer)
{
    const auto& edited = CheckedCast<const RbPIT>(buffer);
    ForEachIntRecordPair(*this, edited, [](auto& own, const auto& value) { ApplyIntRecord(own, value); });
    chair.ApplyEditBuffer(edited.chair);
    RbObject::ApplyEditBuffer(buffer);
}

} // namespace kestrane
