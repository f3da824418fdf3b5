/// The texts that make the server's tables, one per database kind and schema version, applied in order.
#pragma once

#include <QString>
#include <QStringList>

namespace kestrane::projectserver {

enum class SqlDialect : int { Sqlite, Postgres };

/// The version that a database of this build holds once its migrations have run.
inline constexpr int kSchemaVersion = 2;

/// The statements of a schema text: comment lines dropped, each statement ending with a semicolon at the end
/// of a line, which it loses. The text must not end inside a statement.
QStringList SplitStatements(const QString& text);

/// The statements that take a database of version `version - 1` to `version`, in order.
QStringList GetMigrationStatements(SqlDialect dialect, int version);

} // namespace kestrane::projectserver
