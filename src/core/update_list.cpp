#include "core/update_list.h"

#include "base/text_file.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kFirstYear = 1970;
constexpr qint64 kLaterSeconds = 120;
constexpr int kStampParts = 6;
constexpr int kListLinesWithPlugin = 4;

} // namespace

QString GetUpdateListName(bool rollBack)
{
    const QString name = u"qtv%1%2.asp"_s.arg(2).arg(64);
    return rollBack ? name.chopped(4) + u"Back.asp"_s : name;
}

std::optional<QDateTime> ParseBuildStamp(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'.');
    if (parts.size() < 3 || parts.size() > kStampParts)
        return std::nullopt;
    int values[kStampParts] = {0, 0, 0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool number = false;
        values[i] = parts[i].trimmed().toInt(&number);
        if (!number)
            return std::nullopt;
    }
    if (values[0] < kFirstYear || values[1] < 1 || values[1] > 12 || values[2] < 1 || values[2] > 31)
        return std::nullopt;
    const QDate date(values[0], values[1], values[2]);
    const QTime time(values[3], values[4], values[5]);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // A year that a date-time cannot hold, as a damaged list may give, is no stamp either.
    const QDateTime stamp(date, time);
    if (!stamp.isValid())
        return std::nullopt;
    return stamp;
}

std::variant<UpdateList, UpdateListError> ReadUpdateList(const QString& path)
{
    const std::optional<QString> text = ReadTextFile(path);
    if (!text)
        return UpdateListError::Unopened;
    QStringList lines;
    for (const QString& line : text->split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    if (lines.size() < 2)
        return UpdateListError::TooShort;
    UpdateList list;
    const std::optional<QDateTime> program = ParseBuildStamp(lines[0]);
    if (!program)
        return UpdateListError::BadStamp;
    list.programStamp = *program;
    list.package = lines[1];
    if (lines.size() >= kListLinesWithPlugin) {
        const std::optional<QDateTime> plugin = ParseBuildStamp(lines[2]);
        if (!plugin)
            return UpdateListError::BadStamp;
        list.pluginStamp = *plugin;
        list.fullPackage = lines[3];
    }
    return list;
}

bool IsLaterBuild(const QDateTime& stamp, const QDateTime& fileTime)
{
    return fileTime.secsTo(stamp) >= kLaterSeconds;
}

} // namespace kestrane
