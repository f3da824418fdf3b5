/// The update list of the server's patch folder: the newest program build stamp and its package, and with
/// four lines or more the plug-in's build stamp and the full package with the plug-in. Lines "sha256:" and
/// 64 hex digits give the packages' SHA-256, in the order the packages are named; the list is signed by the
/// deployment's update key as the packages are, so that it names the very packages it was released with.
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
    /// Lower-case hex; empty where the list gives none.
    QByteArray packageSha256;
    QByteArray fullPackageSha256;

    bool HasPlugin() const { return pluginStamp.isValid(); }
};

/// The list's failures, as the update returns them.
enum class UpdateListError : int {
    Unopened = -2,
    TooShort = -3,
    BadStamp = -4,
    /// Not signed by the deployment's key, no key to check it with, or a package without its SHA-256.
    Unsigned = -9
};

/// Reads the list's non-empty lines.
std::variant<UpdateList, UpdateListError> ReadUpdateList(const QString& path);
/// Reads the list once its signature, beside it with the packages' suffix, verifies by the hex public key
/// and it gives the SHA-256 of each package it names.
std::variant<UpdateList, UpdateListError> ReadSignedUpdateList(const QString& path,
                                                               const QString& publicKeyHex);

/// Whether a stamp is at least two whole minutes later than a file's time.
bool IsLaterBuild(const QDateTime& stamp, const QDateTime& fileTime);

} // namespace kestrane
