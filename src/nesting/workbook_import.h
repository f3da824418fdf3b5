/// Bars from a worksheet whose heading row, among its first rows, names the columns.
#pragma once

#include "nesting/import_source.h"
#include "platform/workbook/workbook.h"

namespace kestrane {

bool IsWorkbookPath(const QString& path);

/// Nothing when no sheet was chosen, or when the workbook cannot be read, of which the user is told.
std::optional<WovImportSource> ReadExcel(const QString& path, const SheetSelector& chooseSheets);

/// What a worksheet must hold to be read as a bar list, and which headings `map` lacks of it.
QString DescribeMissingHeadings(const WovColumnMap& map);

} // namespace kestrane
