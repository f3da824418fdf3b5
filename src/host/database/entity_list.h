/// The entities of one block in creation order. An erased one keeps its place.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace drafter {

/// An entity's place among all that the database ever had; it grows in creation order.
using EntityNumber = std::uint32_t;

class EntityList {
public:
    /// Returns the place of the entity, which is not live yet.
    std::uint32_t Add(EntityNumber number);
    /// Must change the state.
    void SetLive(std::uint32_t place, bool live);

    std::size_t LiveCount() const { return liveCount_; }
    /// The live entities at and after a place.
    std::vector<EntityNumber> From(std::size_t place, std::size_t most = SIZE_MAX) const;
    /// Calls `visit` with each of them in turn, until it returns false.
    template <class Visit>
    void ForEachFrom(std::size_t place, Visit visit) const
    {
        while (place < numbers_.size()) {
            const std::uint64_t ahead = live_[place / kWordBits] >> place % kWordBits;
            if (ahead == 0) {
                place += kWordBits - place % kWordBits;
                continue;
            }
            place += std::countr_zero(ahead);
            if (!visit(numbers_[place++]))
                return;
        }
    }
    std::optional<EntityNumber> Last() const;

private:
    static constexpr std::size_t kWordBits = 64;

    std::vector<EntityNumber> numbers_;
    /// One bit for each place, so that long erased stretches are passed a word at a time.
    std::vector<std::uint64_t> live_;
    std::size_t liveCount_ = 0;
};

} // namespace drafter
