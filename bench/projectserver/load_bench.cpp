/// The server under a flood, on its own port as the programs reach it: one client's reads per second alone
/// and while 16 clients send wrong passwords, which should keep at least half, on SQLite and on PostgreSQL;
/// the longest wait of a probe while 8 clients trickle bodies and 200 connections sit idle, at most a second;
/// the server's memory while four clients upload 100 MB each, at most 64 MB above its memory at rest; a
/// logged-in upload and request while seven bodies of 500 MB stall before their first byte; a right login
/// while 40 addresses flood the gate with wrong ones; and what requests without a login raise the server's
/// memory by, at most 160 MB at their peak and 64 MB once answered.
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
constexpr int kStalledBodies = 7;
constexpr qint64 kStalledBodyBytes = 500'000'000;
constexpr int kFloodAddresses = 40;
constexpr auto kLongestFlood = 60s;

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
        store.Insert(GetTableSpec(Table::Worker),
                     Row{{u"LOG_ID"_s, u"mem01"_s},
                         {u"NUM"_s, 0},
                         {u"USERMODE"_s, 1},
                         {u"SECT_ID"_s, static_cast<double>(company)},
                         {u"PW_HASH"_s, HashPassword(u"pwmem01"_s).value_or(QString())}});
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

/// The seconds that a call takes.
template <typename Call>
double Seconds(Call&& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ServedWhileBodiesStall(benchmark::State& state)
{
    LoadServer server(SqlDialect::Sqlite);
    if (!server.Unavailable().isEmpty()) {
        state.SkipWithError(server.Unavailable().toStdString().c_str());
        return;
    }
    // Heads alone, without a login: their bodies never begin.
    const std::string head =
        "POST /WkzFileAgent.php HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; "
        "boundary=" +
        std::string(kBoundary) + "\r\nContent-Length: " + std::to_string(kStalledBodyBytes) + "\r\n\r\n";
    const std::string chunk(1024 * 1024, 'c');
    const auto [uploadFields, uploadEnd] = server.UploadFrame("served", static_cast<qint64>(chunk.size()));
    httplib::MultipartFormDataItems request = server.ReadForm();
    request.push_back({"PAD", std::string(100 * 1024, 'p'), "", ""});
    for (auto _ : state) {
        const auto served = [&] {
            httplib::Client client("127.0.0.1", server.Port());
            // A request that waits this long waits for the stalled ones.
            client.set_read_timeout(20, 0);
            const double upload = Seconds([&] {
                client.Post("/WkzFileAgent.php", uploadFields + chunk + uploadEnd,
                            "multipart/form-data; boundary=" + std::string(kBoundary));
            });
            const double read = Seconds([&] { client.Post(server.AgentPage(), request); });
            return std::pair(upload, read);
        };
        const auto [uploadAlone, readAlone] = served();
        std::vector<std::unique_ptr<StillClient>> stalled;
        for (int i = 0; i < kStalledBodies; ++i)
            stalled.push_back(
                std::make_unique<StillClient>(server.Port(), LoopbackAddress(4, i).c_str(), head));
        std::this_thread::sleep_for(200ms);
        const auto [uploadStalled, readStalled] = served();
        state.counters["1 MB upload alone ms"] = uploadAlone * 1000;
        state.counters["1 MB upload, 7 stalled ms"] = uploadStalled * 1000;
        state.counters["100 KB request alone ms"] = readAlone * 1000;
        state.counters["100 KB request, 7 stalled ms"] = readStalled * 1000;
    }
}
BENCHMARK(ServedWhileBodiesStall)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void RightLoginDuringAFlood(benchmark::State& state)
{
    LoadServer server(SqlDialect::Sqlite);
    if (!server.Unavailable().isEmpty()) {
        state.SkipWithError(server.Unavailable().toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        std::atomic<bool> stop = false;
        std::vector<std::thread> flood;
        for (int c = 0; c < kFloodAddresses; ++c)
            flood.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.Port());
                client.set_interface(LoopbackAddress(5, c));
                client.set_keep_alive(true);
                const auto start = std::chrono::steady_clock::now();
                for (int i = 0; !stop && std::chrono::steady_clock::now() - start < kLongestFlood; ++i)
                    client.Post(server.AgentPage(),
                                server.Form(AgentCommand::Login, R"({"LOG_ID":"f)" + std::to_string(c) + "x" +
                                                                     std::to_string(i) +
                                                                     R"(","PASSWORD":"x"})"));
            });
        // Long enough for every flooding address to have had its turn.
        std::this_thread::sleep_for(5s);
        int tries = 0;
        const double waited = Seconds([&] {
            httplib::Client client("127.0.0.1", server.Port());
            client.set_interface(LoopbackAddress(6, 0));
            const auto start = std::chrono::steady_clock::now();
            for (; std::chrono::steady_clock::now() - start < kLongestFlood; ++tries) {
                const httplib::Result result = client.Post(
                    server.AgentPage(),
                    server.Form(AgentCommand::Login, R"({"LOG_ID":"mem01","PASSWORD":"pwmem01"})"));
                if (result &&
                    DecodeAnswer(QByteArray::fromStdString(result->body)).error != ServerError::Busy)
                    break;
            }
        });
        stop = true;
        for (std::thread& thread : flood)
            thread.join();
        state.counters["right login s"] = waited;
        state.counters["its tries"] = tries + 1;
    }
}
BENCHMARK(RightLoginDuringAFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// The server's memory above its rest at the peak of the requests that `send` makes, and once answered.
template <typename Send>
void MeasureMemory(benchmark::State& state, const std::string& name, Send&& send)
{
    std::this_thread::sleep_for(200ms);
    const qint64 rest = ResidentBytes();
    std::atomic<qint64> peak = rest;
    std::atomic<bool> done = false;
    std::thread sampler([&] {
        while (!done) {
            peak = std::max<qint64>(peak, ResidentBytes());
            std::this_thread::sleep_for(5ms);
        }
    });
    send();
    done = true;
    sampler.join();
    std::this_thread::sleep_for(200ms);
    state.counters[name + " peak MB"] = static_cast<double>(peak - rest) / kMegabyte;
    state.counters[name + " after MB"] = static_cast<double>(ResidentBytes() - rest) / kMegabyte;
}

/// Sends a request from a bare socket, its body from where it lies so that the client copies none of it,
/// and reads the reply until the server closes or has sent it.
void SendRaw(int port, const std::string& from, const std::string& path, const std::string& type,
             std::string_view body)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{AF_INET, 0, {}, {}};
    ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in server{AF_INET, htons(static_cast<uint16_t>(port)), {}, {}};
    ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    const timeval patience{120, 0};
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        ::connect(descriptor, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) {
        const std::string head = "POST " + path +
                                 " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: " + type +
                                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        ::send(descriptor, head.data(), head.size(), MSG_NOSIGNAL);
        for (std::size_t at = 0; at < body.size();) {
            const ssize_t sent = ::send(descriptor, body.data() + at, body.size() - at, MSG_NOSIGNAL);
            if (sent <= 0)
                break;
            at += static_cast<std::size_t>(sent);
        }
        char reply[4096];
        while (::recv(descriptor, reply, sizeof reply, 0) > 0) {
        }
    }
    ::close(descriptor);
}

/// A multipart form of the agent page's fields, as a program sends them.
std::string AgentForm(int command, const std::string& data)
{
    const auto part = [](const std::string& field, const std::string& value) {
        return std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + field +
               "\"\r\n\r\n" + value + "\r\n";
    };
    return part(kFieldDatabase, "kestrane") + part(kFieldCommand, std::to_string(command)) +
           part(kFieldData, data) + "--" + kBoundary + "--\r\n";
}

void MemoryOfRequestsWithoutALogin(benchmark::State& state)
{
    LoadServer server(SqlDialect::Sqlite);
    if (!server.Unavailable().isEmpty()) {
        state.SkipWithError(server.Unavailable().toStdString().c_str());
        return;
    }
    // What the clients send is made before the server's rest is measured, and sent from where it lies.
    const int login = static_cast<int>(AgentCommand::Login);
    const std::string longId =
        AgentForm(login, R"({"LOG_ID":")" + std::string(10'000'000, 'i') + R"(","PASSWORD":"x"})");
    std::string ampersands(64 * 1024 * 1024, '&');
    for (std::size_t i = 0; i < ampersands.size(); i += 2)
        ampersands[i] = 'a';
    const std::string largeLogin =
        AgentForm(login, R"({"LOG_ID":"mem01","PASSWORD":")" + std::string(60'000'000, 'p') + R"("})");
    const std::string largeRestore =
        AgentForm(static_cast<int>(AgentCommand::RestoreTable), std::string(60'000'000, 'r'));
    const std::string multipart = "multipart/form-data; boundary=" + std::string(kBoundary);
    const std::string page = server.AgentPage();
    const auto atOnce = [&](int clients, const std::string& body) {
        std::vector<std::thread> senders;
        for (int i = 0; i < clients; ++i)
            senders.emplace_back(
                [&, i] { SendRaw(server.Port(), LoopbackAddress(7, 10 + i), page, multipart, body); });
        for (std::thread& sender : senders)
            sender.join();
    };
    for (auto _ : state) {
        MeasureMemory(state, "20 logins of 10M-character IDs", [&] {
            for (int i = 0; i < 20; ++i)
                SendRaw(server.Port(), LoopbackAddress(7, i % 2), page, multipart, longId);
        });
        MeasureMemory(state, "64 MB of a&a&", [&] {
            SendRaw(server.Port(), LoopbackAddress(7, 2), page, "application/x-www-form-urlencoded",
                    ampersands);
        });
        MeasureMemory(state, "three 60 MB logins at once", [&] { atOnce(3, largeLogin); });
        MeasureMemory(state, "a 60 MB restore without a session", [&] { atOnce(1, largeRestore); });
    }
}
BENCHMARK(MemoryOfRequestsWithoutALogin)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace kestrane::projectserver
