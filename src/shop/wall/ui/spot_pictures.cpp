#include "shop/wall/ui/spot_pictures.h"

#include "shop/wall/spot_shape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kestrane {

namespace {

constexpr int kMargin = 6;
const QColor kBarColor(200, 0, 0);
const QColor kLevelColor(120, 120, 120);
const QColor kFaceColor(40, 40, 40);
const QColor kDimensionColor(0, 0, 200);

QPixmap BlankPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

QPixmap DrawSpotShapePicture(const SpotShape& shape, int storeyHeight, QSize size)
{
    const PointList sketch = shape.GetSketch(storeyHeight);
    if (sketch.GetCount() < 2 || storeyHeight <= 0)
        return {};
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = storeyHeight;
    for (const UcPoint& p : sketch) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Narrow shapes keep some width so that their hooks stay readable.
    const double width = std::max(maxX - minX, (maxY - minY) / 4);
    const double scale =
        std::min((size.width() - 2.0 * kMargin) / width, (size.height() - 2.0 * kMargin) / (maxY - minY));
    const double left = (size.width() - (maxX - minX) * scale) / 2 - minX * scale;
    const auto at = [&](double x, double y) {
        return QPointF(left + x * scale, size.height() - kMargin - (y - minY) * scale);
    };

    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kLevelColor, 1, Qt::DashLine));
    for (double level : {0.0, static_cast<double>(storeyHeight)})
        painter.drawLine(QPointF(0, at(0, level).y()), QPointF(size.width(), at(0, level).y()));
    QPainterPath path(at(sketch[0].x, sketch[0].y));
    for (int i = 1; i < sketch.GetCount(); ++i)
        path.lineTo(at(sketch[i].x, sketch[i].y));
    painter.setPen(QPen(kBarColor, 2));
    painter.drawPath(path);
    return picture;
}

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
