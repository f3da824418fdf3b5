/// Lists of ints that are kept in ascending order.
#pragma once

#include "base/array.h"

namespace kestrane {

/// Inserts before the first greater element.
inline void InsertSorted(UcArrayTemplate<int>& list, int value)
{
    const auto greater = std::ranges::find_if(list, [value](int element) { return element > value; });
    list.InsertAt(static_cast<int>(greater - list.begin()), value);
}

inline void InsertSortedOnce(UcArrayTemplate<int>& list, int value)
{
    if (!list.Contains(value))
        InsertSorted(list, value);
}

} // namespace kestrane
