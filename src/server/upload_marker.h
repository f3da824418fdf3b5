/// The marker beside a data file that was saved but not sent to the server: the file's path with ".save",
/// a text of three lines (the site ID, the building name, the floor number, 0 for the building file) and a
/// fourth with the login ID of the account that saved it, where one is known. While it exists the file waits
/// for upload. A note beside it (".note") holds the user's remark on the file. A save set aside beside its
/// floor as a kept copy (".bak") takes its marker along, so that the account that made it learns where it
/// went; that copy never goes up itself.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrane {

/// A data file that can go up to the server.
struct UploadItem {
    int siteId = 0;
    QString building;
    /// 0 for the building file itself.
    int floor = 0;
    QString dataPath;
    /// The login ID of the account whose save it is; empty where the marker names none.
    QString owner;
};

inline constexpr QStringView kUploadMarkerSuffix = u".save";
inline constexpr QStringView kUploadNoteSuffix = u".note";

QString GetUploadMarkerPath(const QString& dataPath);
QString GetUploadNotePath(const QString& dataPath);
/// The data file's path of a marker's path.
QString GetMarkedDataPath(const QString& markerPath);

bool WriteUploadMarker(const UploadItem& item);
bool HasUploadMarker(const QString& dataPath);
/// Deletes the marker; true when none is left.
bool RemoveUploadMarker(const QString& dataPath);
/// The item of a marker whose data file exists, whose site ID is above 0 and whose building is named, and
/// which is no kept copy's.
std::optional<UploadItem> ReadUploadMarker(const QString& markerPath);
/// Moves the marker of a save that was set aside from `dataPath` to `keptPath` beside it; where it cannot,
/// the marker is dropped, since the data file holds that save no more. True when it moved.
bool MoveUploadMarker(const QString& dataPath, const QString& keptPath);
/// The kept copies of `dataPath` whose markers name `loginId` as the account that saved them: their markers
/// are removed, so that each is told once.
QStringList TakeKeptSaves(const QString& dataPath, const QString& loginId);
/// Whether the data file holds a save that waits for another account than `loginId`: its marker names an
/// owner, and not that one. Such a save is not the account's floor, nor does it go up under its login.
bool IsOtherAccountsSave(const QString& dataPath, const QString& loginId);

/// The remark on the data file; empty without one.
QString ReadUploadNote(const QString& dataPath);
/// An empty remark deletes the note.
bool WriteUploadNote(const QString& dataPath, const QString& note);

} // namespace kestrane
