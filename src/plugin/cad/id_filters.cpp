/*
 * Narrows, merges and tests lists of entity ids, by kind or by id. Kinds come from the drawing
 * through GetEntKind, and FilterIdsByKinds does the work for FilterIdsByKind and KeepHatchIds. The
 * Filter functions answer a new list, while those that take a mutable list change the caller's.
 */
#include "plugin/cad/id_filters.h"

#include <unordered_set>

namespace kestrane {

ObjectIds FilterIdsByKinds(const Database& db, IdSpan ids, KindSpan kinds)
{
    const auto isWanted = [kinds](EntKind kind) { return std::ranges::find(kinds, kind) != kinds.end(); };
    ObjectIds kept(ids.begin(), ids.end());
    if (!isWanted(EntKind::Any))
        std::erase_if(kept, [&](ObjectId id) { return !isWanted(GetEntKind(db, id)); });
    return kept;
}

ObjectIds FilterIdsByKind(const Database& db, IdSpan ids, EntKind kind)
{
    return FilterIdsByKinds(db, ids, {&kind, 1});
}

void RemoveIdsOfKind(const Database& db, ObjectIds& ids, EntKind kind)
{
    std::erase_if(ids, [&](ObjectId id) { return GetEntKind(db, id) == kind; });
}

void KeepHatchIds(const Database& db, ObjectIds& ids)
{
    ids = FilterIdsByKind(db, ids, EntKind::Hatch);
}

bool HasIdOfKind(const Database& db, IdSpan ids, EntKind kind)
{
    return std::ranges::any_of(ids, [&](ObjectId id) {
        const EntKind found = GetEntKind(db, id);
        return found == kind || found == EntKind::Any;
    });
}

void RemoveId(ObjectIds& ids, ObjectId id)
{
    if (const auto found = std::ranges::find(ids, id); found != ids.end())
        ids.erase(found);
}

void RemoveIds(ObjectIds& ids, IdSpan unwanted)
{
    // The set spares a search of the unwanted ids for each entry. Unlike RemoveId, this drops
    // repeats too: 4, 7, 4 without 4 leaves 7.
    const std::unordered_set<ObjectId> set(unwanted.begin(), unwanted.end());
    std::erase_if(ids, [&set](ObjectId id) { return set.contains(id); });
}

bool AddIdUnique(ObjectIds& ids, ObjectId id)
{
    const bool isNew = std::ranges::find(ids, id) == ids.end();
    if (isNew)
        ids.push_back(id);
    return isNew;
}

void AddIdsUnique(ObjectIds& ids, IdSpan more)
{
    std::unordered_set<ObjectId> present(ids.begin(), ids.end());
    for (const ObjectId id : more) {
        // The set grows along with the list, so repeats within `more` are dropped as well: 1, 2
        // with 2, 3, 3 gives 1, 2, 3.
        if (present.insert(id).second)
            ids.push_back(id);
    }
}

} // namespace kestrane
