/// The choice between a column's rebar drawing and the drawing of its upper dowels.
#pragma once

class QWidget;

namespace kestrane {

class RbColumn;

enum class ColumnDrawingKind : int { None = 0, Column = 2, UpperDowels = 4 };

/// Without an upper dowel drawing the column drawing, and no menu.
ColumnDrawingKind ShowDrawingMenu(QWidget* parent, const RbColumn& column);

} // namespace kestrane
