#include "utilities/point_bar_count.h"

#include "geometry/point_list.h"
#include "records/ent.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kestrane {
namespace {

constexpr int kPointBarPoints = 3;
constexpr double kHalfCircleTolerance = 1e-6;

bool IsHalfCircle(double bulge)
{
    return std::abs(std::abs(bulge) - 1) <= kHalfCircleTolerance;
}

bool IsColourIndex(int colour)
{
    return colour >= 0 && colour < kColourCount;
}

/// Kept dots filed by cells as large as the largest dot, so that any dot that can hold another as its
/// duplicate lies in one of the nine cells around it.
class DotGrid {
public:
    explicit DotGrid(double cell) : cell_(cell > 0 ? cell : 1) {}

    bool HasNear(std::span<const PointBar> dots, const PointBar& dot) const
    {
        const auto [column, row] = CellOf(dot.centre);
        for (qint64 i = column - 1; i <= column + 1; ++i) {
            for (qint64 j = row - 1; j <= row + 1; ++j) {
                const auto found = cells_.find(Key(i, j));
                if (found == cells_.end())
                    continue;
                for (const int kept : found->second)
                    if (AreDuplicates(dots[static_cast<std::size_t>(kept)], dot))
                        return true;
            }
        }
        return false;
    }

    void Add(const PointBar& dot, int index)
    {
        const auto [column, row] = CellOf(dot.centre);
        cells_[Key(column, row)].push_back(index);
    }

private:
    static bool AreDuplicates(const PointBar& a, const PointBar& b)
    {
        const double tolerance = std::max(a.size, b.size);
        return std::abs(a.centre.x - b.centre.x) <= tolerance &&
               std::abs(a.centre.y - b.centre.y) <= tolerance;
    }

    std::pair<qint64, qint64> CellOf(const UcPoint& point) const
    {
        return {static_cast<qint64>(std::floor(point.x / cell_)),
                static_cast<qint64>(std::floor(point.y / cell_))};
    }

    static quint64 Key(qint64 column, qint64 row)
    {
        return (static_cast<quint64>(column) << 32) ^ static_cast<quint64>(static_cast<quint32>(row));
    }

    double cell_;
    std::unordered_map<quint64, std::vector<int>> cells_;
};

} // namespace

std::optional<PointBar> ReadPointBar(const UcEnt& ent)
{
    if (ent.kind != EntKind::LwPolyline || ent.points.GetCount() != kPointBarPoints)
        return std::nullopt;
    // A record read from the drawing carries its bulges in z.
    const BulgeList bulges = GetBulgesFromZ(ent.points);
    if (bulges.GetCount() < 2 || !IsHalfCircle(bulges[0]) || !IsHalfCircle(bulges[1]))
        return std::nullopt;
    const UcPoint first(ent.points[0].x, ent.points[0].y);
    const UcPoint second(ent.points[1].x, ent.points[1].y);
    return PointBar{(first + second) / 2, GetDistance(first, second), ent.color};
}

PointBarCount CountPointBars(std::span<const PointBar> dots)
{
    const auto largest = std::ranges::max_element(dots, {}, &PointBar::size);
    DotGrid grid(largest == dots.end() ? 1 : largest->size);
    PointBarCount count;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const PointBar& dot = dots[i];
        if (grid.HasNear(dots, dot)) {
            ++count.duplicates;
            continue;
        }
        if (!IsColourIndex(dot.colour))
            continue;
        ++count.counts[static_cast<std::size_t>(dot.colour)];
        grid.Add(dot, static_cast<int>(i));
        count.kept.push_back(static_cast<int>(i));
    }
    return count;
}

std::vector<LegendLine> OrderLegend(const std::array<int, kColourCount>& counts,
                                    std::span<const int> sizeColours)
{
    std::array<int, kColourCount> left = counts;
    std::vector<LegendLine> lines;
    const auto take = [&](int colour) {
        if (!IsColourIndex(colour))
            return;
        int& count = left[static_cast<std::size_t>(colour)];
        if (count != 0)
            lines.push_back({colour, count});
        count = 0;
    };
    std::ranges::for_each(sizeColours, take);
    for (int colour = 0; colour < kColourCount; ++colour)
        take(colour);
    return lines;
}

} // namespace kestrane
