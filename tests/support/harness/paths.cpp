/*
 * Joins names to directories fixed when the tests are built; nothing checks that a file exists.
 */
#include "paths.h"

namespace kestrane::test {

QString SourcePath(const QString& relativePath)
{
    return QStringLiteral(SOURCE_DIR "/") + relativePath;
}

QString ProgramPath(const QString& name)
{
    return QStringLiteral(PROGRAM_DIR "/") + name;
}

QString PythonPath()
{
    return QStringLiteral("/usr/bin/python3");
}

} // namespace kestrane::test
