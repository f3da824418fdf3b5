/*
 * Paints a schematic column foot, its hoop list and two dimensions into a pixmap.
 * DrawColumnBasePicture fixes one level inside a dashed cell and places concrete, bars, list and
 * measures from it, so the two variants share their geometry and differ only by the dowel flag.
 * Layout sizes are shares of the picture or its cell, while text, arrow heads and small gaps are
 * fixed pixels. DrawList and DrawMeasure set their own pens and rely on none left by the other.
 */
#include "members/column/ui/column_base_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Shares of the picture's width and height.
constexpr double kMargin = 0.06;
// Counted up from the cell's bottom as a share of the cell's height, not of the picture's.
constexpr double kLevel = 0.42;
constexpr double kColumnLeft = 0.4;
constexpr double kColumnWidth = 0.14;
constexpr double kListLeft = 0.65;
constexpr double kListWidth = 0.24;
constexpr double kListHeight = 0.16;
constexpr double kListGap = 0.12;
// Pixels, unlike the shares above: arrow head and text keep their size in a picture of any size.
constexpr double kArrowHead = 4;
constexpr int kTextPixels = 11;

const QColor kCell(120, 120, 120);
const QColor kConcrete(215, 215, 215);
const QColor kBar(200, 30, 30);
const QColor kMeasure(20, 60, 200);

/// A vertical dimension at `x` from `from` to `to` with arrow heads, its text beside it.
void DrawMeasure(QPainter& painter, double x, double from, double to, const QString& text, bool textLeft)
{
    painter.setPen(QPen(kMeasure, 1));
    painter.drawLine(QPointF(x, from), QPointF(x, to));
    for (const auto& [tip, towards] : {std::pair{from, to}, std::pair{to, from}}) {
        // Each head opens towards the other end, so `from` may lie above or below `to`. From 80 to
        // 50, the head at 80 runs to 76 and the one at 50 to 54.
        const double head = towards > tip ? kArrowHead : -kArrowHead;
        painter.drawLine(QPointF(x, tip), QPointF(x - kArrowHead / 2, tip + head));
        painter.drawLine(QPointF(x, tip), QPointF(x + kArrowHead / 2, tip + head));
    }
    QFont font = painter.font();
    font.setPixelSize(kTextPixels);
    painter.setFont(font);
    const double middle = (from + to) / 2;
    // Either box ends 4 pixels from the line, and the alignment pushes the text against that side.
    const QRectF box = textLeft ? QRectF(x - 60, middle - 8, 56, 16) : QRectF(x + 4, middle - 8, 60, 16);
    painter.drawText(box, (textLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
}

/// The hoop list: a small table of three rows.
void DrawList(QPainter& painter, const QRectF& list)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(list);
    for (int row = 1; row < 3; ++row) {
        const double y = list.top() + list.height() * row / 3;
        painter.drawLine(QPointF(list.left(), y), QPointF(list.right(), y));
    }
    painter.drawLine(QPointF(list.left() + list.width() / 3, list.top()),
                     QPointF(list.left() + list.width() / 3, list.bottom()));
}

} // namespace

QPixmap DrawColumnBasePicture(bool dowel, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const QRectF cell(w * kMargin, h * kMargin, w * (1 - 2 * kMargin), h * (1 - 2 * kMargin));
        painter.setPen(QPen(kCell, 1, Qt::DashLine));
        painter.drawRect(cell);

        // The level the elevation stands on: the footing top, or the floor.
        const double level = cell.bottom() - cell.height() * kLevel;
        const double left = w * kColumnLeft;
        const double right = left + w * kColumnWidth;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(kConcrete);
        if (dowel) {
            painter.drawRect(QRectF(left - w * 0.07, level, right - left + w * 0.14, cell.height() * 0.22));
            painter.drawRect(QRectF(left, cell.top() + cell.height() * 0.18, right - left,
                                    level - cell.top() - cell.height() * 0.18));
        } else {
            painter.drawRect(QRectF(left, cell.top() + cell.height() * 0.08, right - left,
                                    level - cell.top() - cell.height() * 0.08));
            painter.drawLine(QPointF(cell.left() + 4, level), QPointF(w * kListLeft - 6, level));
        }
        painter.setPen(QPen(kBar, 1.5));
        // Bars start a little below the column's top edge. Dowel bars run 0.16 of the cell into a
        // footing 0.22 deep; otherwise they stop at the floor.
        const double barTop = cell.top() + cell.height() * (dowel ? 0.22 : 0.1);
        const double barBottom = dowel ? level + cell.height() * 0.16 : level;
        for (const double x : {left + 4, right - 4})
            painter.drawLine(QPointF(x, barTop), QPointF(x, barBottom));

        // The hoop list below the footing top, or above the floor.
        const double listHeight = cell.height() * kListHeight;
        const double gap = cell.height() * kListGap;
        // In a cell 100 high the level lies 58 down. The list then covers 70 to 86 for a dowel and
        // 30 to 46 for a floor.
        const double listTop = dowel ? level + gap : level - gap - listHeight;
        const QRectF list(w * kListLeft, listTop, w * kListWidth, listHeight);
        DrawList(painter, list);

        DrawMeasure(painter, cell.left() + w * 0.08, cell.bottom(), level, u"기둥"_s, false);
        // The second measure ends at the list's edge nearest the level, so it shows the gap alone.
        DrawMeasure(painter, list.right() + 4, level, dowel ? list.top() : list.bottom(), u"대근표"_s, true);
        painter.setPen(QPen(kMeasure, 1, Qt::DotLine));
        painter.drawLine(QPointF(right, level), QPointF(list.right() + 8, level));
    });
}

} // namespace kestrane
