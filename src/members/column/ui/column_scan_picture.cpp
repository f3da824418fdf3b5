#include "members/column/ui/column_scan_picture.h"

#include "widgets/pictures/scan_picture.h"

#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The CAD's yellow, the default recognition colour.
const QColor kOutlineColor(0xC8, 0xB4, 0x00);

} // namespace

QPixmap DrawColumnRecognitionPicture(QSize size)
{
    return DrawScanPicture(size, [size](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const QRectF column(w * 0.12, h * 0.3, h * 0.4, h * 0.4);
        painter.setPen(QPen(kOutlineColor, 2));
        painter.drawRect(column);
        // The mark beside its outline, and the range round it within which the outline is looked for.
        const QRectF mark(column.right() + w * 0.06, column.top() - h * 0.16, w * 0.16, h * 0.12);
        painter.setPen(Qt::black);
        painter.drawText(mark, Qt::AlignCenter, u"C1"_s);
        const double range = h * 0.3;
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.drawEllipse(mark.center(), range, range);
        DrawMeasure(painter, mark.center(), mark.center() + QPointF(range, 0), u"a"_s, {0, -4});
        DrawMeasure(painter, QPointF(column.left(), column.bottom() + h * 0.12),
                    QPointF(column.right(), column.bottom() + h * 0.12), u"Min ~ Max"_s, {-w * 0.08, 14});
        // A long rectangle: its long side over its short one is the ratio.
        const QRectF wall(w * 0.62, h * 0.62, w * 0.32, h * 0.12);
        painter.setPen(QPen(kOutlineColor, 2));
        painter.drawRect(wall);
        painter.setPen(Qt::red);
        painter.drawText(QRectF(wall.left(), wall.bottom() + 2, wall.width(), h * 0.14), Qt::AlignCenter,
                         u"장변 / 단변"_s);
    });
}

} // namespace kestrane
