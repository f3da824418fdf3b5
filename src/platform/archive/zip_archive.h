/// Writing and unpacking ZIP archives. Entry names use '/'.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrane {

struct ZipSource {
    QString name; ///< Inside the archive.
    QString path; ///< The file or folder that the entry is made from.
};

/// False for a name that would leave the folder it is unpacked into, such as "../x" or "/x".
bool IsSafeZipEntryName(const QString& name);

/// Told the share of a write that is done, from 0 to 1; false stops the write.
using ZipProgress = std::function<bool(double done)>;

/// On failure, or when `progress` stops it, an older archive at `zipPath` is as it was.
[[nodiscard]] bool WriteZip(const QString& zipPath, const QList<ZipSource>& sources,
                            const ZipProgress& progress = {});

/// Packs everything below `folder` under its relative name, empty folders too, links not.
[[nodiscard]] bool ZipFolder(const QString& zipPath, const QString& folder);

/// Unpacks every entry below `folder`, which is created. An archive with an unsafe name is refused whole.
[[nodiscard]] bool ExtractZip(const QString& zipPath, const QString& folder);

/// Names that are not UTF-8 are read as code page 949.
std::optional<QStringList> ListZipEntries(const QString& zipPath);

std::optional<QByteArray> ReadZipEntry(const QString& zipPath, const QString& name);

} // namespace kestrane
