/*
 * Paints the dialog's small explanatory pictures in code. Each drawing function starts from a
 * white pixmap of the asked size, works in pixels with y growing downwards, and returns the
 * picture; nothing is kept between calls. The margins are fixed while the rest follows the size,
 * so a picture needs more than 24 pixels each way to leave room for its region.
 */
#include "shop/area/ui/area_dialog_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {

namespace {

const QColor kConcrete{0xD8, 0xD8, 0xD0};
const QColor kBar{0xC0, 0x20, 0x20};
const QColor kDimension{0x20, 0x40, 0x90};

/// Bars across the region: how many the picture shows.
constexpr int kPictureBars = 5;
/// Room between the picture's edge and the region, in pixels.
constexpr int kMargin = 12;

// A new QPixmap has undefined content, so it must be filled before anything is painted on it.
QPixmap Blank(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

/// A short dimension line with ticks at both ends.
void DrawGap(QPainter& painter, QPointF from, QPointF to)
{
    painter.setPen(QPen(kDimension, 1));
    painter.drawLine(from, to);
    const QPointF along = to - from;
    // The line's direction turned by 90 degrees and brought to length 3. From (0,0) to (10,0) this
    // gives (0,3), so each tick is 6 pixels long. The lower bound of 1 avoids a division by zero
    // when both ends coincide.
    const QPointF across =
        QPointF(-along.y(), along.x()) / std::max(1.0, std::hypot(along.x(), along.y())) * 3;
    painter.drawLine(from - across, from + across);
    painter.drawLine(to - across, to + across);
}

} // namespace

QPixmap DrawCoverDiagram(QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A size of 120 by 72 leaves a region of 96 by 48.
    const QRectF region(kMargin, kMargin, size.width() - 2 * kMargin, size.height() - 2 * kMargin);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kConcrete);
    painter.drawRect(region);

    // The bars keep 7.2 pixels from the region's edge, enough to show the gap lines.
    const double cover = kMargin * 0.6;
    const QRectF bars = region.adjusted(cover, cover, -cover, -cover);
    painter.setPen(QPen(kBar, 1.6));
    for (int i = 0; i < kPictureBars; ++i) {
        // Five bars have four spaces between them. At a height of 72 they run from y 19.2 to 52.8
        // in steps of 8.4.
        const double y = bars.top() + bars.height() * i / (kPictureBars - 1);
        painter.drawLine(QPointF(bars.left(), y), QPointF(bars.right(), y));
    }
    // The covers: at the bars' start and end, and beside the last (top) and the first (bottom) bar.
    const double middle = region.center().y();
    DrawGap(painter, {region.left(), middle}, {bars.left(), middle});
    DrawGap(painter, {bars.right(), middle}, {region.right(), middle});
    const double across = region.center().x();
    DrawGap(painter, {across, region.top()}, {across, bars.top()});
    DrawGap(painter, {across, bars.bottom()}, {across, region.bottom()});
    return picture;
}

QPixmap DrawFacePicture(int kind, QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The mat on the left, its face at the middle.
    const double face = size.width() * 0.55;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kConcrete);
    painter.drawRect(QRectF(kMargin / 2.0, kMargin, face - kMargin / 2.0, size.height() - 2 * kMargin));
    const double y = size.height() / 2.0;
    const double cover = kMargin * 0.8;
    painter.setPen(QPen(kBar, 2));
    // Development and lap run through the face, the other kinds stop before it. At a width of 110
    // the face is at 60.5; the bar ends at 98 or at 50.9.
    const bool past = kind == 0 || kind == 1;
    const double end = past ? size.width() - kMargin : face - cover;
    painter.drawLine(QPointF(kMargin, y), QPointF(end, y));
    // The neck anchor's leg turns up from the bar's end.
    if (kind == 2)
        painter.drawLine(QPointF(end, y), QPointF(end, kMargin + 3));
    if (kind == 1) {
        // The bar it laps with.
        painter.drawLine(QPointF(face - cover * 2, y + 5), QPointF(size.width() - kMargin, y + 5));
    }
    // Measured from the face to the bar's end: to the right for a bar that goes past, back into
    // the concrete for one that stops short.
    DrawGap(painter, {face, size.height() - kMargin / 2.0}, {end, size.height() - kMargin / 2.0});
    return picture;
}

QPixmap DrawLapDiagram(QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double left = kMargin;
    const double right = size.width() - kMargin;
    const double upper = size.height() * 0.35;
    const double lower = size.height() * 0.55;
    const double hook = size.height() * 0.25;
    // The pieces overlap between these two positions, from 67.5 to 93 at a width of 150.
    const double lapFrom = size.width() * 0.45;
    const double lapTo = size.width() * 0.62;

    painter.setPen(QPen(kBar, 2));
    // The first piece has its leg down at the left, the second its leg up at the right.
    QPainterPath first(QPointF(left, upper + hook));
    first.lineTo(left, upper);
    first.lineTo(lapTo, upper);
    QPainterPath second(QPointF(lapFrom, lower));
    second.lineTo(right, lower);
    second.lineTo(right, lower - hook);
    painter.drawPath(first);
    painter.drawPath(second);

    // The split is measured from the bent end to the lap.
    const double y = size.height() - 6;
    DrawGap(painter, {left, y}, {lapFrom, y});
    return picture;
}

} // namespace kestrane
