/*
 * Edits the level profile of a face and stores its points and junction steps. Each Read takes the
 * fields in the order of its Write, so the two must change together.
 */
#include "members/girder/level_profile.h"

#include "records/typed_buffer.h"
#include "records/typed_reader.h"

#include <algorithm>

namespace kestrane {

void RbGirderLevelPoint::Write(UcTypedBuffer& out) const
{
    out.Write(position, run, levelChange, barLength, extension);
}

void RbGirderLevelPoint::Read(TypedReader& in)
{
    in.Read(position, run, levelChange, barLength, extension);
}

void RbGirderLevelPointArray::Insert(const RbGirderLevelPoint& step)
{
    // A step at an occupied position goes behind the one there. With ends at 0 and 6000, a step of
    // -300 at 2000 gets index 1 and lowers the end level from 0 to -300.
    const auto at =
        std::ranges::find_if(*this, [&](const RbGirderLevelPoint& p) { return p.position > step.position; });
    const int index = static_cast<int>(at - begin());
    InsertAt(index, step);
    // The face beyond the step keeps its shape but stands higher or lower by the change.
    if (index < GetCount() - 1)
        GetLast().levelChange += step.levelChange;
}

void RbGirderLevelPointArray::Reset(std::optional<int> end, int level)
{
    // Read before the points are removed.
    const int last = end.value_or(IsEmpty() ? 0 : GetLast().position);
    RemoveAll();
    Add({0, 0, level, kNoStepBar, kNoStepBar});
    Add({last, 0, level, kNoStepBar, kNoStepBar});
}

void RbGirderJunctionStep::Write(UcTypedBuffer& out) const
{
    out.Write(state, developmentLength, levelChange, hookLength, extension);
}

void RbGirderJunctionStep::Read(TypedReader& in)
{
    in.Read(state, developmentLength, levelChange, hookLength, extension);
}

} // namespace kestrane
