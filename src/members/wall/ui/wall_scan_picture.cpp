#include "members/wall/ui/wall_scan_picture.h"

#include "widgets/pictures/scan_picture.h"

#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The CAD's yellow, the default recognition colour.
const QColor kFaceColor(0xC8, 0xB4, 0x00);

} // namespace

QPixmap DrawWallRecognitionPicture(QSize size)
{
    return DrawScanPicture(size, [size](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        // Two faces with the mark between them; the second face is looked for within the range of the mark.
        const double left = w * 0.06;
        const double right = w * 0.94;
        const double face0 = h * 0.3;
        const double face1 = h * 0.5;
        painter.setPen(QPen(kFaceColor, 2));
        painter.drawLine(QPointF(left, face1), QPointF(right, face1));
        painter.drawLine(QPointF(left, face0), QPointF(right, face0));
        const QRectF mark(w * 0.5, face0 + (face1 - face0) * 0.1, w * 0.16, (face1 - face0) * 0.8);
        painter.setPen(Qt::black);
        painter.drawText(mark, Qt::AlignCenter, u"W1"_s);
        // The width between the faces, told below them.
        DrawMeasure(painter, QPointF(w * 0.14, face0), QPointF(w * 0.14, face1), u"Min ~ Max"_s,
                    {-w * 0.08, (face1 - face0) / 2 + h * 0.14});
        const QPointF anchor = mark.center();
        const double range = h * 0.28;
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.drawEllipse(anchor, range, range);
        DrawMeasure(painter, anchor, anchor + QPointF(range * 0.7, range * 0.7), u"a"_s, {4, 4});
    });
}

} // namespace kestrane
