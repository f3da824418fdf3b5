/// Code page 949 (Korean), the encoding of every text file that the programs read and write.
#pragma once

#include <QByteArray>
#include <QString>

namespace kestrane {

/// A character that the code page lacks becomes '?'.
QByteArray ToCp949(QStringView text);

/// Bytes that form no character become U+FFFD.
QString FromCp949(QByteArrayView bytes);

/// Whether `text` comes back unchanged from the code page.
bool FitsCp949(QStringView text);

} // namespace kestrane
