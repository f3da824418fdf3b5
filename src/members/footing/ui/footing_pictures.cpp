/*
 * Paints the small explanatory pictures of the footing pages onto pixmaps of the size asked for.
 * Shapes are laid out as fractions of the width and height, while insets, pen widths and some text
 * boxes are fixed pixels and do not scale. Each public function hands a painting lambda to
 * DrawPicture, or to DrawScanPicture for the recognition picture, and the lambda works from back
 * to front, so later fills cover earlier lines. Qt's y axis points down, so a negative hook length
 * bends a bar upwards. Nothing is kept between calls.
 */
#include "members/footing/ui/footing_pictures.h"

#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/scan_picture.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QColor kConcrete(0xD8, 0xD8, 0xD0);
const QColor kBar(0xC0, 0x20, 0x20);
const QColor kOutlineColor(0x30, 0x30, 0x30);

// The round joins keep the bends of a bar smooth, which is why bars with corners are stroked as
// one path and not as separate lines.
QPen BarPen()
{
    return QPen(kBar, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Strokes the bar from `a` to `b`, with both ends bent by the same signed `hook` in pixels: at a
// height of 100, -h * 0.12 puts the tips 12 pixels above the bar, and a positive value puts them
// below. Without `hooked` the length is ignored and a plain line remains.
void DrawHookedBar(QPainter& painter, QPointF a, QPointF b, double hook, bool hooked)
{
    QPainterPath path;
    // Begins at the tip of the first hook so that the whole bar is one continuous line.
    path.moveTo(hooked ? a + QPointF(0, hook) : a);
    path.lineTo(a);
    path.lineTo(b);
    if (hooked)
        path.lineTo(b + QPointF(0, hook));
    // Stroking ignores the painter's brush; drawPath would fill the area between the hooks with
    // the concrete colour that callers have set.
    painter.strokePath(path, BarPen());
}

QString FootingPictureCaption(FootingPictureKind kind)
{
    switch (kind) {
    case FootingPictureKind::Isolated:
        return u"독립기초"_s;
    case FootingPictureKind::Strip:
        return u"줄기초"_s;
    case FootingPictureKind::Pit:
        return u"피트"_s;
    }
    // Reached only by a value outside the enumerators, which gets an empty caption.
    return {};
}

/// The mat with the pit sunk into it: the pit's walls and floor round the hollow, its floor's bars.
QPixmap DrawPitPicture(QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        // At 200 x 100 the mat spans x 10 to 190 and y 30 to 48. The pit starts at the same top
        // edge and spans x 60 to 140 and y 30 to 80.
        const QRectF mat(w * 0.05, h * 0.3, w * 0.9, h * 0.18);
        const QRectF pit(w * 0.3, mat.top(), w * 0.4, h * 0.5);
        const double wall = w * 0.05;
        // The floor is 1.2 walls thick. At 200 x 100 a wall is 10 wide, so the hollow spans x 70
        // to 130 and ends at y 68, leaving 12 for the floor.
        const QRectF hollow(pit.left() + wall, pit.top(), pit.width() - 2 * wall, pit.height() - wall * 1.2);
        painter.setPen(kOutlineColor);
        painter.setBrush(kConcrete);
        painter.drawRect(mat);
        // Painted after the mat, so its fill hides the mat's lower edge where the pit passes
        // through.
        painter.drawRect(pit);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // Raised by one pixel to wipe out the top outline of mat and pit across the mouth, so the
        // hollow reads as open. There is no pen here, as a border would close it again.
        painter.drawRect(hollow.adjusted(0, -1, 0, 0));
        painter.setPen(kOutlineColor);
        // An open line down one wall, along the floor and up the other; a rectangle would draw a
        // lid over the mouth.
        painter.drawPolyline(
            QPolygonF{hollow.topLeft(), hollow.bottomLeft(), hollow.bottomRight(), hollow.topRight()});
        // Five pixels inside the pit's lower corners: at 200 x 100 the bar lies at y 75, within
        // the floor, and its hooks rise 10 into the walls.
        DrawHookedBar(painter, pit.bottomLeft() + QPointF(5, -5), pit.bottomRight() + QPointF(-5, -5),
                      -h * 0.1, true);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, pit.bottom() + 2, w, h * 0.15), Qt::AlignCenter,
                         FootingPictureCaption(FootingPictureKind::Pit));
    });
}

} // namespace

// The pit has its own drawing because it is hollow and starts at the mat's top, while the other
// two kinds are solid and hang below the mat.
QPixmap DrawFootingPicture(FootingPictureKind kind, QSize size)
{
    if (kind == FootingPictureKind::Pit)
        return DrawPitPicture(size);
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        // The mat, and the footing below it: a box, or a long strip seen from its end.
        const QRectF mat(w * 0.05, h * 0.3, w * 0.9, h * 0.18);
        // A share of the picture's width. Only Isolated and Strip get this far, so the second
        // value is the strip's.
        const double width = kind == FootingPictureKind::Isolated ? 0.5 : 0.3;
        // Centred under the mat: 0.5 gives 25 % to 75 % of the width, 0.3 gives 35 % to 65 %. The
        // lower edge falls at 0.3 + 0.18 + 0.32 = 0.8 of the height, which leaves room for the
        // caption.
        const QRectF footing(w * (0.5 - width / 2), mat.bottom(), w * width, h * 0.32);
        painter.setPen(kOutlineColor);
        painter.setBrush(kConcrete);
        painter.drawRect(mat);
        painter.drawRect(footing);
        DrawHookedBar(painter, footing.bottomLeft() + QPointF(6, -8), footing.bottomRight() + QPointF(-6, -8),
                      -h * 0.12, true);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, footing.bottom() + 2, w, h * 0.15), Qt::AlignCenter,
                         FootingPictureCaption(kind));
    });
}

// The footing alone, without mat or caption. `straight` is the opposite of the helper's `hooked`,
// hence the negation at the call.
QPixmap DrawBottomBarsPicture(bool straight, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF footing(w * 0.1, h * 0.2, w * 0.8, h * 0.6);
        painter.setPen(kOutlineColor);
        painter.setBrush(kConcrete);
        painter.drawRect(footing);
        // The ends rise by half the footing's height: at a picture height of 100 the bar lies at y
        // 70 and its tips at y 40, still inside the concrete, which begins at y 20.
        DrawHookedBar(painter, footing.bottomLeft() + QPointF(8, -10),
                      footing.bottomRight() + QPointF(-8, -10), -footing.height() * 0.5, !straight);
    });
}

// No concrete is drawn; the face shows only in the bar's height and in the direction of its hooks.
QPixmap DrawBarEndPicture(bool top, bool hooked, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        const double y = top ? h * 0.3 : h * 0.7;
        // The hooks point into the section and end at the level of the other face: the top bar at
        // 0.3 h bends down to 0.7 h, the bottom bar at 0.7 h bends up to 0.3 h.
        DrawHookedBar(painter, {w * 0.1, y}, {w * 0.9, y}, top ? h * 0.4 : -h * 0.4, hooked);
    });
}

QPixmap DrawChairPicture(QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        // The two dashed lines stand for the faces between which the chair spans; its path and its
        // labels hang on these same two values.
        const double top = h * 0.25;
        const double bottom = h * 0.75;
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        painter.drawLine(QPointF(0, top), QPointF(w, top));
        painter.drawLine(QPointF(0, bottom), QPointF(w, bottom));
        QPainterPath chair;
        // One path from the left foot, up the slanted leg, along the top and down to the right
        // foot, symmetrical about the middle of the width.
        chair.moveTo(w * 0.1, bottom);
        chair.lineTo(w * 0.3, bottom);
        chair.lineTo(w * 0.35, top);
        chair.lineTo(w * 0.65, top);
        chair.lineTo(w * 0.7, bottom);
        chair.lineTo(w * 0.9, bottom);
        painter.strokePath(chair, BarPen());
        painter.setPen(Qt::black);
        painter.drawText(QRectF(w * 0.1, bottom + 2, w * 0.2, h * 0.15), Qt::AlignCenter, u"A"_s);
        painter.drawText(QRectF(w * 0.35, top - h * 0.16, w * 0.3, h * 0.15), Qt::AlignCenter, u"C"_s);
        painter.drawText(QRectF(w * 0.7, bottom + 2, w * 0.2, h * 0.15), Qt::AlignCenter, u"E"_s);
        // Centred on half the height between the faces, to the right of the slanted leg, since L2
        // measures the height and not a piece of the bar.
        painter.drawText(QRectF(w * 0.72, (top + bottom) / 2 - 8, w * 0.28, 16), Qt::AlignLeft, u"L2"_s);
    });
}

// The cap bar comes first for every type, and the lower bars go over it in blue. Types other than
// 0 and 1 share the branch with two separate legs.
QPixmap DrawShearBarPicture(int type, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        const double top = h * 0.2;
        const double bottom = h * 0.8;
        const double left = w * 0.3;
        const double right = w * 0.7;
        QPainterPath cap;
        cap.moveTo(left, top + h * 0.15);
        cap.lineTo(left, top);
        cap.lineTo(right, top);
        cap.lineTo(right, top + h * 0.15);
        painter.strokePath(cap, BarPen());
        // The cap bar alone also goes without the type caption.
        if (type == 0)
            return;
        QPainterPath lower;
        // Type 1 is a single U whose bottom joins both legs.
        if (type == 1) {
            lower.moveTo(left, top);
            lower.lineTo(left, bottom);
            lower.lineTo(right, bottom);
            lower.lineTo(right, top);
        } else {
            for (const double x : {left, right}) {
                // Feet point away from the middle. The exact comparison of doubles holds because
                // `x` is a copy of `left` or `right`.
                const double out = x == left ? -w * 0.12 : w * 0.12;
                // Type 3 adds a short hook at the top, turned inwards against the foot: at a width
                // of 100 the left leg stands at x 30, its foot ends at 18 and its hook starts at
                // 36.
                if (type == 3) {
                    lower.moveTo(x - out * 0.5, top + h * 0.1);
                    lower.lineTo(x, top);
                } else {
                    lower.moveTo(x, top);
                }
                lower.lineTo(x, bottom);
                lower.lineTo(x + out, bottom);
            }
        }
        // Stroked after the cap, so blue covers the red where the cap's ends run down the same
        // verticals.
        painter.strokePath(lower, QPen(Qt::darkBlue, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, bottom + 2, w, h * 0.18), Qt::AlignCenter, u"타입 %1"_s.arg(type));
    });
}

QPixmap DrawWallBarPicture(bool inner, int type, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        const double x = w * 0.5;
        // A foot for the inner face goes right, one for the outer face left.
        const double toward = inner ? w * 0.3 : -w * 0.3;
        QPainterPath bar;
        bar.moveTo(x, h * 0.1);
        bar.lineTo(x, h * 0.85);
        if (type == 4 || type == 7)
            bar.lineTo(x + toward, h * 0.85);
        // Continues from the end of the foot drawn just above, so type 7 has to pass through both
        // conditions, in this order.
        if (type == 7)
            bar.lineTo(x + toward, h * 0.65);
        // A second, separate piece beside the bar. It runs from 0.5 h to 0.95 h, overlapping the
        // bar down to 0.85 h, and sits 4 pixels to the right for either face.
        if (type == 3) {
            bar.moveTo(x + 4, h * 0.5);
            bar.lineTo(x + 4, h * 0.95);
        }
        painter.strokePath(bar, BarPen());
    });
}

QPixmap DrawOpeningPicture(bool inMat, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        // The mat is drawn more than twice as thick as the flat slab, 0.35 h against 0.15 h, to
        // tell the two apart.
        const QRectF slab(w * 0.05, h * (inMat ? 0.3 : 0.4), w * 0.9, h * (inMat ? 0.35 : 0.15));
        const QRectF hole(w * 0.4, slab.top(), w * 0.2, slab.height());
        painter.setPen(kOutlineColor);
        painter.setBrush(kConcrete);
        painter.drawRect(slab);
        painter.setBrush(Qt::white);
        // Filled white over the full depth, but still outlined, so the edges of the opening stay
        // visible.
        painter.drawRect(hole);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, slab.bottom() + 4, w, h * 0.15), Qt::AlignCenter,
                         inMat ? u"내부홀"_s : u"슬라브 개구부"_s);
    });
}

QPixmap DrawOpeningBarsPicture(QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF hole(w * 0.35, h * 0.35, w * 0.3, h * 0.3);
        painter.setPen(kOutlineColor);
        painter.drawRect(hole);
        painter.setPen(BarPen());
        // How far the bars run on past the corners. It is taken from the width for the vertical
        // bars too, so both directions overrun equally even when the picture is not square.
        const double out = w * 0.12;
        painter.drawLine(QPointF(hole.left() - out, hole.top() - 6),
                         QPointF(hole.right() + out, hole.top() - 6));
        painter.drawLine(QPointF(hole.left() - out, hole.bottom() + 6),
                         QPointF(hole.right() + out, hole.bottom() + 6));
        painter.drawLine(QPointF(hole.left() - 6, hole.top() - out),
                         QPointF(hole.left() - 6, hole.bottom() + out));
        painter.drawLine(QPointF(hole.right() + 6, hole.top() - out),
                         QPointF(hole.right() + 6, hole.bottom() + out));
        painter.setPen(QPen(Qt::darkBlue, 2));
        for (const QPointF& corner :
             {hole.topLeft(), hole.topRight(), hole.bottomLeft(), hole.bottomRight()}) {
            // The signs that point from the centre of the hole outwards through this corner.
            const double dx = corner.x() < hole.center().x() ? -1 : 1;
            const double dy = corner.y() < hole.center().y() ? -1 : 1;
            // The bar lies across the corner's diagonal, its middle moved 4 pixels outwards on
            // both axes. For the top left corner (-1, -1) the ends are (10, -18) and (-18, 10)
            // from the corner.
            painter.drawLine(corner + QPointF(dx * 4 - dy * 14, dy * 4 + dx * 14),
                             corner + QPointF(dx * 4 + dy * 14, dy * 4 - dx * 14));
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(hole.right() + out, hole.top() - 20, w * 0.1, 16), Qt::AlignLeft, u"①"_s);
        painter.drawText(QRectF(hole.right(), hole.bottom() + 10, w * 0.1, 16), Qt::AlignLeft, u"②"_s);
    });
}

QPixmap DrawFootingRecognitionPicture(QSize size)
{
    return DrawScanPicture(size, [size](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const QRectF footing(w * 0.1, h * 0.25, w * 0.45, h * 0.45);
        painter.setPen(QPen(Qt::darkGray, 2));
        painter.drawRect(footing);
        // The mark inside its outline, and the range round the outline within which a mark sees it.
        const QRectF mark(footing.center() - QPointF(w * 0.08, h * 0.06), QSizeF(w * 0.16, h * 0.12));
        painter.setPen(Qt::black);
        painter.drawText(mark, Qt::AlignCenter, u"F1"_s);
        // One width-based distance for all four sides, so the dotted frame keeps an even gap; on
        // the left it just reaches the picture's edge, 0.1 w - 0.1 w = 0.
        const double range = w * 0.1;
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.drawRect(footing.adjusted(-range, -range, range, range));
        // The labels "a" and "Min ~ Max" are the ones named in the captions of the recognition
        // form that RegisterFootingEditor sets up, so they must change together.
        DrawMeasure(painter, footing.topRight(), footing.topRight() + QPointF(range, 0), u"a"_s, {0, -4});
        DrawMeasure(painter, QPointF(footing.left(), footing.bottom() + h * 0.14),
                    QPointF(footing.right(), footing.bottom() + h * 0.14), u"Min ~ Max"_s, {-w * 0.04, 14});
    });
}

} // namespace kestrane
