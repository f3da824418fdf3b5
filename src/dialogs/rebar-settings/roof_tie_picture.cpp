/*
 * Draws the roof tie diagram from fixed pixel coordinates: a grey slab on a column, the column's
 * two main bars, and the clearance mark. The three drawing steps share one painter and set their
 * own pens. Their order matters, because the concrete is filled and would cover the bars if it
 * came later. The method changes only the bar step.
 */
#include "dialogs/rebar-settings/roof_tie_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/strings.h"

namespace kestrane {
namespace {

constexpr QSize kPictureSize{150, 110};
constexpr int kColumnLeft = 45;
constexpr int kColumnRight = 105;
constexpr int kSlabTop = 14;
constexpr int kSlabBottom = 40;
constexpr int kBarInset = 10;
constexpr int kTopClearance = 8; ///< Between the slab's top and the bars' top, drawn.
constexpr int kBendLength = 26;
constexpr int kHeadWidth = 6;

enum RoofTie { Ordinary = 0, UBar = 1 };

void DrawConcrete(QPainter& painter)
{
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(QRect(QPoint(5, kSlabTop), QPoint(kPictureSize.width() - 6, kSlabBottom)));
    painter.drawRect(
        QRect(QPoint(kColumnLeft, kSlabBottom), QPoint(kColumnRight, kPictureSize.height() - 4)));
}

void DrawBars(QPainter& painter, int method)
{
    const int barTop = kSlabTop + kTopClearance;
    // The bars stand at x = 45 + 10 = 55 and 105 - 10 = 95, with their tops at y = 14 + 8 = 22.
    const int left = kColumnLeft + kBarInset;
    const int right = kColumnRight - kBarInset;
    const int bottom = kPictureSize.height() - 4;
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath bars;
    if (method == Ordinary) {
        bars.moveTo(left, bottom);
        bars.lineTo(left, barTop);
        // The bends run away from the column: the left one from x 55 to 29, the right one from 95
        // to 121.
        bars.lineTo(left - kBendLength, barTop);
        bars.moveTo(right, bottom);
        bars.lineTo(right, barTop);
        bars.lineTo(right + kBendLength, barTop);
    } else {
        bars.moveTo(left, bottom);
        bars.lineTo(left, barTop);
        bars.moveTo(right, bottom);
        bars.lineTo(right, barTop);
    }
    painter.drawPath(bars);
    if (method == UBar) {
        painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath u;
        // The U-bar lies 4 px inside the bars and 3 px below their tops, so the two stay distinct;
        // its legs end at y = 60, below the slab.
        u.moveTo(left + 4, kSlabBottom + 20);
        u.lineTo(left + 4, barTop + 3);
        u.lineTo(right - 4, barTop + 3);
        u.lineTo(right - 4, kSlabBottom + 20);
        painter.drawPath(u);
    } else if (method != Ordinary) {
        // Values other than 0 and 1 get the heads. The red pen of the bars is still set and
        // outlines them.
        painter.setBrush(Qt::red);
        painter.drawRect(left - kHeadWidth / 2, barTop - 2, kHeadWidth, 3);
        painter.drawRect(right - kHeadWidth / 2, barTop - 2, kHeadWidth, 3);
    }
}

void DrawClearance(QPainter& painter)
{
    // x is 127, just past the right bend's end at 121, so the mark stays clear of it.
    const int x = kColumnRight + 22;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(x, kSlabTop, x, kSlabTop + kTopClearance);
    painter.drawLine(x - 4, kSlabTop, x + 4, kSlabTop);
    painter.drawLine(x - 4, kSlabTop + kTopClearance, x + 4, kSlabTop + kTopClearance);
    painter.drawText(QPoint(x + 6, kSlabTop + kTopClearance + 2), u"t"_s);
}

} // namespace

QPixmap DrawRoofTiePicture(int method)
{
    return DrawPicture(kPictureSize, Qt::white, [&](QPainter& painter) {
        DrawConcrete(painter);
        DrawBars(painter, method);
        DrawClearance(painter);
    });
}

} // namespace kestrane
