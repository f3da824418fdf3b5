/// The server's reads should cost what they answer, not what the tables hold besides: a site's 2,000
/// drawings among 32,000 others at most 1.3 times among 8,000, four times a site's drawings at most 4.5
/// times, a worker's month of logins among four times the others' at most 1.3 times; and 16 clients of 200
/// selects each at most 4.5 times the total time of 4.
#include "projectserver/account_secrets.h"
#include "projectserver/agent_pages.h"
#include "projectserver/server_init.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <thread>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {
namespace {

// Times selects on a server database kept in a temporary folder, first by calling the agent in
// process and then over HTTP. ServerOf builds a BenchServer for each set of table sizes on first
// use and returns the same one later, so filling the tables stays outside the timed loops. The
// constructor makes the database, fills it and logs the manager in; the session from that login
// goes with the selects that follow. The in-process benchmarks check the number of rows returned,
// while the HTTP one checks the status of each response.
constexpr qint64 kDay = 24 * 3600;
constexpr qint64 kStart = 1'700'000'000;
// The others' drawings are dealt out evenly over these sites: 8,000 give 500 a site, and 32,000
// give 2,000, as many as the measured site has in that benchmark.
constexpr int kSitesOfOthers = 16;
// With 4 clients an iteration makes 800 selects, with 16 it makes 3,200.
constexpr int kSelectsPerClient = 200;

/// A server's database with one company, its manager, the measured site and the rows of others.
class BenchServer {
public:
    // The order matters: the database is initialised before it is opened, the agent needs the open
    // database, and the login at the end needs the manager's row that Fill commits.
    BenchServer(int siteDrawings, int otherDrawings, int otherLogs)
    {
        config_.dataFolder = folder_.path();
        config_.database.file = folder_.filePath(u"bench.sqlite"_s);
        InitializeServer(config_, {u"admin1"_s, u"pass9x77"_s}, nullptr);
        database_ = std::make_unique<ServerDatabase>(config_.database);
        OpenServerDatabase(*database_, nullptr);
        agent_ = std::make_unique<AgentService>(*database_, config_);
        Fill(siteDrawings, otherDrawings, otherLogs);
        // The session argument is empty because none exists yet; the text of the login's answer
        // becomes the session for Select and for the HTTP form.
        session_ = Call({}, static_cast<int>(AgentCommand::Login),
                        {{u"LOG_ID"_s, u"mgr01"_s}, {u"PASSWORD"_s, u"pwmgr01"_s}})
                       .text;
    }

    // Builds the request in memory and hands it straight to the agent, so the in-process timings
    // include making and reading the JSON but no network.
    Answer Call(const QString& session, int command, const QJsonObject& data)
    {
        AgentRequest request;
        request.session = session;
        request.database = config_.databaseName;
        request.command = command;
        request.data = QJsonDocument(data).toJson(QJsonDocument::Compact);
        return agent_->Handle(request);
    }

    Answer Select(Table table, const QJsonArray& where)
    {
        return Call(session_, EncodeTableCommand(table, TableOperation::Select), {{u"where"_s, where}});
    }

    AgentService& Agent() { return *agent_; }
    const QString& Session() const { return session_; }
    qint64 SiteId() const { return siteId_; }
    qint64 WorkerId() const { return workerId_; }

private:
    void Fill(int siteDrawings, int otherDrawings, int otherLogs)
    {
        QSqlDatabase connection = database_->Connection();
        TableStore store(connection);
        // One transaction spans all the inserts, so tens of thousands of rows are not committed
        // one by one.
        Transaction transaction(connection);
        const qint64 company = *store.Insert(GetTableSpec(Table::Company), Row{{u"NAME"_s, u"C1"_s}}).value;
        workerId_ =
            *store
                 .Insert(GetTableSpec(Table::Worker), Row{{u"LOG_ID"_s, u"mgr01"_s},
                                                          {u"NUM"_s, 2},
                                                          {u"USERMODE"_s, 1},
                                                          {u"SECT_ID"_s, static_cast<double>(company)}})
                 .value;
        // The password hashed here must stay the one the constructor logs in with, or there is no
        // session for the selects.
        store.Update(GetTableSpec(Table::Worker), workerId_,
                     Row{{u"PW_HASH"_s, HashPassword(u"pwmgr01"_s).value_or(QString())}});
        const auto site = [&](int index) {
            return *store
                        .Insert(GetTableSpec(Table::Site), Row{{u"NAME"_s, u"S%1"_s.arg(index)},
                                                               {u"SECT_ID"_s, static_cast<double>(company)}})
                        .value;
        };
        siteId_ = site(0);
        std::vector<qint64> others;
        for (int i = 1; i <= kSitesOfOthers; ++i)
            others.push_back(site(i));
        const auto drawing = [&](qint64 siteId, int index) {
            store.Insert(GetTableSpec(Table::Dwg), Row{{u"SITE_ID"_s, static_cast<double>(siteId)},
                                                       {u"FILE_NAME"_s, u"D%1.dxf"_s.arg(index)},
                                                       {u"STATE"_s, index % 9}});
        };
        for (int i = 0; i < siteDrawings; ++i)
            drawing(siteId_, i);
        // Taking the sites in turn interleaves their rows: drawing 0 goes to the first other site,
        // 15 to the last, and 16 to the first again.
        for (int i = 0; i < otherDrawings; ++i)
            drawing(others[static_cast<std::size_t>(i % kSitesOfOthers)], i);
        const auto login = [&](qint64 worker, qint64 date) {
            store.Insert(GetTableSpec(Table::WorkerLog), Row{{u"WORKER_ID"_s, static_cast<double>(worker)},
                                                             {u"DATE"_s, static_cast<double>(date)},
                                                             {u"LOGIN_TIME"_s, static_cast<double>(date)}});
        };
        // The measured worker logs in twice a day for a year; the others' rows lie in the same year.
        for (int day = 0; day < 365; ++day)
            for (int time = 0; time < 2; ++time)
                login(workerId_, kStart + day * kDay + time * 3600);
        // Fifty worker numbers just above the measured one share these rows without worker rows of
        // their own being inserted here. With 20,000 rows each number gets 400, with 80,000 it
        // gets 1,600, while the measured worker keeps 730.
        for (int i = 0; i < otherLogs; ++i)
            login(workerId_ + 1 + i % 50, kStart + (i % 365) * kDay);
        transaction.Commit();
    }

    // Members are destroyed in reverse order, so the agent goes before the database it was given,
    // and the folder holding the database file goes last.
    QTemporaryDir folder_;
    ServerConfig config_;
    std::unique_ptr<ServerDatabase> database_;
    std::unique_ptr<AgentService> agent_;
    QString session_;
    qint64 siteId_ = 0;
    qint64 workerId_ = 0;
};

BenchServer& ServerOf(int siteDrawings, int otherDrawings, int otherLogs)
{
    // Kept to the end of the process, past the application object that their database connections need.
    static auto* servers = new std::map<std::tuple<int, int, int>, std::unique_ptr<BenchServer>>();
    // A new key yields an empty pointer, which is then filled. The sizes 2000, 8000 and 0 are
    // asked for by two benchmarks, which therefore share one server. Nothing locks the map, so
    // call this from one thread.
    auto& server = (*servers)[{siteDrawings, otherDrawings, otherLogs}];
    if (!server)
        server = std::make_unique<BenchServer>(siteDrawings, otherDrawings, otherLogs);
    return *server;
}

void ReadSiteDrawings(benchmark::State& state, BenchServer& server, std::size_t expected)
{
    const QJsonArray where{QJsonArray{u"SITE_ID"_s, u"="_s, server.SiteId()}};
    for (auto _ : state) {
        const Answer answer = server.Select(Table::Dwg, where);
        // Without this check an answer that came back short or empty would pass for a fast one.
        if (answer.rows.size() != expected)
            state.SkipWithError("the site's drawings did not all come");
    }
}

void SiteDrawingsAmongOthers(benchmark::State& state)
{
    ReadSiteDrawings(state, ServerOf(2000, static_cast<int>(state.range(0)), 0), 2000);
}
BENCHMARK(SiteDrawingsAmongOthers)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void SiteDrawingsBySize(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    ReadSiteDrawings(state, ServerOf(count, 8000, 0), static_cast<std::size_t>(count));
}
BENCHMARK(SiteDrawingsBySize)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void WorkerMonthAmongOthers(benchmark::State& state)
{
    BenchServer& server = ServerOf(0, 0, static_cast<int>(state.range(0)));
    // The month covers days 100 to 129. The upper bound is exclusive, so the login at the very
    // start of day 130 stays out, and 30 days of two logins give the 60 rows expected below.
    const qint64 from = kStart + 100 * kDay;
    const QJsonArray where{QJsonArray{u"WORKER_ID"_s, u"="_s, server.WorkerId()},
                           QJsonArray{u"DATE"_s, u">="_s, static_cast<double>(from)},
                           QJsonArray{u"DATE"_s, u"<"_s, static_cast<double>(from + 30 * kDay)}};
    for (auto _ : state) {
        const Answer answer = server.Select(Table::WorkerLog, where);
        if (answer.rows.size() != 60)
            state.SkipWithError("the month's logins did not all come");
    }
}
BENCHMARK(WorkerMonthAmongOthers)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

/// Clients on threads of their own, each making its selects one after another over HTTP.
void ClientsOverHttp(benchmark::State& state)
{
    BenchServer& server = ServerOf(200, 2000, 0);
    const int clients = static_cast<int>(state.range(0));
    // Port 0 lets the system pick a free port, which Start returns. The server gets as many
    // threads as there are clients, so both grow together.
    HttpServer http({.address = u"127.0.0.1"_s, .port = 0, .threads = clients});
    AddAgentPages(http, server.Agent(), {{}, {}, kDefaultAgentPage.toString()});
    const int port = http.Start(nullptr);
    const std::string data =
        QJsonDocument(
            QJsonObject{{u"where"_s, QJsonArray{QJsonArray{u"SITE_ID"_s, u"="_s, server.SiteId()}}}})
            .toJson(QJsonDocument::Compact)
            .toStdString();
    // Carries the same four fields that Call sets. It is built once, before the timing, and the
    // client threads only read it.
    const httplib::MultipartFormDataItems form = {
        {kFieldSession, server.Session().toStdString(), "", ""},
        {kFieldDatabase, "kestrane", "", ""},
        {kFieldCommand, std::to_string(EncodeTableCommand(Table::Dwg, TableOperation::Select)), "", ""},
        {kFieldData, data, "", ""},
    };
    for (auto _ : state) {
        std::vector<std::thread> threads;
        // Atomic because the client threads all add to it; they hold it by reference, so they must
        // be joined before it is read or goes out of scope.
        std::atomic<int> failures = 0;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                // Sends small requests at once; otherwise waiting to fill packets could add delays
                // that hide the cost of the selects.
                client.set_tcp_nodelay(true);
                for (int i = 0; i < kSelectsPerClient; ++i)
                    if (const httplib::Result result =
                            client.Post(kDefaultAgentPage.toString().toStdString(), form);
                        !result || result->status != 200)
                        ++failures;
            });
        for (std::thread& thread : threads)
            thread.join();
        if (failures > 0)
            state.SkipWithError("a select failed");
    }
    http.Stop();
}
// Wall-clock time is used because the main thread mostly waits in join, and its own processor time
// would leave out the clients' work.
BENCHMARK(ClientsOverHttp)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace kestrane::projectserver
