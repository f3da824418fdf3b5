#include "core/update_list.h"

#include "base/text_file.h"
#include "platform/archive/update_package.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kFirstYear = 1970;
constexpr qint64 kLaterSeconds = 120;
constexpr int kStampParts = 6;
constexpr int kListLinesWithPlugin = 4;
constexpr QStringView kHashPrefix = u"sha256:";

/// The digest of a hash line, lower-cased; empty for any other line.
QByteArray ReadHashLine(const QString& line)
{
    static const QRegularExpression digest(u"^[0-9a-fA-F]{64}$"_s);
    if (!line.startsWith(kHashPrefix, Qt::CaseInsensitive))
        return {};
    const QString hex = line.mid(kHashPrefix.size()).trimmed();
    return digest.match(hex).hasMatch() ? hex.toLatin1().toLower() : QByteArray();
}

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
    QList<QByteArray> hashes;
    for (const QString& line : text->split(u'\n')) {
        if (const QByteArray hash = ReadHashLine(line.trimmed()); !hash.isEmpty())
            hashes << hash;
        else if (!line.trimmed().isEmpty())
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
    list.packageSha256 = hashes.value(0);
    list.fullPackageSha256 = hashes.value(1);
    return list;
}

std::variant<UpdateList, UpdateListError> ReadSignedUpdateList(const QString& path,
                                                               const QString& publicKeyHex)
{
    if (VerifyUpdatePackage(path, path + kSignatureSuffix.toString(), publicKeyHex) != PackageCheck::Verified)
        return UpdateListError::Unsigned;
    std::variant<UpdateList, UpdateListError> read = ReadUpdateList(path);
    if (const auto* list = std::get_if<UpdateList>(&read);
        list && (list->packageSha256.isEmpty() || (list->HasPlugin() && list->fullPackageSha256.isEmpty())))
        return UpdateListError::Unsigned;
    return read;
}

bool IsLaterBuild(const QDateTime& stamp, const QDateTime& fileTime)
{
    return fileTime.secsTo(stamp) >= kLaterSeconds;
}

} // namespace kestrane
