/// Which entities of a drawing belong to a group, asked of each entity as it is written.
#pragma once

#include "host/database/database.h"

namespace drafter::dxf {

/// The members of every group, in one sorted list of ids. Most entities are in none, which this tells more
/// quickly than the drawing's own table of each entity's groups. Entities are mostly written in the order
/// in which they were added, the order of their ids, so each search starts where the one before ended and
/// reads the list from its start to its end, once; a table of nodes would be read at random.
class GroupedEntities {
public:
    explicit GroupedEntities(const Database& database);

    bool Contains(ObjectId id);

private:
    ObjectIds members_;
    /// Where the search before ended: no member before it comes after that search's id.
    std::size_t next_ = 0;
};

} // namespace drafter::dxf
