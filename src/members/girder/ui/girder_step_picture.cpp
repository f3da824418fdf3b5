/*
 * Draws the sketch that explains PL, SH and SD, for a rising or a falling step with or without a
 * haunch. MakeShape works out the corners in pixels from the picture's size, and the outline, the
 * bars and the letters all use that one shape, so they stay aligned. The supports come first and
 * the concrete is painted over them, then the bars and the letters on top.
 */
#include "members/girder/ui/girder_step_picture.h"

#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/picture_colours.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Shares of the picture's width or height.
constexpr double kMargin = 0.06;
// In a picture of 300 by 150 the step stands at x = 126 and the bottom face is shifted by 60; the
// step is 24 high and the girder 45 deep.
constexpr double kStepAt = 0.42;
constexpr double kBottomShift = 0.2;
constexpr double kStepHeight = 0.16;
constexpr double kDepth = 0.3;
constexpr double kCover = 0.05;
constexpr double kSupportWidth = 0.07;
const QColor kConcrete(0xE8, 0xE8, 0xE8);
const QColor kBar(0xD0, 0x20, 0x20);

/// The outline's corners: top face from left to right, then the bottom face back.
struct StepShape {
    QPolygonF outline;
    QPolygonF topBar;
    QPolygonF bottomBar;
    QPointF topStep;
    QPointF bottomStep;
    // The change of level from left to right in pixels. It is negative for a rising step, because
    // y grows downwards.
    double rise = 0;
};

StepShape MakeShape(bool rising, bool haunch, double w, double h)
{
    StepShape shape;
    const double left = w * kMargin;
    const double right = w * (1 - kMargin);
    const double x = w * kStepAt;
    shape.rise = (rising ? -1 : 1) * h * kStepHeight;
    // Centres the whole stepped shape in the height. Rising at h = 150, rise is -24 and top is
    // 64.5, so the shape reaches from 40.5 at the upper right to 109.5 at the lower left, with its
    // middle at 75.
    const double top = h * 0.5 - shape.rise / 2 - h * kDepth / 2;
    const double depth = h * kDepth;
    // The bottom face steps beyond the top one as the level rises, before it as it falls.
    const double bx = rising ? x + w * kBottomShift : x - w * kBottomShift;
    // As long as the step is high, so the haunch slopes at 45 degrees; without a haunch b0 and b1
    // coincide and the face is vertical.
    const double run = haunch ? std::abs(shape.rise) : 0;
    // The slope runs away from the top step on either side. At w = 300 and h = 150 a rising haunch
    // goes from 186 to 210, a falling one from 42 to 66. b0 is never right of b1, which keeps the
    // corners in order.
    const double b0 = bx - (rising ? 0 : run);
    const double b1 = bx + (rising ? run : 0);
    shape.outline = {{left, top},
                     {x, top},
                     {x, top + shape.rise},
                     {right, top + shape.rise},
                     {right, top + shape.rise + depth},
                     {b1, top + shape.rise + depth},
                     {b0, top + depth},
                     {left, top + depth}};
    const double c = h * kCover;
    shape.topBar = {
        {left, top + c}, {x + c, top + c}, {x + c, top + shape.rise + c}, {right, top + shape.rise + c}};
    shape.bottomBar = {{left, top + depth - c},
                       {b0 + c, top + depth - c},
                       {b1 + c, top + shape.rise + depth - c},
                       {right, top + shape.rise + depth - c}};
    shape.topStep = {x, top};
    shape.bottomStep = {b0, top + depth};
    return shape;
}

void DrawSupports(QPainter& painter, double w, double h)
{
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    // The second x is moved in by the support's width, so that its outer edge ends at the margin
    // like that of the first.
    for (const double x : {w * kMargin, w * (1 - kMargin) - w * kSupportWidth})
        painter.drawRect(QRectF(x, h * 0.1, w * kSupportWidth, h * 0.8));
}

void DrawLetters(QPainter& painter, const StepShape& shape, double w, double h)
{
    painter.setPen(kPictureDimension);
    QFont font = painter.font();
    // A picture 150 high gets letters of 13 pixels; the lower limit of 9 keeps them readable in
    // small ones.
    font.setPixelSize(std::max(9, static_cast<int>(h / 11)));
    painter.setFont(font);
    const double left = w * kMargin;
    // Measured from the higher of the two top levels, so the PL line clears the girder whether the
    // step rises or falls.
    const double above = std::min(shape.topStep.y(), shape.topStep.y() + shape.rise) - h * 0.04;
    // The offset cancels the step's own y, which makes the line level and ends it right above the
    // step.
    painter.drawLine(QPointF(left, above), shape.topStep + QPointF(0, above - shape.topStep.y()));
    painter.drawText(QPointF((left + shape.topStep.x()) / 2 - 8, above - 3), u"PL"_s);
    const double sx = shape.topStep.x() - w * 0.03;
    painter.drawLine(QPointF(sx, shape.topStep.y()), QPointF(sx, shape.topStep.y() + shape.rise));
    painter.drawText(QPointF(sx - 22, shape.topStep.y() + shape.rise / 2 + 4), u"SH"_s);
    const double below = shape.bottomStep.y() + std::abs(shape.rise) + h * 0.08;
    painter.drawLine(QPointF(shape.topStep.x(), below), QPointF(shape.bottomStep.x(), below));
    painter.drawText(QPointF((shape.topStep.x() + shape.bottomStep.x()) / 2 - 8, below + 13), u"SD"_s);
}

} // namespace

QPixmap DrawGirderStepPicture(bool rising, bool haunch, QSize size)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const StepShape shape = MakeShape(rising, haunch, w, h);
        DrawSupports(painter, w, h);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(kConcrete);
        painter.drawPolygon(shape.outline);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kBar, 2));
        painter.drawPolyline(shape.topBar);
        painter.drawPolyline(shape.bottomBar);
        DrawLetters(painter, shape, w, h);
    });
}

} // namespace kestrane
