/// Finds the numbered items whose boxes meet a box in plan.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/database/extents.h"

namespace drafter {

/// A loose quadtree: an item lies in one square that holds its centre and is at least as large,
/// so that adding and removing never touch other items. Items hold their boxes in plan; the few whose
/// boxes do not lie at level 0 keep their heights apart.
class SpatialIndex {
public:
    /// Makes room for items numbered below `count` at once, where they would otherwise come by doubling.
    void Reserve(std::uint32_t count);
    /// Adds or moves the item; an empty box removes it.
    void Set(std::uint32_t item, const Extents& box);
    /// As `Set` for each item, but shares the walk down the tree between the items that go one way, so
    /// that filling the index at once costs little more than sorting its items.
    /// `boxOf` is called on `threads` threads at once, each for a share of the items.
    void Set(std::span<const std::uint32_t> items, const std::function<Extents(std::uint32_t)>& boxOf,
             int threads = 1);
    void Remove(std::uint32_t item);
    /// Empty for an item that is not held.
    Extents BoxOf(std::uint32_t item) const;
    /// In no particular order.
    std::vector<std::uint32_t> Query(const Extents& box) const;

private:
    static constexpr std::uint32_t kNowhere = UINT32_MAX;
    static constexpr double kRootHalfSize = 0x1p36;

    // Packed to the alignment of the number: the index holds one item for each entity, and eight-byte
    // alignment would add four bytes of padding to each. Left unset where made without a value, that the
    // block of a filling at once is first written by the threads that work out its boxes.
#pragma pack(push, 4)
    struct Item {
        double minX;
        double minY;
        double maxX;
        double maxY;
        std::uint32_t number;

        bool Overlaps(const Extents& box) const
        {
            return minX <= box.max.x && box.min.x <= maxX && minY <= box.max.y && box.min.y <= maxY;
        }
        UcPoint Center() const { return UcPoint((minX + maxX) / 2, (minY + maxY) / 2); }
        double Size() const { return std::max(maxX - minX, maxY - minY); }
    };
#pragma pack(pop)
    static_assert(sizeof(Item) == 4 * sizeof(double) + sizeof(std::uint32_t));
    /// The lowest and the highest level of a box.
    using Heights = std::pair<double, double>;

    /// The items of one node: a run of the block that a filling at once made, shared with the other nodes
    /// that it filled, until the node must take more; then storage of its own.
    class ItemRun {
    public:
        ItemRun() = default;
        ItemRun(const ItemRun&) = delete;
        ItemRun(ItemRun&& other) noexcept;
        ItemRun& operator=(ItemRun other) noexcept;
        ~ItemRun();

        static ItemRun SharedBy(std::span<Item> items);
        bool IsShared() const { return data_ && capacity_ == 0; }
        bool empty() const { return size_ == 0; }
        std::uint32_t size() const { return size_; }
        Item* begin() const { return data_; }
        Item* end() const { return data_ + size_; }
        Item& operator[](std::uint32_t index) const { return data_[index]; }
        Item& back() const { return data_[size_ - 1]; }
        void pop_back() { --size_; }
        /// Into storage of its own, which a shared run is first copied to.
        void Append(std::span<const Item> items);
        /// Leaves it empty.
        std::vector<Item> Take();

    private:
        Item* data_ = nullptr;
        std::uint32_t size_ = 0;
        /// 0 while the run is shared or empty.
        std::uint32_t capacity_ = 0;
    };
    /// What a filling at once made, and how many runs still share it.
    struct SharedBlock {
        std::unique_ptr<Item[]> items;
        std::size_t size = 0;
        std::size_t runs = 0;
    };

    struct Node {
        double x = 0;
        double y = 0;
        /// A power of two, which a float holds exactly at every level.
        float halfSize = kRootHalfSize;
        /// The four children follow each other; 0 for a leaf.
        std::uint32_t firstChild = 0;
        ItemRun items;
    };
    struct Place {
        std::uint32_t node = kNowhere;
        std::uint32_t index = 0;
    };

    /// Where the items' centres lie and the largest of their sizes.
    struct Spread {
        double minX = Extents::kFar;
        double minY = Extents::kFar;
        double maxX = -Extents::kFar;
        double maxY = -Extents::kFar;
        double size = 0;
    };

    /// Items bound for a node below which nothing lies yet.
    struct Branch {
        std::uint32_t node = 0;
        std::span<Item> items;
    };

    /// Takes the item in unless its box is empty, and tells whether it did.
    bool Admit(std::uint32_t item, const Extents& box);
    /// Puts the items into the node or below it; they may be reordered. With `branches`, the items that
    /// go down to a child of the node where they part are left there for the caller, instead.
    void Insert(std::uint32_t node, std::span<Item> items, std::vector<Branch>* branches = nullptr);
    /// As `Insert` at the root, for an index that holds nothing, the branches below the first few nodes
    /// grown on `threads` threads at once.
    void InsertOnThreads(std::span<Item> items, int threads);
    /// Grows the branch below its node apart from the index, as an index of its own.
    SpatialIndex GrowApart(const Branch& branch) const;
    /// Takes in the nodes below `node` that `grown` holds, and the places of their items.
    void Graft(std::uint32_t node, SpatialIndex& grown);
    bool IsRoot(std::uint32_t node) const { return node == 0 && !apart_; }
    /// The child that all items go down to, or `kNowhere` where some stay or they part.
    std::uint32_t SharedChild(std::uint32_t node, const Spread& spread) const;
    /// Leaves the items that stay in the node there, and hands the rest to its children, or to `branches`.
    void Share(std::uint32_t node, std::span<Item> items, std::vector<Branch>* branches);
    /// Adds the items to the node's own; those of the block being filled are shared where it has none.
    void Keep(std::uint32_t node, std::span<Item> items);
    /// Whether the items lie in the block being filled.
    bool IsFilling(std::span<const Item> items) const;
    SharedBlock& BlockOf(const Item* item);
    /// Gives up a run's share of its block, once the run no longer needs it.
    void Release(const Item* run);
    void MakeChildren(std::uint32_t node);
    static Spread SpreadOf(std::span<const Item> items);
    static Item ItemOf(std::uint32_t item, const Extents& box);
    /// Items whose centres lie outside the root stay in it.
    static bool InRoot(const UcPoint& center);

    std::vector<Node> nodes_ = std::vector<Node>(1);
    /// Each filling at once of many items makes one, which goes when no node shares it any longer.
    std::vector<SharedBlock> blocks_;
    /// The block being filled, whose runs nodes may share.
    std::span<Item> filling_;
    std::vector<Place> places_;
    std::unordered_map<std::uint32_t, Heights> heights_;
    /// Set in a branch grown apart, whose root stands for a node of the index and which keeps no places.
    bool apart_ = false;
    /// The runs of the block being filled that a branch grown apart has made.
    std::size_t runsApart_ = 0;
};

} // namespace drafter
