/// Statistics that benchmarks report beside google-benchmark's own.
#pragma once

#include <algorithm>
#include <vector>

namespace kestrane::test {

/// The fastest repetition: on a loaded machine the one least disturbed, beside the median.
inline double MinOfRepetitions(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::ranges::min_element(values);
}

} // namespace kestrane::test
