/*
 * Keeps cells as a vector of rows, beside separate vectors of heights and widths, and changes them
 * together as rows and columns come and go. The column count comes from the widths, so a grid can
 * have columns before it has a row. A merged range lives in its cells: the first one holds the
 * span, the others the offset back to it. Inserting and removing first split the ranges that the
 * cut goes through, so that these offsets keep pointing at the right cell.
 */
#include "widgets/grid/grid_model.h"

namespace kestrane {

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(widths.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const GridCell* cell = Find(index.row(), index.column());
    return cell && (role == Qt::DisplayRole || role == Qt::EditRole) ? QVariant(cell->text) : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    // Without flags a heading cell can be neither selected nor edited through Qt.
    if (IsFixed(index.row(), index.column()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

const GridCell* GridModel::Find(int row, int col) const
{
    const bool inside = row >= 0 && col >= 0 && row < std::ssize(rows_) && col < std::ssize(widths);
    return inside ? &rows_[row][col] : nullptr;
}

GridCell* GridModel::Find(int row, int col)
{
    return const_cast<GridCell*>(std::as_const(*this).Find(row, col));
}

void GridModel::InsertRows(int row, int count, int height)
{
    SplitAboveRow(row);
    beginInsertRows({}, row, row + count - 1);
    rows_.insert(rows_.begin() + row, count, std::vector<GridCell>(widths.size()));
    heights.insert(heights.begin() + row, count, height);
    endInsertRows();
}

void GridModel::RemoveRows(int row, int count)
{
    SplitAboveRow(row);
    // A range that reaches past the removed rows would lose its first cell or part of its span.
    // One that lies wholly inside them goes with them.
    SplitAboveRow(row + count);
    beginRemoveRows({}, row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    heights.erase(heights.begin() + row, heights.begin() + row + count);
    endRemoveRows();
}

void GridModel::InsertColumns(int col, int count)
{
    SplitLeftOfColumn(col);
    beginInsertColumns({}, col, col + count - 1);
    for (auto& cells : rows_)
        cells.insert(cells.begin() + col, count, GridCell{});
    widths.insert(widths.begin() + col, count, kDefaultColumnWidth);
    endInsertColumns();
}

void GridModel::RemoveColumns(int col, int count)
{
    SplitLeftOfColumn(col);
    SplitLeftOfColumn(col + count);
    beginRemoveColumns({}, col, col + count - 1);
    for (auto& cells : rows_)
        cells.erase(cells.begin() + col, cells.begin() + col + count);
    widths.erase(widths.begin() + col, widths.begin() + col + count);
    endRemoveColumns();
}

void GridModel::Merge(const CellRange& range)
{
    // An old range that overlaps the new one even in a single cell is split in full, its cells
    // outside the new range included.
    for (int row = range.row1; row <= range.row2; ++row) {
        for (int col = range.col1; col <= range.col2; ++col)
            Split(MergedRange(row, col));
    }
    for (int row = range.row1; row <= range.row2; ++row) {
        // Merging rows 2 to 3 and columns 1 to 3 gives cell (3, 3) the offset x = -2, y = -1, and
        // cell (2, 1) the span 3 by 2.
        for (int col = range.col1; col <= range.col2; ++col)
            rows_[row][col].toFirst = {range.col1 - col, range.row1 - row};
    }
    rows_[range.row1][range.col1].span = {range.col2 - range.col1 + 1, range.row2 - range.row1 + 1};
}

CellRange GridModel::MergedRange(int row, int col) const
{
    const GridCell* cell = Find(row, col);
    if (!cell)
        return {};
    // The offset is zero in a plain cell and in the first cell of a range, so those two stay where
    // they are.
    row += cell->toFirst.y();
    col += cell->toFirst.x();
    const QPoint span = rows_[row][col].span;
    return span == QPoint(1, 1) ? CellRange{} : CellRange{row, col, row + span.y() - 1, col + span.x() - 1};
}

void GridModel::Split(const CellRange& range)
{
    if (!range.IsValid())
        return;
    for (int row = range.row1; row <= range.row2; ++row) {
        for (int col = range.col1; col <= range.col2; ++col)
            rows_[row][col].toFirst = {};
    }
    rows_[range.row1][range.col1].span = {1, 1};
}

void GridModel::SplitAboveRow(int row)
{
    // Find returns null past the last column, and at once when the row equals the row count, as on
    // appending. After a split the other cells of that range have offset zero and are skipped.
    for (int col = 0; const GridCell* cell = Find(row, col); ++col) {
        if (cell->toFirst.y() != 0)
            Split(MergedRange(row, col));
    }
}

void GridModel::SplitLeftOfColumn(int col)
{
    for (int row = 0; const GridCell* cell = Find(row, col); ++row) {
        if (cell->toFirst.x() != 0)
            Split(MergedRange(row, col));
    }
}

} // namespace kestrane
