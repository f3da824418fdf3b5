/// The wall schedule as a table: in workbooks with the sheet "WALL", and in tab-separated ".tab" text.
///
/// Row 0 holds the headings, each further row one entry, and a mark's cell spans the rows of its entries.
#pragma once

#include "platform/workbook/workbook.h"
#include "records/grid_table.h"
#include "schedule/wall_list.h"

namespace kestrane {

/// The columns that the building's wall options show are written.
UcGridTable FillWallTable(const MbWallList& list, const StdSettingsDB& settings);
/// Entries of the floors that a row names replace those that the marks had. False for a table that has no
/// wall headings, which changes nothing.
bool ImportWallTable(MbWallList& list, const UcGridTable& table, bool sorted);

/// By the extension: ".tab" is text, anything else a workbook.
bool IsTabFile(const QString& path);
[[nodiscard]] bool ExportWallList(const MbWallList& list, const StdSettingsDB& settings, const QString& path);
/// Reads every wall table of the file, then joins the entries of floors that follow each other. False, with
/// nothing changed, when the file cannot be read.
[[nodiscard]] bool ImportWallList(MbWallList& list, const QString& path, const SheetSelector& selector = {});

} // namespace kestrane
