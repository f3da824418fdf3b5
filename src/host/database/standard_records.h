/// What every new drawing starts with.
#pragma once

namespace drafter {

class Database;

/// Layer "0", the basic linetypes, the standard styles, both spaces and millimetre units.
void AddStandardRecords(Database& database);

} // namespace drafter
