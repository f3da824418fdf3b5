/*
 * Entities with kept data or reactors share with the last of their kind, then replace it.
 */
#include "host/database/loaded_rests.h"

namespace drafter {

void LoadedRests::Share(Entity& entity)
{
    if (entity.file.Kept().empty() && entity.file.Reactors().empty())
        return;
    FileData& last = last_[entity.shape.index()];
    entity.file.ShareRest(last);
    last = entity.file;
}

} // namespace drafter
