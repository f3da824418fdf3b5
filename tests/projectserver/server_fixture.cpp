/*
 * Builds the world that the server tests run in: a fresh database of either dialect, an agent
 * service on top of it, and a fixed set of companies, accounts and sessions. SetUp creates them in
 * order of dependence and TearDown releases them in reverse. Tests then send requests through Call
 * and its wrappers, which hand them to the agent directly without HTTP. Peek and CountRows go
 * around the agent and read the tables themselves. A test that needs the real program starts it
 * with StartServerProgram.
 */
#include "server_fixture.h"

#include "projectserver/table_store.h"
#include "support/harness/paths.h"
#include "support/postgres/postgres_server.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver::test {

std::vector<SqlDialect> TestDialects()
{
    // Both dialects are always listed, so that a run without PostgreSQL shows its tests as skipped
    // instead of leaving them out unseen.
    return {SqlDialect::Sqlite, SqlDialect::Postgres};
}

std::string DialectName(const ::testing::TestParamInfo<SqlDialect>& info)
{
    return info.param == SqlDialect::Sqlite ? "Sqlite" : "Postgres";
}

TestDatabase::TestDatabase(SqlDialect dialect)
{
    config_.dataFolder = folder_.path();
    config_.database.dialect = dialect;
    if (dialect == SqlDialect::Sqlite) {
        config_.database.file = folder_.filePath(u"kestrane.sqlite"_s);
        return;
    }
    // An unset variable means that PostgreSQL was not asked for, and the tests skip. A variable
    // that names a failing server sets only unavailable_, so the tests fail and the problem is not
    // hidden.
    const QString named = qEnvironmentVariable(kPostgresVariable);
    if (named.isEmpty()) {
        unavailable_ =
            u"%1 names no PostgreSQL server for the tests"_s.arg(QString::fromLatin1(kPostgresVariable));
        skips_ = true;
        return;
    }
    const DatabaseSettings server = ReadPostgresSettings(named);
    // A random name keeps test runs on the same server apart. The Id128 form has only hexadecimal
    // digits, without braces or hyphens, so the name needs no quoting in SQL.
    postgresDatabase_ = u"kestrane_test_"_s + QUuid::createUuid().toString(QUuid::Id128);
    if (const QString error = RunOnPostgres(server, u"CREATE DATABASE "_s + postgresDatabase_);
        !error.isEmpty()) {
        unavailable_ =
            u"PostgreSQL named by %1 fails: %2"_s.arg(QString::fromLatin1(kPostgresVariable), error);
        // The destructor drops whatever database is named here, so the name is cleared when none
        // was created.
        postgresDatabase_.clear();
        return;
    }
    config_.database = server;
    config_.database.name = postgresDatabase_;
}

int StartServerProgram(QProcess& server, const QString& configFile)
{
    // waitForReadyRead reports only on the current read channel, and the line that tells the port
    // goes to standard error.
    server.setReadChannel(QProcess::StandardError);
    server.start(kestrane::test::ProgramPath(u"KestraneServer"_s), {u"--config"_s, configFile});
    static const QRegularExpression serving(u"serving https? on 127\\.0\\.0\\.1:(\\d+)"_s);
    QString printed;
    // The time limit applies to each wait for more output, not to the start as a whole. The loop
    // also ends when the program exits.
    while (server.waitForReadyRead(kProgramMilliseconds)) {
        printed += QString::fromUtf8(server.readAllStandardError());
        if (const QRegularExpressionMatch match = serving.match(printed); match.hasMatch())
            return match.captured(1).toInt();
    }
    ADD_FAILURE() << "the server did not start: " << printed.toStdString();
    // Zero stands for no port. The failure recorded above does not stop the calling test, so the
    // caller has to check for it.
    return 0;
}

TestDatabase::~TestDatabase()
{
    if (!postgresDatabase_.isEmpty()) {
        // The settings are read again because config_ now names the test database, and PostgreSQL
        // cannot drop the database that a session is connected to.
        DatabaseSettings server = ReadPostgresSettings(qEnvironmentVariable(kPostgresVariable));
        // FORCE ends connections that are still open, which would otherwise make the drop fail.
        RunOnPostgres(server, u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(postgresDatabase_));
    }
}

void ServerWorld::SetUp()
{
    database_ = std::make_unique<TestDatabase>(GetParam());
    if (database_->Skips())
        GTEST_SKIP() << database_->Unavailable().toStdString();
    ASSERT_TRUE(database_->Unavailable().isEmpty()) << database_->Unavailable().toStdString();
    QString error;
    ASSERT_TRUE(InitializeServer(database_->Config(), {u"admin1"_s, u"pass9x77"_s}, &error))
        << error.toStdString();
    server_ = std::make_unique<ServerDatabase>(database_->Config().database);
    ASSERT_TRUE(OpenServerDatabase(*server_, &error)) << error.toStdString();
    agent_ = std::make_unique<AgentService>(*server_, database_->Config());
    // The clock reads now_ at each call, so a test moves the agent's time by changing that member.
    agent_->SetClock([this] { return now_; });

    admin_ = LogIn(u"admin1"_s, u"pass9x77"_s);
    company1_ = Insert(admin_, Table::Company, {{u"NAME"_s, u"C1"_s}, {u"USR_NUM"_s, 5}});
    company2_ = Insert(admin_, Table::Company, {{u"NAME"_s, u"C2"_s}});
    team1_ = Insert(admin_, Table::Sector, {{u"NUM"_s, 1}, {u"SECT_ID"_s, company1_}});
    // In these accounts NUM is 2 for the managers and 0 for the members. The password is derived
    // from the ID, which is why the logins below can spell it out.
    const auto account = [&](const QString& id, int num, qint64 company, qint64 team) {
        return Insert(admin_, Table::Worker,
                      {{u"LOG_ID"_s, id},
                       {u"NAME"_s, id},
                       {u"NUM"_s, num},
                       {u"SECT_ID"_s, company},
                       {u"TEAM_ID"_s, team},
                       {u"USERMODE"_s, 1},
                       {u"PASSWORD"_s, u"pw%1x"_s.arg(id)}});
    };
    mgr01Id_ = account(u"mgr01"_s, 2, company1_, 0);
    mem01Id_ = account(u"mem01"_s, 0, company1_, team1_);
    mgr02Id_ = account(u"mgr02"_s, 2, company2_, 0);
    mem02Id_ = account(u"mem02"_s, 0, company2_, 0);
    mgr01_ = LogIn(u"mgr01"_s, u"pwmgr01x"_s);
    mem01_ = LogIn(u"mem01"_s, u"pwmem01x"_s);
    mgr02_ = LogIn(u"mgr02"_s, u"pwmgr02x"_s);
    mem02_ = LogIn(u"mem02"_s, u"pwmem02x"_s);
}

QString ServerWorld::SiteFolder(qint64 company, qint64 site) const
{
    return u"%1/files/%2/%3"_s.arg(database_->DataFolder()).arg(company).arg(site);
}

void ServerWorld::TearDown()
{
    // The agent refers to the server database, and that holds connections to the test database, so
    // they must go in this order before the database is dropped.
    agent_.reset();
    server_.reset();
    database_.reset();
}

Answer ServerWorld::Call(const QString& session, int command, const QJsonObject& data, quint32 peer)
{
    AgentRequest request;
    request.session = session;
    request.database = database_->Config().databaseName;
    request.command = command;
    request.data = QJsonDocument(data).toJson(QJsonDocument::Compact);
    request.peerAddress = peer;
    return agent_->Handle(request);
}

Answer ServerWorld::CallTable(const QString& session, Table table, TableOperation operation,
                              const QJsonObject& data)
{
    return Call(session, EncodeTableCommand(table, operation), data);
}

Answer ServerWorld::Login(const QString& id, const QString& password, bool autoLogin)
{
    // The session is empty because a login is what creates one; the answer's text then carries the
    // token for later calls.
    return Call(
        {}, static_cast<int>(AgentCommand::Login),
        {{u"LOG_ID"_s, id}, {u"PASSWORD"_s, password}, {u"IP2"_s, 0x0200000A}, {u"AUTO"_s, autoLogin}});
}

QString ServerWorld::LogIn(const QString& id, const QString& password)
{
    const Answer answer = Login(id, password);
    // A failed login is recorded but does not stop the test, so later calls go on with whatever
    // text the answer held.
    EXPECT_TRUE(answer.IsOk()) << id.toStdString() << ": " << answer.message.toStdString();
    return answer.text;
}

qint64 ServerWorld::Insert(const QString& session, Table table, const QJsonObject& row)
{
    const Answer answer = CallTable(session, table, TableOperation::Insert, row);
    EXPECT_TRUE(answer.IsOk()) << GetTableSpec(table).name.toString().toStdString() << ": "
                               << answer.message.toStdString();
    return answer.id;
}

std::optional<Row> ServerWorld::Peek(Table table, qint64 id)
{
    // Reading through the store bypasses the agent and its rights, so a test can see what is
    // stored whichever account made the change.
    TableStore store(server_->Connection());
    return store.ReadById(GetTableSpec(table), id, true);
}

qint64 ServerWorld::CountRows(Table table)
{
    TableStore store(server_->Connection());
    // A failed count gives -1, which cannot be mistaken for the 0 of an empty table.
    return store.Count(GetTableSpec(table), {}).value.value_or(-1);
}

} // namespace kestrane::projectserver::test
