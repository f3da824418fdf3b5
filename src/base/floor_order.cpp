/*
 * Sorts the codes by number, takes out those whose number does not match their place, and puts
 * these back where they belong. For 991, -1, 1 and 998 the result is 999, 998, -1, 1, 990, 991,
 * 997.
 */
#include "base/floor_order.h"

#include "base/floor_code.h"

#include <algorithm>

namespace kestrane {
namespace {

/// The levels that have a place of their own in the order, whatever their number says.
bool IsPlacedApart(int floor)
{
    return floor == kFoundationFloor || floor == kPitFloor || floor == kRoofFloor ||
           floor == kPenthouseRoofFloor || IsNumberedPitFloor(floor);
}

} // namespace

std::vector<int> OrderFloorCodes(std::vector<int> codes)
{
    std::ranges::sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    // Must be read before the next step removes the pit floor from the codes.
    const bool hasPit = std::ranges::binary_search(codes, kPitFloor);
    std::erase_if(codes, IsPlacedApart);

    std::vector<int> ordered{kFoundationFloor};
    if (hasPit)
        ordered.push_back(kPitFloor);
    ordered.insert(ordered.end(), codes.begin(), codes.end());
    // The codes are still ascending, so the first one above the roof marks where the roof goes.
    // The penthouse roof is added only when there is such a code.
    if (const auto firstPenthouse = std::ranges::find_if(ordered, IsAboveRoof);
        firstPenthouse != ordered.end()) {
        ordered.insert(firstPenthouse, kRoofFloor);
        ordered.push_back(kPenthouseRoofFloor);
    } else {
        ordered.push_back(kRoofFloor);
    }
    return ordered;
}

} // namespace kestrane
