#include "admin/worker_choice.h"

#include "admin/team_tree.h"

#include <algorithm>

namespace kestrane {

int GetAccountTeamKey(const WorkerRow& worker, const QSet<int>& teamIds)
{
    if (teamIds.contains(worker.teamId))
        return worker.teamId;
    return worker.companyId > 0 ? worker.companyId * kCompanyTeamKeyFactor : 0;
}

std::vector<KeyedWorker> SortWorkersByName(const WorkerList& workers, const TeamList& teams)
{
    QSet<int> teamIds;
    for (const TeamRow& team : teams)
        teamIds.insert(team.id);
    std::vector<std::pair<QString, KeyedWorker>> named;
    named.reserve(workers.size());
    for (const WorkerRow& worker : workers)
        named.push_back({worker.name.toCaseFolded(), {GetAccountTeamKey(worker, teamIds), &worker}});
    std::ranges::stable_sort(named, {}, &std::pair<QString, KeyedWorker>::first);
    std::vector<KeyedWorker> sorted;
    sorted.reserve(named.size());
    for (const auto& [name, worker] : named)
        sorted.push_back(worker);
    return sorted;
}

std::vector<const WorkerRow*> CollectTeamWorkers(std::span<const KeyedWorker> byName,
                                                 const std::vector<int>& teamKeys)
{
    const QSet<int> keys(teamKeys.begin(), teamKeys.end());
    std::vector<const WorkerRow*> chosen;
    chosen.reserve(byName.size());
    for (const KeyedWorker& each : byName)
        if (keys.contains(each.key))
            chosen.push_back(each.worker);
    return chosen;
}

} // namespace kestrane
