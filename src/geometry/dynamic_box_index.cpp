#include "geometry/dynamic_box_index.h"

namespace kestrane {
namespace {

constexpr double kLeastCell = 16;
constexpr double kCellGrowth = 4;

bool IsUsable(const Extents& box)
{
    // Also false for coordinates that are not numbers.
    const auto inRange = [](const UcPoint& p) { return std::abs(p.x) < 1e15 && std::abs(p.y) < 1e15; };
    return !box.IsEmpty() && inRange(box.min) && inRange(box.max);
}

double GetCellSize(double length)
{
    double size = kLeastCell;
    while (size < length)
        size *= kCellGrowth;
    return size;
}

bool Meet(const Extents& a, const Extents& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

} // namespace

std::vector<DynamicBoxIndex::Entry>& DynamicBoxIndex::GetCell(const Extents& box)
{
    const double height = GetCellSize(box.Height());
    const double width = GetCellSize(box.Width());
    return grids_[{height, width}][{std::floor(box.min.y / height), std::floor(box.min.x / width)}];
}

void DynamicBoxIndex::Set(int id, const Extents& box)
{
    Remove(id);
    if (!IsUsable(box))
        return;
    boxes_[id] = box;
    GetCell(box).push_back({id, box});
}

void DynamicBoxIndex::Remove(int id)
{
    if (const auto entry = boxes_.extract(id))
        std::erase_if(GetCell(entry.mapped()), [id](const Entry& filed) { return filed.id == id; });
}

std::vector<int> DynamicBoxIndex::FindOverlapping(const Extents& box, double tolerance) const
{
    const UcPoint slack(tolerance, tolerance);
    const Extents sought{box.min - slack, box.max + slack};
    std::vector<int> found;
    if (!IsUsable(sought))
        return found;

    for (const auto& [size, grid] : grids_) {
        // A box is filed under its lower left corner, and reaches into the next cell at most.
        const auto [height, width] = size;
        const Pair low{std::floor(sought.min.y / height) - 1, std::floor(sought.min.x / width) - 1};
        const Pair high{std::floor(sought.max.y / height), std::floor(sought.max.x / width)};
        for (auto cell = grid.lower_bound(low); cell != grid.end() && cell->first <= high;) {
            const auto [row, column] = cell->first;
            if (column < low.second || column > high.second) {
                cell = grid.lower_bound({column < low.second ? row : row + 1, low.second});
                continue;
            }
            for (const Entry& filed : cell->second) {
                if (Meet(filed.box, sought))
                    found.push_back(filed.id);
            }
            ++cell;
        }
    }
    std::ranges::sort(found);
    return found;
}

} // namespace kestrane
