/// A grid as the worksheet "Report" of a workbook.
#pragma once

#include "platform/workbook/workbook.h"

#include <QHash>

namespace kestrane {

class KtGridCtrl;

struct GridSheetOptions {
    int trailingColumnsLeftOut = 0;
    double widthFactor = 1.15;
    KtXlsBorder titleBorder = kXlsOutline;
    bool rowHeights = true;
    /// Keeps the empty rows at the end, and draws the outline round one row more.
    bool openEnd = false;
};

class CExcelGridCtrl : public KtExcelLib2 {
public:
    explicit CExcelGridCtrl(const GridSheetOptions& options = {.trailingColumnsLeftOut = 1})
        : options_(options)
    {
    }

    /// Appends the sheet. The table ends at the grid's second empty row; a title takes three rows above it.
    KtXlsSheet& BuildSheet(const KtGridCtrl& grid, const std::optional<QString>& title, int firstColumnOffset,
                           bool writeMerges);

protected:
    /// `range` spans the table's columns in the first of the three rows.
    virtual void WriteTitle(const QString& /*title*/, const XlsRange& /*range*/) {}

    GridSheetOptions options_;

private:
    struct RowsToWrite {
        int last = 0;
        bool cutShort = false;
    };

    RowsToWrite FindRows(const KtGridCtrl& grid) const;
    void WriteHeaderRow(const KtGridCtrl& grid);
    void WriteDataRow(const KtGridCtrl& grid, int row);
    void WriteRowCells(const KtGridCtrl& grid, int row);
    void WriteMerges(const KtGridCtrl& grid, int lastRow);
    QImage FindPicture(const QPixmap& picture);

    std::vector<int> columns_; ///< Of the grid.
    XlsRange header_;
    QHash<qint64, QImage> pictures_;
};

/// With the title block, and unless told otherwise with all columns.
class CMyExcelGridCtrl : public CExcelGridCtrl {
public:
    explicit CMyExcelGridCtrl(const GridSheetOptions& options = {}) : CExcelGridCtrl(options) {}

protected:
    void WriteTitle(const QString& title, const XlsRange& range) override;
};

} // namespace kestrane
