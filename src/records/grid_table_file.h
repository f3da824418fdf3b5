/// A recognised table in the exchange file that carries it from the plug-in to the main program.
#pragma once

#include "records/grid_table.h"

namespace kestrane {

class UcTextFile;

void WriteGridTableFile(UcTextFile& file, const UcGridTable& table);

/// Replaces all but the window, tolerance and sheet name; on failure the table is as it was.
[[nodiscard]] bool ReadGridTableFile(UcTextFile& file, UcGridTable& table);

} // namespace kestrane
