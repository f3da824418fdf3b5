/*
 * Paints the dialog's explanatory picture in one pass: the opening, the straight bars, the
 * diagonal bars, then numbers and dimensions. Positions derive from the opening's rectangle and
 * from lengths taken as fractions of the picture's size, so the parts move together when the size
 * changes. Only pen widths, ticks and label boxes are in fixed pixels.
 */
#include "shop/slab/ui/opening_bar_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>

namespace kestrane {

namespace {

const QColor kOpening(0xE8, 0xE8, 0xE8);
const QColor kStraightBar(0xD0, 0x20, 0x20);
const QColor kDiagonalBar(0x20, 0x50, 0xC0);
const QColor kDimension(0x40, 0x40, 0x40);

/// A dimension of `from` to `to` with its ticks and `label` beside its middle.
void DrawDimension(QPainter& painter, QPointF from, QPointF to, QPointF tick, const QString& label,
                   QPointF labelOffset)
{
    painter.setPen(QPen(kDimension, 1));
    painter.drawLine(from, to);
    // `tick` is half a tick mark, drawn to both sides of each end; it should stand across the
    // dimension line.
    painter.drawLine(from - tick, from + tick);
    painter.drawLine(to - tick, to + tick);
    // The label box is 28 x 16, so taking off (14, 8) centres it on the shifted middle.
    const QPointF middle = (from + to) / 2 + labelOffset;
    painter.drawText(QRectF(middle - QPointF(14, 8), QSizeF(28, 16)), Qt::AlignCenter, label);
}

} // namespace

QPixmap DrawOpeningBarPicture(QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        const double w = size.width(), h = size.height();
        // Margins of 0.32 on both sides of 0.36 centre the opening. At 230 x 170 its corner is at
        // (73.6, 54.4) and it measures 82.8 x 61.2.
        const QRectF opening(w * 0.32, h * 0.32, w * 0.36, h * 0.36);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(kOpening);
        painter.drawRect(opening);
        painter.setBrush(Qt::NoBrush);

        // Bars ①: along each side, outside it, running L1 past both corners.
        const double gap = h * 0.05;
        // Taken from the width for the upright bars too, so L1 looks equal in both directions:
        // 36.8 pixels at a width of 230.
        const double l1 = w * 0.16;
        painter.setPen(QPen(kStraightBar, 2));
        const double top = opening.top() - gap, bottom = opening.bottom() + gap;
        const double left = opening.left() - gap, right = opening.right() + gap;
        painter.drawLine(QPointF(opening.left() - l1, top), QPointF(opening.right() + l1, top));
        painter.drawLine(QPointF(opening.left() - l1, bottom), QPointF(opening.right() + l1, bottom));
        painter.drawLine(QPointF(left, opening.top() - l1), QPointF(left, opening.bottom() + l1));
        painter.drawLine(QPointF(right, opening.top() - l1), QPointF(right, opening.bottom() + l1));

        // Bars ②: across each corner at 45 degrees, L2 to either side of the bars' outer corner.
        const double l2 = w * 0.1;
        painter.setPen(QPen(kDiagonalBar, 2));
        for (const QPointF corner :
             {QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom)}) {
            // The signs turn the bar at each corner so that it crosses the corner instead of
            // pointing at the opening. At the top left both are 1, and `along` points up and to
            // the right; 0.707 is the sine of 45 degrees, which makes each half l2 long.
            const double sx = corner.x() < opening.center().x() ? 1 : -1;
            const double sy = corner.y() < opening.center().y() ? 1 : -1;
            const QPointF along(sx * l2 * 0.707, -sy * l2 * 0.707);
            painter.drawLine(corner - along, corner + along);
        }

        QFont font = painter.font();
        // A height of 170 gives 14 pixels by whole division; small pictures stop at 10.
        font.setPixelSize(std::max(10, size.height() / 12));
        painter.setFont(font);
        painter.setPen(kStraightBar);
        painter.drawText(QRectF(opening.right() + l1 + 2, top - 9, 20, 18), Qt::AlignCenter,
                         QStringLiteral("①"));
        painter.setPen(kDiagonalBar);
        painter.drawText(QRectF(opening.right() + l2 * 0.6, bottom + l2 * 0.4, 20, 18), Qt::AlignCenter,
                         QStringLiteral("②"));

        // L1 from the corner to the bar's end, above the top bar; L2 beside the lower left diagonal.
        const double above = top - h * 0.12;
        DrawDimension(painter, QPointF(opening.left() - l1, above), QPointF(opening.left(), above),
                      QPointF(0, 3), QStringLiteral("L1"), QPointF(0, -9));
        const QPointF corner(left, bottom);
        // The same end the loop above gives the lower left bar, where sx is 1 and sy is -1. A
        // change to the bar's slope or length has to be made in both places.
        const QPointF end = corner + QPointF(l2 * 0.707, l2 * 0.707);
        // Moves the dimension square to the bar, down and to the left, so that it runs parallel
        // beside it.
        const QPointF shift(-h * 0.05, h * 0.05);
        DrawDimension(painter, corner + shift, end + shift, QPointF(2, -2), QStringLiteral("L2"),
                      QPointF(-12, 8));
    });
}

} // namespace kestrane
