/// What the user is told of a name that cannot become a folder of the work folder.
#pragma once

#include <QString>

namespace kestrane {

QString DescribeForbiddenNameCharacters();

} // namespace kestrane
