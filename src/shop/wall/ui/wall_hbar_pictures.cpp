/*
 * Draws the small pictures of the dialog with QPainter, scaling each one from the requested size
 * instead of loading an image. Every public function starts from a white pixmap, paints the grey
 * wall outline or the coloured bars as proportions of width and height, ends the painter and
 * returns the pixmap. The two end pictures are composed with the wall end at the left, and
 * Mirrored flips the finished pixmap for the other end, so the shapes exist in one orientation.
 */
#include "shop/wall/ui/wall_hbar_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace kestrane {

namespace {

const QColor kOutline(150, 150, 150);
const QColor kBar(200, 0, 0);
const QColor kCap(0, 0, 200);
const QColor kText(0, 0, 0);
constexpr double kBarPen = 1.6;

/// The picture's scale: where the wall's end, its faces and the bars lie.
struct EndFrame {
    // Coordinates are pixels with y growing downward, so face 2 and its bar lie above face 1 and
    // its bar.
    double endX;
    double right;
    double face2;
    double face1;
    double bar2;
    double bar1;
    double leg;
};

// For a size of 200 x 100 this gives endX 50, right 199, the faces at y 20 and 80, the bars at 32
// and 68, and a leg of 60.
EndFrame FrameOf(QSize size)
{
    const double w = size.width();
    const double h = size.height();
    return {w * 0.25, w - 1, h * 0.2, h * 0.8, h * 0.32, h * 0.68, w * 0.3};
}

QPixmap Blank(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

// Needs at least one point, since the path starts at points.front(). It leaves its own pen set on
// the painter, so a caller that draws lines afterwards has to set a pen again.
void DrawPath(QPainter& painter, const std::vector<QPointF>& points, const QColor& color)
{
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    painter.setPen(QPen(color, kBarPen));
    painter.drawPath(path);
}

/// The end at the left; the end of a wall is the mirror image.
void DrawEnd(QPainter& painter, int type, const EndFrame& f)
{
    const double x = f.endX;
    const double r = f.right;
    // With a height of 100 the bars are 36 apart and the hook is 12.6.
    const double hook = (f.bar1 - f.bar2) * 0.35;
    const auto bars = [&] {
        DrawPath(painter, {{x, f.bar2}, {r, f.bar2}}, kBar);
        DrawPath(painter, {{x, f.bar1}, {r, f.bar1}}, kBar);
    };
    switch (type) {
    case 1: // a U-bar over both faces
        bars();
        DrawPath(painter,
                 {{x + f.leg, f.bar2 - 2}, {x - 2, f.bar2 - 2}, {x - 2, f.bar1 + 2}, {x + f.leg, f.bar1 + 2}},
                 kCap);
        break;
    case 2: // the bars run round the end
        DrawPath(painter, {{r, f.bar2}, {x, f.bar2}, {x, f.bar1}, {r, f.bar1}}, kBar);
        break;
    case 3: // each bar hooked past the other
        // The two legs run past each other: at a height of 100 the first comes down to y 55.4 and
        // the second goes up to 44.6. The 3 pixel shift in x keeps them from falling on one line.
        DrawPath(painter, {{r, f.bar2}, {x, f.bar2}, {x, f.bar1 - hook}}, kBar);
        DrawPath(painter, {{r, f.bar1}, {x + 3, f.bar1}, {x + 3, f.bar2 + hook}}, kBar);
        break;
    case 4: // both bent toward face 2
        DrawPath(painter, {{r, f.bar1}, {x, f.bar1}, {x, f.bar2 + 2}}, kBar);
        DrawPath(painter, {{r, f.bar2}, {x + 3, f.bar2}, {x + 3, f.face2 + 1}}, kBar);
        break;
    case 5: // both bent toward face 1
        DrawPath(painter, {{r, f.bar2}, {x, f.bar2}, {x, f.bar1 - 2}}, kBar);
        DrawPath(painter, {{r, f.bar1}, {x + 3, f.bar1}, {x + 3, f.face1 - 1}}, kBar);
        break;
    case 6: // L-bars turned toward face 2
    case 7: // L-bars turned toward face 1
        bars();
        // The caps lie 2 pixels outside the bars, and their legs stand at x - 2 and x - 4 so that
        // both stay visible. For type 6 the leg from bar 2 is the short one, a hook long, and the
        // leg from bar 1 reaches bar 2; type 7 swaps the long and the short leg.
        DrawPath(painter,
                 {{x + f.leg, f.bar2 - 2}, {x - 2, f.bar2 - 2}, {x - 2, type == 6 ? f.bar2 + hook : f.bar1}},
                 kCap);
        DrawPath(painter,
                 {{x + f.leg, f.bar1 + 2}, {x - 4, f.bar1 + 2}, {x - 4, type == 6 ? f.bar2 : f.bar1 - hook}},
                 kCap);
        break;
    case 8: // a hairpin between the faces
        bars();
        DrawPath(painter,
                 {{x + f.leg, f.bar2 + 3}, {x - 2, f.bar2 + 3}, {x - 2, f.bar1 - 3}, {x + f.leg, f.bar1 - 3}},
                 kCap);
        break;
    case 9:  // a closed hoop at the end
    case 10: // a hoop closed by hooks
    case 11: // a hoop open toward the wall
        bars();
        DrawPath(painter,
                 {{x + f.leg, f.bar2 - 2}, {x - 2, f.bar2 - 2}, {x - 2, f.bar1 + 2}, {x + f.leg, f.bar1 + 2}},
                 kCap);
        // The three hoops share the outline above. Type 9 adds the closing side, type 10 adds that
        // side with a hook turned inward at each end, and type 11 stays open.
        if (type == 9)
            DrawPath(painter, {{x + f.leg, f.bar2 - 2}, {x + f.leg, f.bar1 + 2}}, kCap);
        if (type == 10)
            DrawPath(painter,
                     {{x + f.leg - hook, f.bar2 + hook},
                      {x + f.leg, f.bar2 - 2},
                      {x + f.leg, f.bar1 + 2},
                      {x + f.leg - hook, f.bar1 - hook}},
                     kCap);
        break;
    default: // straight
        bars();
        break;
    }
}

QPixmap Mirrored(const QPixmap& picture, bool atStart)
{
    // Qt moves a transformed pixmap back to the origin, so the negative scale needs no translation
    // of its own.
    return atStart ? picture : picture.transformed(QTransform::fromScale(-1, 1));
}

} // namespace

QPixmap DrawWallEndPicture(int type, bool atStart, QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const EndFrame f = FrameOf(size);
    painter.setPen(QPen(kOutline, 1));
    // The faces run to the right edge without a closing line there, so the wall reads as going on.
    // The end line stands 4 pixels outside endX, leaving room for the caps.
    painter.drawLine(QPointF(f.endX - 4, f.face2), QPointF(f.right, f.face2));
    painter.drawLine(QPointF(f.endX - 4, f.face1), QPointF(f.right, f.face1));
    painter.drawLine(QPointF(f.endX - 4, f.face2), QPointF(f.endX - 4, f.face1));
    DrawEnd(painter, type, f);
    // Ended before the pixmap is mirrored, so that no painter is active on it when it is read.
    painter.end();
    return Mirrored(picture, atStart);
}

QPixmap DrawWallEndForm(int type, bool atStart, bool second, QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // Both bends stay inside the picture. At a height of 100 the first piece starts at y 80 and
    // reaches 30 or 10, and the second starts at 20 and reaches 70 or 90.
    const double bend = type >= 3 && type <= 7 ? h * 0.5 : h * 0.7;
    // One piece seen on its own: the leg along the face and the bend across it.
    const double y = second ? h * 0.2 : h * 0.8;
    const double toward = second ? 1 : -1;
    DrawPath(painter, {{w * 0.9, y}, {w * 0.2, y}, {w * 0.2, y + toward * bend}},
             type == 1 || type >= 6 ? kCap : kBar);
    painter.end();
    return Mirrored(picture, atStart);
}

QPixmap DrawWallCoverPlan(QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    const double w = size.width();
    const double h = size.height();
    painter.setPen(QPen(kOutline, 1));
    painter.drawRect(QRectF(w * 0.05, h * 0.2, w * 0.9, h * 0.6));
    // The bars stop short of the rectangle on every side: 7% of the width at the ends and 12% of
    // the height at the faces.
    DrawPath(painter, {{w * 0.12, h * 0.32}, {w * 0.88, h * 0.32}}, kBar);
    DrawPath(painter, {{w * 0.12, h * 0.68}, {w * 0.88, h * 0.68}}, kBar);
    painter.end();
    return picture;
}

QPixmap DrawWallCoverSection(QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    const double w = size.width();
    const double h = size.height();
    painter.setPen(QPen(kOutline, 1));
    // The slab over the wall, then the wall down to the floor.
    painter.drawRect(QRectF(w * 0.05, h * 0.05, w * 0.9, h * 0.15));
    painter.drawRect(QRectF(w * 0.3, h * 0.2, w * 0.4, h * 0.75));
    painter.setPen(QPen(kBar, 2));
    // Draws seven dots, at 0.28 to 0.88 of the height. The limit 0.92 lies well between the last
    // level and the next, 0.98, so rounding in the repeated addition cannot change the count.
    for (double level = 0.28; level < 0.92; level += 0.1)
        painter.drawPoint(QPointF(w * 0.36, h * level));
    painter.end();
    return picture;
}

QPixmap DrawWallLapPlacement(int placement, QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    const double w = size.width();
    const double h = size.height();
    // The bars overlap by a tenth of the width on each side of this centre line. For placement 100
    // the lap runs from 0.4 to 0.6 of the width, and for 0 from 0.05 to 0.25.
    const double at = placement == 0 ? 0.15 : placement == 100 ? 0.5 : 0.3;
    DrawPath(painter, {{w * 0.05, h * 0.45}, {w * (at + 0.1), h * 0.45}}, kBar);
    DrawPath(painter, {{w * (at - 0.1), h * 0.55}, {w * 0.95, h * 0.55}}, kBar);
    painter.setPen(QPen(kText, 1));
    painter.drawLine(QPointF(w * at, h * 0.2), QPointF(w * at, h * 0.8));
    painter.end();
    return picture;
}

} // namespace kestrane
