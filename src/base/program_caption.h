/// The name under which the program speaks to the user.
#pragma once

#include <QString>

namespace kestrane {

inline const QString kProgramCaption = QStringLiteral("Kestrane");

} // namespace kestrane
