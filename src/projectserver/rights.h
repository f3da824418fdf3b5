/// Who may read and write what: the server checks it on every request, whatever a dialog checked before.
#pragma once

#include "projectserver/caller.h"
#include "projectserver/table_store.h"

namespace kestrane::projectserver {

/// The SITE rows a worker may see: operators every site; managers their company's; members and leaders
/// the sites of their company that name them among the workers or checkers, or whose first worker is
/// their team negated; subcontractors the sites that name them; guests the site of their TEAM_ID.
SqlScope VisibleSitesScope(const Caller& caller);
/// The rows of a table that a caller may read.
SqlScope ReadScope(const Caller& caller, protocol::Table table);

/// A row as it is and as a write would leave it: `before` is empty for an insert, `after` for a delete.
struct RowChange {
    protocol::Table table;
    const protocol::Row* before = nullptr;
    const protocol::Row* after = nullptr;
};

/// `None` when the caller may make the change, else why not. Reads what it needs of the database.
protocol::ServerError CheckWrite(TableStore& store, const Caller& caller, const RowChange& change);

/// Whether the caller may set the account's password: its own, or one whose row the caller may write.
protocol::ServerError CheckPasswordChange(const Caller& caller, const protocol::Row& account);

/// Whether the caller may see the site.
bool SeesSite(TableStore& store, const Caller& caller, qint64 siteId);

/// Whether the caller may write the rows tied to the site, its guests among them: a site that he sees
/// himself, and neither guest nor subcontractor.
bool WritesSite(TableStore& store, const Caller& caller, qint64 siteId);

/// The site that a row of a site's table belongs to; 0 for a table of no site.
qint64 SiteOfRow(TableStore& store, protocol::Table table, const protocol::Row& row);

} // namespace kestrane::projectserver
