/*
 * Tests a position against one of two whole-number ranges or the widened band between their
 * middles; `First` leaves the switch for the last return.
 */
#include "geometry/range_pair.h"

#include <algorithm>

namespace kestrane {

bool IsInRangePair(const std::array<int, 4>& range, double x, RangePairPart part)
{
    switch (part) {
    case RangePairPart::Second:
        return range[2] <= x && x <= range[3];
    case RangePairPart::Middle: {
        // For 0, 100, 200, 300 the middles are 100 and 200, so positions between 90 and 210 pass.
        // Either middle may be the larger.
        const int startMiddle = (range[0] + range[2]) / 2;
        const int endMiddle = (range[1] + range[3]) / 2;
        return std::min(startMiddle, endMiddle) - kRangePairMiddleMargin < x &&
               x < std::max(startMiddle, endMiddle) + kRangePairMiddleMargin;
    }
    case RangePairPart::First:
        break;
    }
    return range[0] <= x && x <= range[1];
}

} // namespace kestrane
