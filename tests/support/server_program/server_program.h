/// The real server program on 127.0.0.1 and a free port, on SQLite in a temporary folder, with a firm:
/// admin1, company C1 with team NUM 1, its manager mgr01 and member mem01.
#pragma once

#include "records/server_protocol.h"
#include "server/php_agent.h"
#include "server/site_server_data.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kestrane::test {

using namespace Qt::StringLiterals;

inline constexpr int kStartMilliseconds = 20000;
inline constexpr int kServerWorkMode = 1;

class ServerProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        WriteFile(u"account.txt"_s, "admin1\npass9x77\npass9x77\n");
        WriteConfig({});
        ASSERT_EQ(RunInit(), 0);
        port_ = Start();
        ASSERT_GT(port_, 0);
        MakeFirm();
    }

    void TearDown() override { Stop(); }

    QString FolderPath(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(FolderPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void WriteConfig(const QString& extra)
    {
        WriteFile(u"server.cfg"_s, (u"[server]\naddress=127.0.0.1\nport=%1\ndataFolder=.\nclockOffsetFile=clock.txt\n"_s.arg(port_) +
                                    extra + u"\n[database]\nkind=sqlite\nfile=kestrane.sqlite\n"_s)
                                       .toUtf8());
    }

    int RunInit()
    {
        QProcess init;
        init.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        init.start(ProgramPath(u"KestraneServer"_s),
                   {u"--init"_s, u"--config"_s, FolderPath(u"server.cfg"_s), u"--account"_s,
                    FolderPath(u"account.txt"_s)});
        return init.waitForFinished(kStartMilliseconds) ? init.exitCode() : -1;
    }

    int Start()
    {
        server_ = std::make_unique<QProcess>();
        server_->setReadChannel(QProcess::StandardError);
        server_->start(ProgramPath(u"KestraneServer"_s), {u"--config"_s, FolderPath(u"server.cfg"_s)});
        static const QRegularExpression serving(u"serving https? on 127\\.0\\.0\\.1:(\\d+)"_s);
        QString printed;
        while (server_->waitForReadyRead(kStartMilliseconds)) {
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
        server_->waitForFinished(kStartMilliseconds);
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

    /// A site of C1 with one undivided level.
    qint64 InsertSite(const QString& name)
    {
        return Insert(admin_->Agent(), protocol::Table::Site,
                      {{u"NAME"_s, name}, {u"SECT_ID"_s, company_}, {u"CLASS_HEAD"_s, 1}});
    }

    /// mgr01 logged in, with the firm's lists read.
    std::unique_ptr<SiteServerData> LogInManager()
    {
        auto manager = MakeSiteData();
        EXPECT_EQ(manager->LogIn(u"mgr01"_s, u"pwmgr01x"_s), std::nullopt);
        EXPECT_TRUE(manager->LoadAdminLists());
        return manager;
    }

    void MakeFirm()
    {
        admin_ = MakeSiteData();
        ASSERT_EQ(admin_->LogIn(u"admin1"_s, u"pass9x77"_s), std::nullopt);
        const PhpAgent& agent = admin_->Agent();
        company_ = Insert(agent, protocol::Table::Company, {{u"NAME"_s, u"C1"_s}, {u"USR_NUM"_s, 5}});
        team_ = Insert(agent, protocol::Table::Sector, {{u"NUM"_s, 1}, {u"SECT_ID"_s, company_}});
        const auto account = [&](const QString& id, int num, qint64 team) {
            return Insert(agent, protocol::Table::Worker,
                          {{u"LOG_ID"_s, id},
                           {u"NAME"_s, id},
                           {u"NUM"_s, num},
                           {u"SECT_ID"_s, company_},
                           {u"TEAM_ID"_s, team},
                           {u"USERMODE"_s, 1},
                           {u"PASSWORD"_s, u"pw%1x"_s.arg(id)}});
        };
        mgr01_ = account(u"mgr01"_s, 2, 0);
        mem01_ = account(u"mem01"_s, 0, team_);
    }

    QTemporaryDir folder_;
    std::unique_ptr<QProcess> server_;
    int port_ = 0;
    qint64 clockOffset_ = 0;
    std::unique_ptr<SiteServerData> admin_;
    qint64 company_ = 0, team_ = 0, mgr01_ = 0, mem01_ = 0;
};


} // namespace kestrane::test
