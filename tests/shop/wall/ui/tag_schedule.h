/// The bending schedule of drawn tags in a form that compares: what must stay the same when a drawing is
/// saved and opened again.
#pragma once

#include "barlist/bar_list.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace kestrane::test {

/// Rows of diameter, length and pieces, sorted, and the kilograms of them all.
using ScheduleRow = std::tuple<int, int, int>;
using TagSchedule = std::pair<std::vector<ScheduleRow>, double>;

inline TagSchedule ScheduleOf(const UcBarList& list)
{
    std::vector<ScheduleRow> rows;
    for (int i = 0; i < list.GetCount(); ++i)
        rows.emplace_back(list[i].barSize.diameter, list[i].GetLength(), list[i].GetTotalCount());
    std::ranges::sort(rows);
    return {rows, list.GetExactWeight()};
}

inline TagSchedule ScheduleOfTags(UcEntList tags)
{
    UcBarList list;
    list.AddTags(tags, MergeMode::Like);
    return ScheduleOf(list);
}

} // namespace kestrane::test
