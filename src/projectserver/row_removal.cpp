#include "projectserver/row_removal.h"

using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

/// The rows that a write removes with the row: a drawing's sizes, bars and log, a building's floors, an
/// account's logs and sessions, a site's buildings, floors, rows and drawings.
struct Dependent {
    Table owner;
    Table table;
    QStringView column;
};

constexpr Dependent kDependents[] = {
    {Table::Dwg, Table::DwgSize, u"DWG_ID"},         {Table::Dwg, Table::DwgRebar, u"DWG_ID"},
    {Table::Dwg, Table::DwgLog, u"DWG_ID"},          {Table::Building, Table::Floor, u"BLD_ID"},
    {Table::Worker, Table::WorkerLog, u"WORKER_ID"}, {Table::Worker, Table::DwgLog, u"WORKER_ID"},
    {Table::Worker, Table::Session, u"WORKER_ID"},   {Table::Site, Table::Building, u"SITE_ID"},
    {Table::Site, Table::Floor, u"SITE_ID"},         {Table::Site, Table::ClassRow, u"SITE_ID"},
    {Table::Site, Table::DwgSize, u"SITE_ID"},       {Table::Site, Table::DwgRebar, u"SITE_ID"},
    {Table::Site, Table::Dwg, u"SITE_ID"},
};

} // namespace

bool DeleteDependents(TableStore& store, Table table, qint64 id)
{
    if (table == Table::Site) {
        // A site's drawings take their logs with them.
        const TableSpec& drawings = GetTableSpec(Table::Dwg);
        const Stored<std::vector<Row>> rows =
            store.Select(drawings, WhereEquals(drawings, u"SITE_ID", static_cast<double>(id)));
        if (!rows)
            return false;
        for (const Row& row : *rows.value)
            if (!DeleteWithDependents(store, Table::Dwg, RowInteger(row, u"ID")))
                return false;
    }
    for (const Dependent& dependent : kDependents) {
        if (dependent.owner != table)
            continue;
        const TableSpec& spec = GetTableSpec(dependent.table);
        if (!store.Delete(spec, WhereEquals(spec, dependent.column, static_cast<double>(id))))
            return false;
    }
    return true;
}

bool DeleteWithDependents(TableStore& store, Table table, qint64 id)
{
    return DeleteDependents(store, table, id) && store.DeleteById(GetTableSpec(table), id);
}

} // namespace kestrane::projectserver
