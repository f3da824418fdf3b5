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
    const double faceY = size.height() - 3.0 * kMargin;
    const double dotY = faceY - size.height() / 3.0;
    const double left = 3.0 * kMargin;
    const double right = size.width() - 3.0 * kMargin;
    const double gap = (right - left) / 8;
    painter.setPen(QPen(kFaceColor, 2));
    painter.drawLine(QPointF(left, faceY), QPointF(right, faceY));
    painter.setBrush(kBarColor);
    painter.setPen(Qt::NoPen);
    const double first = left + gap;
    const double last = right - gap;
    constexpr int kDots = 7;
    for (int i = 0; i < kDots; ++i)
        painter.drawEllipse(QPointF(first + (last - first) * i / (kDots - 1), dotY), 3, 3);
    painter.setPen(QPen(kDimensionColor, 1));
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics metrics(painter.font());
    const auto label = [&](double x, double y, const QString& text) {
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2.0, y), text);
    };
    painter.drawLine(QPointF(left, dotY), QPointF(first, dotY));
    painter.drawLine(QPointF(last, dotY), QPointF(right, dotY));
    label((left + first) / 2, dotY - 4, QStringLiteral("L"));
    label((last + right) / 2, dotY - 4, QStringLiteral("R"));
    painter.drawLine(QPointF(first + gap, dotY), QPointF(first + gap, faceY));
    label(first + gap + 14, (dotY + faceY) / 2 + metrics.ascent() / 2.0, QStringLiteral("피복"));
    for (double x : {left, right})
        painter.drawLine(QPointF(x, faceY - 2 * kMargin), QPointF(x, faceY + kMargin));
    return picture;
}

} // namespace kestrane
