/// A vector whose elements never move: it grows by adding blocks, each twice the size of the one before.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/large_pages.h"

namespace drafter {

/// Hands out few, large allocations however many elements it holds, and keeps every element where it was
/// made, so that pointers to elements stay valid until the vector goes.
template <class T>
class StableVector {
public:
    StableVector() = default;
    StableVector(const StableVector&) = delete;
    StableVector& operator=(const StableVector&) = delete;
    ~StableVector()
    {
        for (std::size_t i = 0; i < size_; ++i)
            std::destroy_at(&(*this)[i]);
        for (std::size_t block = 0; block < blocks_.size(); ++block)
            std::allocator<T>().deallocate(blocks_[block], BlockSize(block));
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](std::size_t index) { return At(index); }
    const T& operator[](std::size_t index) const { return const_cast<StableVector&>(*this).At(index); }

    template <class... Arguments>
    T& emplace_back(Arguments&&... arguments)
    {
        if (Place(size_).block == blocks_.size())
            AddBlock();
        T* element = std::construct_at(&At(size_), std::forward<Arguments>(arguments)...);
        ++size_;
        return *element;
    }
    void push_back(T&& value) { emplace_back(std::move(value)); }

    /// Tells the vector that it will hold about `count` elements in all, for `ForEachReservedRoom`; a count
    /// no greater than the size changes nothing.
    void Reserve(std::size_t count)
    {
        if (count > size_)
            reserved_ = count;
    }
    /// Makes the blocks for the count reserved, and calls `room(start, bytes)` for the room in them from
    /// the end of the elements to the last reserved, which nothing has written yet.
    template <class Room>
    void ForEachReservedRoom(const Room& room)
    {
        while (blocks_.size() <= Place(reserved_ > 0 ? reserved_ - 1 : 0).block && reserved_ > size_)
            AddBlock();
        for (std::size_t block = Place(size_).block; reserved_ > size_ && block < blocks_.size(); ++block) {
            const std::size_t first = std::max(FirstOf(block), size_);
            const std::size_t end = std::min(FirstOf(block) + BlockSize(block), reserved_);
            if (end > first)
                room(static_cast<void*>(blocks_[block] + (first - FirstOf(block))), (end - first) * sizeof(T));
        }
    }

private:
    static constexpr std::size_t kFirstBlock = 64;
    /// A large page: blocks from this size on may hold one.
    static constexpr std::size_t kLargeBlockBytes = std::size_t{1} << 21;

    struct Where {
        std::size_t block;
        std::size_t offset;
    };

    static std::size_t BlockSize(std::size_t block) { return kFirstBlock << block; }
    /// Where block b starts.
    static std::size_t FirstOf(std::size_t block) { return kFirstBlock * ((std::size_t{1} << block) - 1); }
    void AddBlock()
    {
        const std::size_t size = BlockSize(blocks_.size());
        T* block = std::allocator<T>().allocate(size);
        // In small pages, whatever the room freed before was advised: a large page that the system had back
        // from the process a moment ago is handed over at once, but one that it has held for a second or
        // more can take it several times as long as the small pages of the same room. A store made soon
        // after a drawing was closed would get the quick pages and one made later the slow, so that the
        // opening of a large drawing, which takes longer, would cost more for each entity than a small one.
        if (size * sizeof(T) >= kLargeBlockBytes)
            kestrane::AdviseSmallPages(block, size * sizeof(T));
        blocks_.push_back(block);
    }
    static Where Place(std::size_t index)
    {
        const std::size_t block = std::bit_width(index / kFirstBlock + 1) - 1;
        return {block, index - FirstOf(block)};
    }
    T& At(std::size_t index)
    {
        const Where where = Place(index);
        return blocks_[where.block][where.offset];
    }

    std::vector<T*> blocks_;
    std::size_t size_ = 0;
    std::size_t reserved_ = 0;
};

} // namespace drafter
