#include "utilities/point_bar_count.h"

#include "geometry/extents.h"
#include "geometry/point_list.h"
#include "records/ent.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kestrane {
namespace {

constexpr int kPointBarPoints = 3;
constexpr int kNone = -1;
constexpr double kHalfCircleTolerance = 1e-6;

bool IsHalfCircle(double bulge)
{
    return std::abs(std::abs(bulge) - 1) <= kHalfCircleTolerance;
}

bool IsColourIndex(int colour)
{
    return colour >= 0 && colour < kColourCount;
}

/// What the grid is laid out for: the largest dot, and the box of the centres when they are all numbers.
struct DotSpread {
    double largest = 1;
    std::optional<Extents> centres;
};

DotSpread GetSpread(std::span<const PointBar> dots)
{
    DotSpread spread;
    if (dots.empty())
        return spread;
    // The first of the largest, as a search for the greatest size finds it.
    const PointBar* largest = &dots.front();
    Extents box;
    bool numbers = true;
    for (const PointBar& dot : dots) {
        if (largest->size < dot.size)
            largest = &dot;
        numbers = numbers && std::isfinite(dot.centre.x) && std::isfinite(dot.centre.y);
        UpdateExtents(box, dot.centre);
    }
    spread.largest = largest->size;
    if (numbers)
        spread.centres = box;
    return spread;
}

/// Kept dots filed by square cells several times as wide as the largest dot. A dot's duplicate lies in its
/// own cell, or across a border that the dot lies within the largest size of: one cell, or two or four by
/// a border or a corner. Each cell's slot holds the last kept dot of the cell and heads a chain of the
/// others through `nextInCell_`, so that counting allocates nothing per dot. Where the cells of the centres'
/// box are no more than the slots that the dots are given, the slots lie row by row over that box: dots
/// drawn in order meet their cells in order, and a slot is found without reading any dot. Dots spread
/// farther apart share an open-addressed table of the same size, each slot telling its cell by its dot.
class DotGrid {
public:
    DotGrid(const DotSpread& spread, std::size_t dotCount)
        : reach_(std::max(spread.largest, 0.0)), width_(kCellsPerReach * (spread.largest > 0 ? spread.largest : 1)),
          perWidth_(1 / width_), nextInCell_(dotCount, kNone)
    {
        const std::size_t tableSlots = SlotCountFor(dotCount);
        if (spread.centres)
            rows_ = LayOutRows(*spread.centres, tableSlots);
        slots_.assign(rows_ ? static_cast<std::size_t>(rows_->columns * rows_->rows) : tableSlots, kNone);
    }

    bool HasNear(std::span<const PointBar> dots, const PointBar& dot) const
    {
        const Cell cell = CellOf(dot);
        const Cell step{StepToward(dot.centre.x, cell.column), StepToward(dot.centre.y, cell.row)};
        for (const qint64 column : {cell.column, cell.column + step.column}) {
            for (const qint64 row : {cell.row, cell.row + step.row}) {
                if (HasNearIn({column, row}, dots, dot))
                    return true;
                if (step.row == 0)
                    break;
            }
            if (step.column == 0)
                break;
        }
        return false;
    }

    void Add(std::span<const PointBar> dots, int index)
    {
        const Cell cell = CellOf(dots[static_cast<std::size_t>(index)]);
        int& last = slots_[rows_ ? *RowSlot(cell) : HashSlot(dots, cell)];
        nextInCell_[static_cast<std::size_t>(index)] = last;
        last = index;
    }

private:
    /// Cells this many times as wide as the largest dot, so that a dot lies near a border on one side at
    /// most, and on neither for half the width.
    static constexpr double kCellsPerReach = 4;
    /// A dot this little farther from a border, for each unit of its coordinate, still looks across it: a
    /// cell number and a border are rounded in the last digits of the coordinate.
    static constexpr double kRoundingSlack = 1e-12;
    /// Cell numbers of the rows' layout stay this far inside those of 64 bits.
    static constexpr double kFarthestRowCell = 1e15;

    struct Cell {
        qint64 column = 0;
        qint64 row = 0;

        bool operator==(const Cell&) const = default;
    };
    /// The cells of the centres' box, row by row from its lower left one.
    struct Rows {
        Cell first;
        qint64 columns = 0;
        qint64 rows = 0;
    };

    /// At most half the slots are ever used by the table, as no more cells are filled than dots are kept, so
    /// that a search soon meets a free one.
    static std::size_t SlotCountFor(std::size_t dotCount) { return std::bit_ceil(2 * dotCount + 1); }

    /// The rows over the centres' box, where its cells are no more than the table's slots.
    std::optional<Rows> LayOutRows(const Extents& centres, std::size_t tableSlots) const
    {
        const auto within = [](double cells) { return std::abs(cells) < kFarthestRowCell; };
        if (!within(centres.min.x * perWidth_) || !within(centres.min.y * perWidth_) ||
            !within(centres.max.x * perWidth_) || !within(centres.max.y * perWidth_))
            return std::nullopt;
        const Cell low{CellNumber(centres.min.x), CellNumber(centres.min.y)};
        const Cell high{CellNumber(centres.max.x), CellNumber(centres.max.y)};
        const Rows rows{low, high.column - low.column + 1, high.row - low.row + 1};
        if (static_cast<double>(rows.columns) * static_cast<double>(rows.rows) > static_cast<double>(tableSlots))
            return std::nullopt;
        return rows;
    }

    static bool AreDuplicates(const PointBar& a, const PointBar& b)
    {
        const double tolerance = std::max(a.size, b.size);
        return std::abs(a.centre.x - b.centre.x) <= tolerance &&
               std::abs(a.centre.y - b.centre.y) <= tolerance;
    }

    bool HasNearIn(const Cell& cell, std::span<const PointBar> dots, const PointBar& dot) const
    {
        std::optional<std::size_t> slot = rows_ ? RowSlot(cell) : HashSlot(dots, cell);
        if (!slot)
            return false;
        for (int kept = slots_[*slot]; kept != kNone; kept = nextInCell_[static_cast<std::size_t>(kept)])
            if (AreDuplicates(dots[static_cast<std::size_t>(kept)], dot))
                return true;
        return false;
    }

    /// Rounded down. Any rounding at a border is the same for every dot, and the look across it covers it.
    qint64 CellNumber(double coordinate) const
    {
        const double cells = coordinate * perWidth_;
        const auto whole = static_cast<qint64>(cells);
        return whole - (cells < static_cast<double>(whole));
    }
    Cell CellOf(const PointBar& dot) const { return {CellNumber(dot.centre.x), CellNumber(dot.centre.y)}; }

    /// -1 or 1 toward the neighbouring cell whose border the coordinate lies within reach of, else 0.
    int StepToward(double coordinate, qint64 cell) const
    {
        const double low = static_cast<double>(cell) * width_;
        const double reach = reach_ + std::abs(coordinate) * kRoundingSlack;
        if (coordinate - low <= reach)
            return -1;
        return low + width_ - coordinate <= reach ? 1 : 0;
    }

    /// The slot of a cell of the rows' layout; nothing for a cell beyond the centres' box, which holds none.
    std::optional<std::size_t> RowSlot(const Cell& cell) const
    {
        const qint64 column = cell.column - rows_->first.column;
        const qint64 row = cell.row - rows_->first.row;
        if (column < 0 || column >= rows_->columns || row < 0 || row >= rows_->rows)
            return std::nullopt;
        return static_cast<std::size_t>(row * rows_->columns + column);
    }

    static quint64 Hash(const Cell& cell)
    {
        return Mix((static_cast<quint64>(cell.column) << 32) ^
                   static_cast<quint64>(static_cast<quint32>(cell.row)));
    }

    /// The finaliser of SplitMix64, so that neighbouring cells land far apart in the table.
    static quint64 Mix(quint64 v)
    {
        v = (v ^ (v >> 30)) * 0xbf58476d1ce4e5b9ULL;
        v = (v ^ (v >> 27)) * 0x94d049bb133111ebULL;
        return v ^ (v >> 31);
    }

    /// The table's slot of the cell, or the free one where it would go.
    std::size_t HashSlot(std::span<const PointBar> dots, const Cell& cell) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = Hash(cell) & mask;
        while (slots_[at] != kNone && !(CellOf(dots[static_cast<std::size_t>(slots_[at])]) == cell))
            at = (at + 1) & mask;
        return at;
    }

    double reach_;
    double width_;
    double perWidth_;
    std::vector<int> nextInCell_;
    /// Set where the slots lie row by row.
    std::optional<Rows> rows_;
    std::vector<int> slots_;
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
    DotGrid grid(GetSpread(dots), dots.size());
    PointBarCount count;
    count.kept.reserve(dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const PointBar& dot = dots[i];
        if (grid.HasNear(dots, dot)) {
            ++count.duplicates;
            continue;
        }
        if (!IsColourIndex(dot.colour))
            continue;
        ++count.counts[static_cast<std::size_t>(dot.colour)];
        grid.Add(dots, static_cast<int>(i));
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
