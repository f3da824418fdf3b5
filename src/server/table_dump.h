/// Table dumps: the rows of a server table that the user may read, one file "Db<TABLE>_<stamp>.db" per
/// table, zipped together as "Db_<stamp>.zip" in "<work folder>/@Backup/<server index>". A dump never
/// holds a column that the server keeps to itself (password hashes, tokens).
#pragma once

#include "base/time_text.h"
#include "server/table_record.h"

#include <span>

namespace kestrane {

inline constexpr QStringView kTableDumpTag = u"KESTRANE_TABLE_DUMP";
inline constexpr int kTableDumpVersion = 1;

/// "<work folder>/@Backup/<server index>".
QString GetDumpFolder(const SiteServerData& data);
/// "Db<TABLE>_<stamp>.db".
QString GetTableDumpName(protocol::Table table, UnixTime stamp);
/// "Db_<stamp>.zip".
QString GetDumpArchiveName(UnixTime stamp);
/// The dump of another table of the same backup, beside the given one.
QString GetSiblingDumpPath(const QString& dumpPath, protocol::Table table);
/// The stamp of a dump's or archive's file name; nothing for a name of no stamp.
std::optional<UnixTime> ParseDumpStamp(const QString& path);

/// What a backup holds: the tables of the sites and the firm's tables that a restore can put back.
inline constexpr protocol::Table kBackupTables[] = {
    protocol::Table::Site,     protocol::Table::Building, protocol::Table::Floor,  protocol::Table::ClassRow,
    protocol::Table::Dwg,      protocol::Table::DwgSize,  protocol::Table::DwgRebar, protocol::Table::Sector,
    protocol::Table::Team,     protocol::Table::Worker,   protocol::Table::Company,
};

[[nodiscard]] bool WriteTableDump(const QString& path, protocol::Table table, const RowList& rows);
/// The rows of a dump of that table; nothing for a damaged file or one of another table.
std::optional<RowList> ReadTableDump(const QString& path, protocol::Table table);

/// Asks the server for each table's readable rows, writes their dumps and zips them; the archive's path.
std::optional<QString> DumpTables(const SiteServerData& data, std::span<const protocol::Table> tables,
                                  UnixTime stamp);

/// The tables whose rows belong to a site, which a site's restore puts back with its SITE row.
inline constexpr protocol::Table kSiteDumpTables[] = {
    protocol::Table::Site, protocol::Table::Building, protocol::Table::Floor,    protocol::Table::ClassRow,
    protocol::Table::Dwg,  protocol::Table::DwgSize,  protocol::Table::DwgRebar,
};

/// Puts a site back on the server from the dumps of one stamp in the dump folder: its SITE row and its
/// rows of the site's tables, under their IDs, in place of those it has.
AgentReply RestoreSiteFromDumps(const SiteServerData& data, UnixTime stamp, int siteId);
/// Puts a whole table (SECTOR, TEAM, WORKER or COMPANY) back from its dump; operators only.
AgentReply RestoreTableFromDump(const SiteServerData& data, const QString& path, protocol::Table table);

/// The BUILDING rows of one site from a BUILDING dump.
bool ReadBuildingDump(RowList& out, const QString& path, int siteId);

} // namespace kestrane
