/// The real server program on 127.0.0.1 and a free port, with a firm: admin1, company C1 with team NUM 1, its
/// manager mgr01 and member mem01. Its database is SQLite in a temporary folder or, for the suites that run on
/// both, a PostgreSQL database of the test's own on the server that KESTRANE_TEST_POSTGRES names
/// ("host=… port=… user=… dbname=…"); without that variable those cases skip, saying why.
#pragma once

#include "records/server_protocol.h"
#include "server/php_agent.h"
#include "server/site_server_data.h"
#include "support/harness/paths.h"
#include "support/harness/slowdown.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace kestrane::test {

using namespace Qt::StringLiterals;

/// What starting, setting up or stopping the server and its database may take in the optimised build; a slower
/// build stretches it.
inline constexpr int kStartMilliseconds = 20000;
inline constexpr int kServerWorkMode = 1;
inline constexpr char kTestPostgresVariable[] = "KESTRANE_TEST_POSTGRES";

enum class ServerDatabaseKind { Sqlite, Postgres };

inline std::string ServerDatabaseName(const ::testing::TestParamInfo<ServerDatabaseKind>& info)
{
    return info.param == ServerDatabaseKind::Sqlite ? "Sqlite" : "Postgres";
}

/// Runs one statement with psql on the PostgreSQL server that `connection` names; empty when it worked, else
/// what went wrong.
inline QString RunPsql(const QString& connection, const QString& statement)
{
    const QString psql = QStandardPaths::findExecutable(u"psql"_s);
    if (psql.isEmpty())
        return u"no psql (the postgresql-client package)"_s;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(psql, {u"-v"_s, u"ON_ERROR_STOP=1"_s, u"-q"_s, u"-d"_s, connection, u"-c"_s, statement});
    if (!process.waitForFinished(Stretched(kStartMilliseconds)))
        return u"psql did not finish"_s;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
               ? QString()
               : QString::fromUtf8(process.readAll()).trimmed();
}

/// The value of one "key=value" of a PostgreSQL connection text.
inline QString ConnectionValue(const QString& connection, const QString& key)
{
    for (const QString& part : connection.split(u' ', Qt::SkipEmptyParts))
        if (part.startsWith(key + u'='))
            return part.mid(key.size() + 1);
    return {};
}

class ServerProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        if (database_ == ServerDatabaseKind::Postgres) {
            postgres_ = qEnvironmentVariable(kTestPostgresVariable);
            if (postgres_.isEmpty())
                GTEST_SKIP() << kTestPostgresVariable << " names no PostgreSQL server for the tests";
            const QString name = u"kestrane_app_"_s + QUuid::createUuid().toString(QUuid::Id128);
            const QString error = RunPsql(postgres_, u"CREATE DATABASE "_s + name);
            ASSERT_TRUE(error.isEmpty()) << "PostgreSQL named by " << kTestPostgresVariable
                                         << " fails: " << error.toStdString();
            postgresDatabase_ = name;
        }
        WriteFile(u"account.txt"_s, "admin1\npass9x77\npass9x77\n");
        WriteConfig({});
        ASSERT_EQ(RunInit(), 0);
        port_ = Start();
        ASSERT_GT(port_, 0);
        MakeFirm();
    }

    void TearDown() override
    {
        Stop();
        if (!postgresDatabase_.isEmpty())
            RunPsql(postgres_, u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(postgresDatabase_));
    }

    QString FolderPath(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(FolderPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void WriteConfig(const QString& extra)
    {
        QString text = u"[server]\naddress=127.0.0.1\nport=%1\ndataFolder=.\nclockOffsetFile=clock.txt\n"_s.arg(port_) +
                       extra + u"\n[database]\n"_s;
        if (postgresDatabase_.isEmpty())
            text += u"kind=sqlite\nfile=kestrane.sqlite\n"_s;
        else
            text += u"kind=postgresql\nhost=%1\nport=%2\nname=%3\nuser=%4\n"_s.arg(
                ConnectionValue(postgres_, u"host"_s), ConnectionValue(postgres_, u"port"_s), postgresDatabase_,
                ConnectionValue(postgres_, u"user"_s));
        WriteFile(u"server.cfg"_s, text.toUtf8());
    }

    int RunInit()
    {
        QProcess init;
        init.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        init.start(ProgramPath(u"KestraneServer"_s),
                   {u"--init"_s, u"--config"_s, FolderPath(u"server.cfg"_s), u"--account"_s,
                    FolderPath(u"account.txt"_s)});
        return init.waitForFinished(Stretched(kStartMilliseconds)) ? init.exitCode() : -1;
    }

    int Start()
    {
        server_ = std::make_unique<QProcess>();
        server_->setReadChannel(QProcess::StandardError);
        server_->start(ProgramPath(u"KestraneServer"_s), {u"--config"_s, FolderPath(u"server.cfg"_s)});
        static const QRegularExpression serving(u"serving https? on 127\\.0\\.0\\.1:(\\d+)"_s);
        QString printed;
        while (server_->waitForReadyRead(Stretched(kStartMilliseconds))) {
            printed += QString::fromUtf8(server_->readAllStandardError());
            if (const QRegularExpressionMatch match = serving.match(printed); match.hasMatch())
                return match.captured(1).toInt();
        }
        ADD_FAILURE() << "the server did not start: " << printed.toStdString();
        return 0;
    }

    /// Moves the running server's clock on by that many seconds in all.
    void MoveServerClock(qint64 seconds)
    {
        clockOffset_ += seconds;
        WriteFile(u"clock.txt"_s, QByteArray::number(clockOffset_));
    }

    void Stop()
    {
        if (!server_)
            return;
        server_->terminate();
        server_->waitForFinished(Stretched(kStartMilliseconds));
        server_.reset();
    }

    /// Site data addressed to the running server.
    std::unique_ptr<SiteServerData> MakeSiteData()
    {
        auto data = std::make_unique<SiteServerData>();
        data->settings.serverHost = u"127.0.0.1:%1"_s.arg(port_);
        data->settings.requestTimeoutMilliseconds = 5000;
        data->serverIndex = 0;
        data->workMode = kServerWorkMode;
        data->ConfigureAgent();
        return data;
    }

    qint64 Insert(const PhpAgent& agent, protocol::Table table, const QJsonObject& row)
    {
        const AgentReply reply = agent.SendTable(table, protocol::TableOperation::Insert, row);
        EXPECT_TRUE(reply.IsOk()) << reply.answer.message.toStdString();
        return reply.answer.id;
    }

    /// A working account of the company with the password "pw<id>x".
    qint64 InsertAccount(const QString& id, const QString& name, int num, qint64 company, qint64 team)
    {
        return Insert(admin_->Agent(), protocol::Table::Worker,
                      {{u"LOG_ID"_s, id},
                       {u"NAME"_s, name},
                       {u"NUM"_s, num},
                       {u"SECT_ID"_s, company},
                       {u"TEAM_ID"_s, team},
                       {u"USERMODE"_s, 1},
                       {u"PASSWORD"_s, u"pw%1x"_s.arg(id)}});
    }

    /// A site of C1 with one undivided level.
    qint64 InsertSite(const QString& name)
    {
        return Insert(admin_->Agent(), protocol::Table::Site,
                      {{u"NAME"_s, name}, {u"SECT_ID"_s, company_}, {u"CLASS_HEAD"_s, 1}});
    }

    /// A guest of the site `site`, in guest slot 1, with the password "guestpw1".
    qint64 InsertGuest(const QString& id, qint64 site)
    {
        return Insert(admin_->Agent(), protocol::Table::Worker,
                      {{u"LOG_ID"_s, id},
                       {u"NAME"_s, u"1"_s},
                       {u"NUM"_s, 5},
                       {u"SECT_ID"_s, company_},
                       {u"TEAM_ID"_s, site},
                       {u"USERMODE"_s, 1},
                       {u"PASSWORD"_s, u"guestpw1"_s}});
    }

    /// The guest guest1 of the site `site` logged in; null where the login failed.
    std::unique_ptr<SiteServerData> LogInGuestOf(qint64 site)
    {
        InsertGuest(u"guest1"_s, site);
        auto guest = MakeSiteData();
        const auto refused = guest->LogIn(u"guest1"_s, u"guestpw1"_s);
        EXPECT_EQ(refused, std::nullopt);
        return refused ? nullptr : std::move(guest);
    }

    /// mgr01 logged in, with the firm's lists read.
    std::unique_ptr<SiteServerData> LogInManager()
    {
        auto manager = MakeSiteData();
        EXPECT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
        EXPECT_TRUE(manager->LoadAdminLists());
        return manager;
    }

    /// mgr01 logged in, with the sites read and the site `site` current; null where a step failed.
    std::unique_ptr<SiteServerData> LogInManagerAt(qint64 site)
    {
        auto manager = LogInManager();
        EXPECT_TRUE(manager->LoadSites(kServerWorkMode));
        SiteRow* row = manager->FindSite(static_cast<int>(site));
        EXPECT_NE(row, nullptr);
        if (!row || !manager->SetCurrentSite(row))
            return nullptr;
        return manager;
    }

    void MakeFirm()
    {
        admin_ = MakeSiteData();
        ASSERT_EQ(admin_->LogIn(u"admin1"_s, u"pass9x77"_s), std::nullopt);
        const PhpAgent& agent = admin_->Agent();
        company_ = Insert(agent, protocol::Table::Company, {{u"NAME"_s, u"C1"_s}, {u"USR_NUM"_s, 5}});
        team_ = Insert(agent, protocol::Table::Sector, {{u"NUM"_s, 1}, {u"SECT_ID"_s, company_}});
        mgr01_ = InsertAccount(u"mgr01"_s, u"mgr01"_s, 2, company_, 0);
        mem01_ = InsertAccount(u"mem01"_s, u"mem01"_s, 0, company_, team_);
    }

    /// Set before SetUp by the suites that run on both databases.
    ServerDatabaseKind database_ = ServerDatabaseKind::Sqlite;
    QString postgres_;
    QString postgresDatabase_;
    QTemporaryDir folder_;
    std::unique_ptr<QProcess> server_;
    int port_ = 0;
    qint64 clockOffset_ = 0;
    std::unique_ptr<SiteServerData> admin_;
    qint64 company_ = 0, team_ = 0, mgr01_ = 0, mem01_ = 0;
};

/// mgr01 logged in at the site S1 of C1, with the work folder "sites" of the test's folder.
class ServerProgramAtSite : public ServerProgram {
protected:
    void SetUp() override
    {
        ServerProgram::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        siteId_ = InsertSite(u"S1"_s);
        data_ = LogInManagerAt(siteId_);
        ASSERT_NE(data_, nullptr);
        data_->settings.workFolder = FolderPath(u"sites"_s);
        site_ = data_->GetCurrentSite();
    }

    qint64 siteId_ = 0;
    std::unique_ptr<SiteServerData> data_;
    SiteRow* site_ = nullptr;
};

/// The server's suites that run on SQLite and on PostgreSQL alike.
class ServerProgramOnBoth : public ServerProgram, public ::testing::WithParamInterface<ServerDatabaseKind> {
protected:
    void SetUp() override
    {
        database_ = GetParam();
        ServerProgram::SetUp();
    }
};

inline const auto kBothServerDatabases = ::testing::Values(ServerDatabaseKind::Sqlite, ServerDatabaseKind::Postgres);

} // namespace kestrane::test
