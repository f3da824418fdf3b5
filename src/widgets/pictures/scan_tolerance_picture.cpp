#include "widgets/pictures/scan_tolerance_picture.h"

#include "widgets/pictures/scan_picture.h"

#include <QPainter>

namespace kestrane {

using namespace Qt::StringLiterals;

QPixmap DrawScanTolerancePicture(QSize size)
{
    return DrawScanPicture(size, [size](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setPen(QPen(Qt::black, 2));
        // Two lines whose ends nearly meet.
        const QPointF end1(w * 0.45, h * 0.3);
        const QPointF end2(w * 0.52, h * 0.34);
        painter.drawLine(QPointF(w * 0.08, h * 0.3), end1);
        painter.drawLine(end2, QPointF(w * 0.92, h * 0.34));
        DrawMeasure(painter, end1, end2, u"d"_s, {0, -8});
        // Two lines nearly in one direction.
        painter.setPen(QPen(Qt::black, 2));
        const QPointF corner(w * 0.1, h * 0.85);
        painter.drawLine(corner, QPointF(w * 0.9, h * 0.85));
        painter.drawLine(corner, QPointF(w * 0.9, h * 0.68));
        DrawMeasure(painter, QPointF(w * 0.7, h * 0.85), QPointF(w * 0.7, h * 0.72), u"a"_s, {6, 4});
    });
}

} // namespace kestrane
