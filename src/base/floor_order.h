/// The order in which a building lists its floors, from the foundation up.
#pragma once

#include <vector>

namespace kestrane {

/// Each code once: the foundation first and the pit floor after it, then the basements and floors upwards,
/// the roof before the first penthouse and the penthouse roof last. Numbered pits are left out; the
/// foundation and the roof are always there.
std::vector<int> OrderFloorCodes(std::vector<int> codes);

} // namespace kestrane
