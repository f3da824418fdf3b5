/// The cells and sizes behind a grid. Headings are ordinary rows and columns, counted from 0.
#pragma once

#include "widgets/grid/grid_cell.h"

#include <QAbstractTableModel>

#include <vector>

namespace kestrane {

class GridModel : public QAbstractTableModel {
public:
    static constexpr int kDefaultColumnWidth = 75;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Null where there is no such cell.
    GridCell* Find(int row, int col);
    const GridCell* Find(int row, int col) const;
    bool IsFixed(int row, int col) const { return row < fixedRows || col < fixedColumns; }

    /// A merged range that these would cut through is split up first.
    void InsertRows(int row, int count, int height);
    void RemoveRows(int row, int count);
    void InsertColumns(int col, int count);
    void RemoveColumns(int col, int count);

    void Merge(const CellRange& range);
    CellRange MergedRange(int row, int col) const;

    int fixedRows = 0;
    int fixedColumns = 0;
    std::vector<int> heights;
    std::vector<int> widths;

private:
    void Split(const CellRange& range);
    void SplitAboveRow(int row);
    void SplitLeftOfColumn(int col);

    std::vector<std::vector<GridCell>> rows_;
};

} // namespace kestrane
