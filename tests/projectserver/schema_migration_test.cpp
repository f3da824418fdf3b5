// A database that an earlier build of the server made, opened by this one.
#include "server_fixture.h"

#include "projectserver/schema_text.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver::test {
namespace {

using SchemaMigration = ::testing::TestWithParam<SqlDialect>;

TEST_P(SchemaMigration, ADatabaseOfTheFirstVersionKeepsItsSessionsAndGainsTheirComputers)
{
    TestDatabase database(GetParam());
    // The skip is tested before the assertion because a skipped database also carries an
    // Unavailable text, which would otherwise count as a failure.
    if (database.Skips())
        GTEST_SKIP() << database.Unavailable().toStdString();
    ASSERT_TRUE(database.Unavailable().isEmpty()) << database.Unavailable().toStdString();
    // As the first version left it: its tables, its version mark and a session in them.
    ServerDatabase server(database.Config().database);
    QSqlDatabase connection = server.Connection();
    // Only the statements of version 1 run here, so the SESSION table does not yet have the
    // PC_HASH column that is read at the end.
    QStringList statements = GetMigrationStatements(GetParam(), 1);
    statements << u"CREATE TABLE SCHEMA_VERSION (VERSION INTEGER NOT NULL)"_s
               << u"INSERT INTO SCHEMA_VERSION (VERSION) VALUES (1)"_s
               << u"INSERT INTO SESSION (TOKEN_HASH, WORKER_ID, LAST_TIME) VALUES ('abc', 7, 1800000000)"_s;
    for (const QString& statement : statements) {
        QSqlQuery query(connection);
        ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }
    QString error;
    // Migrate has to start from the version mark. Running version 1 again would meet tables that
    // already exist, and starting afresh would lose the session row.
    ASSERT_TRUE(server.Migrate(&error)) << error.toStdString();
    EXPECT_EQ(server.ReadSchemaVersion(), kSchemaVersion);
    QSqlQuery session(connection);
    ASSERT_TRUE(session.exec(u"SELECT WORKER_ID, PC_HASH FROM SESSION WHERE TOKEN_HASH = 'abc'"_s));
    ASSERT_TRUE(session.next());
    EXPECT_EQ(session.value(0).toInt(), 7);
    // A null QString equals an empty one, so this accepts both NULL and an empty text in the added
    // column.
    EXPECT_EQ(session.value(1).toString(), QString()) << "no computer known for it";
}

INSTANTIATE_TEST_SUITE_P(, SchemaMigration, ::testing::ValuesIn(TestDialects()), DialectName);

} // namespace
} // namespace kestrane::projectserver::test
