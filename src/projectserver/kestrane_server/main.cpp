// KestraneServer: the project server of a firm. `--init --config FILE` makes its database and first
// operator; `--config FILE` serves until it is stopped.
#include "platform/files.h"
#include "platform/open_files.h"
#include "platform/terminal.h"
#include "projectserver/agent_pages.h"
#include "projectserver/file_pages.h"
#include "projectserver/server_init.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <stop_token>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kestrane;
using namespace kestrane::projectserver;

namespace {

projectserver::HttpServer* runningServer = nullptr;

void StopOnSignal(int)
{
    if (runningServer)
        runningServer->Stop();
}

void Tell(const QString& message)
{
    std::fprintf(stderr, "KestraneServer: %s\n", qPrintable(message));
}

int Fail(const QString& message)
{
    Tell(message);
    return 1;
}

/// The first operator's ID, asked until the rules take it, then the password, typed twice, asked until the
/// rules take it and both agree; nothing once the typing ends.
std::optional<FirstOperator> AskFirstOperator()
{
    std::optional<QString> id;
    for (;;) {
        id = ReadLine(u"Operator ID: "_s);
        if (!id)
            return std::nullopt;
        *id = id->trimmed();
        const std::optional<QString> wrong = CheckOperatorId(*id);
        if (!wrong)
            break;
        Tell(*wrong);
    }
    for (;;) {
        const std::optional<QString> password = ReadHiddenLine(u"Password: "_s);
        if (!password)
            return std::nullopt;
        if (const std::optional<QString> wrong = CheckOperatorPassword(*password)) {
            Tell(*wrong);
            continue;
        }
        const std::optional<QString> again = ReadHiddenLine(u"Password again: "_s);
        if (!again)
            return std::nullopt;
        if (*again == *password)
            return FirstOperator{*id, *password};
        Tell(u"the two passwords differ: type the password again"_s);
    }
}

/// The ID and the password twice, three lines of a file, for an unattended start.
std::optional<FirstOperator> ReadFirstOperator(const QString& accountFile)
{
    QFile file(accountFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (lines.size() < 3 || lines[1] != lines[2])
        return std::nullopt;
    return FirstOperator{lines[0].trimmed(), lines[1]};
}

/// The clock moved by the seconds that a file holds, for tests of whole programs.
ServerClock OffsetClock(const QString& offsetFile)
{
    return [offsetFile] {
        QFile file(offsetFile);
        const qint64 offset = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
        return QDateTime::currentSecsSinceEpoch() + offset;
    };
}

/// Every hour, the part files of uploads that have not grown for a day.
void SweepStaleUploads(FileService& files, const std::stop_token& stop)
{
    constexpr auto kEvery = std::chrono::hours(1);
    constexpr qint64 kQuietSeconds = 24 * 3600;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, kEvery, [] { return false; }) && !stop.stop_requested())
        files.RemoveStaleUploads(kQuietSeconds);
}

int Serve(const ServerConfig& config)
{
    // The database holds the password and session hashes, the files the firm's drawings.
    if (const QString readable = FindReadableByOthers(config); !readable.isEmpty())
        return Fail(readable + u" (only the server's user may: chmod go= it)"_s);
    ServerDatabase database(config.database);
    QString error;
    if (!OpenServerDatabase(database, &error))
        return Fail(error);
    AgentService agent(database, config);
    if (!config.clockOffsetFile.isEmpty())
        agent.SetClock(OffsetClock(config.clockOffsetFile));
    // Each connection holds a descriptor, and one that sends a file a second.
    RaiseOpenFileLimit();
    HttpServer http(ServerHttpSettings(config));
    AddAgentPages(http, agent,
                  {GetProgramBuildStamp(QCoreApplication::applicationFilePath()), config.oldestClientBuild,
                   config.agentPage});
    FileService files(agent, config);
    AddFilePages(http, files, config.dataFolder + u"/patch"_s);
    // Nothing uploads yet: every part file is what a stopped server left.
    if (const int removed = files.RemoveStaleUploads(0); removed > 0)
        std::fprintf(stderr, "KestraneServer: removed %d part files of unfinished uploads\n", removed);
    std::jthread sweeper([&files](std::stop_token stop) { SweepStaleUploads(files, stop); });
    const int port = http.Bind(&error);
    if (port <= 0)
        return Fail(error);
    runningServer = &http;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    // The last line a start prints names the port, which a settings file of port 0 leaves to the system.
    std::fprintf(stderr, "KestraneServer: serving %s on %s:%d\n", config.UsesTls() ? "https" : "http",
                 qPrintable(config.listenAddress), port);
    const bool served = http.Listen();
    runningServer = nullptr;
    return served ? 0 : Fail(u"serving stopped"_s);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    KeepNewFilesPrivate();
    QCommandLineParser parser;
    parser.setApplicationDescription(u"The project server of Kestrane."_s);
    parser.addHelpOption();
    const QCommandLineOption configOption(u"config"_s, u"The server's settings file."_s, u"FILE"_s);
    const QCommandLineOption initOption(u"init"_s, u"Make the database and the first operator."_s);
    const QCommandLineOption accountOption(
        u"account"_s, u"With --init: a file of the ID and the password twice."_s, u"FILE"_s);
    parser.addOptions({configOption, initOption, accountOption});
    parser.process(application);
    if (!parser.isSet(configOption))
        return Fail(u"--config FILE names the settings"_s);
    QString error;
    const std::optional<ServerConfig> config = ReadServerConfig(parser.value(configOption), &error);
    if (!config)
        return Fail(error);
    if (!parser.isSet(initOption))
        return Serve(*config);
    const QString accountFile = parser.value(accountOption);
    const std::optional<FirstOperator> account =
        accountFile.isEmpty() ? AskFirstOperator() : ReadFirstOperator(accountFile);
    if (!account)
        return Fail(accountFile.isEmpty() ? u"no operator was typed"_s
                                          : u"the two passwords differ, or no ID was given"_s);
    if (!InitializeServer(*config, *account, &error))
        return Fail(error);
    std::fprintf(stderr, "KestraneServer: made the database and operator %s\n", qPrintable(account->loginId));
    return 0;
}
