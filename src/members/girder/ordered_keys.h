/// Keys held in an order of their own, each put in at a position, with the search for the first key from a
/// position on that reaches a value: both in logarithmic time, as a tree that knows its parts' sizes and
/// greatest keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrane {

class OrderedKeys {
public:
    std::size_t size() const;
    /// Before the key now at `position`; at the end when it is the size.
    void Insert(std::size_t position, double key);
    double KeyAt(std::size_t position) const;
    /// Of the key at `position`, how many keys were put in before it.
    std::size_t InsertedAt(std::size_t position) const;
    /// For every position in order, the `InsertedAt` of its key.
    std::vector<std::size_t> InsertionOrder() const;
    /// The first position from `from` on whose key is at least `least`; the size when there is none.
    std::size_t FindFirstAtLeast(std::size_t from, double least) const;

private:
    static constexpr int kNone = -1;

    struct Node {
        double key = 0;
        /// The greatest key of the node's subtree.
        double most = 0;
        std::uint32_t priority = 0;
        int size = 1;
        int left = kNone;
        int right = kNone;
    };

    int SizeOf(int node) const;
    /// The node at `position`, which is its key's place in the order they were put in.
    int NodeAt(std::size_t position) const;
    void Update(int node);
    /// Into the first `count` keys of the tree and the rest.
    std::pair<int, int> Split(int node, int count);
    int Merge(int left, int right);
    std::size_t Find(int node, std::size_t base, std::size_t from, double least) const;
    std::uint32_t NextPriority();

    std::vector<Node> nodes_;
    int root_ = kNone;
    std::uint32_t seed_ = 0x9e3779b9u;
};

} // namespace kestrane
