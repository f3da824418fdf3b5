#include "widgets/pictures/dimension_line.h"

#include <QPainter>

#include <cmath>

namespace kestrane {

void DrawDimensionLine(QPainter& painter, QPointF a, QPointF b, const QColor& colour, double tick)
{
    painter.setPen(QPen(colour, 1));
    painter.drawLine(a, b);
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    const QPointF across(-along.y() / length * tick, along.x() / length * tick);
    for (const QPointF p : {a, b})
        painter.drawLine(p - across, p + across);
}

} // namespace kestrane
