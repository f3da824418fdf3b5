/// Lines typed on the terminal that runs the program, for programs without windows.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

/// Shows the prompt on the terminal and reads one line without echoing it; nothing at the end of the input.
std::optional<QString> ReadHiddenLine(const QString& prompt);

} // namespace kestrane
