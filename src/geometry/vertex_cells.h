/// Finds the first of many points within the merging distance of a point, by cells of ten times that
/// distance.
#pragma once

#include "geometry/point_list.h"

#include <cstdint>
#include <vector>

namespace kestrane {

class VertexCells {
public:
    /// Points closer than `distance` on every axis count as one.
    explicit VertexCells(double distance) : distance_(distance) {}

    void Clear();
    /// Room for the cells of `count` points, so that the table is not laid out again as they come.
    void Reserve(int count);
    /// Takes the point at `index` of the list that later searches are given; indexes come in ascending order.
    void Add(PointSpan points, int index);
    /// The lowest index of a point within the distance on every axis.
    std::optional<int> FindFirstNear(PointSpan points, const UcPoint& p) const;

private:
    using CellKey = std::array<std::int64_t, 3>;
    /// One cell of the open-addressed table: the low bits of its key's hash and its latest point, from which
    /// its points are a chain through `nextInCell_`. A slot's key is its point's cell, so the table keeps
    /// eight bytes a cell.
    struct Slot {
        std::uint32_t tag = 0;
        int first = -1;
    };

    std::optional<CellKey> GetCell(const UcPoint& p) const;
    std::size_t FindSlot(PointSpan points, const CellKey& key, std::uint32_t tag) const;
    void Grow();
    void Rehash(std::size_t slotCount);

    double distance_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::vector<int> nextInCell_;
    /// Points without a cell: too far out for a cell number, or no number.
    std::vector<int> unindexed_;
};

} // namespace kestrane
