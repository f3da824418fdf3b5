/*
 * Paints a small sketch of a girder seen in plan, with every position a fraction of the requested
 * size so that it scales with the picture.
 */
#include "members/girder/ui/scan_option_pictures.h"

#include "widgets/pictures/scan_picture.h"

#include <QPainter>

namespace kestrane {

using namespace Qt::StringLiterals;

// With a height of 100 the faces lie at 35 and 65 and the mark is centred at 50. The circle's
// radius is 30, so it reaches past both faces.
QPixmap DrawGirderRecognitionPicture(QSize size)
{
    return DrawScanPicture(size, [size](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const double top = h * 0.35;
        const double bottom = h * 0.65;
        painter.setPen(QPen(QColor(Qt::cyan).darker(130), 2));
        painter.drawLine(QPointF(w * 0.05, top), QPointF(w * 0.95, top));
        painter.drawLine(QPointF(w * 0.05, bottom), QPointF(w * 0.95, bottom));
        painter.setPen(Qt::black);
        const QRectF mark(w * 0.58, h * 0.44, w * 0.16, h * 0.12);
        painter.drawText(mark, Qt::AlignCenter, u"G1"_s);
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.drawEllipse(mark.center(), h * 0.3, h * 0.3);
        DrawMeasure(painter, mark.center(), mark.center() + QPointF(h * 0.3, 0), u"a"_s, {0, -4});
        DrawMeasure(painter, QPointF(w * 0.08, top), QPointF(w * 0.08, bottom), u"Min ~ Max"_s, {4, 4});
    });
}

} // namespace kestrane
