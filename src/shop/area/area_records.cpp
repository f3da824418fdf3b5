/*
 * Tests and marks an entity through its extended data, so that an area's path marker and tags can
 * be recognised later; a null entity is accepted throughout.
 */
#include "shop/area/area_records.h"

#include "tags/tag_xdata.h"

namespace kestrane {

bool HasShopRectData(const UcEnt* ent)
{
    return ent && ent->HasXData(kTagApplication, area_key::kShopRect);
}

void SetAreaTagGroup(UcEnt* tag)
{
    if (tag)
        tag->SetXDataString(kTagApplication, tag_key::kTagGroup,
                            QString::number(static_cast<int>(TagGroup::Area)));
}

bool IsAreaTagGroup(const UcEnt* ent)
{
    return ent && GetTagGroupCode(*ent) == TagGroup::Area;
}

} // namespace kestrane
