/// The dimension lines of the pictures drawn in code: a line between two points with a tick square to it at
/// each end. Pixels.
#pragma once

#include "widgets/pictures/picture_colours.h"

#include <QPointF>

class QPainter;

namespace kestrane {

inline constexpr double kDimensionTick = 3;

/// Ticks reach `tick` to each side of the line; a line of no length draws no ticks.
void DrawDimensionLine(QPainter& painter, QPointF a, QPointF b, const QColor& colour = kPictureDimension,
                       double tick = kDimensionTick);

} // namespace kestrane
