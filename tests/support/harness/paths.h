/// Where a test finds the repository's files and the programs that were built with it.
#pragma once

#include <QString>

namespace kestrane::test {

/// A file of the repository, such as "tests/geometry/data/ring.txt".
QString SourcePath(const QString& relativePath);

/// A program or plug-in of this build, such as "Drafter" or "QoEdit.so".
QString ProgramPath(const QString& name);

/// The system's Python, which has the independent readers that check our files.
QString PythonPath();

} // namespace kestrane::test
