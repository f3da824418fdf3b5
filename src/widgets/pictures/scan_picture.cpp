#include "widgets/pictures/scan_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>

namespace kestrane {

namespace {

const QColor kMeasureColor(Qt::red);

} // namespace

QPixmap DrawScanPicture(QSize size, const std::function<void(QPainter&)>& draw)
{
    return DrawPicture(size, [&](QPainter& painter) {
        painter.fillRect(QRect({}, size), Qt::white);
        draw(painter);
    });
}

void DrawMeasure(QPainter& painter, QPointF a, QPointF b, const QString& name, QPointF textOffset)
{
    painter.setPen(QPen(kMeasureColor, 1, Qt::DashLine));
    painter.drawLine(a, b);
    painter.setPen(kMeasureColor);
    painter.drawText((a + b) / 2 + textOffset, name);
}

} // namespace kestrane
