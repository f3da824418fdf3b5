/// The update list of the server's patch folder: the newest program build stamp and its package, and with
/// four lines or more the plug-in's build stamp and the full package with the plug-in.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace kestrane {

/// "qtv264.asp", or for a roll-back "qtv264Back.asp".
QString GetUpdateListName(bool rollBack);

/// "2013.12.30.14.5": year, month, day and optionally hour, minute, second, read as local time. Nothing for
/// a year before 1970 or beyond what a date-time holds, a month outside 1-12 or a day outside 1-31.
std::optional<QDateTime> ParseBuildStamp(const QString& text);

struct UpdateList {
    QDateTime programStamp;
    QString package;
    /// Invalid for a list of fewer than four lines.
    QDateTime pluginStamp;
    QString fullPackage;

    bool HasPlugin() const { return pluginStamp.isValid(); }
};

/// The list's failures, as the update returns them.
enum class UpdateListError : int { Unopened = -2, TooShort = -3, BadStamp = -4 };

/// Reads the list's non-empty lines.
std::variant<UpdateList, UpdateListError> ReadUpdateList(const QString& path);

/// Whether a stamp is at least two whole minutes later than a file's time.
bool IsLaterBuild(const QDateTime& stamp, const QDateTime& fileTime);

} // namespace kestrane
