#include "plugin/requests/entity_sets.h"

#include "plugin/cad/creation_order.h"
#include "plugin/cad/group_edits.h"
#include "plugin/cad/symbols.h"
#include "records/link_modes.h"

#include <unordered_set>

namespace kestrane {

void UnlockSystemLayers(Database& db)
{
    for (const QString& layer : {kTemporaryLayer, kEtcLayer})
        SetLayerLocked(db, layer, false);
}

ObjectIds EntitiesAfterMarker(const Database& db, ObjectIds ids, bool after)
{
    if (after && ids.size() == 1)
        return EntitiesAfter(db, ids.front());
    return ids;
}

ObjectIds ExpandGroups(const Database& db, IdSpan ids)
{
    ObjectIds groups;
    for (const ObjectId id : ids) {
        if (db.FindGroup(id))
            groups.push_back(id);
    }
    // An entity of two groups is listed once, where it first comes, so that it is moved or turned once.
    ObjectIds entities;
    std::unordered_set<ObjectId> listed;
    for (const ObjectId id : GetGroupEntities(db, groups)) {
        if (listed.insert(id).second)
            entities.push_back(id);
    }
    return entities;
}

QStringList SplitLayers(const QString& layers)
{
    return layers.split(u'\n', Qt::SkipEmptyParts);
}

bool IsOnLayers(const Database& db, ObjectId id, const QStringList& layers)
{
    const drafter::Entity* entity = db.Find(id);
    return entity && layers.contains(entity->properties.layer, Qt::CaseInsensitive);
}

} // namespace kestrane
