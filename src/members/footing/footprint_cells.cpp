#include "members/footing/footprint_cells.h"

#include <cmath>

namespace kestrane {

bool FootprintCells::HasFootprint(const UcDblLine& faces) const
{
    const auto [row, column] = CellOf(faces.GetMidPoint());
    for (long long r = row - 1; r <= row + 1; ++r) {
        for (long long c = column - 1; c <= column + 1; ++c) {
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
