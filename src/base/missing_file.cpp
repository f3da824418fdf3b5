#include "base/missing_file.h"

#include "base/path_text.h"
#include "platform/program_language.h"

#include <QCoreApplication>

namespace kestrane {

QString FileNotFoundText(const QString& path)
{
    return QCoreApplication::translate(kMessageContext, "File not found - %1").arg(GetFileNamePart(path));
}

} // namespace kestrane
