/// A workbook in memory, written as .xlsx and read from .xlsx or .xls. Failures are shown to the user.
#pragma once

#include "platform/workbook/sheet.h"

#include <QStringList>

#include <functional>

namespace kestrane {

/// Answers the indexes of the sheets to read.
using SheetSelector = std::function<std::vector<int>(const QStringList& names)>;

class KtExcelLib2 {
public:
    virtual ~KtExcelLib2() = default;

    /// Writes the file, with the sheet that was added last in front. On cancel or failure none is written.
    bool Save(const QString& path) const;
    /// Saves under `savePath`, or without one where the user chooses, opens the file in the desktop's
    /// spreadsheet program and tells the user where it went. False when nothing was saved.
    bool Export(const QString& savePath = {}) const;
    /// Appends the sheets that `selector` picks, or else the one named, or else all. Cells are numbered from
    /// the corner of a sheet's used range. True when the workbook then has a sheet.
    bool Import(const QString& path, const QString& sheetName = {}, const SheetSelector& selector = {});

    std::deque<KtXlsSheet> sheets;
    /// Told each sheet's number of steps as `total`, and then each step with a total of 0. False cancels.
    std::function<bool(int total, int step)> progress;
};

void ExcelMessage(const QString& text);

/// The folder where the question of where to save an export starts: that of the drawing or document the
/// workbooks report on, or empty for the user's documents folder.
using ExportFolderSource = std::function<QString()>;
/// Installs `source`, or none, and returns the one it replaces.
ExportFolderSource InstallExportFolder(ExportFolderSource source);

} // namespace kestrane
