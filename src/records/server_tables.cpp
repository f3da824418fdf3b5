/*
 * Holds the database schema as compile-time tables and answers lookups between table names, column
 * names and request numbers. The column arrays feed `kTables`, whose entries view them through
 * spans and stand in the order of the `Table` enum, so a table's enum value is also its index. A
 * compile-time check guards that order, and the functions at the end either index the array or
 * scan it from the front. Nothing here changes at run time, so the lookups share no mutable state
 * and need no set-up call.
 */
#include "records/server_protocol.h"

#include <array>

namespace kestrane::protocol {

namespace {

using enum ColumnType;
constexpr ColumnAccess kReadOnly = ColumnAccess::ReadOnly;
constexpr ColumnAccess kHidden = ColumnAccess::Hidden;

// An entry with only a name takes the defaults of `ColumnSpec`: an open Integer column.
// `Condition` and `OrderBy` refer to columns by their position in such an array, so inserting or
// moving an entry shifts the indexes after it, while the encoded query names its columns.
constexpr ColumnSpec kCompanyColumns[] = {
    {u"ID"},
    {u"NAME", Text},
    {u"PRJ_NUM"},
    {u"USR_NUM"},
    {u"TEAM_NUM"},
    {u"FDISK_MB"},
    // Hundredths of a megabyte, measured by the server or typed by an operator.
    {u"USE_MB"},
    {u"LOGO_WTIME", BigInt},
    {u"RESERVE", Text},
    {u"EXT"},
};

constexpr ColumnSpec kSectorColumns[] = {{u"ID"}, {u"NUM"}, {u"SECT_ID"}, {u"RESERVE", Text}};

constexpr ColumnSpec kTeamColumns[] = {{u"ID"}, {u"SECT_ID"}, {u"NAME", Text}, {u"RESERVE", Text}};

// The one table that mixes open, read-only and hidden columns. A row read from it cannot go back
// whole as an update, since its read-only columns are refused in a written row.
constexpr ColumnSpec kWorkerColumns[] = {
    {u"ID"},
    {u"NUM"},
    {u"TEAM_ID"},
    {u"SECT_ID"},
    {u"USERMODE"},
    {u"LOG_ID", Text},
    // The salted hash of the password; the typed password travels only in a login or a change.
    {u"PW_HASH", Text, kHidden},
    // Whether the password met the password rule when it was set.
    {u"PW_VALID", Integer, kReadOnly},
    {u"NAME", Text},
    {u"REG_END"},
    {u"IP1", BigInt, kReadOnly},
    {u"IP2", BigInt, kReadOnly},
    {u"CHK_TIME", BigInt, kReadOnly},
    {u"EMAIL", Text},
    {u"RESERVE", Text},
    // A guest's affiliation: the firm, a caret and a further part.
    {u"AFFIL", Text},
};

constexpr ColumnSpec kWorkerLogColumns[] = {
    {u"ID"},          {u"DATE", BigInt},       {u"WORKER_ID"},           {u"IP1", BigInt},
    {u"IP2", BigInt}, {u"LOGIN_TIME", BigInt}, {u"LOGOUT_TIME", BigInt}, {u"SNOTE", Text},
};

constexpr ColumnSpec kSiteColumns[] = {
    {u"ID"},
    {u"NAME", Text},
    {u"LIVE"},
    {u"SECT_ID"},
    {u"SHAPE_CODE"},
    {u"REBAR_CODE"},
    {u"WORK_ID1"},
    {u"WORK_ID2"},
    {u"WORK_ID3"},
    {u"CHECK_ID1"},
    {u"CHECK_ID2"},
    {u"CHECK_ID3"},
    {u"SUBCON_ID1"},
    {u"SUBCON_ID2"},
    {u"SUBCON_ID3"},
    // The partner accounts of the three guest slots.
    {u"GUEST_ID1"},
    {u"GUEST_ID2"},
    {u"GUEST_ID3"},
    // The customer company (a row of TEAM).
    {u"CUST_ID"},
    {u"CLASS_HEAD"},
    {u"LEVEL1", Text},
    {u"LEVEL2", Text},
    {u"LEVEL3", Text},
    {u"LEVEL4", Text},
    {u"LEVEL5", Text},
    {u"LEVEL6", Text},
    {u"LEVEL7", Text},
    {u"DEF_LIST", Text},
};

constexpr ColumnSpec kBuildingColumns[] = {
    {u"ID"},
    {u"SITE_ID"},
    {u"NAME", Text},
    // Bytes of the building file last uploaded.
    {u"UP_SIZE", BigInt},
    {u"BLD_ORD"},
};

constexpr ColumnSpec kFloorColumns[] = {
    {u"ID"}, {u"SITE_ID"}, {u"BLD_ID"}, {u"FLOOR_NUM"}, {u"FTIME", BigInt}, {u"UP_SIZE", BigInt},
};

constexpr ColumnSpec kClassRowColumns[] = {
    {u"ID"},  {u"SITE_ID"},       {u"CODE", Text}, {u"FLOOR_NUM"},
    {u"ORD"}, {u"STIME", BigInt}, {u"BLD_ID"},     {u"BLD_FLAG"},
};

constexpr ColumnSpec kDwgColumns[] = {
    {u"ID"},
    {u"SITE_ID"},
    {u"CLASS_1", Text},
    {u"CLASS_2", Text},
    {u"CLASS_3", Text},
    {u"CLASS_4", Text},
    {u"CLASS_5", Text},
    {u"STRUCT_ID", Text},
    {u"FILE_NAME", Text},
    {u"STATE"},
    {u"WTIME", BigInt},
    {u"RDATE", BigInt},
    {u"NDATE", BigInt},
    {u"CDATE", BigInt},
    {u"FDATE", BigInt},
    {u"SNOTE", Text},
    {u"ZIP_SIZE", BigInt},
};

// A query's conditions reach only one table's columns, so SITE_ID stands here beside DWG_ID to let
// rows be picked by site directly.
constexpr ColumnSpec kDwgSizeColumns[] = {
    {u"ID"}, {u"DWG_ID"}, {u"SITE_ID"}, {u"BAR_SIZE"}, {u"KG", Real},
};

constexpr ColumnSpec kDwgRebarColumns[] = {
    {u"ID"},
    {u"DWG_ID"},
    {u"SITE_ID"},
    {u"GROUP_NAME", Text},
    {u"GROUP_CODE", Text},
    {u"MARK", Text},
    {u"NAME", Text},
    {u"SHAPE_CODE", Text},
    {u"QTY"},
    {u"LEN", Real},
    {u"WEIGHT", Real},
    {u"BAR_SIZE"},
};

constexpr ColumnSpec kDwgLogColumns[] = {
    {u"ID"}, {u"DWG_ID"}, {u"WORKER_ID"}, {u"IP1", BigInt}, {u"IP2", BigInt}, {u"STIME", BigInt}, {u"STATE"},
};

// A session, or (KIND 1) the login token of one computer's saved login file.
constexpr ColumnSpec kSessionColumns[] = {
    {u"ID", Integer, kHidden},       {u"TOKEN_HASH", Text, kHidden}, {u"WORKER_ID", Integer, kHidden},
    {u"KIND", Integer, kHidden},     {u"IP1", BigInt, kHidden},      {u"IP2", BigInt, kHidden},
    {u"LAST_TIME", BigInt, kHidden}, {u"LOG_ROW", Integer, kHidden},  {u"PC_HASH", Text, kHidden},
};

// A new table needs its enum value before `Session`, from which `kTableCount` is derived, and an
// entry at the same position here. An entry left out leaves a zeroed one at the end, whose table
// value no longer matches its index, and the build stops.
constexpr std::array<TableSpec, kTableCount> kTables = {{
    {Table::Company, u"COMPANY", kCompanyBase, kCompanyColumns},
    {Table::Sector, u"SECTOR", kSectorBase, kSectorColumns},
    {Table::Team, u"TEAM", kTeamBase, kTeamColumns},
    {Table::Worker, u"WORKER", kWorkerBase, kWorkerColumns},
    {Table::WorkerLog, u"WORKERLOG", kWorkerLogBase, kWorkerLogColumns},
    {Table::Site, u"SITE", kSiteBase, kSiteColumns},
    {Table::Building, u"BUILDING", kBuildingBase, kBuildingColumns},
    {Table::Floor, u"FLOOR", kFloorBase, kFloorColumns},
    {Table::ClassRow, u"CLASSROW", kClassRowBase, kClassRowColumns},
    {Table::Dwg, u"DWG", kDwgBase, kDwgColumns},
    {Table::DwgSize, u"DWGSIZE", kDwgSizeBase, kDwgSizeColumns},
    {Table::DwgRebar, u"DWGREBAR", kDwgRebarBase, kDwgRebarColumns},
    {Table::DwgLog, u"DWGLOG", kDwgLogBase, kDwgLogColumns},
    {Table::Session, u"SESSION", 0, kSessionColumns},
}};

constexpr bool TablesAreInOrder()
{
    // The index is compared first, so a zeroed entry fails there before `front()` would be called
    // on its empty span.
    for (int i = 0; i < kTableCount; ++i)
        if (static_cast<int>(kTables[i].table) != i || kTables[i].columns.front().name.size() != 2)
            return false;
    return true;
}
static_assert(TablesAreInOrder(), "each table stands at its own index and begins with ID");

} // namespace

const TableSpec& GetTableSpec(Table table)
{
    // There is no range check: the value has to be one of the enumerators. The reference stays
    // valid for the whole run of the program.
    return kTables[static_cast<std::size_t>(table)];
}

std::optional<Table> FindTable(QStringView name)
{
    // SESSION is found like any other name; its base of 0 and its hidden columns are what set it
    // apart.
    for (const TableSpec& spec : kTables)
        if (spec.name == name)
            return spec.table;
    return std::nullopt;
}

int FindColumn(const TableSpec& table, QStringView name)
{
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int FindVisibleColumn(const TableSpec& table, QStringView name)
{
    const int column = FindColumn(table, name);
    // The test for -1 comes before the indexing. In WORKER, PW_HASH is found at 6 but gives -1
    // here, while the read-only PW_VALID gives 7.
    return column >= 0 && table.columns[column].access != ColumnAccess::Hidden ? column : -1;
}

std::optional<TableRequest> DecodeTableCommand(int command)
{
    for (const TableSpec& spec : kTables) {
        // For 161 the entry of WORKER gives 161 - 160 = 1, `Select`; 167 gives 7 there, past the
        // last operation, and fits no other table. The bases lie at least 20 apart and a table
        // uses seven numbers, so at most one entry matches.
        const int operation = command - spec.base;
        // Without the test of the base, SESSION with its 0 would claim the numbers 0 to 6, among
        // them `AgentCommand::Login`.
        if (spec.base > 0 && operation >= 0 && operation < kTableOperationCount)
            return TableRequest{spec.table, static_cast<TableOperation>(operation)};
    }
    return std::nullopt;
}

int EncodeTableCommand(Table table, TableOperation operation)
{
    // Reversed by `DecodeTableCommand` only for a table with a base above 0; for SESSION the
    // result is the bare operation number.
    return GetTableSpec(table).base + static_cast<int>(operation);
}

} // namespace kestrane::protocol
