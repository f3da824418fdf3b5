/*
 * Paints two small pictures in code, each at the size asked for. Positions are shares of that
 * size, so the drawings scale with it, while the pen widths and the radius of the bars stay fixed.
 */
#include "shop/wall/ui/wall_elevation_pictures.h"

#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/dimension_line.h"
#include "widgets/pictures/picture_colours.h"

#include <QPainter>

#include <cmath>

namespace kestrane {
namespace {

const QColor kSlab(0xC8, 0xC8, 0xC8);
/// Shares of the picture's size.
constexpr double kMargin = 0.1;
constexpr double kWallShare = 0.3;
constexpr double kSlabShare = 0.16;
// A share of the wall's height, not of the picture's.
constexpr double kCoverShare = 0.12;
constexpr int kLevels = 5;
constexpr double kBarRadius = 2.5;

} // namespace

QPixmap DrawWallCoverSectionPicture(QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const double top = h * kMargin;
        const double bottom = h * (1 - kMargin);
        // At 110 x 150 the slab spans x 11 to 99 and y 15 to 39, and the wall hangs centred below
        // it, x 38.5 to 71.5 and y 39 to 135.
        const QRectF slab(w * kMargin, top, w * (1 - 2 * kMargin), h * kSlabShare);
        const QRectF wall(w * (1 - kWallShare) / 2, slab.bottom(), w * kWallShare, bottom - slab.bottom());
        painter.setPen(QPen(kPictureOutline, 1.5));
        painter.setBrush(kSlab);
        painter.drawRect(slab);
        painter.setBrush(kPictureConcrete);
        painter.drawRect(wall);
        painter.drawLine(QPointF(w * kMargin, bottom), QPointF(w * (1 - kMargin), bottom));

        // The levels between the bottom cover and the top cover under the slab.
        const double cover = wall.height() * kCoverShare;
        const double lowest = wall.bottom() - cover;
        const double highest = wall.top() + cover;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPictureBar);
        for (int i = 0; i < kLevels; ++i) {
            // Even steps from the lowest level to the highest, both included, so kLevels must stay
            // above 1. For the wall of 96 above, the cover is 11.52 and the levels lie at 123.48,
            // 105.24, 87, 68.76 and 50.52.
            const double y = lowest + (highest - lowest) * i / (kLevels - 1);
            for (const double x : {wall.left() + wall.width() * 0.25, wall.right() - wall.width() * 0.25})
                painter.drawEllipse(QPointF(x, y), kBarRadius, kBarRadius);
        }
        const double x = wall.right() + w * 0.06;
        DrawDimensionLine(painter, {x, wall.top()}, {x, highest});
        DrawDimensionLine(painter, {x, lowest}, {x, wall.bottom()});
    });
}

QPixmap DrawPreviewMenuSymbol(QSize size)
{
    return DrawPicture(size, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setPen(QPen(kPictureOutline, 1.2));
        painter.drawRect(QRectF(w * 0.1, h * 0.15, w * 0.5, h * 0.7));
        for (int i = 0; i < 3; ++i) {
            // Lines at 0.3, 0.5 and 0.7 of the height, centred on the frame.
            const double y = h * (0.3 + 0.2 * i);
            painter.drawLine(QPointF(w * 0.68, y), QPointF(w * 0.92, y));
        }
    });
}

} // namespace kestrane
