#include "admin/worker_choice.h"

#include "admin/team_tree.h"

#include <QHash>

#include <algorithm>

namespace kestrane {

int GetAccountTeamKey(const WorkerRow& worker, const QSet<int>& teamIds)
{
    if (teamIds.contains(worker.teamId))
        return worker.teamId;
    return worker.companyId > 0 ? worker.companyId * kCompanyTeamKeyFactor : 0;
}

std::vector<const WorkerRow*> CollectTeamWorkers(const WorkerList& workers, const TeamList& teams,
                                                 const std::vector<int>& teamKeys)
{
    // The accounts are looked up by their key once, and sorted once.
    QSet<int> teamIds;
    for (const TeamRow& team : teams)
        teamIds.insert(team.id);
    QMultiHash<int, const WorkerRow*> byTeam;
    for (const WorkerRow& worker : workers)
        byTeam.insert(GetAccountTeamKey(worker, teamIds), &worker);
    std::vector<const WorkerRow*> chosen;
    for (int key : teamKeys) {
        const auto [first, last] = byTeam.equal_range(key);
        const std::size_t start = chosen.size();
        for (auto it = first; it != last; ++it)
            chosen.push_back(*it);
        // A multi-hash gives a key's values newest first: keep the list's order.
        std::reverse(chosen.begin() + static_cast<std::ptrdiff_t>(start), chosen.end());
    }
    std::ranges::stable_sort(chosen, [](const WorkerRow* a, const WorkerRow* b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
    return chosen;
}

} // namespace kestrane
