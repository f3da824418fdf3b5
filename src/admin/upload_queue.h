/// The files waiting for upload, as the upload manager lists them: one item for each marker found under the
/// work folder or written since, each data file once (paths compared without regard to case), and the
/// manager's option of showing itself at start while files wait.
#pragma once

#include "server/upload_marker.h"

#include <unordered_set>
#include <vector>

namespace kestrane {

class UploadQueue {
public:
    /// Appends the item of a marker whose file is not listed yet; false when it is not taken. A listed file's
    /// marker is not read again.
    bool AddMarker(const QString& markerPath);
    /// Appends the item of a marker already read, unless its file is listed.
    bool AddItem(const UploadItem& item);
    /// Empties the list, then takes every marker below the folder.
    void ScanMarkers(const QString& root);
    /// Drops the items whose marker is gone, such as those of a deleted building.
    void DropItemsWithoutMarker();
    /// Drops the items of these data files.
    void Remove(const std::vector<QString>& dataPaths);

    const std::vector<UploadItem>& Items() const { return items_; }
    bool IsEmpty() const { return items_.empty(); }

private:
    static QString KeyOf(const QString& dataPath);
    void RebuildKeys();

    std::vector<UploadItem> items_;
    std::unordered_set<QString> keys_;
};

/// "Kestrane.upload" of the settings folder: the version, then whether the manager shows itself at start.
inline constexpr QStringView kUploadOptionsFile = u"Kestrane.upload";
/// False for a missing or unreadable file.
bool ReadShowUploadsAtStart(const QString& path);
bool WriteShowUploadsAtStart(const QString& path, bool show);

} // namespace kestrane
