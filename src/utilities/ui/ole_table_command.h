/// "엑셀 OLE=>도표": spreadsheet tables embedded in the drawing drawn again as lines and texts beside them, one
/// object a run: the host copies each object's picture to the clipboard, and the command comes back for it.
#pragma once

namespace kestrane {

class UcCadLink;
class UcEmfImport;
struct UcPoint;

/// The parameter with which the command comes back for the next object.
inline constexpr int kNextOleObject = 200;

/// A first run while no objects are pending, else the next object.
void ExcelOleToTable(UcCadLink& link);

/// The table picture on the clipboard drawn into the rectangle; false, and nothing drawn, when the
/// clipboard holds no metafile or no table.
bool PasteClipboardMetafile(UcCadLink& link, const UcPoint& corner1, const UcPoint& corner2);

/// Forgets the pending objects and where their tables go.
void ResetOleTables();

} // namespace kestrane
