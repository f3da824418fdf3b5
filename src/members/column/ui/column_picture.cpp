/*
 * Paints a schematic column under its slab into a pixmap, with all positions derived from the
 * requested size. DrawColumnPicture works out the edges and paints from back to front: the column,
 * the slab over its head, then the dashed floor line. The helpers draw with the pen set there and
 * change only the brush.
 */
#include "members/column/ui/column_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {

namespace {

/// Shares of the picture's width and height.
constexpr double kColumnWidth = 0.34;
// A share of the width that is used as the offset both sideways and upwards, so the receding edges
// run at 45 degrees.
constexpr double kDepthShift = 0.16;
constexpr double kSlabTop = 0.14;
constexpr double kSlabThickness = 0.1;
constexpr double kFloorLevel = 0.86;
// The height of the round foot as a share of the column's width, not of the picture's: a column 51
// wide gets an ellipse 17.85 high.
constexpr double kEllipseShare = 0.35;

const QColor kFront(205, 205, 205);
const QColor kSide(160, 160, 160);
const QColor kTop(230, 230, 230);
const QColor kSlab(190, 200, 215);

/// A slab drawn as a thin plate in oblique view, from `left` to `right` at `top`.
void DrawSlab(QPainter& painter, double left, double right, double top, double thickness, double shift)
{
    // The three faces take a lighter, a plain and a darker shade of one colour, so changing kSlab
    // changes the whole plate.
    painter.setBrush(kSlab.lighter(115));
    painter.drawPolygon(QPolygonF({QPointF(left, top), QPointF(left + shift, top - shift),
                                   QPointF(right + shift, top - shift), QPointF(right, top)}));
    painter.setBrush(kSlab);
    painter.drawRect(QRectF(left, top, right - left, thickness));
    painter.setBrush(kSlab.darker(115));
    painter.drawPolygon(
        QPolygonF({QPointF(right, top), QPointF(right + shift, top - shift),
                   QPointF(right + shift, top - shift + thickness), QPointF(right, top + thickness)}));
}

void DrawSquareColumn(QPainter& painter, double left, double right, double top, double bottom, double shift)
{
    painter.setBrush(kFront);
    painter.drawRect(QRectF(left, top, right - left, bottom - top));
    // The side face is the right edge moved by the shift to the right and upwards. The column has
    // no top face, as its head lies against the slab.
    painter.setBrush(kSide);
    painter.drawPolygon(QPolygonF({QPointF(right, top), QPointF(right + shift, top - shift),
                                   QPointF(right + shift, bottom - shift), QPointF(right, bottom)}));
}

// There is no side face here, so the shift is not a parameter; the caller moves the whole column
// by half of it instead.
void DrawRoundColumn(QPainter& painter, double left, double right, double top, double bottom)
{
    const double rise = (right - left) * kEllipseShare;
    // Both points have the same y, so the shade changes only from left to right across the
    // column's width.
    QLinearGradient shade(QPointF(left, 0), QPointF(right, 0));
    shade.setColorAt(0, kSide);
    shade.setColorAt(0.35, kTop);
    shade.setColorAt(1, kSide.darker(110));
    QPainterPath body;
    body.moveTo(left, top);
    body.lineTo(left, bottom);
    // The ellipse is centred on the bottom line. The arc starts at its left end, where the path
    // already is, and sweeps 180 degrees through the lowest point to the right end, so the outline
    // has no jump.
    body.arcTo(QRectF(left, bottom - rise / 2, right - left, rise), 180, 180);
    body.lineTo(right, top);
    body.closeSubpath();
    painter.setBrush(shade);
    painter.drawPath(body);
}

} // namespace

QPixmap DrawColumnPicture(bool round, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        const double w = size.width();
        const double h = size.height();
        const double shift = w * kDepthShift;
        // The column and its side face are centred together. For 150 by 190 the shift is 24 and
        // the column 51 wide, so left is (150 - 51 - 24) / 2 = 37.5 and right is 88.5.
        const double left = (w - w * kColumnWidth - shift) / 2;
        const double right = left + w * kColumnWidth;
        // The shift is added because the slab's top face rises by it. At 150 by 190 the front edge
        // lies at 50.6 and the back edge at 26.6.
        const double slabTop = h * kSlabTop + shift;
        const double slabBottom = slabTop + h * kSlabThickness;
        const double floor = h * kFloorLevel;

        // The column under the slab, then the slab over the column's head.
        if (round)
            DrawRoundColumn(painter, left + shift / 2, right + shift / 2, slabBottom, floor);
        else
            DrawSquareColumn(painter, left, right, slabBottom, floor, shift);
        // The right end leaves room for the side face. At a width of 150 the front runs from 9 to
        // 117 and the side face ends at 141, where the floor line ends too.
        DrawSlab(painter, w * 0.06, w * 0.94 - shift, slabTop, slabBottom - slabTop, shift);
        painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        painter.drawLine(QPointF(w * 0.06, floor), QPointF(w * 0.94, floor));
    });
}

} // namespace kestrane
