/// Makes a freshly read drawing safe to walk.
#pragma once

#include "host/dxf/scanner.h"

namespace drafter {
class Database;
}

namespace drafter::dxf {

/// Erases, with a warning each, the references to missing blocks and those that would make a
/// block contain itself, nest without measure or multiply beyond what can be drawn.
void RemoveUnsoundReferences(Database& database, std::vector<Problem>& warnings);

} // namespace drafter::dxf
