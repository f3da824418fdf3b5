/*
 * Draws a footing whose base steps down in the middle, with its bottom bar in red over it. The
 * concrete is the same for both choices; the flag changes just the path of the bar.
 */
#include "dialogs/rebar-settings/footing_bottom_bar_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace kestrane {
namespace {

constexpr QSize kPictureSize{160, 80};
constexpr int kLeft = 6;
constexpr int kRight = 154;
constexpr int kTop = 10;
constexpr int kHighBottom = 50;
constexpr int kLowBottom = 72;
constexpr int kStepX = 80;
constexpr int kCover = 7;

} // namespace

QPixmap DrawFootingBottomBarPicture(bool straight)
{
    return DrawPicture(kPictureSize, Qt::white, [&](QPainter& painter) {
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(QColor(235, 235, 235));
        painter.drawPolygon(QPolygon({{kLeft, kTop},
                                      {kRight, kTop},
                                      {kRight, kLowBottom},
                                      {kStepX, kLowBottom},
                                      {kStepX, kHighBottom},
                                      {kLeft, kHighBottom}}));
        QPainterPath bar;
        bar.moveTo(kLeft + kCover, kHighBottom - kCover);
        if (straight) {
            // One level line at y = 50 - 7 = 43, from x = 13 to x = 147, that ignores the deeper
            // base on the right.
            bar.lineTo(kRight - kCover, kHighBottom - kCover);
        } else {
            // The bar passes the step at x = 80 by the cover before it turns down, so its vertical
            // leg at x = 87 stays within the concrete. It then runs on at y = 72 - 7 = 65.
            bar.lineTo(kStepX + kCover, kHighBottom - kCover);
            bar.lineTo(kStepX + kCover, kLowBottom - kCover);
            bar.lineTo(kRight - kCover, kLowBottom - kCover);
        }
        painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(bar);
    });
}

} // namespace kestrane
