/*
 * Draws two groups of three parallel girders, one level and one rising at 30 degrees. Positions
 * and widths are fractions of the requested size, so the sketch scales with it.
 */
#include "shop/member/ui/split_angle_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>

#include <numbers>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// While off, the drawing fades: its lines turn teal and its labels drop out.
const QColor kLineColor(Qt::black);
const QColor kDimmedColor(0x00, 0x80, 0x80);
const QColor kLabelColor(0x80, 0x80, 0x80);
constexpr double kTurnDegrees = 30;
constexpr int kGirders = 3;

/// A girder as its two faces, from `a` to `b`.
void DrawGirder(QPainter& painter, QPointF a, QPointF b, double width)
{
    // The ends must differ, since the direction is divided by the length. `across` is the normal
    // at half the width, so the two faces stand `width` apart.
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length * width / 2, along.x() / length * width / 2);
    painter.drawLine(a + across, b + across);
    painter.drawLine(a - across, b - across);
}

} // namespace

QPixmap DrawSplitByAnglePicture(QSize size, bool split)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        const double width = h * 0.06;
        painter.setPen(QPen(split ? kLineColor : kDimmedColor, 1.5));
        // Group A runs along the sheet, group B turned away from it.
        for (int i = 0; i < kGirders; ++i) {
            // The axes lie at 0.20, 0.32 and 0.44 of the height; with girders 0.06 wide, the gap
            // between two of them is as wide as a girder.
            const double y = h * (0.2 + 0.12 * i);
            DrawGirder(painter, {w * 0.06, y}, {w * 0.55, y}, width);
        }
        const double turn = kTurnDegrees * std::numbers::pi / 180;
        // Painter y grows downwards, so the minus makes the girders rise. Both parts use w, which
        // keeps the angle at 30 degrees when the picture is not square.
        const QPointF run(std::cos(turn) * w * 0.3, -std::sin(turn) * w * 0.3);
        for (int i = 0; i < kGirders; ++i) {
            const QPointF start(w * (0.45 + 0.1 * i), h * 0.92);
            DrawGirder(painter, start, start + run, width);
        }
        // This leaves the lambda only; the dimmed girders are still returned as the picture.
        if (!split)
            return;
        painter.setPen(kLabelColor);
        QFont font = painter.font();
        font.setPixelSize(static_cast<int>(h * 0.16));
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRectF(w * 0.06, h * 0.58, w * 0.3, h * 0.3), Qt::AlignLeft | Qt::AlignTop, u"A"_s);
        painter.drawText(QRectF(w * 0.62, h * 0.05, w * 0.33, h * 0.3), Qt::AlignRight | Qt::AlignTop,
                         u"B"_s);
    });
}

} // namespace kestrane
