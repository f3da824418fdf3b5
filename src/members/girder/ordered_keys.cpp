/*
 * Keeps the sequence as a treap, a binary tree whose in-order walk is the running order and whose
 * spread priorities keep it shallow. The nodes are never removed or moved within their vector, so
 * an index doubles as the count of insertions before it. Insertion splits the tree at the position
 * and merges it back around the new node, and both steps restore the sizes and greatest keys by
 * which lookup and search find their way.
 */
#include "members/girder/ordered_keys.h"

#include <algorithm>

namespace kestrane {

std::size_t OrderedKeys::size() const
{
    return static_cast<std::size_t>(SizeOf(root_));
}

void OrderedKeys::Insert(std::size_t position, double key)
{
    const int added = static_cast<int>(nodes_.size());
    nodes_.push_back({key, key, NextPriority()});
    const auto [before, after] = Split(root_, static_cast<int>(position));
    root_ = Merge(Merge(before, added), after);
}

double OrderedKeys::KeyAt(std::size_t position) const
{
    // The position must be below `size()`, as the descent has no stop for a missing one.
    return nodes_[static_cast<std::size_t>(NodeAt(position))].key;
}

std::size_t OrderedKeys::InsertedAt(std::size_t position) const
{
    return static_cast<std::size_t>(NodeAt(position));
}

std::vector<std::size_t> OrderedKeys::InsertionOrder() const
{
    std::vector<std::size_t> order;
    order.reserve(nodes_.size());
    std::vector<int> path;
    for (int node = root_; node != kNone || !path.empty();) {
        if (node != kNone) {
            path.push_back(node);
            node = nodes_[static_cast<std::size_t>(node)].left;
            continue;
        }
        node = path.back();
        path.pop_back();
        order.push_back(static_cast<std::size_t>(node));
        node = nodes_[static_cast<std::size_t>(node)].right;
    }
    return order;
}

int OrderedKeys::NodeAt(std::size_t position) const
{
    int node = root_;
    auto rank = static_cast<int>(position);
    while (true) {
        const int left = SizeOf(nodes_[static_cast<std::size_t>(node)].left);
        if (rank == left)
            return node;
        if (rank < left) {
            node = nodes_[static_cast<std::size_t>(node)].left;
        } else {
            // Passes over the left part and the node itself: rank 4 with 2 keys on the left
            // becomes rank 1 on the right.
            rank -= left + 1;
            node = nodes_[static_cast<std::size_t>(node)].right;
        }
    }
}

std::size_t OrderedKeys::FindFirstAtLeast(std::size_t from, double least) const
{
    // `Find` answers the greatest `size_t` for no match, which the minimum turns into the size.
    return std::min(Find(root_, 0, from, least), size());
}

int OrderedKeys::SizeOf(int node) const
{
    return node == kNone ? 0 : nodes_[static_cast<std::size_t>(node)].size;
}

// Reads the children's figures, so those must be right first; the calls therefore run from the
// bottom up.
void OrderedKeys::Update(int node)
{
    Node& n = nodes_[static_cast<std::size_t>(node)];
    n.size = 1 + SizeOf(n.left) + SizeOf(n.right);
    n.most = n.key;
    for (const int child : {n.left, n.right}) {
        if (child != kNone)
            n.most = std::max(n.most, nodes_[static_cast<std::size_t>(child)].most);
    }
}

std::pair<int, int> OrderedKeys::Split(int node, int count)
{
    if (node == kNone)
        return {kNone, kNone};
    Node& n = nodes_[static_cast<std::size_t>(node)];
    // With at least `count` keys on the left, the node itself belongs to the rest. Otherwise it
    // joins the first part: for 3 keys with 1 on the left, 1 more is wanted from the right.
    if (SizeOf(n.left) >= count) {
        const auto [before, rest] = Split(n.left, count);
        nodes_[static_cast<std::size_t>(node)].left = rest;
        Update(node);
        return {before, node};
    }
    const auto [rest, after] = Split(n.right, count - SizeOf(n.left) - 1);
    nodes_[static_cast<std::size_t>(node)].right = rest;
    Update(node);
    return {node, after};
}

// All of `left` must run before all of `right`; the root with the higher priority stays on top.
int OrderedKeys::Merge(int left, int right)
{
    if (left == kNone || right == kNone)
        return left == kNone ? right : left;
    if (nodes_[static_cast<std::size_t>(left)].priority > nodes_[static_cast<std::size_t>(right)].priority) {
        const int merged = Merge(nodes_[static_cast<std::size_t>(left)].right, right);
        nodes_[static_cast<std::size_t>(left)].right = merged;
        Update(left);
        return left;
    }
    const int merged = Merge(left, nodes_[static_cast<std::size_t>(right)].left);
    nodes_[static_cast<std::size_t>(right)].left = merged;
    Update(right);
    return right;
}

std::size_t OrderedKeys::Find(int node, std::size_t base, std::size_t from, double least) const
{
    constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
    if (node == kNone)
        return kNotFound;
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    // The keys are not sorted, so a subtree can be passed over only when its greatest key is too
    // small or it ends before `from`.
    if (n.most < least || base + static_cast<std::size_t>(n.size) <= from)
        return kNotFound;
    if (const std::size_t found = Find(n.left, base, from, least); found != kNotFound)
        return found;
    const std::size_t own = base + static_cast<std::size_t>(SizeOf(n.left));
    if (own >= from && n.key >= least)
        return own;
    return Find(n.right, own + 1, from, least);
}

// A seed of zero would stay zero, so the starting value must be another.
std::uint32_t OrderedKeys::NextPriority()
{
    // xorshift: priorities need only be spread, and the same for every run.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
}

} // namespace kestrane
