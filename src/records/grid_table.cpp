/*
 * Keeps a grid as two lists of boundaries, which give positions their place and size, and a list
 * of cells that each cover a range of positions. The two are independent: a cell can exist where
 * no row or column was appended, and it then has no rectangle. New cells enter through AppendCell,
 * which numbers them and hands them to IndexCell; looking up a cell by position ends in the const
 * GetCell, which reads that index. Geometry goes from a cell's range through GetRangeRect to the
 * boundaries and the corners, while the neighbour and alignment checks need ranges alone.
 */
#include "records/grid_table.h"

#include "geometry/outlines.h"
#include "geometry/segments.h"

namespace kestrane {
namespace {

// A cell over more positions than this stays out of the hash, so that one huge range cannot fill
// it. A range of 32 by 32 is still indexed, one of 1025 by 1 is not.
constexpr double kMostIndexedPositions = 1024;
constexpr double kCrossingTolerance = 1;

void AppendBoundary(UcArrayTemplate<double>& boundaries, double size)
{
    // The leading 0 makes n bands take n + 1 boundaries: sizes 5 and 7 give 0, 5, 12.
    if (boundaries.IsEmpty())
        boundaries.Add(0);
    boundaries.Add(boundaries.GetLast() + size);
}

bool HasBand(const UcArrayTemplate<double>& boundaries, int index)
{
    // The last boundary only closes the band before it. For an empty list the limit is -1, so no
    // index passes.
    return index >= 0 && index < boundaries.GetCount() - 1;
}

double BandSize(const UcArrayTemplate<double>& boundaries, int index)
{
    return HasBand(boundaries, index) ? boundaries[index + 1] - boundaries[index] : 0;
}

int ColumnBeside(const GridRange& range, CellSide side)
{
    return side == CellSide::Left ? range.firstColumn - 1 : range.lastColumn + 1;
}

CellSide Opposite(CellSide side)
{
    return side == CellSide::Left ? CellSide::Right : CellSide::Left;
}

double MiddleOfRange(const UcArrayTemplate<double>& values)
{
    const auto range = values.GetRange();
    return range ? (range->min + range->max) / 2 : 0;
}

} // namespace

void UcGridTable::Clear()
{
    // The index holds places in the cell list, so the three are emptied together.
    cells_.clear();
    cellAt_.clear();
    largeCells_.clear();
    for (UcCurveArray* lines : {&horizontalLines, &verticalLines, &slantedLines, &looseLines})
        lines->RemoveAll();
    for (UcArrayTemplate<double>* values : {&rowTops, &columnLefts, &dotSizes})
        values->RemoveAll();
    outsideTexts.RemoveAll();
}

UcGridCell* UcGridTable::AddCell(int row, int column, const QString& text)
{
    return AddMergedCell({row, column, row, column}, text);
}

UcGridCell* UcGridTable::AddMergedCell(const GridRange& range, const QString& text)
{
    // Only the first position is looked up; the rest of the range may overlap other cells. A text
    // given for a position already taken is dropped.
    if (UcGridCell* present = GetCell(range.firstRow, range.firstColumn))
        return present;
    UcGridCell& cell = AppendCell(range);
    cell.text = text;
    return &cell;
}

UcGridCell& UcGridTable::AppendCell(const GridRange& range)
{
    // A deque keeps references to its elements valid when it grows at the end, so callers may hold
    // on to the cell.
    UcGridCell& cell = cells_.emplace_back();
    cell.range_ = range;
    // The order number is the cell's place in the list and is what the index stores. Removing or
    // reordering single cells would make both wrong.
    cell.order_ = static_cast<int>(cells_.size()) - 1;
    IndexCell(cell);
    return cell;
}

void UcGridTable::GrowCell(UcGridCell& cell, int rows, int columns)
{
    // Negative amounts count as 0. As the range never shrinks here, the positions already indexed
    // stay right and indexing again only adds new ones.
    cell.range_.lastRow += std::max(rows, 0);
    cell.range_.lastColumn += std::max(columns, 0);
    IndexCell(cell);
}

void UcGridTable::IndexCell(const UcGridCell& cell)
{
    const GridRange& range = cell.range_;
    // Counted in doubles, since the product of two long spans could overflow an int.
    const double rows = 1.0 + range.lastRow - range.firstRow;
    const double columns = 1.0 + range.lastColumn - range.firstColumn;
    // A range that ends before it begins covers nothing: the cell stays in the list, but a lookup
    // by position does not find it.
    if (rows < 1 || columns < 1)
        return;
    if (rows * columns > kMostIndexedPositions) {
        // A large cell that grows comes here again and must not be listed twice. One that has just
        // become large keeps its older hash entries, which still name the right cell.
        if (std::ranges::count(largeCells_, cell.order_) == 0)
            largeCells_.push_back(cell.order_);
        return;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::pair position(range.firstRow + row, range.firstColumn + column);
            // The lower order number wins, so the earlier cell holds a shared position even when
            // it grew there later. If cell 3 grows over a position of cell 5, the entry changes
            // from 5 to 3.
            cellAt_.insert(position, std::min(cellAt_.value(position, cell.order_), cell.order_));
        }
    }
}

void UcGridTable::AppendRow(double height)
{
    AppendBoundary(rowTops, height);
}

void UcGridTable::AppendColumn(double width)
{
    AppendBoundary(columnLefts, width);
}

UcGridCell* UcGridTable::GetCell(int row, int column)
{
    // The const overload does the search, and the order number then leads back to the same cell as
    // a non-const one, without a cast.
    const UcGridCell* cell = std::as_const(*this).GetCell(row, column);
    return cell ? &cells_[cell->order_] : nullptr;
}

const UcGridCell* UcGridTable::GetCell(int row, int column) const
{
    // One past the highest order number stands for no cell, so that a large cell covering the
    // position compares as earlier.
    const int none = static_cast<int>(cells_.size());
    int first = cellAt_.value({row, column}, none);
    for (const int large : largeCells_) {
        // With cell 5 in the hash and large cell 2 over the same position, 2 is taken; a large
        // cell 7 is passed over without testing its range.
        if (large < first && cells_[large].range_.Contains(row, column))
            first = large;
    }
    return first == none ? nullptr : &cells_[first];
}

int UcGridTable::GetRowCount() const
{
    return std::max(rowTops.GetCount() - 1, 0);
}

int UcGridTable::GetColumnCount() const
{
    return std::max(columnLefts.GetCount() - 1, 0);
}

double UcGridTable::GetRowHeight(int row) const
{
    return BandSize(rowTops, row);
}

double UcGridTable::GetColumnWidth(int column) const
{
    return BandSize(columnLefts, column);
}

std::optional<CellRect> UcGridTable::GetCellRect(int row, int column) const
{
    if (!HasBand(rowTops, row) || !HasBand(columnLefts, column))
        return std::nullopt;
    // Row offsets count down from the top edge, column offsets to the right. With minCorner.x 100,
    // maxCorner.y 200, lefts 0, 30, 50 and tops 0, 5, 12, position (1, 1) runs from (130, 195) to
    // (150, 188).
    return CellRect{{minCorner.x + columnLefts[column], maxCorner.y - rowTops[row]},
                    {minCorner.x + columnLefts[column + 1], maxCorner.y - rowTops[row + 1]}};
}

std::optional<CellRect> UcGridTable::GetRangeRect(const GridRange& range) const
{
    const std::optional<CellRect> a = GetCellRect(range.firstRow, range.firstColumn);
    const std::optional<CellRect> b = GetCellRect(range.lastRow, range.lastColumn);
    if (!a || !b)
        return std::nullopt;
    // Minimum and maximum give a proper rectangle even when the range's last position lies above
    // or left of its first.
    return CellRect{
        {std::min(a->topLeft.x, b->topLeft.x), std::max(a->topLeft.y, b->topLeft.y)},
        {std::max(a->bottomRight.x, b->bottomRight.x), std::min(a->bottomRight.y, b->bottomRight.y)}};
}

double UcGridTable::GetRangeWidth(const GridRange& range) const
{
    return GetRangeRect(range).value_or(CellRect()).Width();
}

std::optional<CellRect> UcGridTable::GetCellBounds(const UcGridCell* cell) const
{
    return cell ? GetRangeRect(cell->range_) : std::nullopt;
}

double UcGridTable::GetCellWidth(const UcGridCell* cell) const
{
    return cell ? GetRangeWidth(cell->range_) : 0;
}

double UcGridTable::GetColumnWidthRatio(int column) const
{
    const double width = maxCorner.x - minCorner.x;
    // A merged head cell counts with its full width for each column it covers: 50 wide over
    // columns 0 and 1 in a table 200 wide, it gives 0.25 for both.
    return width == 0 ? 0 : GetCellWidth(GetCell(0, column)) / width;
}

double UcGridTable::GetRowHeightRatio(int row) const
{
    const double width = maxCorner.x - minCorner.x;
    return width == 0 ? 0 : GetCellBounds(GetCell(row, 0)).value_or(CellRect()).Height() / width;
}

std::optional<GridRange> UcGridTable::GetUsedRange() const
{
    if (cells_.empty())
        return std::nullopt;
    GridRange used = cells_.front().range_;
    for (const UcGridCell& cell : cells_) {
        const GridRange& range = cell.range_;
        used = {std::min(used.firstRow, range.firstRow), std::min(used.firstColumn, range.firstColumn),
                std::max(used.lastRow, range.lastRow), std::max(used.lastColumn, range.lastColumn)};
    }
    return used;
}

Extents UcGridTable::GetCellsExtents(std::span<const UcGridCell* const> cells) const
{
    Extents box;
    for (const UcGridCell* cell : cells) {
        if (const std::optional<CellRect> bounds = GetCellBounds(cell))
            UpdateExtents(box, std::array{bounds->topLeft, bounds->bottomRight});
    }
    return box;
}

const UcGridCell* UcGridTable::FindSideNeighbour(const UcGridCell* cell, CellSide side) const
{
    if (!cell)
        return nullptr;
    const GridRange& range = cell->range_;
    const UcGridCell* next = GetCell(range.firstRow, ColumnBeside(range, side));
    // Both ends must agree: beside a cell over rows 2 to 3, a neighbour over row 2 alone gives
    // null.
    return next && next->range_.firstRow == range.firstRow && next->range_.lastRow == range.lastRow ? next
                                                                                                    : nullptr;
}

bool UcGridTable::IsRowSpanAligned(const UcGridCell& cell, CellSide side) const
{
    return IsRowSpanAligned(cell, side, true);
}

bool UcGridTable::IsRowSpanAligned(const UcGridCell& cell, CellSide side, bool mayLookBack) const
{
    const GridRange& range = cell.range_;
    const UcGridCell* top = GetCell(range.firstRow, ColumnBeside(range, side));
    if (!top)
        return true;
    // A taller neighbour is judged from its own side instead. For a cell in row 1 beside one over
    // rows 0 to 2, the cells on this side must begin at row 0 and end at row 2 together. The look
    // back happens once, so two cells cannot keep passing the question to each other.
    if (top->range_.RowCount() > range.RowCount())
        return mayLookBack && IsRowSpanAligned(*top, Opposite(side), false);
    const UcGridCell* bottom = GetCell(range.lastRow, ColumnBeside(range, side));
    // Only the outer ends are compared. Beside rows 0 to 2, cells over row 0 and rows 1 to 2 fit;
    // beside rows 0 to 1 the same two do not, as the lower one ends at row 2.
    return top->range_.firstRow == range.firstRow && bottom && bottom->range_.lastRow == range.lastRow;
}

bool UcGridTable::AreRowSpansAligned(std::span<const int> columns) const
{
    return std::ranges::all_of(cells_, [&](const UcGridCell& cell) {
        const bool asked = columns.empty() || std::ranges::count(columns, cell.range_.firstColumn) > 0;
        return !asked || (IsRowSpanAligned(cell, CellSide::Left) && IsRowSpanAligned(cell, CellSide::Right));
    });
}

QStringList UcGridTable::GetCellTexts(int row, int column) const
{
    QStringList texts;
    if (const UcGridCell* cell = GetCell(row, column)) {
        for (const UcEnt& ent : cell->ents) {
            if (IsTextKind(ent.kind) && !ent.points.IsEmpty())
                texts.append(ent.text);
        }
    }
    return texts;
}

QString UcGridTable::GetCellText(int row, int column, bool compose, const TextWidthFunction& textWidth)
{
    if (!compose)
        return GetCellTexts(row, column).value(0);
    UcGridCell* cell = GetCell(row, column);
    // Composing changes the stored cell. A cell without a rectangle is not composed and gives the
    // text it already holds.
    if (const std::optional<CellRect> bounds = GetCellBounds(cell))
        cell->ComposeText(*bounds, textWidth);
    return cell ? cell->text : QString();
}

const UcEnt* UcGridTable::FindEntInCell(int row, int column) const
{
    const std::optional<CellRect> rect = GetCellRect(row, column);
    if (!rect)
        return nullptr;
    for (const UcEnt& ent : outsideTexts) {
        if (IsPointInRect(ent.GetCenter(), rect->topLeft, rect->bottomRight))
            return &ent;
    }
    const PointList corners = MakeRectPolygon(rect->topLeft, rect->bottomRight);
    // A second pass, so that a centred text wins over an earlier one that merely runs through.
    // Both of two opposite edges must be crossed; reaching in over one is not enough.
    for (const UcEnt& ent : outsideTexts) {
        if (DoesSegmentCrossPolyline(corners[0], corners[1], ent.points) &&
            DoesSegmentCrossPolyline(corners[3], corners[2], ent.points))
            return &ent;
    }
    return nullptr;
}

bool UcGridTable::DoesSegmentCrossCell(const UcPoint& a, const UcPoint& b, const UcGridCell* cell,
                                       double slack) const
{
    const std::optional<CellRect> bounds = GetCellBounds(cell);
    return bounds &&
           DoesSegmentCrossPolyline(a, b, MakeRectPolygon(bounds->topLeft, bounds->bottomRight), slack);
}

std::vector<UcGridCell*> UcGridTable::CollectCellsCrossedBy(const UcPoint& a, const UcPoint& b)
{
    std::vector<UcGridCell*> crossed;
    for (UcGridCell& cell : cells_) {
        if (DoesSegmentCrossCell(a, b, &cell, kCrossingTolerance))
            crossed.push_back(&cell);
    }
    return crossed;
}

const UcCurve* UcGridTable::FindVerticalLineInCell(const UcGridCell* cell, const UcCurveArray& lines) const
{
    const auto found = std::ranges::find_if(lines, [&](const UcCurve& line) {
        // A slight slant still counts as vertical: ends at x 100 and 100.6 pass, 100 and 101 do
        // not. The result points into the given list and lasts only as long as its element does.
        return std::abs(line.start.x - line.end.x) < kCrossingTolerance &&
               DoesSegmentCrossCell(line.start, line.end, cell, kCrossingTolerance);
    });
    return found == lines.end() ? nullptr : &*found;
}

double UcGridTable::GetTypicalDotSize() const
{
    const auto range = dotSizes.GetRange();
    UcArrayTemplate<double> rest = dotSizes;
    // Every copy of the two extremes goes, not just one of each. Sizes 10, 13, 16, 16, 25 leave
    // 13, 16, 16 and give 14.5; 10 and 25 leave nothing, so the full list is used and gives 17.5.
    rest.RemoveIf([&range](double size) { return size == range->min || size == range->max; });
    return MiddleOfRange(rest.IsEmpty() ? dotSizes : rest);
}

double UcGridTable::GetCommonTextHeight() const
{
    QHash<double, int> counts;
    // Height 0 means none is known and adds nothing to its count, so a single cell with a height
    // outweighs many without.
    for (const UcGridCell& cell : cells_)
        counts[cell.textHeight] += cell.textHeight != 0;
    // Searching the cells rather than the hash settles ties by cell order, which a hash does not
    // keep.
    const auto common = std::ranges::max_element(
        cells_, {}, [&counts](const UcGridCell& cell) { return counts.value(cell.textHeight); });
    return common == cells_.end() ? 0 : common->textHeight;
}

} // namespace kestrane
