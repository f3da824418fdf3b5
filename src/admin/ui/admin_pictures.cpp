#include "admin/ui/admin_pictures.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {

namespace {

constexpr QSize kButtonPictureSize(16, 16);
const QColor kLineColor(0x2D, 0x50, 0x82);
const QColor kMarkColor(0xC0, 0x30, 0x30);

} // namespace

QPixmap DrawTodayPicture()
{
    return DrawPicture(kButtonPictureSize, [](QPainter& painter) {
        painter.setPen(kLineColor);
        painter.setBrush(Qt::white);
        painter.drawRect(1, 2, 13, 12);
        painter.fillRect(1, 2, 14, 3, kLineColor);
        painter.fillRect(8, 8, 4, 4, kMarkColor);
    });
}

QPixmap DrawRefreshPicture()
{
    return DrawPicture(kButtonPictureSize, [](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(kLineColor, 2);
        painter.setPen(pen);
        painter.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
        QPainterPath head;
        head.moveTo(9.5, 0.5);
        head.lineTo(14.5, 3.5);
        head.lineTo(9.5, 6.5);
        head.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kLineColor);
        painter.drawPath(head);
    });
}

} // namespace kestrane
