/// How a grid cell looks: text, picture, drop-down arrow, button and colour swatch.
#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace kestrane {

struct GridCell;

enum class CellLook { Normal, Selected, Heading };

void PaintGridCell(QPainter& painter, const QWidget& grid, const QRect& rect, const GridCell& cell,
                   CellLook look);

/// The part of a button cell that takes a click.
QRect CellButtonRect(const QRect& rect, const GridCell& cell);

} // namespace kestrane
