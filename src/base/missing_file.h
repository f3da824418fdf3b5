/// How a command names a file that it needs and does not find.
#pragma once

#include <QString>

namespace kestrane {

/// "File not found - " and the file name of `path`.
QString FileNotFoundText(const QString& path);

} // namespace kestrane
