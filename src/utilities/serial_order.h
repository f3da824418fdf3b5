/// The order in which the serial numbers of title blocks are given: from left to right.
#pragma once

#include "records/ent_list.h"

#include <vector>

namespace kestrane {

/// The serial texts among `texts` (title code 30), by the x of their first point; texts at one x keep
/// the order in which they were selected.
std::vector<const UcEnt*> OrderSerialTexts(const UcEntList& texts);

} // namespace kestrane
