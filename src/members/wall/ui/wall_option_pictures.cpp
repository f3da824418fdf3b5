/*
 * Draws two explanatory pictures for given sizes, one of covers in plan and one of crossing bars.
 * Neither function keeps any state; all positions come from shares of the picture's size, so
 * another size keeps the proportions, while the pen widths stay fixed.
 */
#include "members/wall/ui/wall_option_pictures.h"

#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/dimension_line.h"
#include "widgets/pictures/picture_colours.h"

#include <QPainter>

namespace kestrane {

namespace {

const QColor kOtherBar(0x60, 0x60, 0x60);
/// Shares of the picture's size.
constexpr double kMargin = 0.12;
// The wall's thickness as a share of the picture's height.
constexpr double kWallShare = 0.34;
// The face cover as a share of the drawn thickness; the end cover takes half this share of the
// drawn length.
constexpr double kCoverShare = 0.22;
constexpr int kBarCount = 4;
// The break at a crossing as a share of the smaller bar spacing.
constexpr double kGapShare = 0.35;

} // namespace

QPixmap DrawWallCoverPlanPicture(QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        // The wall is centred in height. At 200 x 100 it starts at (24, 33) and measures 152 x 34.
        const QRectF wall(w * kMargin, h * (1 - kWallShare) / 2, w * (1 - 2 * kMargin), h * kWallShare);
        painter.setPen(QPen(kPictureOutline, 1.5));
        painter.setBrush(kPictureConcrete);
        painter.drawRect(wall);
        painter.setBrush(Qt::NoBrush);

        // For that wall the face cover is about 7.5 and the end cover about 16.7. They are drawn
        // large enough to carry dimensions and are not to scale.
        const double cover = wall.height() * kCoverShare;
        const double end = wall.width() * kCoverShare / 2;
        const QRectF bars = wall.adjusted(end, cover, -end, -cover);
        painter.setPen(QPen(kPictureBar, 2));
        painter.drawLine(bars.topLeft(), bars.topRight());
        painter.drawLine(bars.bottomLeft(), bars.bottomRight());

        // Outer face above, inner below, in the middle; the end covers at the two ends.
        const double mid = wall.center().x();
        DrawDimensionLine(painter, {mid, wall.top()}, {mid, bars.top()});
        DrawDimensionLine(painter, {mid, bars.bottom()}, {mid, wall.bottom()});
        const double y = wall.center().y();
        DrawDimensionLine(painter, {wall.left(), y}, {bars.left(), y});
        DrawDimensionLine(painter, {bars.right(), y}, {wall.right(), y});
    });
}

QPixmap DrawWallBarDirectionPicture(bool horizontalFirst, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const QRectF area(size.width() * kMargin, size.height() * kMargin, size.width() * (1 - 2 * kMargin),
                          size.height() * (1 - 2 * kMargin));
        painter.setPen(QPen(kPictureOutline, 1));
        painter.setBrush(kPictureConcrete);
        painter.drawRect(area);
        // Four bars make five equal spaces, so no bar lies on the edge of the area.
        const double dx = area.width() / (kBarCount + 1);
        const double dy = area.height() / (kBarCount + 1);
        // Half of the break. The smaller spacing sets it, so that both directions break alike:
        // spacings of 20 and 15 give 15 * 0.35 / 2 = 2.6 on each side of a crossing.
        const double gap = std::min(dx, dy) * kGapShare / 2;
        // The bars that give way stop short of every bar that runs through.
        const auto drawBroken = [&](bool horizontal) {
            // Qt's default square cap would lengthen each piece by half the pen's width and narrow
            // the breaks.
            painter.setPen(QPen(kOtherBar, 2, Qt::SolidLine, Qt::FlatCap));
            for (int i = 1; i <= kBarCount; ++i) {
                double from = horizontal ? area.left() : area.top();
                const double limit = horizontal ? area.right() : area.bottom();
                const double step = horizontal ? dx : dy;
                // One bar is drawn as five pieces between four crossings. With a start of 0, a
                // step of 20 and a half break of 2.6, the pieces run from 0 to 17.4, from 22.6 to
                // 37.4 and so on, and the last one ends at the edge.
                for (int j = 1; j <= kBarCount + 1; ++j) {
                    const double start = horizontal ? area.left() : area.top();
                    const double to = j > kBarCount ? limit : start + j * step - gap;
                    if (horizontal)
                        painter.drawLine(QPointF(from, area.top() + i * dy),
                                         QPointF(to, area.top() + i * dy));
                    else
                        painter.drawLine(QPointF(area.left() + i * dx, from),
                                         QPointF(area.left() + i * dx, to));
                    from = to + 2 * gap;
                }
            }
        };
        // The direction without priority is the broken one; the bars that run through follow in
        // the bar colour with a wider pen.
        drawBroken(!horizontalFirst);
        painter.setPen(QPen(kPictureBar, 3, Qt::SolidLine, Qt::FlatCap));
        for (int i = 1; i <= kBarCount; ++i) {
            if (horizontalFirst)
                painter.drawLine(QPointF(area.left(), area.top() + i * dy),
                                 QPointF(area.right(), area.top() + i * dy));
            else
                painter.drawLine(QPointF(area.left() + i * dx, area.top()),
                                 QPointF(area.left() + i * dx, area.bottom()));
        }
    });
}

} // namespace kestrane
