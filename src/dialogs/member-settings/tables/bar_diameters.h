/// The bar diameters that the pages list: those of the steel table, without wire sizes.
#pragma once

#include <vector>

namespace kestrane {

class SteelTable;

/// Ascending, each once.
std::vector<int> ListBarDiameters(const SteelTable& steel);

} // namespace kestrane
