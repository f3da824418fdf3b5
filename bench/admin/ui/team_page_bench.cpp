// The accounts page of the root of a firm four times as large should cost about four times as much: the
// accounts are taken by team from one index of the list, and each row's kind text finds its team by ID.
#include "admin/ui/team_page.h"
#include "admin/ui/team_tree_ctrl.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace kestrane {
namespace {

constexpr int kAccountsPerTeam = 10;
constexpr int kTeamsPerFirmCompany = 9;

void MakeFirm(SiteServerData& data, int teams)
{
    data.user.id = 1;
    data.user.kind = static_cast<int>(UserKind::Admin);
    int id = 2;
    for (int team = 0; team < teams; ++team) {
        const int company = team / kTeamsPerFirmCompany + 1;
        if (team % kTeamsPerFirmCompany == 0) {
            CompanyRow row;
            row.id = company;
            row.name = QString::number(company);
            data.companies.push_back(row);
        }
        data.teams.push_back({.id = team + 1,
                              .num = company * 10 - 9 + team % kTeamsPerFirmCompany,
                              .companyId = company,
                              .reserve = {}});
        for (int account = 0; account < kAccountsPerTeam; ++account, ++id) {
            WorkerRow worker;
            worker.id = id;
            worker.kind =
                account == 0 ? static_cast<int>(UserKind::Leader) : static_cast<int>(UserKind::Member);
            worker.teamId = team + 1;
            worker.companyId = company;
            worker.name = QString::number((id * 7919) % 100003);
            worker.loginId = u"id%1"_qs.arg(id);
            data.workers.push_back(worker);
        }
    }
}

void AccountsOfTheRoot(benchmark::State& state)
{
    SiteServerData data;
    MakeFirm(data, static_cast<int>(state.range(0)));
    CTeamTreeCtrl tree(data);
    tree.Fill();
    TreeSelectItemByPath(tree, u"1");
    CSubViewTeam page(data, tree);
    page.resize(1000, 600);
    page.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        page.Refresh();
        QCoreApplication::processEvents();
    }
    state.counters["accounts"] = static_cast<double>(data.workers.size());
}

BENCHMARK(AccountsOfTheRoot)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrane
