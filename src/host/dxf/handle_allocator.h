/// Hands out the handles of one saved file.
#pragma once

#include <unordered_set>

#include "host/database/database.h"

namespace drafter::dxf {

/// Entities, groups and preserved objects have their handles for good. Every other record may lack
/// one, or share it with the record that it was copied from.
class HandleAllocator {
public:
    explicit HandleAllocator(const Database& database);

    /// The wanted handle when it is free, else a new one.
    Handle Claim(Handle wanted = Handle::Null);
    /// Whether a record with this handle has been written or will be.
    bool Exists(Handle handle) const;
    bool IsPreservedObject(Handle handle) const { return preserved_.contains(handle); }
    Handle Seed() const { return Handle{next_}; }

private:
    const Database& database_;
    std::unordered_set<Handle> preserved_;
    std::unordered_set<Handle> claimed_;
    std::uint64_t next_;
};

} // namespace drafter::dxf
