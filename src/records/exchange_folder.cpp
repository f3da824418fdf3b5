#include "records/exchange_folder.h"

#include "base/text_file.h"
#include "platform/endpoint_directory.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/strings.h"
#include "platform/user_folders.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <unistd.h>

namespace kestrane {
namespace {

EndpointToken exchangePartner = EndpointToken::None;

/// The folder as last found, and for which partner. Everything above it was made sure of then; that it is
/// still there and still this user's own is looked at once a file, as its parents cannot change hands
/// without it.
struct FoundFolder {
    EndpointToken partner = EndpointToken::None;
    QString path;

    bool Holds(EndpointToken owner) const
    {
        const QFileInfo folder(path);
        return owner == partner && !path.isEmpty() && folder.isDir() && !folder.isSymLink() &&
               folder.ownerId() == ::geteuid();
    }
};

/// Each thread's own, as a reader on another thread may ask for the folder while a file is written.
FoundFolder& LastFound()
{
    thread_local FoundFolder found;
    return found;
}

QString FindExchangeFolder(EndpointToken owner)
{
    const QString parent = owner != EndpointToken::None ? GetEndpointFolder(owner) : GetPrivateFolder();
    const QString folder = parent + u"/exchange"_s;
    return !parent.isEmpty() && EnsureFolder(folder) ? folder : QString();
}

/// Directly in `folder`, by its name: a path that the other side built as this side builds it.
bool IsNamedIn(const QString& path, const QString& folder)
{
    if (folder.isEmpty() || path.size() <= folder.size() + 1 || !path.startsWith(folder) ||
        path[folder.size()] != u'/')
        return false;
    const QStringView name = QStringView(path).sliced(folder.size() + 1);
    return !name.contains(u'/') && name != u"." && name != u"..";
}

bool IsFoundByName(const QString& baseName)
{
    return baseName == kDoubleClickFileName || baseName == kErasedHandlesFileName;
}

QString UniqueName(const QString& baseName)
{
    return IsFoundByName(baseName) ? baseName : baseName + u'-' + QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

void UseExchangeFolderOf(EndpointToken partner)
{
    exchangePartner = partner;
}

QString GetExchangeFolder()
{
    const bool shared = exchangePartner != EndpointToken::None && IsEndpointAlive(exchangePartner);
    const EndpointToken owner = shared ? exchangePartner : EndpointToken::None;
    FoundFolder& found = LastFound();
    if (!found.Holds(owner))
        found = {owner, FindExchangeFolder(owner)};
    return found.path;
}

QString MakeExchangePath(const QString& baseName)
{
    const QString folder = GetExchangeFolder();
    return folder.isEmpty() ? folder : u"%1/%2.txt"_s.arg(folder, baseName);
}

QString OpenExchangeFile(UcTextFile& file, const QString& baseName)
{
    const QString path = MakeExchangePath(UniqueName(baseName));
    // Its reader takes it once and deletes it; it appears whole or not at all, so the disk need not wait.
    // One of a new name is told to its reader only once it is written, and is written in its place.
    file.SetDurability(IsFoundByName(baseName) ? Durability::HandOver : Durability::HandOverNew);
    return !path.isEmpty() && file.OpenWrite(path) ? path : QString();
}

QString CreateExchangeFile(const QString& baseName, const std::function<void(UcTextFile&)>& write)
{
    UcTextFile file;
    const QString path = OpenExchangeFile(file, baseName);
    if (path.isEmpty())
        return {};
    write(file);
    return file.Close() ? path : QString();
}

bool RemoveExchangeFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString folder = GetExchangeFolder();
    return (IsNamedIn(path, folder) || IsInsideFolder(path, folder)) && QFile::remove(path);
}

} // namespace kestrane
