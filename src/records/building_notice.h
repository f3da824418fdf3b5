/// The notice in which the main program names, at a save, the building files that the drawing keeps a
/// copy of; the plug-in reads and deletes it.
#pragma once

#include <QString>

namespace kestrane {

/// "lk<n>.txt" in the user's own temporary folder, n the building's number.
QString BuildingNoticePath(int building);

} // namespace kestrane
