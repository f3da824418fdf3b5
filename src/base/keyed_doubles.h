/// Doubles looked up by an integer key in two parallel lists.
#pragma once

#include <span>

namespace kestrane {

inline constexpr double kMissingKeyedDouble = -1.0;

/// The value at the position of the first key equal to `key`; `kMissingKeyedDouble` when none is.
inline double LookupDoubleByKey(std::span<const int> keys, std::span<const double> values, int key)
{
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == key)
            return values[i];
    return kMissingKeyedDouble;
}

} // namespace kestrane
