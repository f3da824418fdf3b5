/// The objects of a drawing by their handles.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <ratio>
#include <utility>
#include <vector>

#include "host/database/object_id.h"

namespace drafter {

/// An open table of the objects' keys, each beside the lower half of its handle: eight bytes a place, at most
/// four objects in five places. A key whose handle matches in that half is checked by asking the
/// object for its whole handle. Objects are only ever added, and keep their handles.
class HandleIndex {
public:
    /// `handleOf(key)` gives the handle of the object of that key. The first object of a handle keeps it:
    /// a later one with the same handle is not added.
    template <class HandleOf>
    void Add(Handle handle, std::uint32_t key, const HandleOf& handleOf)
    {
        if ((count_ + 1) * kMostFull.den > places_.size() * kMostFull.num)
            Grow();
        std::size_t place = Home(LowerHalf(handle));
        for (; places_[place].key != kEmpty; place = Next(place)) {
            if (Holds(places_[place], handle, handleOf))
                return;
        }
        places_[place] = {LowerHalf(handle), key + 1};
        ++count_;
    }

    /// Makes room for `count` objects in all, that adding them never copies the table.
    void Reserve(std::size_t count)
    {
        std::size_t size = places_.size();
        while (count * kMostFull.den > size * kMostFull.num)
            size = std::max(kFirstSize, 2 * size);
        if (size > places_.size())
            Rehash(size);
    }

    template <class HandleOf>
    std::optional<std::uint32_t> Find(Handle handle, const HandleOf& handleOf) const
    {
        if (places_.empty())
            return std::nullopt;
        for (std::size_t place = Home(LowerHalf(handle)); places_[place].key != kEmpty; place = Next(place)) {
            if (Holds(places_[place], handle, handleOf))
                return places_[place].key - 1;
        }
        return std::nullopt;
    }

private:
    struct Place {
        std::uint32_t handle = 0;
        /// The key plus one, or `kEmpty`.
        std::uint32_t key = 0;
    };

    static constexpr std::uint32_t kEmpty = 0;
    static constexpr std::size_t kFirstSize = 64;
    /// How full the table may be: handles that follow one another fill whole runs of places, so that a
    /// search seldom goes far even then.
    static constexpr std::ratio<4, 5> kMostFull{};
    /// Spreads runs of handles over the whole table.
    static constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    /// Handles that follow one another, as a file's do, stay together in runs of this many places, which
    /// share a cache line.
    static constexpr int kRunBits = 3;

    static std::uint32_t LowerHalf(Handle handle) { return static_cast<std::uint32_t>(handle); }
    template <class HandleOf>
    static bool Holds(const Place& place, Handle handle, const HandleOf& handleOf)
    {
        return place.handle == LowerHalf(handle) && handleOf(place.key - 1) == handle;
    }
    std::size_t Home(std::uint32_t lowerHalf) const
    {
        const auto run = static_cast<std::size_t>(((lowerHalf >> kRunBits) * kGoldenRatio) >> shift_);
        return ((run << kRunBits) | (lowerHalf & ((1U << kRunBits) - 1))) & (places_.size() - 1);
    }
    std::size_t Next(std::size_t place) const { return (place + 1) & (places_.size() - 1); }

    void Grow() { Rehash(std::max(kFirstSize, 2 * places_.size())); }
    void Rehash(std::size_t size)
    {
        const std::vector<Place> old = std::exchange(places_, std::vector<Place>(size));
        shift_ = 64 - std::countr_zero(places_.size());
        for (const Place& stored : old) {
            if (stored.key == kEmpty)
                continue;
            std::size_t place = Home(stored.handle);
            while (places_[place].key != kEmpty)
                place = Next(place);
            places_[place] = stored;
        }
    }

    std::vector<Place> places_;
    std::size_t count_ = 0;
    int shift_ = 64;
};

} // namespace drafter
