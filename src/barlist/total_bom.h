/// The steel of many drawings added up from their sheet files: one row per drawing and structure, one
/// column per bar size, in tons.
#pragma once

#include "rebar/dwg_rebar_list.h"

#include <QStringList>

namespace kestrane {

struct DrawingTotal {
    QString path;
    DwgRebarList rebars;
};

/// A row of the totals: tons per size column, as the cells print them.
struct TotalRow {
    QString drawingName;
    int groupCode = 0;
    /// One text per size column, empty where the group has no bars of that size.
    QStringList cells;
    /// The sum of the printed cells.
    double tons = 0;
};

class TotalBom {
public:
    /// Reads the sheet file of every listed drawing that exists; others are skipped.
    void Collect(const QStringList& drawingPaths, bool byStructure);

    const std::vector<DrawingTotal>& GetDrawings() const { return drawings_; }
    /// The listed drawings that are missing or whose sheet file could not be read.
    const QStringList& GetUnread() const { return unread_; }
    /// The size columns, ascending by grade and diameter.
    const UcBarSizeArray& GetSizes() const { return sizes_; }
    /// -1 when the size has no column.
    int ColumnOf(const UcBarSize& size) const;
    /// One row per drawing and group.
    const std::vector<TotalRow>& MakeRows() const { return rows_; }
    /// The summation row's cells per size column; empty when there are no sizes.
    QStringList MakeSummationCells() const;
    /// The sum of the summation cells, as its cell prints it.
    QString FormatSummationTotal() const;

private:
    /// The rows, and the column totals as the sums of their cells.
    void Tally();
    void AddToColumnTotal(int column, qint64 kilograms);

    std::vector<DrawingTotal> drawings_;
    QStringList unread_;
    UcBarSizeArray sizes_;
    std::vector<TotalRow> rows_;
    /// Kilograms per size column, over all drawings: more than an int holds.
    std::vector<qint64> columnKilograms_;
};

/// Kilograms as tons with three decimals.
QString FormatTons(qint64 kilograms);

} // namespace kestrane
