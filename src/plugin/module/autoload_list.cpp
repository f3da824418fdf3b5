#include "plugin/module/autoload_list.h"

#include "platform/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace kestrane {
namespace {

/// Shorter lines can name no plug-in.
constexpr qsizetype kShortestLine = 5;

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    while (!file.atEnd())
        lines.append(QString::fromUtf8(file.readLine()).remove(u'\n').remove(u'\r'));
    return lines;
}

/// The host loads a line without its blanks, and so it is read here.
QString FileNamePart(const QString& line)
{
    return QFileInfo(line.trimmed().replace(u'\\', u'/')).fileName();
}

bool NamesPlugin(const QString& line, const QString& pluginPath)
{
    return line.trimmed().compare(pluginPath, Qt::CaseInsensitive) == 0 ||
           FileNamePart(line).compare(FileNamePart(pluginPath), Qt::CaseInsensitive) == 0;
}

bool WriteLines(const QString& path, const QStringList& lines, const QString& last)
{
    QByteArray text;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.size() >= kShortestLine)
            text += trimmed.toUtf8() + '\n';
    }
    if (!last.isEmpty())
        text += last.toUtf8() + '\n';
    return WriteFileSafely(path, text);
}

} // namespace

bool RegisterInAutoloadList(const QString& listPath, const QString& pluginPath)
{
    // A user who has never changed the host's settings has no folder for the list yet.
    QDir().mkpath(QFileInfo(listPath).absolutePath());
    QStringList lines = ReadLines(listPath);
    lines.removeIf([&](const QString& line) { return NamesPlugin(line, pluginPath); });
    return WriteLines(listPath, lines, FileNamePart(pluginPath));
}

bool UnregisterFromAutoloadList(const QString& listPath, const QString& pluginPath)
{
    QStringList lines = ReadLines(listPath);
    const auto named = [&](const QString& line) {
        return FileNamePart(line).compare(FileNamePart(pluginPath), Qt::CaseInsensitive) == 0;
    };
    if (std::ranges::none_of(lines, named))
        return false;
    lines.removeIf(named);
    return WriteLines(listPath, lines, {});
}

} // namespace kestrane
