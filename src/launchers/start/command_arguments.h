/// The text that a launcher acts on: what followed its own name on the command line.
#pragma once

#include <QStringList>

namespace kestrane {

/// The arguments after the program, joined by one blank, with every double quote removed and the
/// leading blanks dropped. Keywords are compared with it exactly, in their letter case.
QString GetCommandArguments(const QStringList& arguments);

} // namespace kestrane
