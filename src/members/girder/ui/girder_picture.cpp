/*
 * Paints a girder into a pixmap as a plan above and a side view below with level arrows and end
 * labels. The main measures are shares of the pixmap's width or height, so the drawing scales with
 * the size asked for. Straight and arched girders take the same path and differ only in the bend.
 */
#include "members/girder/ui/girder_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Shares of the picture's size.
constexpr double kMargin = 0.12;
constexpr double kWidthShare = 0.18;
constexpr double kDepthShare = 0.22;
constexpr double kBend = 0.25;

QPainterPath Face(double left, double right, double y, double bend)
{
    QPainterPath path({left, y});
    // A quadratic curve rises only half way to its control point: a bend of 25 lifts the middle by
    // 12.5, and 0 gives a straight line.
    path.quadTo({(left + right) / 2, y - bend}, {right, y});
    return path;
}

} // namespace

QPixmap DrawGirderPicture(bool arched, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const double left = w * kMargin;
        const double right = w * (1 - kMargin);
        const double top = h * kMargin;
        const double width = h * kWidthShare;
        const double depth = h * kDepthShare;
        // The plan adds the bend to the ends of both faces, which leaves room for the crown: at
        // height 100 the upper face ends at 37 and peaks at 24.5.
        const double bend = arched ? h * kBend : 0;

        // The plan: the two faces, filled between them.
        QPainterPath plan = Face(left, right, top + bend + width, bend);
        // The upper face is appended backwards so that the outline runs round the girder;
        // unreversed, the joining lines would cross.
        plan.connectPath(Face(left, right, top + bend, bend).toReversed());
        plan.closeSubpath();
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(QColor(200, 200, 200));
        painter.drawPath(plan);

        // The side: start and end with their levels.
        const double sideTop = h * 0.62;
        painter.setBrush(QColor(230, 230, 230));
        painter.drawRect(QRectF(left, sideTop, right - left, depth));
        painter.setPen(QPen(Qt::red, 1.5));
        const double arrow = h * 0.05;
        for (const double x : {left, right}) {
            painter.drawLine(QPointF(x, sideTop - 2 * arrow), QPointF(x, sideTop));
            painter.drawLine(QPointF(x - arrow / 2, sideTop - arrow), QPointF(x, sideTop));
            painter.drawLine(QPointF(x + arrow / 2, sideTop - arrow), QPointF(x, sideTop));
        }
        painter.setPen(Qt::black);
        const QRectF below(left, sideTop + depth + 2, right - left, h - sideTop - depth - 2);
        painter.drawText(below, Qt::AlignLeft | Qt::AlignTop, u"시점"_s);
        painter.drawText(below, Qt::AlignRight | Qt::AlignTop, u"종점"_s);
    });
}

} // namespace kestrane
