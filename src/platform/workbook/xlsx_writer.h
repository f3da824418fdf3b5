/// Writes a workbook as an .xlsx file.
#pragma once

#include <QString>

namespace kestrane {

class KtExcelLib2;

struct WorkbookError {
    QString reason;
};

/// False when the workbook's progress callback cancels; throws `WorkbookError`. Either way `path` is
/// untouched.
bool WriteXlsx(const KtExcelLib2& book, const QString& path);

} // namespace kestrane
