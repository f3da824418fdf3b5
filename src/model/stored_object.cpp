/*
 * Reads the version and kind at the cursor without moving it. A version outside 1 to `version`, or
 * fewer than `items` items left, gives nothing.
 */
#include "model/stored_object.h"

namespace kestrane {

std::optional<MemberKind> PeekStoredKind(const TypedReader& in, int version, int items)
{
    const UcTypedBuffer& buffer = in.GetBuffer();
    const int at = in.GetCursor();
    const std::optional<int> stored = buffer.GetInt(at);
    const std::optional<int> kind = buffer.GetInt(at + 1);
    if (!stored || *stored < 1 || *stored > version || !kind || in.GetItemsLeft() < items)
        return std::nullopt;
    return static_cast<MemberKind>(*kind);
}

} // namespace kestrane
