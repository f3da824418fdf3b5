/// A plain table of texts drawn into the drawing where the user places it: the result tables that the
/// nesting program hands over. Widths and heights are stored in hundredths of a drawing unit at scale 1.
#pragma once

#include "cadlink/ent_make.h"
#include "records/grid_table.h"

namespace kestrane {

class KtXlsSheet;
class UcCadLink;

/// The two ends of the drawn table's top border; each z holds a row height (first row, last row).
struct ReportTableBorder {
    UcPoint topLeft;
    UcPoint topRight;
};

/// Column 0 and rows 0 to 3 hold the margin column and the source's title rows and are never drawn.
/// `columnLefts` and `rowTops` of the table part hold the width of each column and the height of each row.
class UcReportTable {
public:
    static constexpr double kUsualRowHeight = 22;
    static constexpr int kFirstDrawnRow = 4;

    UcGridTable table;
    QoEntMake maker;

    /// ';'-separated numbers; the list is replaced.
    void SetColumnWidths(QStringView text);
    /// The row's height, then ';' and the text of each cell from column 1 on; a '\' breaks a line.
    /// Rows above it get the usual height.
    void SetRow(int row, QStringView text);

    /// 0 outside the lists.
    double GetColumnWidthAt(int index) const;
    double GetRowHeightAt(int index) const;
    int GetHeightCount() const { return table.rowTops.GetCount(); }
    int GetWidthCount() const { return table.columnLefts.GetCount(); }

    /// Line 0 the widths, lines 1 to 3 skipped, every later line a row. False when it cannot be read.
    bool ReadFile(const QString& path);
    /// A grid's report sheet, whose column 1 is the margin and whose rows 1 to 3 hold the title. A cell
    /// of several lines makes its row that many usual heights high.
    void LoadFromSheet(const KtXlsSheet& sheet);

    /// Fills the maker with the table whose upper-left corner is `corner`, at `scale`.
    ReportTableBorder MakeEntities(const UcPoint& corner, double scale);
    /// Lets the user place the table and draws it. Nothing when the placement was cancelled or failed.
    std::optional<ReportTableBorder> Draw(UcCadLink& link);

    /// The undrawn margin and title rows left out, in hundredths.
    double GetDrawnWidth() const;
    double GetDrawnHeight() const;

private:
    void AddCellText(UcPoint centre, double rowHeight, double textHeight, const UcGridCell& cell);
};

} // namespace kestrane
