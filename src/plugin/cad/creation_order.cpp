#include "plugin/cad/creation_order.h"

namespace kestrane {

ObjectIds EntitiesAfter(const Database& db, ObjectId marker, bool withMarker)
{
    if (marker == ObjectId::Null)
        return db.Entities();
    if (!db.Find(marker))
        return {};
    ObjectIds ids = db.EntitiesAfter(marker);
    if (withMarker)
        ids.insert(ids.begin(), marker);
    return ids;
}

} // namespace kestrane
