/// The server under a flood, on its own port as the programs reach it: one client's reads per second alone
/// and while 16 clients send wrong passwords, which should keep at least half, on SQLite and on PostgreSQL;
/// the longest wait of a probe while 8 clients trickle bodies and 200 connections sit idle, at most a second;
/// and the server's memory while four clients upload 100 MB each, at most 64 MB above its memory at rest.
#include "projectserver/account_secrets.h"
#include "projectserver/agent_pages.h"
#include "projectserver/file_pages.h"
#include "projectserver/server_init.h"
#include "support/postgres/postgres_server.h"

#include <httplib.h>

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {
namespace {

constexpr char kPostgresVariable[] = "KESTRANE_TEST_POSTGRES";
constexpr auto kMeasureTime = 3s;
constexpr int kLoginClients = 16;
constexpr int kTricklers = 8;
constexpr int kIdleConnections = 200;
constexpr int kProbes = 20;
constexpr int kUploads = 4;
constexpr qint64 kUploadBytes = 100LL * 1024 * 1024;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr char kBoundary[] = "loadbench";

/// The server that KESTRANE_TEST_POSTGRES names.
std::optional<DatabaseSettings> NamedPostgres()
{
    const QString named = qEnvironmentVariable(kPostgresVariable);
    return named.isEmpty() ? std::nullopt : std::optional(test::ReadPostgresSettings(named));
}

/// The resident memory of this process, which serves.
qint64 ResidentBytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    return 0;
}

/// A firm's server with its default settings, but for the guessing limits, which are out of the way so that
/// every wrong password costs a check.
class LoadServer {
public:
    explicit LoadServer(SqlDialect dialect)
    {
        config_.dataFolder = folder_.path();
        config_.port = 0;
        config_.guessLimits.addressFreeFailures = 1'000'000'000;
        config_.guessLimits.addressLockFailures = 1'000'000'001;
        if (dialect == SqlDialect::Postgres) {
            const std::optional<DatabaseSettings> server = NamedPostgres();
            if (!server) {
                unavailable_ = u"%1 names no PostgreSQL server"_s.arg(QString::fromLatin1(kPostgresVariable));
                return;
            }
            postgres_ = *server;
            const QString name = u"kestrane_load_"_s + QUuid::createUuid().toString(QUuid::Id128);
            if (const QString error = test::RunOnPostgres(postgres_, u"CREATE DATABASE "_s + name);
                !error.isEmpty()) {
                unavailable_ = error;
                return;
            }
            config_.database = postgres_;
            config_.database.name = name;
        } else {
            config_.database.file = folder_.filePath(u"kestrane.sqlite"_s);
        }
        QString error;
        if (!InitializeServer(config_, {u"admin1"_s, u"pass9x77"_s}, &error)) {
            unavailable_ = error;
            return;
        }
        database_ = std::make_unique<ServerDatabase>(config_.database);
        OpenServerDatabase(*database_, nullptr);
        Fill();
        agent_ = std::make_unique<AgentService>(*database_, config_);
        files_ = std::make_unique<FileService>(*agent_, config_);
        http_ = std::make_unique<HttpServer>(ServerHttpSettings(config_));
        AddAgentPages(*http_, *agent_, {{}, {}, config_.agentPage});
        AddFilePages(*http_, *files_, folder_.filePath(u"patch"_s));
        port_ = http_->Start(&error);
        httplib::Client client("127.0.0.1", port_);
        const httplib::Result login =
            client.Post(config_.agentPage.toStdString(),
                        Form(AgentCommand::Login, R"({"LOG_ID":"mgr01","PASSWORD":"pwmgr01"})"));
        session_ =
            login ? DecodeAnswer(QByteArray::fromStdString(login->body)).text.toStdString() : std::string();
        if (session_.empty())
            unavailable_ = u"the manager does not log in"_s;
    }

    ~LoadServer()
    {
        if (http_)
            http_->Stop();
        http_.reset();
        files_.reset();
        agent_.reset();
        database_.reset();
        if (config_.database.dialect == SqlDialect::Postgres && !config_.database.name.isEmpty())
            test::RunOnPostgres(postgres_,
                                u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(config_.database.name));
    }

    const QString& Unavailable() const { return unavailable_; }
    int Port() const { return port_; }
    std::string AgentPage() const { return config_.agentPage.toStdString(); }

    httplib::MultipartFormDataItems Form(AgentCommand command, const std::string& data) const
    {
        return Form(static_cast<int>(command), data);
    }

    httplib::MultipartFormDataItems Form(int command, const std::string& data) const
    {
        return {{kFieldSession, session_, "", ""},
                {kFieldDatabase, "kestrane", "", ""},
                {kFieldCommand, std::to_string(command), "", ""},
                {kFieldData, data, "", ""}};
    }

    httplib::MultipartFormDataItems ReadForm() const
    {
        const QJsonObject where{{u"where"_s, QJsonArray{QJsonArray{u"ID"_s, u"="_s, site_}}}};
        return Form(EncodeTableCommand(Table::Site, TableOperation::Select),
                    QJsonDocument(where).toJson(QJsonDocument::Compact).toStdString());
    }

    /// The fields of an upload of a whole file in one chunk, up to the chunk's bytes, and what ends it.
    std::pair<std::string, std::string> UploadFrame(const std::string& name, qint64 bytes) const
    {
        const auto part = [](const std::string& field, const std::string& value) {
            return std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + field +
                   "\"\r\n\r\n" + value + "\r\n";
        };
        std::string head = part(kFieldSession, session_) + part(kFieldDatabase, "kestrane") +
                           part(kFieldCommand, std::to_string(static_cast<int>(FileCommand::Upload))) +
                           part(kFieldSite, std::to_string(site_)) + part(kFieldPath, name) +
                           part(kFieldOffset, "0") + part(kFieldTotal, std::to_string(bytes));
        head += std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + kFieldChunk +
                "\"; filename=\"f\"\r\n\r\n";
        return {head, std::string("\r\n--") + kBoundary + "--\r\n"};
    }

private:
    void Fill()
    {
        QSqlDatabase connection = database_->Connection();
        TableStore store(connection);
        Transaction transaction(connection);
        const qint64 company = *store.Insert(GetTableSpec(Table::Company), Row{{u"NAME"_s, u"C1"_s}}).value;
        store.Insert(GetTableSpec(Table::Worker),
                     Row{{u"LOG_ID"_s, u"mgr01"_s},
                         {u"NUM"_s, 2},
                         {u"USERMODE"_s, 1},
                         {u"SECT_ID"_s, static_cast<double>(company)},
                         {u"PW_HASH"_s, HashPassword(u"pwmgr01"_s).value_or(QString())}});
        site_ = *store
                     .Insert(GetTableSpec(Table::Site),
                             Row{{u"NAME"_s, u"S1"_s}, {u"SECT_ID"_s, static_cast<double>(company)}})
                     .value;
        transaction.Commit();
    }

    QTemporaryDir folder_;
    ServerConfig config_;
    DatabaseSettings postgres_;
    QString unavailable_;
    std::unique_ptr<ServerDatabase> database_;
    std::unique_ptr<AgentService> agent_;
    std::unique_ptr<FileService> files_;
    std::unique_ptr<HttpServer> http_;
    int port_ = 0;
    std::string session_;
    qint64 site_ = 0;
};

/// One client's reads, one after another on one connection, for the measured time: how many per second.
double ReadsPerSecond(const LoadServer& server, std::atomic<int>& failures)
{
    httplib::Client client("127.0.0.1", server.Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const httplib::MultipartFormDataItems form = server.ReadForm();
    const auto start = std::chrono::steady_clock::now();
    int reads = 0;
    while (std::chrono::steady_clock::now() - start < kMeasureTime) {
        const httplib::Result result = client.Post(server.AgentPage(), form);
        if (!result || !DecodeAnswer(QByteArray::fromStdString(result->body)).IsOk())
            ++failures;
        ++reads;
    }
    return reads / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReadsUnderWrongLogins(benchmark::State& state, SqlDialect dialect)
{
    LoadServer server(dialect);
    if (!server.Unavailable().isEmpty()) {
        state.SkipWithError(server.Unavailable().toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        std::atomic<int> failures = 0;
        const double alone = ReadsPerSecond(server, failures);
        std::atomic<bool> stop = false;
        std::atomic<int> checked = 0;
        std::atomic<int> busy = 0;
        std::vector<std::thread> guessers;
        for (int c = 0; c < kLoginClients; ++c)
            guessers.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.Port());
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                for (int i = 0; !stop; ++i) {
                    const std::string data = R"({"LOG_ID":"guess)" + std::to_string(c) + "x" +
                                             std::to_string(i) + R"(","PASSWORD":"wrong99"})";
                    const httplib::Result result =
                        client.Post(server.AgentPage(), server.Form(AgentCommand::Login, data));
                    const Answer answer =
                        result ? DecodeAnswer(QByteArray::fromStdString(result->body)) : Answer();
                    (answer.error == ServerError::Busy ? busy : checked)++;
                    // A refused client tries again at once, as a flood does.
                }
            });
        std::this_thread::sleep_for(500ms);
        const double underLogins = ReadsPerSecond(server, failures);
        stop = true;
        for (std::thread& guesser : guessers)
            guesser.join();
        if (failures > 0)
            state.SkipWithError("a read failed");
        state.counters["alone/s"] = alone;
        state.counters["under logins/s"] = underLogins;
        state.counters["ratio"] = underLogins / alone;
        state.counters["checked logins"] = checked.load();
        state.counters["busy answers"] = busy.load();
    }
}

void ReadsUnderWrongLoginsSqlite(benchmark::State& state)
{
    ReadsUnderWrongLogins(state, SqlDialect::Sqlite);
}
BENCHMARK(ReadsUnderWrongLoginsSqlite)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void ReadsUnderWrongLoginsPostgres(benchmark::State& state)
{
    ReadsUnderWrongLogins(state, SqlDialect::Postgres);
}
BENCHMARK(ReadsUnderWrongLoginsPostgres)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// A bare connection from a loopback address, which sends what it is given and then keeps still.
class StillClient {
public:
    StillClient(int port, const char* from, const std::string& bytes = {})
    {
        descriptor_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{AF_INET, 0, {}, {}};
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{AF_INET, htons(static_cast<uint16_t>(port)), {}, {}};
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        if (::bind(descriptor_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
            ::connect(descriptor_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 &&
            !bytes.empty())
            ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    ~StillClient() { ::close(descriptor_); }
    StillClient(const StillClient&) = delete;
    StillClient& operator=(const StillClient&) = delete;

private:
    int descriptor_ = -1;
};

/// The `index`th loopback address of a block of 254: 127.0.`block`.1 and on.
std::string LoopbackAddress(int block, int index)
{
    return "127.0." + std::to_string(block) + "." + std::to_string(index + 1);
}

void ProbeUnderSlowClients(benchmark::State& state)
{
    LoadServer server(SqlDialect::Sqlite);
    if (!server.Unavailable().isEmpty()) {
        state.SkipWithError(server.Unavailable().toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        // Each trickler announces a 10 MB upload and has sent its first fields, then one byte every 25 s.
        std::vector<std::unique_ptr<StillClient>> still;
        const auto [fields, end] = server.UploadFrame("trickled", 10 * 1024 * 1024);
        const std::string head =
            "POST /WkzFileAgent.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; "
            "boundary=" +
            std::string(kBoundary) +
            "\r\nContent-Length: " + std::to_string(fields.size() + end.size() + 10 * 1024 * 1024) +
            "\r\n\r\n" + fields;
        // Each from an address of its own, so that no address's share of connections refuses any of them.
        for (int i = 0; i < kTricklers; ++i)
            still.push_back(
                std::make_unique<StillClient>(server.Port(), LoopbackAddress(1, i).c_str(), head));
        for (int i = 0; i < kIdleConnections; ++i)
            still.push_back(std::make_unique<StillClient>(server.Port(), LoopbackAddress(2, i).c_str()));
        std::this_thread::sleep_for(200ms);
        double longest = 0;
        int answered = 0;
        for (int i = 0; i < kProbes; ++i) {
            const auto start = std::chrono::steady_clock::now();
            httplib::Client probe("127.0.0.1", server.Port());
            probe.set_interface("127.0.0.2");
            probe.set_read_timeout(5, 0);
            const httplib::Result result = probe.Get(kInfoPage.toString().toStdString());
            answered += result && result->status == 200 ? 1 : 0;
            longest = std::max(
                longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            std::this_thread::sleep_for(100ms);
        }
        state.counters["probes answered"] = answered;
        state.counters["longest probe ms"] = longest * 1000;
    }
}
BENCHMARK(ProbeUnderSlowClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void MemoryDuringUploads(benchmark::State& state)
{
    LoadServer server(SqlDialect::Sqlite);
    if (!server.Unavailable().isEmpty()) {
        state.SkipWithError(server.Unavailable().toStdString().c_str());
        return;
    }
    const std::string piece(1024 * 1024, 'k');
    const auto upload = [&](const std::string& name, qint64 bytes) {
        const auto [fields, end] = server.UploadFrame(name, bytes);
        const std::size_t length = fields.size() + static_cast<std::size_t>(bytes) + end.size();
        httplib::Client client("127.0.0.1", server.Port());
        client.set_read_timeout(300, 0);
        const httplib::Result result = client.Post(
            "/WkzFileAgent.php", length,
            [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The frame's fields, the chunk from one buffer again and again, and the closing boundary.
                const std::size_t chunkEnd = fields.size() + static_cast<std::size_t>(bytes);
                if (offset < fields.size())
                    sink.write(fields.data() + offset, fields.size() - offset);
                else if (offset < chunkEnd)
                    sink.write(piece.data(), std::min(piece.size(), chunkEnd - offset));
                else
                    sink.write(end.data() + (offset - chunkEnd), end.size() - (offset - chunkEnd));
                return true;
            },
            "multipart/form-data; boundary=" + std::string(kBoundary));
        return result && DecodeAnswer(QByteArray::fromStdString(result->body)).id == bytes;
    };
    // Every path of an upload once, so that what it maps is part of the memory at rest.
    upload("warm", 8 * 1024 * 1024);
    std::this_thread::sleep_for(200ms);
    const qint64 rest = ResidentBytes();
    for (auto _ : state) {
        std::atomic<qint64> peak = rest;
        std::atomic<bool> done = false;
        std::thread sampler([&] {
            while (!done) {
                peak = std::max<qint64>(peak, ResidentBytes());
                std::this_thread::sleep_for(10ms);
            }
        });
        std::atomic<int> stored = 0;
        std::vector<std::thread> uploads;
        for (int i = 0; i < kUploads; ++i)
            uploads.emplace_back(
                [&, i] { stored += upload("big" + std::to_string(i), kUploadBytes) ? 1 : 0; });
        for (std::thread& thread : uploads)
            thread.join();
        done = true;
        sampler.join();
        if (stored != kUploads)
            state.SkipWithError("an upload was not stored whole");
        state.counters["rest MB"] = static_cast<double>(rest) / kMegabyte;
        state.counters["peak above rest MB"] = static_cast<double>(peak - rest) / kMegabyte;
        state.counters["after MB"] = static_cast<double>(ResidentBytes() - rest) / kMegabyte;
    }
}
BENCHMARK(MemoryDuringUploads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace kestrane::projectserver
