/*
 * Keeps a record's wanted handle while it is unused, and otherwise counts up from the database's
 * next handle.
 */
#include "host/dxf/handle_allocator.h"

#include "host/database/preserved_content.h"

namespace drafter::dxf {

HandleAllocator::HandleAllocator(const Database& database)
    : database_(database), next_(static_cast<std::uint64_t>(database.NextHandle()))
{
    for (const PreservedRecord& object : database.Preserved().objects)
        preserved_.insert(object.file.handle);
}

Handle HandleAllocator::Claim(Handle wanted)
{
    // A wanted handle at or above the database's next one is refused, since the counter may give
    // it to another record.
    if (wanted == Handle::Null || wanted >= database_.NextHandle() || Exists(wanted))
        return Handle{next_++};
    claimed_.insert(wanted);
    return wanted;
}

bool HandleAllocator::Exists(Handle handle) const
{
    return claimed_.contains(handle) || preserved_.contains(handle) ||
           database_.IdOf(handle) != ObjectId::Null;
}

} // namespace drafter::dxf
