#include "platform/draft_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrane {
namespace {

constexpr QStringView kDraftSuffix = u".saving";
constexpr QStringView kRandomAlphabet = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr qsizetype kRandomLength = 6;
/// Names taken by another draft, or drafts removed by another save before they were locked, are tried again.
constexpr int kAttempts = 16;
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr mode_t kPermissionBits = 07777;

QString RandomPart()
{
    QString part;
    for (qsizetype i = 0; i < kRandomLength; ++i)
        part += kRandomAlphabet[QRandomGenerator::global()->bounded(kRandomAlphabet.size())];
    return part;
}

bool IsDraftOf(const QString& name, const QString& fileName)
{
    const qsizetype prefix = fileName.size() + 1;
    if (name.size() != prefix + kRandomLength + kDraftSuffix.size() || !name.startsWith(fileName + u'.') ||
        !name.endsWith(kDraftSuffix))
        return false;
    const QStringView random = QStringView(name).sliced(prefix, kRandomLength);
    return std::ranges::all_of(random, [](QChar c) { return kRandomAlphabet.contains(c); });
}

/// Whether the open file is the one that `name` names now.
bool IsNamedBy(int handle, const QByteArray& name)
{
    struct stat opened {};
    struct stat named {};
    return fstat(handle, &opened) == 0 && lstat(name.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// A leftover whose lock no one holds belongs to a writer that ended before its rename.
void RemoveIfAbandoned(const QByteArray& name)
{
    const int handle = open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (handle < 0)
        return;
    if (flock(handle, LOCK_EX | LOCK_NB) == 0 && IsNamedBy(handle, name))
        unlink(name.constData());
    close(handle);
}

/// A link is written through to the file it names, as users see it.
QString WrittenPath(const QString& path, Durability durability)
{
    const QFileInfo file(path);
    return durability == Durability::Synced && file.isSymLink() ? file.symLinkTarget() : path;
}

} // namespace

DraftFile::DraftFile(const QString& path, Durability durability)
    : path_(WrittenPath(path, durability)), durability_(durability)
{
    RemoveLeftovers(path_);
    if (!Open())
        name_.clear();
}

DraftFile::~DraftFile()
{
    if (!committed_ && !name_.isEmpty())
        unlink(QFile::encodeName(name_).constData());
    // Closing gives up the lock, once the draft has its place or is gone.
    file_.close();
}

void DraftFile::RemoveLeftovers(const QString& path)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsDraftOf(name, file.fileName()))
            RemoveIfAbandoned(QFile::encodeName(folder.filePath(name)));
    }
}

bool DraftFile::Open()
{
    struct stat replaced {};
    const QByteArray target = QFile::encodeName(path_);
    const bool replaces = stat(target.constData(), &replaced) == 0;
    // A file that its owner made read-only stays as it is, though its folder would let it be replaced.
    if (replaces && durability_ == Durability::Synced && access(target.constData(), W_OK) != 0)
        return false;
    const mode_t mode = durability_ == Durability::HandOver ? kOwnerOnlyMode : kNewFileMode;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name_ = path_ + u'.' + RandomPart() + kDraftSuffix.toString();
        const QByteArray name = QFile::encodeName(name_);
        const int handle = open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Another save may have taken the new draft for a leftover before it was locked.
        if (flock(handle, LOCK_EX) != 0 || !IsNamedBy(handle, name)) {
            close(handle);
            continue;
        }
        if (replaces && durability_ == Durability::Synced)
            (void)fchmod(handle, replaced.st_mode & kPermissionBits);
        if (file_.open(handle, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle))
            return true;
        unlink(name.constData());
        close(handle);
        return false;
    }
    return false;
}

bool DraftFile::Commit()
{
    if (!file_.isOpen() || !file_.flush())
        return false;
    if (durability_ == Durability::Synced && fsync(file_.handle()) != 0)
        return false;
    committed_ = rename(QFile::encodeName(name_).constData(), QFile::encodeName(path_).constData()) == 0;
    return committed_;
}

} // namespace kestrane
