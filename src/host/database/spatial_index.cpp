#include "host/database/spatial_index.h"

#include <algorithm>
#include <utility>

namespace drafter {
namespace {

constexpr std::size_t kLeafCapacity = 16;
/// Ends the splitting where many items lie on one spot.
constexpr double kSmallestHalfSize = 0x1p-12;

} // namespace

void SpatialIndex::Set(std::uint32_t item, const Extents& box)
{
    Remove(item);
    if (box.IsEmpty())
        return;
    if (item >= places_.size())
        places_.resize(item + 1);
    Insert(0, {box, item});
}

void SpatialIndex::Remove(std::uint32_t item)
{
    if (item >= places_.size() || places_[item].node == kNowhere)
        return;
    const Place place = places_[item];
    std::vector<Item>& items = nodes_[place.node].items;
    items[place.index] = items.back();
    places_[items.back().number].index = place.index;
    items.pop_back();
    places_[item] = {};
}

Extents SpatialIndex::BoxOf(std::uint32_t item) const
{
    if (item >= places_.size() || places_[item].node == kNowhere)
        return {};
    return nodes_[places_[item].node].items[places_[item].index].box;
}

std::vector<std::uint32_t> SpatialIndex::Query(const Extents& box) const
{
    std::vector<std::uint32_t> found;
    std::vector<std::uint32_t> pending{0};
    while (!pending.empty()) {
        const Node& node = nodes_[pending.back()];
        pending.pop_back();
        for (const Item& item : node.items) {
            if (item.box.Overlaps(box))
                found.push_back(item.number);
        }
        for (std::uint32_t i = 0; node.firstChild != 0 && i < 4; ++i) {
            const Node& child = nodes_[node.firstChild + i];
            const double reach = 2 * child.halfSize;
            if (box.Overlaps({{child.x - reach, child.y - reach}, {child.x + reach, child.y + reach}}))
                pending.push_back(node.firstChild + i);
        }
    }
    return found;
}

void SpatialIndex::Insert(std::uint32_t node, const Item& item)
{
    const UcPoint center = item.box.Center();
    const double size = std::max(item.box.Width(), item.box.Height());
    const bool inRoot = std::max(std::abs(center.x), std::abs(center.y)) < kRootHalfSize;
    while (inRoot && nodes_[node].firstChild != 0 && size <= nodes_[node].halfSize) {
        const Node& parent = nodes_[node];
        node = parent.firstChild + (center.x >= parent.x) + 2 * (center.y >= parent.y);
    }
    Node& home = nodes_[node];
    places_[item.number] = {node, static_cast<std::uint32_t>(home.items.size())};
    home.items.push_back(item);
    if (home.firstChild == 0 && home.items.size() > kLeafCapacity && home.halfSize > kSmallestHalfSize)
        Split(node);
}

void SpatialIndex::Split(std::uint32_t node)
{
    const std::vector<Item> items = std::exchange(nodes_[node].items, {});
    nodes_[node].firstChild = static_cast<std::uint32_t>(nodes_.size());
    const Node parent = nodes_[node];
    const double quarter = parent.halfSize / 2;
    for (const double dy : {-quarter, quarter}) {
        for (const double dx : {-quarter, quarter})
            nodes_.push_back({parent.x + dx, parent.y + dy, quarter});
    }
    for (const Item& item : items)
        Insert(node, item);
}

} // namespace drafter
