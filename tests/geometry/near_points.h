/// Comparison of computed points with figures worked by hand.
#pragma once

#include "geometry/point_list.h"

#include <gtest/gtest.h>

namespace kestrane {

/// Equal in count and order, and within a thousandth of a millimetre in x, y and z.
inline testing::AssertionResult AreNear(const PointList& actual, const PointList& expected)
{
    if (std::ranges::equal(actual, expected,
                           [](const UcPoint& p, const UcPoint& q) { return p.IsWithin(q, 1e-3); }))
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "got";
    for (const UcPoint& p : actual)
        failure << " (" << p.x << ", " << p.y << ", " << p.z << ")";
    return failure;
}

inline testing::AssertionResult IsAt(const std::optional<UcPoint>& actual, const UcPoint& expected)
{
    return AreNear(actual ? PointList{*actual} : PointList(), {expected});
}

} // namespace kestrane
