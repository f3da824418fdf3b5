/// The PostgreSQL server that tests and benchmarks of the project server run on, named as libpq names one
/// ("host=… port=… user=… dbname=…"), and statements on its own database, outside any database of theirs.
#pragma once

#include "projectserver/server_database.h"

namespace kestrane::projectserver::test {

DatabaseSettings ReadPostgresSettings(const QString& text);

/// Runs one statement; empty when it worked, else what went wrong.
QString RunOnPostgres(const DatabaseSettings& settings, const QString& statement);

} // namespace kestrane::projectserver::test
