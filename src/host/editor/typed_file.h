/// Reads the files that are typed into the host: scripts, alias files and the autoload list.
#pragma once

#include <QString>

#include <optional>

namespace drafter {

/// The text of a file in UTF-8, or else in code page 949; none when it cannot be read.
std::optional<QString> ReadTypedFile(const QString& path);

} // namespace drafter
