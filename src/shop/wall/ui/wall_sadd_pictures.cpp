/*
 * Paints three small explanatory pictures in code, each on a fresh white pixmap whose measures all
 * derive from the requested size. Every picture follows the same path: the concrete outline or the
 * bar first, then the red bars, and last the blue dimension lines with their labels. The widths
 * are fixed shares of the picture's width, so the labels keep their room when the size changes.
 * Nothing is kept between calls. The y axis points down, so "up" in the drawing means a smaller y.
 */
#include "shop/wall/ui/wall_sadd_pictures.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kMargin = 8;
const QColor kBarColor(200, 0, 0);
const QColor kConcreteColor(40, 40, 40);
const QColor kSlabFill(225, 225, 225);
const QColor kDimensionColor(0, 0, 200);
constexpr double kDotRadius = 2.5;
// Half the length of a dimension's end tick. The tier picture also uses it as the length of its
// small tie legs and hooks.
constexpr double kTick = 4;

// A new QPixmap holds undefined pixels until it is filled, so the pictures start from here and not
// from a bare QPixmap.
QPixmap BlankPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

/// A dimension line between two points with ticks at its ends and the text beside its middle.
void DrawDimension(QPainter& painter, QPointF a, QPointF b, const QString& text, bool textLeft = false)
{
    // The pen is set here, so a caller may come with its pen switched off, as the bar-offset
    // picture does after its dots. The blue pen stays set on return.
    painter.setPen(QPen(kDimensionColor, 1));
    painter.drawLine(a, b);
    // The longer extent decides the direction, and two equal points count as horizontal.
    // `textLeft` matters only for a vertical line.
    const bool vertical = std::abs(b.x() - a.x()) < std::abs(b.y() - a.y());
    for (const QPointF& end : {a, b}) {
        if (vertical)
            painter.drawLine(end - QPointF(kTick, 0), end + QPointF(kTick, 0));
        else
            painter.drawLine(end - QPointF(0, kTick), end + QPointF(0, kTick));
    }
    const QFontMetrics metrics(painter.font());
    const QPointF middle = (a + b) / 2;
    const double width = metrics.horizontalAdvance(text);
    if (vertical) {
        // On the left the text's own width is taken off too: with the line at x = 60 and a text 20
        // wide it starts at 60 - 20 - 4 - 2 = 34 and ends at 54, two pixels clear of the tick. On
        // the right it starts at 66.
        const double x = textLeft ? middle.x() - width - kTick - 2 : middle.x() + kTick + 2;
        // drawText places the baseline, so half the ascent below the middle centres the letters on
        // it.
        painter.drawText(QPointF(x, middle.y() + metrics.ascent() / 2.0), text);
    } else {
        painter.drawText(QPointF(middle.x() - width / 2, middle.y() - kTick - 1), text);
    }
}

} // namespace

QPixmap DrawShearTieSymbolPicture(QSize size)
{
    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Room at the left for the measure of the leg.
    const double left = 3.0 * kMargin;
    const double right = size.width() - 2.0 * kMargin;
    const double y = size.height() / 2.0;
    // For a height of 100 the leg is (50 - 8) * 0.8 = 33.6, which leaves its tip at y = 16.4,
    // inside the margin.
    const double leg = (size.height() / 2.0 - kMargin) * 0.8;
    // The hook turns back by 45 degrees beyond the perpendicular.
    const double hookAngle = std::numbers::pi / 4;
    painter.setPen(QPen(kBarColor, 2));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawLine(QPointF(left, y), QPointF(left, y - leg));
    // Subtracting the cosine part leans the hook back over the bar: a length of 33.6 ends about
    // 23.8 to the left of the bend and 23.8 above it.
    const QPointF hookEnd(right - leg * std::cos(hookAngle), y - leg * std::sin(hookAngle));
    painter.drawLine(QPointF(right, y), hookEnd);
    DrawDimension(painter, QPointF(left - kMargin / 2.0, y), QPointF(left - kMargin / 2.0, y - leg), u"L"_s,
                  true);
    return picture;
}

QPixmap DrawShearStoreyPicture(QSize size)
{
    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double top = kMargin;
    const double bottom = size.height() - kMargin;
    // One seventh of the drawn height serves as the unit for the tiers as well, so they keep their
    // distance from slab and floor at any size.
    const double slab = (bottom - top) / 7;
    // The slab's depth is measured at its left, the storey at its right: room for both labels.
    const double wallLeft = size.width() * 0.47;
    const double wallRight = size.width() * 0.63;
    const double slabLeft = size.width() * 0.42;
    const double slabRight = size.width() * 0.76;
    painter.setPen(QPen(kConcreteColor, 1));
    painter.setBrush(kSlabFill);
    painter.drawRect(QRectF(QPointF(slabLeft, top), QPointF(slabRight, top + slab)));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(wallLeft, top + slab), QPointF(wallLeft, bottom));
    painter.drawLine(QPointF(wallRight, top + slab), QPointF(wallRight, bottom));
    painter.setPen(QPen(kConcreteColor, 2));
    painter.drawLine(QPointF(slabLeft, bottom), QPointF(slabRight, bottom));
    // The ties in tiers, each across the wall between the dots of its two faces.
    constexpr int kTiers = 5;
    const double first = bottom - slab * 0.6;
    const double last = top + slab * 1.6;
    const double inset = (wallRight - wallLeft) / 5;
    for (int i = 0; i < kTiers; ++i) {
        // Runs from the lowest tier up, both ends included. For a height of 156 the slab is 20,
        // the first tier lies at 136 and the last at 40, so the ties fall at 136, 112, 88, 64 and
        // 40.
        const double y = first + (last - first) * i / (kTiers - 1);
        // Set again on each pass, because the dots below leave the painter without a pen.
        painter.setPen(QPen(kBarColor, 1.5));
        painter.drawLine(QPointF(wallLeft + inset, y), QPointF(wallRight - inset, y));
        painter.drawLine(QPointF(wallLeft + inset, y), QPointF(wallLeft + inset, y - kTick));
        painter.drawLine(QPointF(wallRight - inset, y), QPointF(wallRight - inset - kTick, y - kTick));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBarColor);
        // The centre lies one radius below the tie, so the dot touches the line from beneath and
        // the tie seems to rest on the bar.
        painter.drawEllipse(QPointF(wallLeft + inset, y + kDotRadius), kDotRadius, kDotRadius);
        painter.drawEllipse(QPointF(wallRight - inset, y + kDotRadius), kDotRadius, kDotRadius);
        painter.setBrush(Qt::NoBrush);
    }
    DrawDimension(painter, QPointF(slabRight + kMargin, top), QPointF(slabRight + kMargin, bottom),
                  u"층고"_s);
    DrawDimension(painter, QPointF(slabLeft - 2, top), QPointF(slabLeft - 2, top + slab), u"슬라브(보춤)"_s,
                  true);
    // Positive because the first tier has the larger y; subtracting it from `first` gives the
    // second tier, so the "@" line spans exactly one spacing.
    const double step = (first - last) / (kTiers - 1);
    DrawDimension(painter, QPointF(wallLeft - kMargin, first), QPointF(wallLeft - kMargin, first - step),
                  u"@"_s, true);
    return picture;
}

QPixmap DrawHorzBarOffsetsPicture(QSize size)
{
    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double top = kMargin;
    const double bottom = size.height() - kMargin;
    const double slab = (bottom - top) / 6;
    const double wallLeft = size.width() * 0.3;
    const double wallRight = size.width() * 0.5;
    painter.setPen(QPen(kConcreteColor, 1));
    painter.setBrush(kSlabFill);
    painter.drawRect(QRectF(QPointF(kMargin, top), QPointF(size.width() * 0.7, top + slab)));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(wallLeft, top + slab), QPointF(wallLeft, bottom));
    painter.drawLine(QPointF(wallRight, top + slab), QPointF(wallRight, bottom));
    painter.setPen(QPen(kConcreteColor, 2));
    painter.drawLine(QPointF(kMargin, bottom), QPointF(size.width() * 0.7, bottom));
    // Both ends keep 0.6 of the slab's depth free: `highest` lies that far under the slab's lower
    // edge and `lowest` that far above the floor. For a height of 136 the slab is 20, and the bars
    // run from 116 up to 40, each offset being 12.
    const double highest = top + slab * 1.6;
    const double lowest = bottom - slab * 0.6;
    constexpr int kLevels = 5;
    const double inset = (wallRight - wallLeft) / 4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarColor);
    for (int i = 0; i < kLevels; ++i) {
        const double y = lowest + (highest - lowest) * i / (kLevels - 1);
        painter.drawEllipse(QPointF(wallLeft + inset, y), kDotRadius, kDotRadius);
        painter.drawEllipse(QPointF(wallRight - inset, y), kDotRadius, kDotRadius);
    }
    // Both offsets share one x just right of the wall, in the part of the width that the slab and
    // floor lines, ending at 0.7, leave partly free for labels.
    const double x = wallRight + kMargin;
    DrawDimension(painter, QPointF(x, top + slab), QPointF(x, highest), u"상부"_s);
    DrawDimension(painter, QPointF(x, lowest), QPointF(x, bottom), u"하부"_s);
    return picture;
}

} // namespace kestrane
