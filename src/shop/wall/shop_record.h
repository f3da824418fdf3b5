/// The record of a wall shop object in the drawing: written into the extended data of its group's first
/// marker under the object's key, and read back from there into the object.
#pragma once

#include "records/ent.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "tags/tag_xdata.h"

namespace kestrane {

template <class Object>
void AttachShopRecord(const Object& object, UcEnt& ent, const QString& key)
{
    UcTypedBuffer buffer;
    object.WriteRecord(buffer);
    ent.SetXData(kTagApplication, key, buffer);
}

/// False without the record. One that does not read, from an older or a damaged drawing, leaves the
/// object's defaults.
template <class Object>
bool ReadShopRecord(Object& object, const UcEnt& ent, const QString& key)
{
    const std::optional<UcTypedBuffer> data = ent.GetXData(kTagApplication, key);
    if (!data)
        return false;
    object.SetDefaults();
    TypedReader reader(*data);
    if (object.ReadRecord(reader))
        return true;
    object.SetDefaults();
    return false;
}

} // namespace kestrane
