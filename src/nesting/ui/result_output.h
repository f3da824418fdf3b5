/// A result grid as shown, put elsewhere: into a workbook, onto paper, or into the drawing.
#pragma once

#include <QString>

namespace kestrane {

class CReportManager;
class KtGridCtrl;

void ExportExcel(const KtGridCtrl& grid, const QString& title);
void PrintPreview(CReportManager& reports, const KtGridCtrl& grid, const QString& title);

/// The table file that the main program draws: the column widths, then each row's height and texts.
[[nodiscard]] bool WriteCadTable(const KtGridCtrl& grid, const QString& title, const QString& path);

} // namespace kestrane
