#include "server/table_dump.h"

#include "platform/archive/zip_archive.h"
#include "platform/safe_file.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

constexpr QStringView kBackupFolder = u"@Backup";

/// The columns that leave the server, in the table's order.
std::vector<const ColumnSpec*> DumpColumns(const TableSpec& spec)
{
    std::vector<const ColumnSpec*> columns;
    for (const ColumnSpec& column : spec.columns) {
        if (column.access != ColumnAccess::Hidden)
            columns.push_back(&column);
    }
    return columns;
}

// 64-bit values go as their decimal text: a typed buffer's integers are 32 bits.
void WriteValue(UcTypedBuffer& out, const ColumnSpec& column, const QJsonValue& value)
{
    switch (column.type) {
    case ColumnType::Integer:
        out.WriteInt(value.toInt());
        break;
    case ColumnType::BigInt:
        out.WriteString(QString::number(static_cast<qint64>(value.toDouble())));
        break;
    case ColumnType::Real:
        out.WriteDouble(value.toDouble());
        break;
    case ColumnType::Text:
        out.WriteString(value.toString());
        break;
    }
}

QJsonValue ReadValue(TypedReader& in, const ColumnSpec& column)
{
    switch (column.type) {
    case ColumnType::Integer:
        return in.ReadInt();
    case ColumnType::BigInt:
        return in.ReadString().toLongLong();
    case ColumnType::Real:
        return in.ReadDouble();
    case ColumnType::Text:
        return in.ReadString();
    }
    return {};
}

} // namespace

QString GetDumpFolder(const SiteServerData& data)
{
    return QDir(data.settings.workFolder)
        .filePath(kBackupFolder.toString() + u"/"_s + QString::number(data.serverIndex));
}

QString GetTableDumpName(Table table, UnixTime stamp)
{
    return u"Db%1_%2.db"_s.arg(GetTableSpec(table).name, FormatTimeText(stamp, TimeFormat::DateTimeStamp));
}

QString GetDumpArchiveName(UnixTime stamp)
{
    return u"Db_%1.zip"_s.arg(FormatTimeText(stamp, TimeFormat::DateTimeStamp));
}

QString GetSiblingDumpPath(const QString& dumpPath, Table table)
{
    // The stamp follows the first underscore of the name.
    const QFileInfo dump(dumpPath);
    const QString title = dump.completeBaseName();
    return dump.dir().filePath(
        u"Db%1_%2.db"_s.arg(GetTableSpec(table).name, title.mid(title.indexOf(u'_') + 1)));
}

std::optional<UnixTime> ParseDumpStamp(const QString& path)
{
    const QString title = QFileInfo(path).completeBaseName();
    const qsizetype underscore = title.indexOf(u'_');
    if (underscore < 0)
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(title.mid(underscore + 1), u"yyyy_MMdd_HHmmss");
    return time.isValid() ? std::optional(time.toSecsSinceEpoch()) : std::nullopt;
}

bool WriteTableDump(const QString& path, Table table, const RowList& rows)
{
    const TableSpec& spec = GetTableSpec(table);
    const std::vector<const ColumnSpec*> columns = DumpColumns(spec);
    if (rows.size() > static_cast<std::size_t>(kMaxQueryLimit))
        return false;
    UcTypedBuffer out;
    out.Write(kTableDumpTag, kTableDumpVersion, spec.name, static_cast<int>(columns.size()));
    for (const ColumnSpec* column : columns)
        out.WriteString(column->name);
    out.WriteInt(static_cast<int>(rows.size()));
    for (const Row& row : rows) {
        for (const ColumnSpec* column : columns)
            WriteValue(out, *column, row.value(column->name.toString()));
    }
    return out.SaveToFile(path);
}

std::optional<RowList> ReadTableDump(const QString& path, Table table)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    UcTypedBuffer buffer;
    if (!bytes || !buffer.Parse(*bytes))
        return std::nullopt;
    const TableSpec& spec = GetTableSpec(table);
    TypedReader in(buffer);
    const QString tag = in.ReadString();
    const int version = in.ReadInt();
    const QString name = in.ReadString();
    const int columnCount = in.ReadInt();
    if (!in.IsOk() || tag != kTableDumpTag || version < 1 || version > kTableDumpVersion ||
        name != spec.name || columnCount <= 0 || columnCount > static_cast<int>(spec.columns.size()))
        return std::nullopt;
    // The columns as the dump names them: a later version of the table may have more.
    std::vector<const ColumnSpec*> columns;
    for (int i = 0; i < columnCount; ++i) {
        const int index = FindVisibleColumn(spec, in.ReadString());
        if (index < 0)
            return std::nullopt;
        columns.push_back(&spec.columns[index]);
    }
    const int rowCount = in.ReadInt();
    if (!in.IsOk() || rowCount < 0 || rowCount > kMaxQueryLimit)
        return std::nullopt;
    RowList rows;
    for (int i = 0; i < rowCount && in.IsOk(); ++i) {
        Row row;
        for (const ColumnSpec* column : columns)
            row.insert(column->name.toString(), ReadValue(in, *column));
        rows.push_back(std::move(row));
    }
    if (!in.IsOk())
        return std::nullopt;
    return rows;
}

std::optional<QString> DumpTables(const SiteServerData& data, std::span<const Table> tables, UnixTime stamp)
{
    const QDir folder(GetDumpFolder(data));
    if (!folder.mkpath(u"."_s))
        return std::nullopt;
    QList<ZipSource> sources;
    for (const Table table : tables) {
        const AgentReply reply =
            data.Agent().Send(AgentCommand::Dump, {{u"table"_s, GetTableSpec(table).name.toString()}});
        if (!reply.IsOk())
            return std::nullopt;
        const QString name = GetTableDumpName(table, stamp);
        if (!WriteTableDump(folder.filePath(name), table, reply.answer.rows))
            return std::nullopt;
        sources.push_back({name, folder.filePath(name)});
    }
    const QString archive = folder.filePath(GetDumpArchiveName(stamp));
    if (!WriteZip(archive, sources))
        return std::nullopt;
    return archive;
}

namespace {

AgentReply Refused(const QString& why)
{
    AgentReply reply;
    reply.reached = true;
    reply.answer = Answer::Failure(ServerError::BadRequest, why);
    return reply;
}

QJsonArray ToArray(const RowList& rows)
{
    QJsonArray array;
    for (const Row& row : rows)
        array.append(row);
    return array;
}

} // namespace

AgentReply RestoreSiteFromDumps(const SiteServerData& data, UnixTime stamp, int siteId)
{
    const QDir folder(GetDumpFolder(data));
    QJsonObject request;
    for (const Table table : kSiteDumpTables) {
        const std::optional<RowList> rows =
            ReadTableDump(folder.filePath(GetTableDumpName(table, stamp)), table);
        if (!rows)
            return Refused(u"%1 백업 파일을 읽을 수 없습니다."_s.arg(GetTableSpec(table).name));
        const QStringView key = table == Table::Site ? u"ID" : u"SITE_ID";
        RowList ofSite;
        std::ranges::copy_if(*rows, std::back_inserter(ofSite),
                             [&](const Row& row) { return RowInteger(row, key) == siteId; });
        if (table != Table::Site) {
            request.insert(GetTableSpec(table).name.toString(), ToArray(ofSite));
        } else if (ofSite.size() == 1) {
            request.insert(u"SITE"_s, ofSite.front());
        } else {
            return Refused(u"백업 파일에 이 현장이 없습니다."_s);
        }
    }
    return data.Agent().Send(AgentCommand::RestoreSite, request);
}

AgentReply RestoreTableFromDump(const SiteServerData& data, const QString& path, Table table)
{
    const std::optional<RowList> rows = ReadTableDump(path, table);
    if (!rows)
        return Refused(u"백업 파일을 읽을 수 없습니다."_s);
    return data.Agent().Send(AgentCommand::RestoreTable, {{u"table"_s, GetTableSpec(table).name.toString()},
                                                          {u"rows"_s, ToArray(*rows)}});
}

bool ReadBuildingDump(RowList& out, const QString& path, int siteId)
{
    const std::optional<RowList> rows = ReadTableDump(path, Table::Building);
    if (!rows)
        return false;
    out.clear();
    for (const Row& row : *rows) {
        if (RowInteger(row, u"SITE_ID") == siteId)
            out.push_back(row);
    }
    return true;
}

} // namespace kestrane
