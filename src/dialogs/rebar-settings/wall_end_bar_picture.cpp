/*
 * Paints a wall's end in plan from fixed pixel sizes: the filled wall first, then the black
 * vertical bars of both faces, then the end bars. The argument affects only how many end bars
 * there are and their colour.
 */
#include "dialogs/rebar-settings/wall_end_bar_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>

namespace kestrane {
namespace {

constexpr QSize kPictureSize{160, 70};
constexpr QRect kWall{6, 12, 140, 46}; ///< Open on the left, its end on the right.
constexpr int kCover = 9;
constexpr int kBarRadius = 3;
constexpr int kVerticalBarPitch = 24;
constexpr int kEndBarPitch = 9;
constexpr int kTwoEndBars = 2;

const QColor kWallFill{235, 235, 235};
const QColor kEndBarColor{Qt::red};
const QColor kNoEndBarColor{0x80, 0x80, 0x80};

void DrawBar(QPainter& painter, QPoint at, const QColor& color)
{
    painter.setBrush(color);
    painter.drawEllipse(at, kBarRadius, kBarRadius);
}

} // namespace

QPixmap DrawWallEndBarPicture(int endBarCount)
{
    return DrawPicture(kPictureSize, Qt::white, [&](QPainter& painter) {
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(kWallFill);
        painter.drawRect(kWall);

        const int faces[] = {kWall.top() + kCover, kWall.bottom() - kCover};
        // The wall's right edge is 6 + 140 - 1 = 145, so the last vertical bar is at 145 - 9 - 9 =
        // 127 and the others follow leftwards at 103, 79, 55, 31 and 7.
        const int lastVertical = kWall.right() - kCover - kEndBarPitch;
        painter.setPen(Qt::NoPen);
        for (const int y : faces)
            for (int x = lastVertical; x > kWall.left(); x -= kVerticalBarPitch)
                DrawBar(painter, {x, y}, Qt::black);

        const QColor endColor = endBarCount == 0 ? kNoEndBarColor : kEndBarColor;
        // A count of 0 still draws one bar per face, in grey.
        const int endBars = endBarCount == kTwoEndBars ? kTwoEndBars : 1;
        // A second bar moves towards the wall's middle: from y 21 to 30 on the upper face and from
        // 48 to 39 on the lower.
        for (const int y : faces)
            for (int i = 0; i < endBars; ++i)
                DrawBar(painter,
                        {lastVertical + kEndBarPitch, y + (y < kWall.center().y() ? i : -i) * kEndBarPitch},
                        endColor);
    });
}

} // namespace kestrane
