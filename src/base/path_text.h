/// Taking paths, and other texts joined by a separator, apart. Nothing here touches the disk.
#pragma once

#include <QString>

namespace kestrane {

/// The part before the last separator; empty without one. A root keeps its slash: "/", "C:/".
QString GetFolderPart(const QString& path, QChar separator = u'/');
/// The part after the last separator; the whole path without one.
QString GetFileNamePart(const QString& path, QChar separator = u'/');
QString GetFileTitle(const QString& path, bool keepExtension = false, QChar separator = u'/');
/// The file name from its last point on, point included; empty without one.
QString GetFileExtension(const QString& path);
QString RemoveTrailingChar(const QString& path, QChar character = u'/');

/// Whether the text is free of the characters that some system forbids in a file name.
bool IsValidFileName(QStringView text);
/// Whether a name typed by the user can be one folder of a path: not empty, no separators or characters
/// that some system forbids, not "." or "..", and no blanks at either end.
bool IsUsableFolderName(QStringView name);

} // namespace kestrane
