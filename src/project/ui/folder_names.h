/// Names that become folders of the work folder: sites, classification levels and buildings.
#pragma once

#include <QString>

namespace kestrane {

/// Not empty, and free of the characters that a folder name cannot hold.
bool IsValidFolderName(const QString& name);

/// What the user is told of a refused name.
QString DescribeForbiddenNameCharacters();

} // namespace kestrane
