/// What the pictures of the scan options share: a white, antialiased picture, and the red measures that name
/// the options on it.
#pragma once

#include <QPixmap>
#include <QPointF>

#include <functional>

class QPainter;

namespace kestrane {

/// A picture of `size` that `draw` paints on white, antialiased and sharp on every display.
QPixmap DrawScanPicture(QSize size, const std::function<void(QPainter&)>& draw);

/// A dashed measure between two points, with its name beside the middle.
void DrawMeasure(QPainter& painter, QPointF a, QPointF b, const QString& name, QPointF textOffset);

} // namespace kestrane
