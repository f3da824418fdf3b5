/// A project server's database for a test, on SQLite in a temporary folder or, where KESTRANE_TEST_POSTGRES
/// names a PostgreSQL server ("host=… port=… user=… dbname=…"), in a database of its own there.
#pragma once

#include "projectserver/agent_service.h"
#include "projectserver/server_init.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::projectserver::test {

inline constexpr char kPostgresVariable[] = "KESTRANE_TEST_POSTGRES";

/// The address that the server sees of every caller of a `ServerWorld` unless another is given.
inline constexpr quint32 kCallerAddress = 0x0100007F;

/// How long the server program may take to start or stop.
inline constexpr int kProgramMilliseconds = 20000;

/// Starts the real server program on the settings file: the port it serves on, read from what it prints, or
/// 0, with a failure, when it does not start.
int StartServerProgram(QProcess& server, const QString& configFile);

/// The databases that a suite runs on; the PostgreSQL case skips, saying why, where none is named.
std::vector<SqlDialect> TestDialects();
std::string DialectName(const ::testing::TestParamInfo<SqlDialect>& info);

class TestDatabase {
public:
    explicit TestDatabase(SqlDialect dialect);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// Empty when the database can be used; else why not (a skip for an unnamed PostgreSQL).
    const QString& Unavailable() const { return unavailable_; }
    bool Skips() const { return skips_; }
    ServerConfig& Config() { return config_; }
    QString DataFolder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    ServerConfig config_;
    QString unavailable_;
    bool skips_ = false;
    QString postgresDatabase_;
};

/// A firm on a server: admin1 (operator), company 1 "C1" with team NUM 1, its manager mgr01 and member
/// mem01, and company 2 with its manager mgr02 and member mem02, each logged in.
class ServerWorld : public ::testing::TestWithParam<SqlDialect> {
protected:
    void SetUp() override;
    void TearDown() override;

    protocol::Answer Call(const QString& session, int command, const QJsonObject& data,
                          quint32 peer = kCallerAddress);
    protocol::Answer CallTable(const QString& session, protocol::Table table,
                               protocol::TableOperation operation, const QJsonObject& data);
    protocol::Answer Login(const QString& id, const QString& password, bool autoLogin = false);
    /// The session of a login that must succeed.
    QString LogIn(const QString& id, const QString& password);
    qint64 Insert(const QString& session, protocol::Table table, const QJsonObject& row);
    /// Reads a row as the server holds it, around every right.
    std::optional<protocol::Row> Peek(protocol::Table table, qint64 id);
    qint64 CountRows(protocol::Table table);
    void MoveClock(qint64 seconds) { now_ += seconds; }
    /// Where the server keeps a site's files: the data folder's files/<company>/<site>.
    QString SiteFolder(qint64 company, qint64 site) const;

    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<ServerDatabase> server_;
    std::unique_ptr<AgentService> agent_;
    qint64 now_ = 1'800'000'000;
    QString admin_, mgr01_, mem01_, mgr02_, mem02_;
    qint64 company1_ = 0, company2_ = 0, team1_ = 0, mgr01Id_ = 0, mem01Id_ = 0, mgr02Id_ = 0, mem02Id_ = 0;
};

} // namespace kestrane::projectserver::test
