/// Bars from a worksheet whose first row names the columns.
#pragma once

#include "nesting/import_source.h"
#include "platform/workbook/workbook.h"

namespace kestrane {

bool IsWorkbookPath(const QString& path);

/// Nothing when no sheet was chosen, or when the workbook cannot be read, of which the user is told.
std::optional<WovImportSource> ReadExcel(const QString& path, const SheetSelector& chooseSheets);

} // namespace kestrane
