/// Lines typed on the terminal that runs the program, for programs without windows.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

/// Shows the prompt on the terminal and reads one line; nothing at the end of the input.
std::optional<QString> ReadLine(const QString& prompt);
/// The same without echoing what is typed, for a password.
std::optional<QString> ReadHiddenLine(const QString& prompt);

} // namespace kestrane
