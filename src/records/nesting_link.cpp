#include "records/nesting_link.h"

#include "base/number_parse.h"
#include "platform/endpoint_directory.h"
#include "platform/strings.h"
#include "platform/user_folders.h"

#include <QDateTime>
#include <QStringList>

namespace kestrane {

QString MakeNestingArgument(EndpointToken host)
{
    return u"@%1;%2;Nest"_s.arg(QDateTime::currentSecsSinceEpoch()).arg(ToNumber(host));
}

std::optional<EndpointToken> ParseNestingArgument(const QString& argument)
{
    const QStringList parts = argument.split(u';');
    if (!argument.startsWith(u'@') || parts.size() != 3)
        return std::nullopt;
    return EndpointToken{ParseInt64(parts[1])};
}

QString GetNestingExchangePath(EndpointToken host)
{
    const QString folder = IsEndpointAlive(host) ? GetEndpointFolder(host) : GetPrivateFolder();
    return folder.isEmpty() ? QString() : folder + u"/Mollivar.dat"_s;
}

} // namespace kestrane
