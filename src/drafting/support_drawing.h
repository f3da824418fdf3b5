/// Drawings that ship with the programs in the support folder.
#pragma once

#include <QString>

namespace kestrane {

/// The drawing of that name in the shipped support folder.
QString GetSupportDrawingPath(const QString& name);

} // namespace kestrane
