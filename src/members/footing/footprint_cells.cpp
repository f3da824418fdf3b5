#include "members/footing/footprint_cells.h"

#include <cmath>

namespace kestrane {

bool FootprintCells::HasFootprint(const UcDblLine& faces) const
{
    // The middle of a footing of this footprint lies within the tolerance of this one's, so only the cells
    // that this reach meets can hold it.
    const UcPoint middle = faces.GetMidPoint();
    const UcPoint reach(kMiddleReach, kMiddleReach);
    const auto [lowRow, lowColumn] = CellOf(middle - reach);
    const auto [highRow, highColumn] = CellOf(middle + reach);
    for (long long r = lowRow; r <= highRow; ++r) {
        for (long long c = lowColumn; c <= highColumn; ++c) {
            const auto cell = cells_.find(Key(r, c));
            if (cell == cells_.end())
                continue;
            for (const QoISO* footing : cell->second) {
                if (footing->IsSameFootprint(faces, kTolerance))
                    return true;
            }
        }
    }
    return false;
}

void FootprintCells::Add(const QoISO& footing)
{
    const auto [row, column] = CellOf(footing.GetMidPoint());
    cells_[Key(row, column)].push_back(&footing);
}

std::pair<long long, long long> FootprintCells::CellOf(const UcPoint& p)
{
    return {static_cast<long long>(std::floor(p.y / kCell)), static_cast<long long>(std::floor(p.x / kCell))};
}

std::uint64_t FootprintCells::Key(long long row, long long column)
{
    return (static_cast<std::uint64_t>(row) << 32) ^ static_cast<std::uint32_t>(column);
}

} // namespace kestrane
