/*
 * Keeps one saved login as a short text file with a line each for the tag, the server index, the
 * login ID and the token. A read checks the file itself before its content and gives nothing at
 * the first check that fails. A write fills a second file beside the real one and then renames it,
 * so both sides must agree on the order of the lines.
 */
#include "server/login_file.h"

#include "platform/safe_file.h"
#include "platform/user_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr QByteArrayView kTag = "KESTRANE_LOGIN 1";
constexpr qsizetype kLargestFile = 4096;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

bool IsOwnPrivateFile(const QString& path)
{
    // A link is turned down by name because the other checks would describe its target.
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && info.ownerId() == ::getuid() &&
           (info.permissions() & kOthers) == 0 && info.size() <= kLargestFile;
}

} // namespace

QString GetLoginFilePath(int profile, const QString& folder)
{
    const QString name = profile > 0 ? u"login%1.dat"_s.arg(profile) : u"login.dat"_s;
    return QDir(folder.isEmpty() ? GetConfigFolder() : folder).filePath(name);
}

std::optional<SavedLogin> ReadLoginFile(const QString& path)
{
    if (!IsOwnPrivateFile(path))
        return std::nullopt;
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes)
        return std::nullopt;
    // The token's line may be empty but must be there: the closing newline makes a written file
    // split into five parts, the last one empty.
    const QList<QByteArray> lines = bytes->split('\n');
    if (lines.size() < 4 || lines[0] != kTag)
        return std::nullopt;
    bool number = false;
    SavedLogin login;
    // A failed conversion also gives 0, a valid index, so the flag tells them apart.
    login.serverIndex = lines[1].toInt(&number);
    login.loginId = QString::fromUtf8(lines[2]);
    login.token = QString::fromUtf8(lines[3]);
    if (!number || login.serverIndex < 0 || login.loginId.isEmpty())
        return std::nullopt;
    return login;
}

bool WriteLoginFile(const QString& path, const SavedLogin& login)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray bytes = kTag.toByteArray() + '\n' + QByteArray::number(login.serverIndex) + '\n' +
                             login.loginId.toUtf8() + '\n' + login.token.toUtf8() + '\n';
    // Made private as it is created, so that the token is never readable by others, then put in place.
    const QString next = path + u".new"_s;
    // NewOnly refuses an existing file, so a leftover of an interrupted write has to go first.
    QFile::remove(next);
    QFile file(next);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        QFile::remove(next);
        return false;
    }
    // QFile::rename does not replace an existing file.
    QFile::remove(path);
    return QFile::rename(next, path);
}

} // namespace kestrane
