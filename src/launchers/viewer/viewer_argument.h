/// What the main program tells the drawing viewer when it starts it: its own window, in quotes.
#pragma once

#include <QStringList>

namespace kestrane {

/// The text after the program, without the quotes that enclose it; empty when it is that short.
QString GetViewerArgument(const QStringList& arguments);

} // namespace kestrane
