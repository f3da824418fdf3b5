/// Finds the numbered items whose boxes meet a box in plan.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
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
    void Set(std::span<const std::uint32_t> items, const std::function<Extents(std::uint32_t)>& boxOf);
    void Remove(std::uint32_t item);
    /// Empty for an item that is not held.
    Extents BoxOf(std::uint32_t item) const;
    /// In no particular order.
    std::vector<std::uint32_t> Query(const Extents& box) const;

private:
    static constexpr std::uint32_t kNowhere = UINT32_MAX;
    static constexpr double kRootHalfSize = 0x1p36;

    struct Item {
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
        std::uint32_t number = 0;

        bool Overlaps(const Extents& box) const
        {
            return minX <= box.max.x && box.min.x <= maxX && minY <= box.max.y && box.min.y <= maxY;
        }
        UcPoint Center() const { return UcPoint((minX + maxX) / 2, (minY + maxY) / 2); }
        double Size() const { return std::max(maxX - minX, maxY - minY); }
    };
    /// The lowest and the highest level of a box.
    using Heights = std::pair<double, double>;
    struct Node {
        double x = 0;
        double y = 0;
        double halfSize = kRootHalfSize;
        /// The four children follow each other; 0 for a leaf.
        std::uint32_t firstChild = 0;
        std::vector<Item> items;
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

    /// Takes the item in unless its box is empty, and tells whether it did.
    bool Admit(std::uint32_t item, const Extents& box);
    /// Puts the items into the node or below it; they may be reordered.
    void Insert(std::uint32_t node, std::span<Item> items);
    /// The child that all items go down to, or `kNowhere` where some stay or they part.
    std::uint32_t SharedChild(std::uint32_t node, const Spread& spread) const;
    /// Leaves the items that stay in the node there, and hands the rest to its children.
    void Share(std::uint32_t node, std::span<Item> items);
    void Keep(std::uint32_t node, std::span<const Item> items);
    void MakeChildren(std::uint32_t node);
    static Spread SpreadOf(std::span<const Item> items);
    static Item ItemOf(std::uint32_t item, const Extents& box);
    /// Items whose centres lie outside the root stay in it.
    static bool InRoot(const UcPoint& center);

    std::vector<Node> nodes_{1};
    std::vector<Place> places_;
    std::unordered_map<std::uint32_t, Heights> heights_;
};

} // namespace drafter
