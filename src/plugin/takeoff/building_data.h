/// The building's data that travels inside each of its drawings: the main program names the files in a
/// notice file when the drawing is saved, and the plug-in stores them in the drawing's dictionaries.
#pragma once

#include "records/building_notice.h"

namespace drafter {
class Database;
}

namespace kestrane {

/// Each record of the notice file: a dictionary, a key and the file that goes under it. A file that does
/// not read leaves the entry as it was. The notice file is deleted once read.
void StoreBuildingData(drafter::Database& db, int building);

} // namespace kestrane
