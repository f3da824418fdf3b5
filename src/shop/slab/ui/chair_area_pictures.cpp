/*
 * Paints the chair dialog's small pictures, with the main shapes placed by fractions of the
 * picture size so that they scale with it. DrawChairAreaPicture builds the area as a polygon,
 * draws its outline, lets DrawGrid put crosses where that polygon contains them, and then marks
 * the user's picks on top. The opening icon is drawn independently of these steps.
 */
#include "shop/slab/ui/chair_area_pictures.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPolygonF>

namespace kestrane {

namespace {

const QColor kOutline(0x20, 0x20, 0x20);
const QColor kChair(0xD0, 0x20, 0x20);
const QColor kPick(0x20, 0x50, 0xC0);
const QColor kOpening(0xC0, 0xC0, 0xC0);

void DrawCross(QPainter& painter, QPointF at, double half)
{
    painter.drawLine(at - QPointF(half, half), at + QPointF(half, half));
    painter.drawLine(at + QPointF(-half, half), at + QPointF(half, -half));
}

/// Crosses on a grid over `box`, those inside `area`.
void DrawGrid(QPainter& painter, const QRectF& box, const QPolygonF& area, int columns, int rows)
{
    painter.setPen(QPen(kChair, 1.5));
    // An eighth of a column each way, so a cross takes a quarter of its column: in a box 80 wide
    // with 5 columns, 2 each way.
    const double half = box.width() / columns / 8;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The half step puts the points at cell centres, away from the box's edges.
            const QPointF at(box.left() + box.width() * (column + 0.5) / columns,
                             box.top() + box.height() * (row + 0.5) / rows);
            if (area.containsPoint(at, Qt::OddEvenFill))
                DrawCross(painter, at, half);
        }
    }
}

void DrawPickPoint(QPainter& painter, QPointF at)
{
    painter.setPen(QPen(kPick, 1.5));
    painter.setBrush(kPick);
    painter.drawEllipse(at, 3, 3);
    // Later shapes would otherwise be filled with the pick colour.
    painter.setBrush(Qt::NoBrush);
}

} // namespace

QPixmap DrawChairAreaPicture(ChairArea method, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(size.width() * 0.12, size.height() * 0.15, size.width() * 0.76, size.height() * 0.7);
        QPolygonF area;
        if (method == ChairArea::Box) {
            area = QPolygonF(box);
        } else {
            // The first vertex is repeated to close the polygon and serves below as the grid's
            // origin. The cut upper right corner drops one of the 20 crosses, the one at 0.9 of
            // the width and 0.125 of the height.
            area << box.bottomLeft() + QPointF(box.width() * 0.05, 0) << box.bottomRight()
                 << QPointF(box.right(), box.top() + box.height() * 0.35)
                 << QPointF(box.left() + box.width() * 0.55, box.top()) << box.topLeft()
                 << box.bottomLeft() + QPointF(box.width() * 0.05, 0);
        }
        painter.setPen(QPen(kOutline, 1.5));
        painter.drawPolygon(area);
        DrawGrid(painter, box, area, 5, 4);
        if (method == ChairArea::Box) {
            // The two corners that the user gives.
            DrawPickPoint(painter, box.bottomLeft());
            DrawPickPoint(painter, box.topRight());
        } else {
            // The polyline that the user picks, and the grid's direction from its corner.
            const QPointF origin = area[0];
            DrawPickPoint(painter, origin);
            const QPointF tip = origin + QPointF(box.width() * 0.45, 0);
            painter.setPen(QPen(kPick, 1.5));
            painter.drawLine(origin, tip);
            painter.drawLine(tip, tip + QPointF(-6, -4));
            painter.drawLine(tip, tip + QPointF(-6, 4));
        }
    });
}

QPixmap DrawOpeningMarkIcon(QSize size)
{
    return DrawPicture(size, [&](QPainter& painter) {
        const QRectF outer(1, 1, size.width() - 2, size.height() - 2);
        // A quarter comes off each side: an icon of 18 x 18 has an outer square of 16 and an
        // opening of 8.
        const QRectF opening = outer.adjusted(outer.width() * 0.25, outer.height() * 0.25,
                                              -outer.width() * 0.25, -outer.height() * 0.25);
        painter.setPen(QPen(kOutline, 1));
        painter.drawRect(outer);
        painter.setPen(QPen(Qt::red, 1.5));
        painter.setBrush(kOpening);
        painter.drawRect(opening);
    });
}

} // namespace kestrane
