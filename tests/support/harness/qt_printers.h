/// How failed assertions show Qt's texts: as the words they hold, not as pairs of bytes. Every test program
/// sees these, as QString and QStringList live in the global namespace, where the printers find them.
#pragma once

#include <QStringList>

#include <iosfwd>

/// In double quotes, in UTF-8, with quotes, backslashes and control characters escaped.
void PrintTo(const QString& text, std::ostream* out);
/// As a braced list of the texts, every one of them.
void PrintTo(const QStringList& texts, std::ostream* out);
