/*
 * Keeps numbered boxes in a quadtree and finds those that overlap a given box. An item goes down
 * by its centre as long as its size fits, so it may overhang the node that holds it, and Query
 * widens the children's bounds to match. places_ records the node and position of each item, and
 * every move of an item has to update it. A large filling sorts its items inside one block whose
 * stretches the nodes share; blocks_ counts these runs so that the block goes with its last one.
 * On threads, branches grow as separate indexes that Graft joins to this one afterwards.
 */
#include "host/database/spatial_index.h"

#include "base/state_check.h"
#include "host/database/threads.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <functional>
#include <ranges>
#include <utility>

namespace drafter {
namespace {

constexpr std::size_t kLeafCapacity = 32;
/// Ends the splitting where many items lie on one spot.
constexpr double kSmallestHalfSize = 0x1p-12;
/// A filling at once of fewer items copies them into the nodes, rather than keeping a block for them.
constexpr std::size_t kLeastShared = 64;
/// Items for each node that a filling at once adds, or somewhat fewer: room is made for the nodes first,
/// since moving them all as they come would hold them twice.
constexpr std::size_t kItemsPerNode = 2;
/// The least room that a node's own items take.
constexpr std::uint32_t kLeastRun = 4;
/// Branches for each thread that a filling on threads grows, that the threads share their work evenly
/// although the branches differ in size.
constexpr std::size_t kBranchesPerThread = 4;
/// Fewer items are not split into further branches.
constexpr std::size_t kLeastBranch = 2'000;
/// Boxes that a thread works out before it takes more.
constexpr std::size_t kBoxesPerShare = 4'096;

/// Exactly level 0: a height of -0 is kept, as the box must come back as it was given.
bool AtLevelZero(const Extents& box)
{
    return std::bit_cast<std::uint64_t>(box.min.z) == 0 && std::bit_cast<std::uint64_t>(box.max.z) == 0;
}

} // namespace

void SpatialIndex::Reserve(std::uint32_t count)
{
    // Asks for at least double the present capacity, so that many calls with slowly rising counts
    // do not move the array each time: from a capacity of 1000, a count of 1001 reserves 2000.
    if (count > places_.capacity())
        places_.reserve(std::max<std::size_t>(count, 2 * places_.capacity()));
}

void SpatialIndex::Set(std::uint32_t item, const Extents& box)
{
    // The old entry has to go first, since places_ can name only one position for an item. With an
    // empty box the item then simply stays out of the index.
    Remove(item);
    if (!Admit(item, box))
        return;
    Item held = ItemOf(item, box);
    Insert(0, {&held, 1});
}

void SpatialIndex::Set(std::span<const std::uint32_t> items,
                       const std::function<Extents(std::uint32_t)>& boxOf, int threads)
{
    // The nodes share the block in which the items are sorted, instead of each holding a copy of its own.
    auto block = std::make_unique_for_overwrite<Item[]>(items.size());
    // The boxes are worked out on the threads, each share into its place in the block; the few that do not
    // lie at level 0 keep their heights apart, in the items' order.
    std::vector<std::vector<std::pair<std::size_t, Heights>>> raised(
        ShareCount(items.size(), kBoxesPerShare));
    ShareOnThreads(items.size(), kBoxesPerShare, threads,
                   [&](std::size_t begin, std::size_t end, std::size_t share, int) {
                       for (std::size_t i = begin; i < end; ++i) {
                           const Extents box = boxOf(items[i]);
                           block[i] = box.IsEmpty() ? Item{.number = kNowhere} : ItemOf(items[i], box);
                           if (!box.IsEmpty() && !AtLevelZero(box))
                               raised[share].push_back({i, {box.min.z, box.max.z}});
                       }
                   });
    std::size_t count = 0;
    // The shares cover the items in order, so the joined list rises by item position and one
    // iterator can keep step with the loop below.
    auto heights = std::views::join(raised);
    auto nextHeights = heights.begin();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Has to come before Admit, because Remove also erases the item's entry in heights_, which
        // Admit may write anew.
        Remove(items[i]);
        const Item& item = block[i];
        const bool raisedHere = nextHeights != heights.end() && (*nextHeights).first == i;
        const auto [low, high] = raisedHere ? (*nextHeights++).second : Heights{};
        if (item.number != kNowhere &&
            Admit(items[i], {{item.minX, item.minY, low}, {item.maxX, item.maxY, high}}))
            block[count++] = item;
    }
    // filling_ is still empty here, so Keep copies the items and the local block can be freed on
    // return.
    if (count < kLeastShared)
        return Insert(0, {block.get(), count});
    nodes_.reserve(nodes_.size() + count / kItemsPerNode);
    // Marks the stretch that IsFilling recognises as shareable. Moving the pointer into blocks_
    // leaves the array where it is, so the span stays valid.
    filling_ = {block.get(), count};
    blocks_.push_back({std::move(block), count, 0});
    InsertOnThreads(filling_, threads);
    // Release spares the block while filling_ points to it. Once that is cleared, a block that no
    // node shares, because its items were all copied, has to be dropped here.
    const Item* filled = std::exchange(filling_, {}).data();
    if (BlockOf(filled).runs == 0)
        std::erase_if(blocks_, [&](const SharedBlock& shared) { return shared.items.get() == filled; });
}

bool SpatialIndex::Admit(std::uint32_t item, const Extents& box)
{
    if (box.IsEmpty())
        return false;
    if (item >= places_.size())
        places_.resize(item + 1);
    if (!AtLevelZero(box))
        heights_[item] = {box.min.z, box.max.z};
    return true;
}

void SpatialIndex::Remove(std::uint32_t item)
{
    if (item >= places_.size() || places_[item].node == kNowhere)
        return;
    const Place place = places_[item];
    ItemRun& items = nodes_[place.node].items;
    // The last item fills the gap, so removal takes no shifting, but the order within a node
    // changes. The place of the moved item is corrected before the last slot is dropped.
    items[place.index] = items.back();
    places_[items.back().number].index = place.index;
    items.pop_back();
    // A shared run that becomes empty gives up its claim on the block. The node gets a fresh run
    // first, so it no longer points into memory that Release may free.
    if (items.empty() && items.IsShared())
        Release(std::exchange(items, {}).begin());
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
    // A missing entry means that the box lies at level 0, as Admit stores only other heights.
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
        // A node's items are tested one by one even at the root, which also holds those whose
        // centres lie outside its square.
        for (const Item& item : node.items) {
            if (item.Overlaps(box))
                found.push_back(item.number);
        }
        for (std::uint32_t i = 0; node.firstChild != 0 && i < 4; ++i) {
            const Node& child = nodes_[node.firstChild + i];
            // An item goes down only if its size is at most the parent's half size, which is twice
            // the child's. With its centre in the child it sticks out by up to one child half
            // size, hence a reach of two. Changing the size limit in Share or SharedChild means
            // changing this as well.
            const double reach = 2 * child.halfSize;
            if (box.Overlaps({{child.x - reach, child.y - reach}, {child.x + reach, child.y + reach}}))
                pending.push_back(node.firstChild + i);
        }
    }
    return found;
}

void SpatialIndex::InsertOnThreads(std::span<Item> items, int threads)
{
    // Only an index with nothing but an empty root is grown on threads: Graft replaces whole
    // nodes, so anything a branch's node already held would be lost.
    if (threads <= 1 || items.size() < kLeastBranch || nodes_.size() > 1 || !nodes_.front().items.empty())
        return Insert(0, items);
    // The nodes near the root are made here, the largest branch split until the threads have enough.
    const auto size = [](const Branch& branch) { return branch.items.size(); };
    std::vector<Branch> branches{{0, items}};
    while (branches.size() < kBranchesPerThread * static_cast<std::size_t>(threads)) {
        const auto largest = std::ranges::max_element(branches, {}, size);
        if (largest->items.size() < kLeastBranch)
            break;
        // Copied because the erasure ends the life of `largest`, and Insert then appends the new
        // branches to the same vector. With 4 threads the goal is 16; splits into four take the
        // count through 1, 4, 7, 10, 13 and 16.
        const Branch split = *largest;
        branches.erase(largest);
        Insert(split.node, split.items, &branches);
    }
    // The largest first, that none is left to the end.
    std::ranges::sort(branches, std::ranges::greater{}, size);
    std::vector<SpatialIndex> grown(branches.size());
    std::atomic<std::size_t> next = 0;
    RunOnThreads(threads, [&](int) {
        // The shared counter hands each branch to one thread, which writes only its own slot of
        // `grown`. The threads read nodes_ and filling_ of this index, so neither may change until
        // they are done.
        for (std::size_t i = next++; i < branches.size(); i = next++)
            grown[i] = GrowApart(branches[i]);
    });
    // Each branch goes once it is taken in, that the nodes are not all held twice at the end.
    for (std::size_t i = 0; i < branches.size(); ++i) {
        Graft(branches[i].node, grown[i]);
        grown[i] = {};
    }
}

SpatialIndex SpatialIndex::GrowApart(const Branch& branch) const
{
    SpatialIndex grown;
    // An index grown apart writes no places_ and has no blocks_; it counts its runs in runsApart_
    // for Graft to add. It must therefore never reach Release, which holds because each of its
    // nodes is filled just once.
    grown.apart_ = true;
    const Node& node = nodes_[branch.node];
    grown.nodes_.front() = {node.x, node.y, node.halfSize};
    grown.filling_ = filling_;
    grown.Insert(0, branch.items);
    return grown;
}

void SpatialIndex::Graft(std::uint32_t node, SpatialIndex& grown)
{
    // The branch's root is the node itself, and its other nodes follow those of the index.
    const auto offset = static_cast<std::uint32_t>(nodes_.size()) - 1;
    const auto numberOf = [&](std::uint32_t apart) { return apart == 0 ? node : offset + apart; };
    for (std::uint32_t apart = 0; apart < grown.nodes_.size(); ++apart) {
        Node& moved = grown.nodes_[apart];
        if (moved.firstChild != 0)
            moved.firstChild = numberOf(moved.firstChild);
        const std::uint32_t number = numberOf(apart);
        for (std::uint32_t index = 0; index < moved.items.size(); ++index)
            places_[moved.items[index].number] = {number, index};
        if (apart == 0)
            nodes_[node] = std::move(moved);
        else
            nodes_.push_back(std::move(moved));
    }
    BlockOf(filling_.data()).runs += grown.runsApart_;
}

// Goes down with all items together while they share a child, and leaves the division to Share
// once they part. If `branches` is given, Share lists the children's portions there instead of
// inserting them.
void SpatialIndex::Insert(std::uint32_t node, std::span<Item> items, std::vector<Branch>* branches)
{
    std::vector<Item> merged;
    Spread spread = SpreadOf(items);
    for (;;) {
        Node& home = nodes_[node];
        if (home.firstChild == 0) {
            // At the smallest size a leaf takes any number of items, as those on one spot could
            // never be parted by splitting.
            if (home.items.size() + items.size() <= kLeafCapacity || home.halfSize <= kSmallestHalfSize)
                return Keep(node, items);
            if (!home.items.empty()) {
                const Item* shared = home.items.IsShared() ? home.items.begin() : nullptr;
                // A full leaf passes its items on with the new ones: 30 held and 5 arriving make
                // 35, over the limit of 32. This happens at most once in a call, since the nodes
                // below are newly made and empty, so `merged` is not replaced while `items` refers
                // to it.
                merged = home.items.Take();
                if (shared)
                    Release(shared);
                merged.insert(merged.end(), items.begin(), items.end());
                items = merged;
                spread = SpreadOf(items);
            }
            // May move nodes_, so `home` must not be used after this.
            MakeChildren(node);
        }
        const std::uint32_t child = SharedChild(node, spread);
        if (child == kNowhere)
            return Share(node, items, branches);
        node = child;
    }
}

std::uint32_t SpatialIndex::SharedChild(std::uint32_t node, const Spread& spread) const
{
    const Node& parent = nodes_[node];
    const double reach = std::max({-spread.minX, spread.maxX, -spread.minY, spread.maxY});
    // A centre outside the root's square must stay at the root, because the choice of a child
    // looks only at the side of the middle lines.
    if (spread.size > parent.halfSize || (IsRoot(node) && !(reach < kRootHalfSize)))
        return kNowhere;
    const bool right = spread.minX >= parent.x;
    const bool up = spread.minY >= parent.y;
    if (right != (spread.maxX >= parent.x) || up != (spread.maxY >= parent.y))
        return kNowhere;
    // Follows the order in which MakeChildren appends. Under a parent at (0,0), a centre at (3,-2)
    // gives right 1 and up 0, so the second child. A centre on a middle line counts as right or
    // up, as it does in Share.
    return parent.firstChild + right + 2 * up;
}

void SpatialIndex::Share(std::uint32_t node, std::span<Item> items, std::vector<Branch>* branches)
{
    const Node& parent = nodes_[node];
    // Copied because the recursive Insert below may add nodes and so move `parent`.
    const double x = parent.x, y = parent.y, halfSize = parent.halfSize;
    const std::uint32_t firstChild = parent.firstChild;
    const auto goesDown = [&](const Item& item) {
        return item.Size() <= halfSize && (!IsRoot(node) || InRoot(item.Center()));
    };
    const auto below = [&](const Item& item) { return item.Center().y < y; };
    const auto left = [&](const Item& item) { return item.Center().x < x; };
    // The children in their order: below left, below right, above left, above right.
    const auto down = items.begin(), end = std::partition(down, items.end(), goesDown);
    const auto above = std::partition(down, end, below);
    const std::array<std::span<Item>::iterator, 5> bounds{down, std::partition(down, above, left), above,
                                                          std::partition(above, end, left), end};
    Keep(node, {end, items.end()});
    for (std::uint32_t i = 0; i < 4; ++i) {
        if (bounds[i] == bounds[i + 1])
            continue;
        if (branches)
            branches->push_back({firstChild + i, {bounds[i], bounds[i + 1]}});
        else
            Insert(firstChild + i, {bounds[i], bounds[i + 1]});
    }
}

void SpatialIndex::Keep(std::uint32_t node, std::span<Item> items)
{
    if (items.empty())
        return;
    ItemRun& held = nodes_[node].items;
    auto index = held.size();
    // Positions continue after the items already held, so `index` is read before the run grows.
    for (const Item& item : apart_ ? std::span<Item>() : items)
        places_[item.number] = {node, index++};
    if (held.empty() && IsFilling(items)) {
        held = ItemRun::SharedBy(items);
        ++(apart_ ? runsApart_ : BlockOf(items.data()).runs);
        return;
    }
    // The old run is released only after Append has copied from it, since Release may free its
    // block.
    const Item* shared = held.IsShared() ? held.begin() : nullptr;
    held.Append(items);
    if (shared)
        Release(shared);
}

bool SpatialIndex::IsFilling(std::span<const Item> items) const
{
    // std::less orders pointers into different arrays consistently, which the plain operator does
    // not promise.
    const std::less<const Item*> before;
    return !filling_.empty() && !before(items.data(), filling_.data()) &&
           !before(filling_.data() + filling_.size(), items.data() + items.size());
}

SpatialIndex::SharedBlock& SpatialIndex::BlockOf(const Item* item)
{
    const std::less<const Item*> before;
    const auto block = std::ranges::find_if(blocks_, [&](const SharedBlock& shared) {
        return !before(item, shared.items.get()) && before(item, shared.items.get() + shared.size);
    });
    kestrane::CheckState(block != blocks_.end());
    return *block;
}

void SpatialIndex::Release(const Item* run)
{
    SharedBlock& block = BlockOf(run);
    if (--block.runs == 0 && block.items.get() != filling_.data())
        std::erase_if(blocks_, [&](const SharedBlock& shared) { return &shared == &block; });
}

SpatialIndex::ItemRun::ItemRun(ItemRun&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0))
{
}

SpatialIndex::ItemRun& SpatialIndex::ItemRun::operator=(ItemRun other) noexcept
{
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
}

SpatialIndex::ItemRun::~ItemRun()
{
    // A capacity of 0 marks a run that owns nothing, either empty or shared; its memory belongs to
    // a block.
    if (capacity_ != 0)
        delete[] data_;
}

SpatialIndex::ItemRun SpatialIndex::ItemRun::SharedBy(std::span<Item> items)
{
    ItemRun run;
    run.data_ = items.data();
    run.size_ = static_cast<std::uint32_t>(items.size());
    return run;
}

void SpatialIndex::ItemRun::Append(std::span<const Item> items)
{
    const auto needed = static_cast<std::uint32_t>(size_ + items.size());
    if (needed > capacity_) {
        // A shared run has capacity 0, so any addition moves it to an array of its own: 10 shared
        // items and 1 more take room for 11. An owned run of 4 that is full grows to 8.
        const std::uint32_t capacity = std::max({needed, 2 * capacity_, kLeastRun});
        auto* grown = new Item[capacity];
        std::copy(begin(), end(), grown);
        *this = ItemRun();
        data_ = grown;
        capacity_ = capacity;
        // The reset above cleared the size. The old count has to be back before end() is used to
        // place the new items.
        size_ = needed - static_cast<std::uint32_t>(items.size());
    }
    std::ranges::copy(items, end());
    size_ = needed;
}

std::vector<SpatialIndex::Item> SpatialIndex::ItemRun::Take()
{
    std::vector<Item> items(begin(), end());
    *this = ItemRun();
    return items;
}

void SpatialIndex::MakeChildren(std::uint32_t node)
{
    nodes_[node].firstChild = static_cast<std::uint32_t>(nodes_.size());
    // Read out first, since push_back may move the nodes. A node at (0,0) with half size 8 gets
    // children at (-4,-4), (4,-4), (-4,4) and (4,4), each with half size 4.
    const double x = nodes_[node].x, y = nodes_[node].y, quarter = nodes_[node].halfSize / 2;
    for (const double dy : {-quarter, quarter}) {
        for (const double dx : {-quarter, quarter})
            nodes_.push_back({x + dx, y + dy, static_cast<float>(quarter)});
    }
}

SpatialIndex::Spread SpatialIndex::SpreadOf(std::span<const Item> items)
{
    Spread spread;
    for (const Item& item : items) {
        const UcPoint center = item.Center();
        spread.minX = std::min(spread.minX, center.x);
        spread.minY = std::min(spread.minY, center.y);
        spread.maxX = std::max(spread.maxX, center.x);
        spread.maxY = std::max(spread.maxY, center.y);
        spread.size = std::max(spread.size, item.Size());
    }
    return spread;
}

SpatialIndex::Item SpatialIndex::ItemOf(std::uint32_t item, const Extents& box)
{
    return {box.min.x, box.min.y, box.max.x, box.max.y, item};
}

bool SpatialIndex::InRoot(const UcPoint& center)
{
    return std::max(std::abs(center.x), std::abs(center.y)) < kRootHalfSize;
}

} // namespace drafter
