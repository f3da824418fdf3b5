/*
 * Expands, stores and merges count-bar groups. The spacings stay in run-length form and are
 * expanded anew on each call, so position counts and bar totals follow any change to them. Write
 * and Read must keep the same order of items.
 */
#include "members/wall/count_bar_group.h"

#include "records/typed_buffer.h"
#include "records/typed_reader.h"

#include <cstdlib>

namespace kestrane {

UcArrayTemplate<int> CountBarGroup::ExpandSpacings() const
{
    UcArrayTemplate<int> distances;
    distances.Add(std::abs(firstOffset));
    // Empty until a spacing is met, so a negative value at the front has nothing to repeat and
    // adds no bar.
    std::optional<int> last;
    for (const int value : spacings) {
        if (value >= 0) {
            distances.Add(value);
            last = value;
        } else if (last) {
            // -n stands for n occurrences in all, one of which is already there.
            for (int i = 1; i < -value; ++i)
                distances.Add(*last);
        }
    }
    return distances;
}

void CountBarGroup::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kVersion);
    out.WriteInt(firstOffset);
    out.AddIntArrayItem(spacings);
    out.WriteInt(bar.grade);
    out.WriteInt(bar.diameter);
}

void CountBarGroup::Read(TypedReader& in)
{
    // The version is read only to step past it.
    in.ReadInt();
    firstOffset = in.ReadInt();
    spacings = in.ReadIntArray(ArrayForm::OneItem);
    bar.grade = in.ReadInt();
    bar.diameter = in.ReadInt();
    bar.spare = 0;
    owner = nullptr;
}

UcBarSize MergeCountBarSizes(std::span<const CountBarGroup* const> groups)
{
    if (groups.empty())
        return UcBarSize();
    const CountBarGroup& first = *groups.front();
    UcBarSize merged{first.bar.grade, first.bar.diameter, first.GetBarTotal()};
    for (const CountBarGroup* group : groups.subspan(1)) {
        // Once 0, the diameter stays 0 whatever groups follow.
        if (group->bar.diameter != merged.diameter)
            merged.diameter = 0;
        merged.spare = 0;
    }
    return merged;
}

} // namespace kestrane
