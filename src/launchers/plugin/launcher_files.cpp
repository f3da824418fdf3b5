#include "launchers/plugin/launcher_files.h"

#include "platform/user_folders.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr QChar kWindowMark = u'#';
constexpr QChar kCommandSeparator = u'_';

} // namespace

StartNote ParseStartNote(const QString& text)
{
    if (!text.startsWith(kWindowMark))
        return {.program = text.trimmed()};
    const qsizetype separator = text.indexOf(kCommandSeparator);
    const QString number = text.mid(1, separator < 0 ? -1 : separator - 1);
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    return {.window = ok ? EndpointToken{value} : EndpointToken::None,
            .command = separator < 0 ? QString() : text.mid(separator + 1)};
}

std::optional<QString> ReadLauncherNote(QStringView name)
{
    const QString folder = GetPrivateFolder();
    if (folder.isEmpty())
        return std::nullopt;
    QFile file(folder + u'/' + name.toString());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

} // namespace kestrane
