/// Asking the user to type a value. Enter alone takes the default; Escape gives nothing.
#pragma once

#include "plugin/input/user_input.h"

#include <optional>

namespace kestrane {

/// It may hold blanks.
std::optional<QString> GetText(UserInput& input, const QString& prompt, const QString& defaultText);
/// In lower case.
std::optional<QString> GetKeyword(UserInput& input, const QString& prompt, const QStringList& keywords,
                                  const QString& defaultKeyword);
/// The answer as text: the number that the host reads in it, or the text as typed where it holds none, for
/// the program to refuse with the range of its field.
std::optional<QString> GetRealValue(UserInput& input, const QString& prompt, double defaultValue);
std::optional<QString> GetIntValue(UserInput& input, const QString& prompt, int defaultValue);

} // namespace kestrane
