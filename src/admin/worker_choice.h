/// The accounts that the worker chooser lists for a branch of the firm's tree: those of each team key, in
/// the order of the site data's sorted insert by name.
#pragma once

#include "server/site_server_data.h"

#include <QSet>

#include <vector>

namespace kestrane {

/// The key of the tree that an account is listed under: its team's ID when TEAM_ID names a team; else, for
/// an account outside the teams (a manager, a partner), its company's ID × 1000; else 0.
int GetAccountTeamKey(const WorkerRow& worker, const QSet<int>& teamIds);

/// The accounts of the keys, sorted by name as `WorkerList::InsertSorted` puts them.
std::vector<const WorkerRow*> CollectTeamWorkers(const WorkerList& workers, const TeamList& teams,
                                                 const std::vector<int>& teamKeys);

/// A site's work or check slot takes only someone who works: a team member or leader, or a manager who
/// also works.
inline bool IsChoosableWorker(const WorkerRow& worker)
{
    return IsWorkerAccount(worker);
}

} // namespace kestrane
