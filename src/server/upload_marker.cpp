#include "server/upload_marker.h"

#include "model/model_file.h"
#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// A copy of a data file kept beside it, "<data file>.<time>.bak".
bool IsKeptCopy(const QString& dataPath)
{
    return dataPath.endsWith(kBackupSuffix);
}

std::optional<UploadItem> ParseUploadMarker(const QString& markerPath)
{
    if (!markerPath.endsWith(kUploadMarkerSuffix))
        return std::nullopt;
    const QString dataPath = GetMarkedDataPath(markerPath);
    if (!QFileInfo(dataPath).isFile())
        return std::nullopt;
    const std::optional<QByteArray> bytes = ReadWholeFile(markerPath);
    if (!bytes)
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(*bytes).split(u'\n');
    UploadItem item{.siteId = lines.value(0).trimmed().toInt(),
                    .building = lines.value(1).trimmed(),
                    .floor = lines.value(2).trimmed().toInt(),
                    .dataPath = dataPath,
                    .owner = lines.value(3).trimmed()};
    if (item.siteId <= 0 || item.building.isEmpty())
        return std::nullopt;
    return item;
}

} // namespace

QString GetUploadMarkerPath(const QString& dataPath)
{
    return dataPath + kUploadMarkerSuffix.toString();
}

QString GetUploadNotePath(const QString& dataPath)
{
    return dataPath + kUploadNoteSuffix.toString();
}

QString GetMarkedDataPath(const QString& markerPath)
{
    return markerPath.chopped(kUploadMarkerSuffix.size());
}

bool WriteUploadMarker(const UploadItem& item)
{
    QString text = u"%1\n%2\n%3"_s.arg(item.siteId).arg(item.building).arg(item.floor);
    if (!item.owner.isEmpty())
        text += u'\n' + item.owner;
    return WriteFileSafely(GetUploadMarkerPath(item.dataPath), text.toUtf8());
}

bool HasUploadMarker(const QString& dataPath)
{
    return QFileInfo::exists(GetUploadMarkerPath(dataPath));
}

bool RemoveUploadMarker(const QString& dataPath)
{
    const QString marker = GetUploadMarkerPath(dataPath);
    return !QFileInfo::exists(marker) || QFile::remove(marker);
}

std::optional<UploadItem> ReadUploadMarker(const QString& markerPath)
{
    if (IsKeptCopy(GetMarkedDataPath(markerPath)))
        return std::nullopt;
    return ParseUploadMarker(markerPath);
}

bool MoveUploadMarker(const QString& dataPath, const QString& keptPath)
{
    if (QFile::rename(GetUploadMarkerPath(dataPath), GetUploadMarkerPath(keptPath)))
        return true;
    RemoveUploadMarker(dataPath);
    return false;
}

QStringList TakeKeptSaves(const QString& dataPath, const QString& loginId)
{
    const QFileInfo data(dataPath);
    const QString keptStart = data.fileName() + u'.';
    const QString keptMarkerEnd = kBackupSuffix.toString() + kUploadMarkerSuffix.toString();
    QStringList kept;
    for (const QString& name : data.dir().entryList({u"*"_s + keptMarkerEnd}, QDir::Files | QDir::Hidden,
                                                     QDir::Name)) {
        const QString marker = data.dir().filePath(name);
        const std::optional<UploadItem> item = ParseUploadMarker(marker);
        if (!name.startsWith(keptStart) || !item || loginId.isEmpty() || item->owner != loginId)
            continue;
        if (QFile::remove(marker))
            kept << item->dataPath;
    }
    return kept;
}

bool IsOtherAccountsSave(const QString& dataPath, const QString& loginId)
{
    const std::optional<UploadItem> item = ReadUploadMarker(GetUploadMarkerPath(dataPath));
    return item && !item->owner.isEmpty() && item->owner != loginId;
}

QString ReadUploadNote(const QString& dataPath)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(GetUploadNotePath(dataPath));
    return bytes ? QString::fromUtf8(*bytes).remove(u'\r') : QString();
}

bool WriteUploadNote(const QString& dataPath, const QString& note)
{
    const QString path = GetUploadNotePath(dataPath);
    if (note.isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    return WriteFileSafely(path, note.toUtf8());
}

} // namespace kestrane
