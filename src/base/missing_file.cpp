#include "base/missing_file.h"

#include "base/path_text.h"

namespace kestrane {

QString FileNotFoundText(const QString& path)
{
    return QStringLiteral("File not found - ") + GetFileNamePart(path);
}

} // namespace kestrane
