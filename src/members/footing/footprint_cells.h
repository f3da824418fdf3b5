/// Isolated footings by the cell of their middle point, for finding one of a footprint among many: two of
/// one footprint lie in one cell or in neighbouring ones. Millimetres.
#pragma once

#include "members/footing/qo_iso.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestrane {

class FootprintCells {
public:
    /// Footprints closer than this are one footing.
    static constexpr double kTolerance = 1.0;

    /// Whether a footing added has the footprint of these faces.
    bool HasFootprint(const UcDblLine& faces) const;
    /// The footing is held by address: it must outlive the cells.
    void Add(const QoISO& footing);

private:
    static constexpr double kCell = 100;
    /// How far the middles of two footings of one footprint may lie apart, with room for rounding.
    static constexpr double kMiddleReach = 2 * kTolerance;
    static_assert(kMiddleReach < kCell, "a footprint's neighbours lie in the cells next to its own");

    static std::pair<long long, long long> CellOf(const UcPoint& p);
    static std::uint64_t Key(long long row, long long column);

    std::unordered_map<std::uint64_t, std::vector<const QoISO*>> cells_;
};

} // namespace kestrane
