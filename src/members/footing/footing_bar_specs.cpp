/*
 * Stores the bar settings and carries them to and from an edit buffer. Each read takes its fields
 * in the order the matching write puts them, so the two must change together. MergeInto and
 * ApplyFrom cover the same five fields, in opposite directions.
 */
#include "members/footing/footing_bar_specs.h"

#include "base/mixed_value.h"
#include "members/footing/footing_settings.h"

namespace kestrane {

FootingBarSpecs::FootingBarSpecs() : bottomStraight(GetCurrentBottomStraight()) {}

void FootingBarSpecs::WriteBars(UcTypedBuffer& out) const
{
    WriteBarEnd(out, bottomEnd);
    WriteBarEnd(out, topEnd);
    chair.Write(out);
}

void FootingBarSpecs::ReadBars(TypedReader& in)
{
    ReadBarEnd(in, bottomEnd);
    ReadBarEnd(in, topEnd);
    chair.Read(in);
}

void FootingBarSpecs::WriteOptions(UcTypedBuffer& out) const
{
    out.Write(bottomStraight, shortBarException);
}

void FootingBarSpecs::ReadOptions(TypedReader& in)
{
    in.Read(bottomStraight, shortBarException);
}

void FootingBarSpecs::MergeInto(FootingBarSpecs& edited, bool first) const
{
    MergeIntRecord(edited.bottomEnd, bottomEnd, first);
    MergeIntRecord(edited.topEnd, topEnd, first);
    chair.CopyToEditBuffer(edited.chair, first);
    // The two options are plain ints outside any record, so each is merged on its own. A further
    // option needs its own line here, in ApplyFrom and in both stream methods.
    MergeMixed(edited.bottomStraight, bottomStraight, first);
    MergeMixed(edited.shortBarException, shortBarException, first);
}

void FootingBarSpecs::ApplyFrom(const FootingBarSpecs& edited)
{
    ApplyIntRecord(bottomEnd, edited.bottomEnd);
    ApplyIntRecord(topEnd, edited.topEnd);
    chair.ApplyEditBuffer(edited.chair);
    TakeUnlessMixed(bottomStraight, edited.bottomStraight);
    TakeUnlessMixed(shortBarException, edited.shortBarException);
}

} // namespace kestrane
