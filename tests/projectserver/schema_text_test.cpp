/*
 * Checks the SQL that builds the server's schema against the table descriptions in the protocol,
 * without opening a database. The statements of all versions are parsed with regular expressions
 * into column lists, which must match the protocol's columns by name and order for both dialects.
 * A column added by a later version therefore has to stand at the end of its table in the protocol
 * too.
 */
#include "projectserver/schema_text.h"
#include "records/server_protocol.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {
namespace {

/// The column names of each table that the statements of every version make, in order: those of its CREATE
/// TABLE statement, then those that later versions add.
QMap<QString, QStringList> ReadTables(SqlDialect dialect)
{
    // The column list spans several lines, so the dot must match line breaks as well.
    static const QRegularExpression create(u"^CREATE TABLE (\\w+) \\((.*)\\)$"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression add(u"^ALTER TABLE (\\w+) ADD COLUMN (\\w+) "_s);
    QMap<QString, QStringList> tables;
    // Versions are read in ascending order because the added columns are appended to those of the
    // CREATE TABLE statement.
    for (int version = 1; version <= kSchemaVersion; ++version) {
        for (const QString& statement : GetMigrationStatements(dialect, version)) {
            if (const QRegularExpressionMatch added = add.match(statement); added.hasMatch())
                tables[added.captured(1)].append(added.captured(2));
            const QRegularExpressionMatch match = create.match(statement);
            if (!match.hasMatch())
                continue;
            QStringList& columns = tables[match.captured(1)];
            // Splitting at a comma with a line break keeps a comma inside a column's definition
            // from cutting it in two. The first word is the name: "NUM INTEGER NOT NULL" gives
            // NUM.
            for (const QString& line : match.captured(2).split(u",\n"_s))
                columns.append(line.trimmed().section(u' ', 0, 0));
        }
    }
    return tables;
}

TEST(SchemaText, BothDialectsMakeEveryColumnOfTheProtocolInItsOrder)
{
    for (SqlDialect dialect : {SqlDialect::Sqlite, SqlDialect::Postgres}) {
        const QMap<QString, QStringList> tables = ReadTables(dialect);
        // The equal count catches a table that the protocol does not know, which the loop below
        // would never look up.
        ASSERT_EQ(tables.size(), protocol::kTableCount);
        for (int index = 0; index < protocol::kTableCount; ++index) {
            const protocol::TableSpec& spec = protocol::GetTableSpec(static_cast<protocol::Table>(index));
            QStringList expected;
            for (const protocol::ColumnSpec& column : spec.columns)
                expected.append(column.name.toString());
            EXPECT_EQ(tables.value(spec.name.toString()), expected) << spec.name.toString().toStdString();
        }
    }
}

TEST(SchemaText, VersionsOutsideTheBuildHaveNoStatements)
{
    // Valid versions run from 1 to kSchemaVersion, so these are the nearest values outside at
    // either end.
    EXPECT_TRUE(GetMigrationStatements(SqlDialect::Sqlite, 0).isEmpty());
    EXPECT_TRUE(GetMigrationStatements(SqlDialect::Postgres, kSchemaVersion + 1).isEmpty());
}

} // namespace
} // namespace kestrane::projectserver
