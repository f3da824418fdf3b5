/// The drawing button of a column's rebar pages: the column's sheet, the sheet of its upper dowels, or,
/// with the sheet's "상부층 연속" checked, its elevation continued into the floor above, drawn in the host
/// while the sheet is hidden.
#pragma once

class QCheckBox;
class QWidget;

namespace kestrane {

class RbColumn;

/// The sheet's "상부층 연속" of a page; null outside a sheet.
QCheckBox* FindUpperFloorCheck(const QWidget& page);
/// While members are made, offers "상부층 연속" for a column with main bars off the foundation floor.
void OfferUpperFloorDrawing(const QWidget& page, const RbColumn& buffer, bool onFoundation);

/// Asks which drawing and draws it in the host's command context. Afterwards the sheet waits for Enter
/// and stays, unless the column is shown by itself and `waitWhenAlone` is false, or the drawing failed:
/// the sheet then closes.
void RequestColumnDrawing(QWidget& page, RbColumn& buffer, bool waitWhenAlone);

} // namespace kestrane
