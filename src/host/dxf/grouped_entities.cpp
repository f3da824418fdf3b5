#include "host/dxf/grouped_entities.h"

#include <algorithm>

namespace drafter::dxf {

GroupedEntities::GroupedEntities(const Database& database)
{
    const ObjectIds groups = database.Groups();
    std::size_t count = 0;
    for (const ObjectId group : groups)
        count += database.FindGroup(group)->members.size();
    members_.reserve(count);
    for (const ObjectId group : groups)
        std::ranges::copy(database.FindGroup(group)->members, std::back_inserter(members_));
    // Groups are mostly made of entities in the order they were added, and one after another.
    if (!std::ranges::is_sorted(members_))
        std::ranges::sort(members_);
    members_.erase(std::ranges::unique(members_).begin(), members_.end());
}

bool GroupedEntities::Contains(ObjectId id)
{
    if (next_ > 0 && id <= members_[next_ - 1])
        next_ = 0;
    // Steps that double from where the search before ended, then halving between the last two.
    std::size_t low = next_;
    std::size_t high = next_;
    for (std::size_t step = 1; high < members_.size() && members_[high] < id; step *= 2) {
        low = high + 1;
        high = std::min(members_.size(), high + step);
    }
    const auto found = std::lower_bound(members_.begin() + static_cast<std::ptrdiff_t>(low),
                                        members_.begin() + static_cast<std::ptrdiff_t>(high), id);
    next_ = static_cast<std::size_t>(found - members_.begin());
    return found != members_.end() && *found == id;
}

} // namespace drafter::dxf
