#include "platform/endpoint_directory.h"

#include "platform/folders.h"
#include "platform/message_router.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/user_folders.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <filesystem>

namespace kestrane {
namespace {

QString DirectoryFolder()
{
    const QString root = GetPrivateFolder();
    return root.isEmpty() ? root : root + u"/endpoints"_s;
}

QString InfoPath(EndpointToken token)
{
    const QString folder = GetEndpointFolder(token);
    return folder.isEmpty() ? folder : folder + u"/info"_s;
}

EndpointToken FindChild(EndpointToken parent, const std::function<bool(const QString&)>& titleMatches)
{
    for (const EndpointToken token : ListEndpoints(parent)) {
        if (const auto info = GetEndpointInfo(token); info && titleMatches(info->title))
            return token;
    }
    return EndpointToken::None;
}

} // namespace

std::vector<EndpointToken> ListEndpoints(EndpointToken parent)
{
    std::vector<std::pair<QDateTime, EndpointToken>> children;
    for (const QString& folder : FindFilesInFolder(DirectoryFolder(), u"<>"_s)) {
        const QFileInfo entry(folder);
        const EndpointToken token{entry.fileName().toLongLong()};
        if (MessageRouter::Get().HasEnded(token))
            DeleteFolder(folder);
        else if (const auto info = GetEndpointInfo(token); info && info->parent == parent)
            children.emplace_back(entry.birthTime(), token);
    }
    std::ranges::sort(children, std::greater());
    std::vector<EndpointToken> tokens;
    for (const auto& [birth, token] : children)
        tokens.push_back(token);
    return tokens;
}

EndpointToken FindChildWindow(EndpointToken parent, const QString& title)
{
    for (const QString& wanted : title.split(u'\n')) {
        const EndpointToken found = FindChild(parent, [&wanted](const QString& candidate) {
            if (wanted.endsWith(u'*'))
                return candidate.startsWith(wanted.chopped(1), Qt::CaseInsensitive);
            return wanted.isEmpty() || candidate.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (found != EndpointToken::None)
            return found;
    }
    return EndpointToken::None;
}

EndpointToken FindChildByTitle(EndpointToken parent, const QString& text, TitleMatch match)
{
    return FindChild(parent, [&](const QString& title) {
        if (match == TitleMatch::Contains)
            return title.contains(text);
        return match == TitleMatch::EndsWith ? title.endsWith(text, Qt::CaseInsensitive)
                                             : title.startsWith(text, Qt::CaseInsensitive);
    });
}

std::optional<EndpointInfo> GetEndpointInfo(EndpointToken token)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(InfoPath(token));
    if (!bytes || !IsEndpointAlive(token))
        return std::nullopt;
    EndpointInfo info;
    QDataStream stream(*bytes);
    stream >> info.title >> info.parent >> info.nativeWindow >> info.visible >> info.enabled;
    return stream.status() == QDataStream::Ok ? std::optional(info) : std::nullopt;
}

qint64 GetWindowProcessId(EndpointToken token)
{
    return IsEndpointAlive(token) ? MessageRouter::ProcessOf(token) : 0;
}

QString GetEndpointFolder(EndpointToken token)
{
    const QString directory = DirectoryFolder();
    return directory.isEmpty() ? directory : directory + u'/' + QString::number(ToNumber(token));
}

bool PublishEndpoint(EndpointToken token, const EndpointInfo& info)
{
    if (!EnsureFolder(GetEndpointFolder(token)))
        return false;
    // Renamed into place so that no reader sees half of it, but not worth waiting for the disk.
    QFile draft(InfoPath(token) + u".new"_s);
    if (!draft.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&draft);
    stream << info.title << info.parent << info.nativeWindow << info.visible << info.enabled;
    if (!draft.flush())
        return false;
    std::error_code failure;
    std::filesystem::rename(draft.filesystemFileName(), QFile(InfoPath(token)).filesystemFileName(), failure);
    return !failure;
}

void WithdrawEndpoint(EndpointToken token)
{
    DeleteFolder(GetEndpointFolder(token));
}

} // namespace kestrane
