#include "records/exchange_folder.h"

#include "base/text_file.h"
#include "platform/endpoint_directory.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/strings.h"
#include "platform/user_folders.h"

#include <QFile>
#include <QUuid>

namespace kestrane {
namespace {

EndpointToken exchangePartner = EndpointToken::None;

QString UniqueName(const QString& baseName)
{
    if (baseName == kDoubleClickFileName || baseName == kErasedHandlesFileName)
        return baseName;
    return baseName + u'-' + QUuid::createUuid().toString(QUuid::Id128);
}

} // namespace

void UseExchangeFolderOf(EndpointToken partner)
{
    exchangePartner = partner;
}

QString GetExchangeFolder()
{
    const bool shared = exchangePartner != EndpointToken::None && IsEndpointAlive(exchangePartner);
    const QString parent = shared ? GetEndpointFolder(exchangePartner) : GetPrivateFolder();
    const QString folder = parent + u"/exchange"_s;
    return !parent.isEmpty() && EnsureFolder(folder) ? folder : QString();
}

QString MakeExchangePath(const QString& baseName)
{
    const QString folder = GetExchangeFolder();
    return folder.isEmpty() ? folder : u"%1/%2.txt"_s.arg(folder, baseName);
}

QString CreateExchangeFile(const QString& baseName, const std::function<void(UcTextFile&)>& write)
{
    const QString path = MakeExchangePath(UniqueName(baseName));
    UcTextFile file;
    // Its reader takes it once and deletes it; it appears whole or not at all, so the disk need not wait.
    file.SetDurability(Durability::HandOver);
    if (!file.OpenWrite(path))
        return {};
    write(file);
    return file.Close() ? path : QString();
}

bool RemoveExchangeFile(const QString& path)
{
    return !path.isEmpty() && IsInsideFolder(path, GetExchangeFolder()) && QFile::remove(path);
}

} // namespace kestrane
