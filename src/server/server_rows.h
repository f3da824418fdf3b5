/// The site data's rows read from, and written as, the rows that the project server answers.
#pragma once

#include "records/server_protocol.h"
#include "server/site_row.h"
#include "server/site_server_data.h"

namespace kestrane {

WorkerRow ReadWorkerRow(const protocol::Row& row);
/// The row's own columns, without ID for an insert; never a password.
protocol::Row WriteWorkerRow(const WorkerRow& worker, bool withId = true);

SiteRow ReadSiteRow(const protocol::Row& row);
protocol::Row WriteSiteRow(const SiteRow& site, bool withId = true);

FloorProgressRow ReadClassRow(const protocol::Row& row);

} // namespace kestrane
