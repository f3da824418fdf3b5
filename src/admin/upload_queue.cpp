#include "admin/upload_queue.h"

#include "platform/safe_file.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kestrane {

namespace {

constexpr qint32 kUploadOptionsVersion = 1;

} // namespace

QString UploadQueue::KeyOf(const QString& dataPath)
{
    return QDir::cleanPath(dataPath).toCaseFolded();
}

bool UploadQueue::AddMarker(const QString& markerPath)
{
    if (keys_.contains(KeyOf(GetMarkedDataPath(markerPath))))
        return false;
    const std::optional<UploadItem> item = ReadUploadMarker(markerPath);
    return item && AddItem(*item);
}

bool UploadQueue::AddItem(const UploadItem& item)
{
    if (!keys_.insert(KeyOf(item.dataPath)).second)
        return false;
    items_.push_back(item);
    return true;
}

void UploadQueue::ScanMarkers(const QString& root)
{
    items_.clear();
    keys_.clear();
    QDirIterator markers(root, {u"*"_qs + kUploadMarkerSuffix.toString()}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (markers.hasNext())
        AddMarker(QDir::fromNativeSeparators(markers.next()));
}

void UploadQueue::DropItemsWithoutMarker()
{
    std::erase_if(items_, [](const UploadItem& item) { return !HasUploadMarker(item.dataPath); });
    RebuildKeys();
}

void UploadQueue::Remove(const std::vector<QString>& dataPaths)
{
    std::unordered_set<QString> gone;
    for (const QString& path : dataPaths)
        gone.insert(KeyOf(path));
    std::erase_if(items_, [&](const UploadItem& item) { return gone.contains(KeyOf(item.dataPath)); });
    RebuildKeys();
}

void UploadQueue::RebuildKeys()
{
    keys_.clear();
    for (const UploadItem& item : items_)
        keys_.insert(KeyOf(item.dataPath));
}

bool ReadShowUploadsAtStart(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    qint32 version = 0;
    qint32 show = 0;
    in >> version >> show;
    return in.status() == QDataStream::Ok && show != 0;
}

bool WriteShowUploadsAtStart(const QString& path, bool show)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << kUploadOptionsVersion << static_cast<qint32>(show ? 1 : 0);
    return WriteFileSafely(path, bytes);
}

} // namespace kestrane
