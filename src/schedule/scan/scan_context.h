/// What every schedule scan needs of the building it reads for: its settings, with the floor table that
/// names its floors, and the measure of texts.
#pragma once

#include "records/grid_cell.h"

#include <functional>

namespace kestrane {

class StdSettingsDB;

struct ScanContext {
    /// The floor names, and the options of the scan: floors split from marks, dimensions read from their
    /// texts, the shapes of ties.
    const StdSettingsDB& settings;
    /// The one text metric of all programs, when empty.
    TextWidthFunction textWidth = {};
    /// Gives a comma-separated floor list the building's own names in place of those it knows; none
    /// leaves the list as it is.
    std::function<QString(const QString&)> normalizeFloorList = {};
    /// Asks the user a question with Yes and No; without one the answer is No.
    std::function<bool(const QString& question)> askYesNo = {};
};

} // namespace kestrane
