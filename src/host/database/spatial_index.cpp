#include "host/database/spatial_index.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace drafter {
namespace {

constexpr std::size_t kLeafCapacity = 16;
/// Ends the splitting where many items lie on one spot.
constexpr double kSmallestHalfSize = 0x1p-12;

/// Exactly level 0: a height of -0 is kept, as the box must come back as it was given.
bool AtLevelZero(const Extents& box)
{
    return std::bit_cast<std::uint64_t>(box.min.z) == 0 && std::bit_cast<std::uint64_t>(box.max.z) == 0;
}

} // namespace

void SpatialIndex::Reserve(std::uint32_t count)
{
    if (count > places_.capacity())
        places_.reserve(std::max<std::size_t>(count, 2 * places_.capacity()));
}

void SpatialIndex::Set(std::uint32_t item, const Extents& box)
{
    Remove(item);
    if (box.IsEmpty())
        return;
    if (item >= places_.size())
        places_.resize(item + 1);
    if (!AtLevelZero(box))
        heights_[item] = {box.min.z, box.max.z};
    Insert(0, {box.min.x, box.min.y, box.max.x, box.max.y, item});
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
    if (!heights_.empty())
        heights_.erase(item);
}

Extents SpatialIndex::BoxOf(std::uint32_t item) const
{
    if (item >= places_.size() || places_[item].node == kNowhere)
        return {};
    const Item& held = nodes_[places_[item].node].items[places_[item].index];
    const auto heights = heights_.find(item);
    const auto [low, high] = heights == heights_.end() ? Heights{} : heights->second;
    return {{held.minX, held.minY, low}, {held.maxX, held.maxY, high}};
}

std::vector<std::uint32_t> SpatialIndex::Query(const Extents& box) const
{
    std::vector<std::uint32_t> found;
    std::vector<std::uint32_t> pending{0};
    while (!pending.empty()) {
        const Node& node = nodes_[pending.back()];
        pending.pop_back();
        for (const Item& item : node.items) {
            if (item.Overlaps(box))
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
    const UcPoint center((item.minX + item.maxX) / 2, (item.minY + item.maxY) / 2);
    const double size = std::max(item.maxX - item.minX, item.maxY - item.minY);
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
