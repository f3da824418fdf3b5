/// Rows of a small firm for the administration's tests.
#pragma once

#include "server/admin_rows.h"
#include "server/worker_row.h"

namespace kestrane::test {

/// A company with room for ten projects and ten teams, any number of accounts and no disk quota.
CompanyRow TestCompany(int id, const QString& name);

/// An account of company 1: `num` as stored, the kind and whether it is confined to its team.
WorkerRow TestAccount(int id, int num, int team, const QString& name);

} // namespace kestrane::test
