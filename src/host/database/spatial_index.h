/// Finds the numbered items whose boxes meet a box in plan.
#pragma once

#include <cstdint>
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

    void Insert(std::uint32_t node, const Item& item);
    void Split(std::uint32_t node);

    std::vector<Node> nodes_{1};
    std::vector<Place> places_;
    std::unordered_map<std::uint32_t, Heights> heights_;
};

} // namespace drafter
