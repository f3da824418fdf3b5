// The worker chooser's list of the root of a firm four times as large should cost about four times as much:
// the accounts are sorted by name once for the chooser, and each branch takes its own by their key, rather
// than searching per key and inserting one by one.
#include "admin/team_tree.h"
#include "admin/worker_choice.h"
#include "support/firm/test_firm.h"

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

using test::TestCompany;

constexpr int kAccountsPerTeam = 10;
constexpr int kTeamsPerFirmCompany = 9;

/// Companies of nine teams with ten accounts each, the names out of order.
SiteServerData& MakeFirm(SiteServerData& data, int teams)
{
    data.user.kind = static_cast<int>(UserKind::Admin);
    int id = 1;
    for (int team = 0; team < teams; ++team) {
        const int company = team / kTeamsPerFirmCompany + 1;
        if (team % kTeamsPerFirmCompany == 0)
            data.companies.push_back(TestCompany(company, QString::number(company)));
        data.teams.push_back({.id = team + 1,
                              .num = company * 10 - 9 + team % kTeamsPerFirmCompany,
                              .companyId = company,
                              .reserve = {}});
        for (int account = 0; account < kAccountsPerTeam; ++account, ++id) {
            WorkerRow worker;
            worker.id = id;
            worker.teamId = team + 1;
            worker.companyId = company;
            worker.name = QString::number((id * 7919) % 100003);
            data.workers.push_back(worker);
        }
    }
    return data;
}

void WorkersOfTheRoot(benchmark::State& state)
{
    SiteServerData data;
    MakeFirm(data, static_cast<int>(state.range(0)));
    const TeamTreeLayout tree = LayOutTeamTree(data, 0);
    const std::vector<int> keys = CollectTeamIds(tree, u"1", data.user);
    const std::vector<KeyedWorker> byName = SortWorkersByName(data.workers, data.teams);
    for (auto _ : state)
        benchmark::DoNotOptimize(CollectTeamWorkers(byName, keys));
    state.counters["accounts"] = static_cast<double>(data.workers.size());
}

BENCHMARK(WorkersOfTheRoot)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kestrane
