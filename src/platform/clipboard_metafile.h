/// Enhanced metafiles on the clipboard: the bytes that a program offers under one of the names that
/// desktop programs give them.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

class QMimeData;

namespace kestrane {

/// The names under which programs offer an enhanced metafile, the one to prefer first.
const QStringList& GetMetafileMimeTypes();

/// The metafile of `data`, or nothing when it offers none.
std::optional<QByteArray> ReadMetafile(const QMimeData& data);
/// The metafile on the clipboard; nothing when the clipboard cannot be had or holds none.
std::optional<QByteArray> ReadClipboardMetafile();
/// Puts the metafile on the clipboard under every name.
bool WriteClipboardMetafile(const QByteArray& bytes);

} // namespace kestrane
