/*
 * Paints the administration's small pictures in code, each as a function that DrawPicture runs on
 * a canvas of the given size.
 */
#include "admin/ui/admin_pictures.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {

namespace {

// The coordinates of the button pictures are written for this size and not derived from it, so a
// change here means redrawing them.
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
        // One wider than the frame's 13, because the outline of drawRect reaches a pixel beyond
        // its width and fillRect has none.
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
        // Angles are in sixteenths of a degree, counterclockwise from three o'clock: from 60 over
        // 280 to 340, which leaves a gap of 80 at the right beside the arrow head.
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

QPixmap DrawLogPicture()
{
    return DrawPicture(kButtonPictureSize, [](QPainter& painter) {
        painter.setPen(kLineColor);
        painter.setBrush(Qt::white);
        painter.drawRect(2, 1, 11, 13);
        // Gives three lines, at 4, 7 and 10.
        for (int y = 4; y <= 11; y += 3)
            painter.drawLine(4, y, 11, y);
    });
}

QPixmap DrawMemberPicture()
{
    constexpr QSize kMemberSize(64, 64);
    const QColor back(0x4A, 0x2F, 0x1D);
    const QColor front(0x2D, 0x50, 0x82);
    return DrawPicture(kMemberSize, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const auto person = [&](const QColor& colour, qreal x, qreal y, qreal scale) {
            painter.setBrush(colour);
            painter.drawEllipse(QPointF(x, y), 8 * scale, 8 * scale);
            // The upper half of an ellipse makes the shoulders, their flat edge 28 below the
            // head's centre at scale 1.
            painter.drawChord(QRectF(x - 16 * scale, y + 10 * scale, 32 * scale, 36 * scale), 0, 180 * 16);
        };
        // The back figure comes first so that the front one covers it.
        person(back, 40, 16, 0.9);
        person(front, 24, 24, 1.0);
    });
}

} // namespace kestrane
