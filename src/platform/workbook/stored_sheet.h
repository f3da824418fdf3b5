/// A worksheet as a file holds it, at the file's own rows and columns, and the readers that produce it.
#pragma once

#include "platform/workbook/sheet.h"

#include <QRect>
#include <QStringList>

#include <memory>

namespace kestrane {

struct StoredSheet {
    using RowAndColumn = std::pair<int, int>;

    /// Takes a cell into the used range, whether it has a value or only looks.
    void Use(int column, int row) { used |= QRect(column, row, 1, 1); }
    KtXlsSheet ToSheet(const QString& name) const;

    QRect used;
    std::map<RowAndColumn, QString> values;
    std::map<RowAndColumn, XlsRange> merges; ///< By their first cell.
    std::map<int, double> columnWidths;      ///< Characters.
    std::map<int, double> rowHeights;        ///< Points.
    double defaultColumnWidth = 8.43;
    double defaultRowHeight = 15;
};

/// A cell's number as its text: at most six decimals, without trailing zeros.
QString CellNumberText(double number);

class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;

    virtual QStringList SheetNames() const = 0;
    /// Nothing when the sheet is damaged.
    virtual std::optional<StoredSheet> ReadSheet(int index) = 0;
};

/// Null when the file is no such workbook.
std::unique_ptr<WorkbookReader> OpenXlsx(const QString& path);
/// Gives values only: no merges and no sizes.
std::unique_ptr<WorkbookReader> OpenXls(const QString& path);

} // namespace kestrane
