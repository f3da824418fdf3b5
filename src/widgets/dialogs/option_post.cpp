/*
 * Keeps window positions in a small text file, one record for a pair of keys. Reading answers only
 * when the file was modified today and takes the first record with both keys. Writing rebuilds the
 * file from its well-formed records, replacing the matching one or appending a new one.
 */
#include "widgets/dialogs/option_post.h"

#include "base/number_parse.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

#include <QDateTime>
#include <QFileInfo>

namespace kestrane {
namespace {

constexpr int kFieldCount = 4;

QList<QStringList> ReadRecords(const QString& path)
{
    QList<QStringList> records;
    for (const QByteArray& line : ReadWholeFile(path).value_or(QByteArray()).split('\n')) {
        // Content that could not be read arrives as one empty line, which splits into a single
        // field and is dropped here.
        if (const QStringList fields = QString::fromLatin1(line.trimmed()).split(u':');
            fields.size() == kFieldCount)
            records << fields;
    }
    return records;
}

bool HasKeys(const QStringList& record, int key1, int key2)
{
    return ParseInt(record[0]) == key1 && ParseInt(record[1]) == key2;
}

} // namespace

std::optional<QPoint> ReadOptionPost(const QString& path, int key1, int key2)
{
    if (QFileInfo(path).lastModified().date() != QDate::currentDate())
        return std::nullopt;
    for (const QStringList& record : ReadRecords(path)) {
        if (HasKeys(record, key1, key2))
            return QPoint(ParseInt(record[2]), ParseInt(record[3]));
    }
    return std::nullopt;
}

bool WriteOptionPost(const QString& path, int key1, int key2, QPoint position)
{
    // Keys 1 and 2 at left 30, top 40 give "1:2:30:40".
    const QString own = u"%1:%2:%3:%4\r\n"_s.arg(key1).arg(key2).arg(position.x()).arg(position.y());
    QString text;
    bool replaced = false;
    for (const QStringList& record : ReadRecords(path)) {
        const bool mine = HasKeys(record, key1, key2);
        text += mine ? own : QString(record.join(u':') + u"\r\n"_s);
        replaced |= mine;
    }
    if (!replaced)
        text += own;
    return !path.isEmpty() && WriteFileSafely(path, text.toLatin1());
}

} // namespace kestrane
