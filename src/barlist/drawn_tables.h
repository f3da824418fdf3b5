/// The bending schedules drawn in the current drawing, and the sheet file that lists them.
#pragma once

#include "barlist/bar_list.h"

namespace kestrane {

/// One marker solid per drawn table.
int CollectDrawnTables(UcEntList& markers);
/// Whether the marker carries a bar-list record; the record's colour member kind when it does.
std::optional<int> TableHasBarList(const UcEnt& marker);

struct SheetFileResult {
    bool written = false;
    /// Tables whose tags changed behind them, which the file leaves out.
    int changedTables = 0;
};
/// Writes "`path`.rbs" from the drawn tables.
SheetFileResult WriteDrawingBarListFile(const QString& path);
int CountChangedTables();

struct DrawingEventResult {
    bool sheetFileFailed = false;
    int changedTables = 0;
    /// For the user when changed tables were found; empty otherwise.
    QString notice;
};
/// What the program does when the host reports that the current drawing changed: the drawing's sheet
/// file anew, and a count of the tables whose tags changed behind them, as the drawing options ask.
DrawingEventResult OnDrawingChanged();

/// Writes "`path`.rbs" from the take-off file "`path`.rbx" (its name in lower case). With `takeAll`
/// tables whose group was dissolved count too.
bool ConvertTakeoffFile(const QString& path, bool takeAll);

/// A folder that holds the site info file is a take-off folder, whose drawings get no sheet files on events.
bool IsInTakeoffFolder(const QString& drawingPath);

} // namespace kestrane
