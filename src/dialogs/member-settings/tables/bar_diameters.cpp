/*
 * Turns the steel table into a sorted list of bar diameters without repeats.
 */
#include "dialogs/member-settings/tables/bar_diameters.h"

#include "settings/steel_table.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kLargestBarNumber = 100; ///< Wire sizes have larger codes.

} // namespace

std::vector<int> ListBarDiameters(const SteelTable& steel)
{
    std::vector<int> diameters;
    for (const SteelTableRow& row : steel) {
        // Inserting at the lower bound keeps the list sorted, so an equal diameter can only stand
        // at `at`: 13, 10, 13 gives 10, 13.
        const auto at = std::ranges::lower_bound(diameters, row.diameter);
        if (row.diameter <= kLargestBarNumber && (at == diameters.end() || *at != row.diameter))
            diameters.insert(at, row.diameter);
    }
    return diameters;
}

} // namespace kestrane
