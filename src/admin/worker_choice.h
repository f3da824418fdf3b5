/// The accounts that the worker chooser lists for a branch of the firm's tree: those of each team key, in
/// the order of the site data's sorted insert by name.
#pragma once

#include "server/site_server_data.h"

#include <QSet>

#include <span>
#include <vector>

namespace kestrane {

/// The key of the tree that an account is listed under: its team's ID when TEAM_ID names a team; else, for
/// an account outside the teams (a manager, a partner), its company's ID × 1000; else 0.
int GetAccountTeamKey(const WorkerRow& worker, const QSet<int>& teamIds);

/// An account with the key it is listed under.
struct KeyedWorker {
    int key = 0;
    const WorkerRow* worker = nullptr;
};

/// The accounts with their keys in the order of `WorkerList::InsertSorted` by name: sorted once for all the
/// branches that a chooser shows.
std::vector<KeyedWorker> SortWorkersByName(const WorkerList& workers, const TeamList& teams);

/// The accounts of the keys, in the order of `byName`.
std::vector<const WorkerRow*> CollectTeamWorkers(std::span<const KeyedWorker> byName,
                                                 const std::vector<int>& teamKeys);

/// A site's work or check slot takes only someone who works: a team member or leader, or a manager who
/// also works.
inline bool IsChoosableWorker(const WorkerRow& worker)
{
    return IsWorkerAccount(worker);
}

} // namespace kestrane
