/*
 * Paints small schematic pictures of girder reinforcement options into pixmaps. Each public
 * function passes a painting lambda to DrawPicture, and the small helpers supply the white ground,
 * concrete boxes, bar pen and captions. Most coordinates are fractions of the requested width and
 * height, so a picture scales with its size; a few insets and pen widths are fixed pixels.
 * Painting order matters, since later shapes cover earlier ones, and the helpers change the
 * painter's pen, so a pen has to be chosen after them. As usual in Qt, y grows downwards.
 */
#include "members/girder/ui/girder_page_pictures.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QColor kConcrete(225, 225, 225);
const QColor kBar(200, 0, 0);
const QColor kMark(0, 0, 160);

void Background(QPainter& painter, QSize size)
{
    painter.fillRect(QRect(QPoint(), size), Qt::white);
}

// The bar is a fortieth of the picture's height but at least 2 wide: a height of 120 gives 3,
// while 60 would give 1.5 and is raised to 2.
QPen BarPen(QSize size)
{
    return QPen(kBar, std::max(2.0, size.height() / 40.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawConcrete(QPainter& painter, const QRectF& rect)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kConcrete);
    painter.drawRect(rect);
    // The brush is cleared because drawPath would otherwise fill the bent bar drawn next as an
    // area. The black pen stays set, so callers choose their own for what follows.
    painter.setBrush(Qt::NoBrush);
}

// Leaves the caption colour in the painter's pen.
void DrawCaption(QPainter& painter, const QRectF& rect, const QString& text, int flags)
{
    painter.setPen(kMark);
    painter.drawText(rect, flags, text);
}

} // namespace

// `kind` chooses the anchorage: 0 ends straight, 1 has a hook near the column's outer face, 2 has
// a hook set back from that face. `side` mirrors the picture.
QPixmap DrawBarEndPicture(GirderBarKind bars, GirderSide side, int kind, QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        Background(painter, size);
        const double w = size.width();
        const double h = size.height();
        const bool left = side == GirderSide::Left;
        // A column at the end, the girder running in from the other side.
        // Both stay above the caption.
        const QRectF column(left ? w * 0.1 : w * 0.6, h * 0.04, w * 0.3, h * 0.66);
        const QRectF girder(left ? w * 0.4 : w * 0.02, h * 0.14, w * 0.58, h * 0.4);
        DrawConcrete(painter, column);
        DrawConcrete(painter, girder);
        // Top and bottom bars lie just inside their face of the girder; any other kind of bar runs
        // at mid-depth.
        const double y = bars == GirderBarKind::Top      ? girder.top() + h * 0.07
                         : bars == GirderBarKind::Bottom ? girder.bottom() - h * 0.07
                                                         : girder.center().y();
        const double outer = left ? column.left() + w * 0.04 : column.right() - w * 0.04;
        const double clearance = left ? w * 0.08 : -w * 0.08;
        // At a width of 100 on the left side the column spans 10 to 40. The hook of kind 1 then
        // stands at 14, that of kind 2 at 14 + 8 = 22, and the straight bar of kind 0 stops at 20.
        // On the right side the signs turn round.
        const double end = kind == 0 ? (left ? column.left() + w * 0.1 : column.right() - w * 0.1)
                           : kind == 1 ? outer
                                       : outer + clearance;
        const double inner = left ? girder.right() : girder.left();
        // A bottom bar is hooked upwards, the others downwards, so that the hook stays within the
        // column.
        const double hookDirection = bars == GirderBarKind::Bottom ? -1 : 1;
        QPainterPath bar({inner, y});
        bar.lineTo(end, y);
        if (kind != 0)
            bar.lineTo(end, y + hookDirection * h * 0.3);
        painter.setPen(BarPen(size));
        painter.drawPath(bar);
        // The dashed line measures the gap from the column's outer face to the hook, which only
        // kind 2 is about.
        if (kind == 2) {
            painter.setPen(QPen(kMark, 1, Qt::DashLine));
            const double face = left ? column.left() : column.right();
            painter.drawLine(QPointF(face, h * 0.64), QPointF(end, h * 0.64));
        }
        static const QStringList kinds{u"직선정착"_s, u"후크정착"_s, u"Hook 이격"_s};
        // The clamp keeps the index within the three captions.
        DrawCaption(painter, QRectF(0, h * 0.72, w, h * 0.28), kinds.value(std::clamp(kind, 0, 2)),
                    Qt::AlignCenter);
    });
}

QPixmap DrawEndRatioPicture(bool beam, QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        Background(painter, size);
        const double w = size.width();
        const double h = size.height();
        const double left = w * 0.08;
        const double right = w * 0.92;
        const QRectF girder(left, h * 0.3, right - left, h * 0.3);
        DrawConcrete(painter, girder);
        // The supports differ with `beam`: short blocks exactly as deep as the girder, or columns
        // that stand out above and below it, from 0.15 to 0.85 of the height.
        for (const double x : {left, right})
            DrawConcrete(painter, beam ? QRectF(x - w * 0.03, h * 0.3, w * 0.06, h * 0.3)
                                       : QRectF(x - w * 0.04, h * 0.15, w * 0.08, h * 0.7));
        painter.setPen(BarPen(size));
        // The 0.3 is a drawing proportion; no real ratio is passed in. At a width of 100 the
        // girder runs from 8 to 92, so each top bar is 25.2 long and ends at 33.2 or begins at
        // 66.8. The bottom bar runs through.
        const double share = (right - left) * 0.3;
        painter.drawLine(QPointF(left, girder.top() + 4), QPointF(left + share, girder.top() + 4));
        painter.drawLine(QPointF(right - share, girder.top() + 4), QPointF(right, girder.top() + 4));
        painter.drawLine(QPointF(left, girder.bottom() - 4), QPointF(right, girder.bottom() - 4));
        DrawCaption(painter, QRectF(left, 0, share, h * 0.28), u"L x 상부"_s, Qt::AlignCenter);
        DrawCaption(painter, QRectF(right - share, 0, share, h * 0.28), u"L x 상부"_s, Qt::AlignCenter);
        DrawCaption(painter, QRectF(0, h * 0.65, w, h * 0.3), beam ? u"BEAM"_s : u"GIRDER"_s, Qt::AlignCenter);
    });
}

QPixmap DrawStirrupPicture(QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        Background(painter, size);
        const double w = size.width();
        const double h = size.height();
        const QRectF girder(w * 0.05, h * 0.2, w * 0.9, h * 0.5);
        DrawConcrete(painter, girder);
        painter.setPen(QPen(kBar, 1.5));
        // Dense at both ends, sparse in the middle.
        auto legs = [&](double from, double to, int count) {
            for (int i = 0; i < count; ++i) {
                // The legs are spread evenly with one on each limit, so `count` legs leave count -
                // 1 gaps. The max avoids a division by zero for a single leg.
                const double x = from + (to - from) * i / std::max(1, count - 1);
                painter.drawLine(QPointF(x, girder.top() + 3), QPointF(x, girder.bottom() - 3));
            }
        };
        // Each end zone is a quarter of the girder. At a width of 200 the girder spans 10 to 190
        // and a zone is 45: the left legs run from 16 to 55, 6.5 apart, and the middle ones from
        // 67 to 133, 16.5 apart.
        const double zone = girder.width() * 0.25;
        legs(girder.left() + 6, girder.left() + zone, 7);
        legs(girder.left() + zone + 12, girder.right() - zone - 12, 5);
        legs(girder.right() - zone, girder.right() - 6, 7);
        DrawCaption(painter, QRectF(girder.left(), girder.bottom(), zone, h * 0.28), u"단부"_s, Qt::AlignCenter);
        DrawCaption(painter, QRectF(girder.center().x() - zone, girder.bottom(), 2 * zone, h * 0.28), u"중앙"_s,
                    Qt::AlignCenter);
        DrawCaption(painter, QRectF(girder.right() - zone, girder.bottom(), zone, h * 0.28), u"단부"_s,
                    Qt::AlignCenter);
    });
}

QPixmap DrawStepPicture(const QString& code, QSize size)
{
    const bool atSupport = code.startsWith(u"STC_"_s);
    // A code with neither prefix gives a null pixmap, so the caller has to expect one.
    if (!atSupport && !code.startsWith(u"STP_"_s))
        return {};
    // The letters after the four-character prefix are read by position: T first means the top
    // face, U second means up, S last means sloped. "STP_TU" is thus an upward step in the top
    // face without a support. Anything else falls back to bottom, down and not sloped. The size
    // test protects rest[1] in short codes.
    const QStringView rest = QStringView(code).mid(4);
    const bool top = rest.startsWith(u'T');
    const bool up = rest.size() > 1 && rest[1] == u'U';
    const bool sloped = rest.endsWith(u'S');
    return DrawPicture(size, [=](QPainter& painter) {
        Background(painter, size);
        const double w = size.width();
        const double h = size.height();
        const double depth = h * 0.35;
        // Up is negative because y grows downwards. At a height of 100 an upward top step moves
        // that face from 25 to 7, and a downward bottom step moves its face from 60 to 78.
        const double rise = (up ? -1 : 1) * h * 0.18;
        const double x = w * 0.5;
        const double run = sloped ? w * 0.15 : 0;
        // The face that steps moves by `rise` after x; the other face stays.
        const double leftTop = h * 0.25;
        const double rightTop = top ? leftTop + rise : leftTop;
        const double leftBottom = leftTop + depth;
        const double rightBottom = top ? leftBottom : leftBottom + rise;
        QPainterPath outline({w * 0.05, leftTop});
        outline.lineTo(x, leftTop);
        outline.lineTo(x, rightTop);
        outline.lineTo(w * 0.95, rightTop);
        outline.lineTo(w * 0.95, rightBottom);
        // For a sloped bottom step, `run` puts the foot of the step 0.15 of the width beyond x, so
        // this edge slants instead of standing upright.
        outline.lineTo(x + run, rightBottom);
        outline.lineTo(x, leftBottom);
        outline.lineTo(w * 0.05, leftBottom);
        outline.closeSubpath();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(kConcrete);
        painter.drawPath(outline);
        // The support is painted over the girder but before the bars, so the bars remain visible
        // across it.
        if (atSupport) {
            painter.setBrush(QColor(190, 190, 190));
            painter.drawRect(QRectF(x - w * 0.08, h * 0.05, w * 0.16, h * 0.9));
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(BarPen(size));
        const double cover = h * 0.05;
        // The bars follow the face that steps, offset into the concrete: below a top face, above a
        // bottom face.
        const double leftBar = top ? leftTop + cover : leftBottom - cover;
        const double rightBar = top ? rightTop + cover : rightBottom - cover;
        // The two bars pass each other at the step. At a width of 100 they run from 8 to 55 and
        // from 45 to 92, which is an overlap of 10.
        painter.drawLine(QPointF(w * 0.08, leftBar), QPointF(x + w * 0.05, leftBar));
        painter.drawLine(QPointF(x - w * 0.05, rightBar), QPointF(w * 0.92, rightBar));
        DrawCaption(painter, QRectF(0, h * 0.8, w, h * 0.2), top ? u"상부면"_s : u"하부면"_s, Qt::AlignCenter);
    });
}

QPixmap DrawZBarPicture(QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        Background(painter, size);
        const double w = size.width();
        const double h = size.height();
        painter.setPen(BarPen(size));
        // One bar in three pieces: level, slanting down across the middle, then level again at the
        // lower height.
        painter.drawPolyline(QPolygonF({QPointF(w * 0.05, h * 0.15), QPointF(w * 0.45, h * 0.15),
                                        QPointF(w * 0.55, h * 0.55), QPointF(w * 0.95, h * 0.55)}));
        painter.setPen(QPen(kMark, 1, Qt::DashLine));
        // The dashed line runs under the lower leg for its whole length, a tenth of the height
        // below it; the space between is what the caption refers to.
        painter.drawLine(QPointF(w * 0.55, h * 0.65), QPointF(w * 0.95, h * 0.65));
        DrawCaption(painter, QRectF(0, h * 0.72, w, h * 0.28), u"추가 피복"_s, Qt::AlignCenter);
    });
}

QPixmap DrawNeckAnchorPicture(QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        Background(painter, size);
        const double w = size.width();
        const double h = size.height();
        painter.setPen(BarPen(size));
        // The two bars lie at different heights and overlap between 0.4 and 0.6 of the width. The
        // thin line above spans exactly that overlap, so the three have to be moved together.
        painter.drawLine(QPointF(w * 0.05, h * 0.4), QPointF(w * 0.6, h * 0.4));
        painter.drawLine(QPointF(w * 0.4, h * 0.6), QPointF(w * 0.95, h * 0.6));
        painter.setPen(QPen(kMark, 1));
        painter.drawLine(QPointF(w * 0.4, h * 0.2), QPointF(w * 0.6, h * 0.2));
    });
}

QPixmap DrawJointStirrupsPicture(QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        Background(painter, size);
        const double w = size.width();
        const double h = size.height();
        DrawConcrete(painter, QRectF(w * 0.05, h * 0.2, w * 0.9, h * 0.6));
        painter.setPen(QPen(kMark, 1, Qt::DashLine));
        // The axis extends past the concrete at top and bottom, so it stays recognisable although
        // the middle stirrup is drawn over it.
        painter.drawLine(QPointF(w * 0.5, h * 0.1), QPointF(w * 0.5, h * 0.9));
        painter.setPen(QPen(kBar, 1.5));
        // Seven stirrups stand symmetrically about the axis, from 0.35 to 0.65 of the width in
        // steps of 0.05; i = 0 falls on the axis itself.
        for (int i = -3; i <= 3; ++i)
            painter.drawLine(QPointF(w * (0.5 + i * 0.05), h * 0.25), QPointF(w * (0.5 + i * 0.05), h * 0.75));
    });
}

QPixmap DrawSeparatePourPicture(QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        Background(painter, size);
        const double w = size.width();
        const double h = size.height();
        DrawConcrete(painter, QRectF(w * 0.05, h * 0.25, w * 0.45, h * 0.5));
        painter.setPen(QPen(Qt::black, 1));
        // The second half needs its own fill to stand apart from the first. It is set here because
        // DrawConcrete uses one fixed colour and clears the brush when it finishes.
        painter.setBrush(QColor(200, 220, 240));
        painter.drawRect(QRectF(w * 0.5, h * 0.25, w * 0.45, h * 0.5));
        painter.setPen(BarPen(size));
        // The bar crosses the joint at half the width and reaches 0.15 of the width into each
        // half.
        painter.drawLine(QPointF(w * 0.35, h * 0.5), QPointF(w * 0.65, h * 0.5));
    });
}

/// The width of the centre part that a pair of hooks leaves out (positive) or keeps alone (negative), as a
/// picture of the girder's section at the support.
QPixmap DrawBandPicture(bool only, QSize size)
{
    return DrawPicture(size, [=](QPainter& painter) {
        painter.fillRect(QRect(QPoint(), size), Qt::white);
        const double w = size.width();
        const double h = size.height();
        const QRectF section(w * 0.1, h * 0.15, w * 0.8, h * 0.6);
        painter.setPen(Qt::black);
        painter.setBrush(QColor(225, 225, 225));
        painter.drawRect(section);
        const double bandLeft = w * 0.35;
        const double bandRight = w * 0.65;
        for (int i = 0; i < 7; ++i) {
            // Each bar sits in the middle of one of seven equal strips. At a width of 140 the
            // centres are 22, 38, 54, 70, 86, 102 and 118, and the band from 49 to 91 holds the
            // three in the middle.
            const double x = section.left() + section.width() * (i + 0.5) / 7;
            const bool inBand = x > bandLeft && x < bandRight;
            // Red marks the hooked bars. With `only` set these are the bars inside the band;
            // otherwise they are the bars outside it, and the rest are grey.
            painter.setBrush(inBand != only ? QColor(150, 150, 150) : QColor(200, 0, 0));
            painter.drawEllipse(QPointF(x, section.top() + h * 0.08), h * 0.04, h * 0.04);
        }
        painter.setPen(QPen(QColor(0, 0, 160), 1, Qt::DashLine));
        // The band limits run past the section above and below so that they can be told from its
        // outline. The caption then takes its colour from the same pen.
        painter.drawLine(QPointF(bandLeft, h * 0.05), QPointF(bandLeft, h * 0.8));
        painter.drawLine(QPointF(bandRight, h * 0.05), QPointF(bandRight, h * 0.8));
        painter.drawText(QRectF(0, h * 0.8, w, h * 0.2), Qt::AlignCenter,
                         only ? u"Only: 중앙부만 후크"_s : u"Except: 중앙부 제외"_s);
    });
}

} // namespace kestrane
