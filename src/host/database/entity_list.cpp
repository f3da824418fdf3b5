/*
 * Records creation order in one vector and liveness in a parallel bit set.
 */
#include "host/database/entity_list.h"

#include <bit>

namespace drafter {

std::uint32_t EntityList::Add(EntityNumber number)
{
    // Places 0, 64, 128 each open a new word.
    if (numbers_.size() % kWordBits == 0)
        live_.push_back(0);
    numbers_.push_back(number);
    return static_cast<std::uint32_t>(numbers_.size() - 1);
}

void EntityList::SetLive(std::uint32_t place, bool live)
{
    // Flips the bit, so a repeated state would invert it and skew the count.
    live_[place / kWordBits] ^= std::uint64_t{1} << place % kWordBits;
    liveCount_ += live ? 1 : -1;
}

std::vector<EntityNumber> EntityList::From(std::size_t place, std::size_t most) const
{
    std::vector<EntityNumber> found;
    // The visitor stores before it counts.
    if (most == 0)
        return found;
    ForEachFrom(place, [&](EntityNumber number) {
        found.push_back(number);
        return found.size() < most;
    });
    return found;
}

std::optional<EntityNumber> EntityList::Last() const
{
    for (std::size_t word = live_.size(); word-- > 0;) {
        // Highest set bit: 0b101 in word 1 means place 66.
        if (live_[word] != 0)
            return numbers_[word * kWordBits + std::bit_width(live_[word]) - 1];
    }
    return std::nullopt;
}

} // namespace drafter
