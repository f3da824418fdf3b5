/*
 * Paints three explanatory pictures with QPainter from nothing but the requested size. Each
 * function starts from the same white canvas, derives its coordinates from the size and a common
 * margin, and paints in code order, so later strokes lie over earlier ones. Nothing is kept
 * between calls, so a picture can be redrawn at another size at will.
 */
#include "shop/wall/ui/spot_pictures.h"

#include <QPainter>

namespace kestrane {

namespace {

constexpr int kMargin = 6;
const QColor kBarColor(200, 0, 0);
const QColor kFaceColor(40, 40, 40);
const QColor kDimensionColor(0, 0, 200);

QPixmap BlankPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

QPixmap DrawSpotLayoutPicture(QSize size)
{
    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // For 240 x 80 the face lies at y = 62 and the dots at about 35.3. The face runs from x = 18
    // to 222, which makes the gap 204 / 8 = 25.5.
    const double faceY = size.height() - 3.0 * kMargin;
    const double dotY = faceY - size.height() / 3.0;
    const double left = 3.0 * kMargin;
    const double right = size.width() - 3.0 * kMargin;
    const double gap = (right - left) / 8;
    painter.setPen(QPen(kFaceColor, 2));
    painter.drawLine(QPointF(left, faceY), QPointF(right, faceY));
    painter.setBrush(kBarColor);
    painter.setPen(Qt::NoPen);
    // The dots start and stop one gap inside the face. With seven dots between 43.5 and 196.5 the
    // step is 153 / 6 = 25.5, equal to the end gaps; another dot count must change the divisor 8
    // along with it.
    const double first = left + gap;
    const double last = right - gap;
    constexpr int kDots = 7;
    for (int i = 0; i < kDots; ++i)
        painter.drawEllipse(QPointF(first + (last - first) * i / (kDots - 1), dotY), 3, 3);
    painter.setPen(QPen(kDimensionColor, 1));
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(painter.font());
    // Centres the text on `x`, while `y` is its baseline and not its middle.
    const auto label = [&](double x, double y, const QString& text) {
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2.0, y), text);
    };
    painter.drawLine(QPointF(left, dotY), QPointF(first, dotY));
    painter.drawLine(QPointF(last, dotY), QPointF(right, dotY));
    label((left + first) / 2, dotY - 4, QStringLiteral("L"));
    label((last + right) / 2, dotY - 4, QStringLiteral("R"));
    // `first + gap` is the x of the second dot, so the cover line drops from a dot to the face.
    painter.drawLine(QPointF(first + gap, dotY), QPointF(first + gap, faceY));
    label(first + gap + 14, (dotY + faceY) / 2 + metrics.ascent() / 2.0, QStringLiteral("피복"));
    for (double x : {left, right})
        painter.drawLine(QPointF(x, faceY - 2 * kMargin), QPointF(x, faceY + kMargin));
    return picture;
}

QPixmap DrawWallVBarLayoutPicture(QSize size)
{
    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double left = 2.0 * kMargin;
    const double right = size.width() - 2.0 * kMargin;
    const double top = size.height() / 3.0;
    const double bottom = size.height() - 2.0 * kMargin;
    // The dot rows lie a quarter of the wall's thickness inside each face.
    const double inset = (bottom - top) / 4;
    const double box = bottom - top;
    const double middle = (left + right) / 2;
    painter.setPen(QPen(kFaceColor, 2));
    painter.drawLine(QPointF(left, top), QPointF(right, top));
    painter.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    painter.setPen(QPen(kFaceColor, 1, Qt::DashLine));
    painter.drawRect(QRectF(left, top, box, box));
    painter.drawRect(QRectF(middle - box / 2, top, box, box));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarColor);
    // Needs a count of at least 2, because the step divides by `count - 1`.
    const auto dots = [&](double from, double to, int count) {
        for (int i = 0; i < count; ++i) {
            const double x = from + (to - from) * i / (count - 1);
            painter.drawEllipse(QPointF(x, top + inset), 2.5, 2.5);
            painter.drawEllipse(QPointF(x, bottom - inset), 2.5, 2.5);
        }
    };
    // The first run of dots goes from left to right only while 2.5 boxes fit between `left` and
    // `middle`. At 240 x 80 a box is about 41.3, so 103.3 of the available 108 are used.
    const double gap = box / 2;
    dots(left + box + gap, middle - box / 2 - gap, 3);
    dots(middle + box / 2 + gap, right - gap, 4);
    painter.setBrush(kFaceColor);
    // The bars inside the boxes take the face colour to stand apart from the wall's own bars, but
    // share their two rows.
    for (double x : {left + inset, left + box - inset, middle - box / 2 + inset, middle + box / 2 - inset}) {
        painter.drawEllipse(QPointF(x, top + inset), 2.5, 2.5);
        painter.drawEllipse(QPointF(x, bottom - inset), 2.5, 2.5);
    }
    painter.setPen(QPen(kDimensionColor, 1));
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(painter.font());
    const auto label = [&](double x, const QString& text) {
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2.0, top - 4), text);
    };
    label(left + box + gap / 2, QStringLiteral("L"));
    label(middle - box / 2 - gap / 2, QStringLiteral("L"));
    label(middle + box / 2 + gap / 2, QStringLiteral("R"));
    label(right - gap / 2, QStringLiteral("R"));
    label((middle + right) / 2, QStringLiteral("S"));
    return picture;
}

QPixmap DrawLegsPicture(QSize size)
{
    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The uneven margins leave a strip on the left for "B" and one below for "A".
    const QRectF bar(3.0 * kMargin, 2.0 * kMargin, size.width() - 6.0 * kMargin,
                     size.height() - 5.0 * kMargin);
    painter.setPen(QPen(kBarColor, 2));
    painter.drawRoundedRect(bar, 3, 3);
    painter.setPen(QPen(kDimensionColor, 1));
    const QFontMetrics metrics(painter.font());
    painter.drawText(QPointF(bar.center().x() - metrics.horizontalAdvance(u'A') / 2.0, size.height() - 1.0),
                     QStringLiteral("A"));
    painter.drawText(QPointF(1.0, bar.center().y() + metrics.ascent() / 2.0), QStringLiteral("B"));
    return picture;
}

} // namespace kestrane
