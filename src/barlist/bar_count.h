/// The number of bars of a bending schedule.
#pragma once

#include <cstdint>

namespace kestrane {

/// More bars than one tag or one drawn table of any drawing holds. A record beyond it is damaged, and the
/// products and sums of its counts would not fit the schedule's numbers.
inline constexpr std::int64_t kMostBarsOfATag = 1'000'000;

/// Whether a count, or a product of counts, is one that a tag or table can hold.
constexpr bool IsCountable(std::int64_t count)
{
    return count >= -kMostBarsOfATag && count <= kMostBarsOfATag;
}

class UcBarList;

/// The counts of the list's items tallied by bar size, and summed.
long long TotalBarCount(const UcBarList& list);

} // namespace kestrane
