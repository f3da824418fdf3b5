/*
 * Draws the small elevation pictures of bar types. LoadVBarTypePicture sorts out the codes that
 * have no shape, builds a SpotShape with sample inputs for the others and passes it to
 * DrawSpotShapePicture, which scales the sketch into the pixmap. A null result from there is
 * replaced by the empty frame.
 */
#include "members/wall/ui/wall_vtype_pictures.h"

#include "rebar/bar_size.h"
#include "shop/wall/spot_shape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kestrane {

namespace {

constexpr int kMargin = 6;
/// The storey over which a type's default picture is drawn.
constexpr int kPictureStorey = 3000;
const QColor kBarColor(200, 0, 0);
const QColor kLevelColor(120, 120, 120);

QPixmap BlankPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

QPixmap OtherTypesPicture(QSize size)
{
    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("..."));
    return picture;
}

QPixmap NoTypePicture(QSize size)
{
    QPixmap picture = BlankPicture(size);
    QPainter painter(&picture);
    painter.setPen(kLevelColor);
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

} // namespace

QPixmap DrawSpotShapePicture(const SpotShape& shape, int storeyHeight, QSize size, const QColor& barColor)
{
    const PointList sketch = shape.GetSketch(storeyHeight);
    // These cases would leave no line to draw or a zero height to divide by below.
    if (sketch.GetCount() < 2 || storeyHeight <= 0 || size.isEmpty())
        return {};
    // The box starts from the storey itself, so both level lines stay in the picture even when the
    // bar is shorter; a bar that sticks out widens it.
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
    // One scale serves both directions, so angles stay true. For a 3000 storey in 64 x 110 and a
    // narrow bar inside it, the height decides: 98 / 3000 = 0.033 against 52 / 750 = 0.069.
    const double scale =
        std::min((size.width() - 2.0 * kMargin) / width, (size.height() - 2.0 * kMargin) / (maxY - minY));
    // Centring uses the real width, not the widened one, so a straight bar lands in the middle.
    const double left = (size.width() - (maxX - minX) * scale) / 2 - minX * scale;
    // Sketch heights grow upwards while pixmap rows grow downwards, hence the subtraction from the
    // bottom margin.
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
    painter.setPen(QPen(barColor.isValid() ? barColor : kBarColor, 2));
    painter.drawPath(path);
    return picture;
}

QPixmap LoadVBarTypePicture(int code, const QColor& barColor)
{
    if (code == kOtherVBarTypes)
        return OtherTypesPicture(kVBarTypePictureSize);
    if (code < kFirstSpotShapeType || code > kLastSpotShapeType)
        return NoTypePicture(kVBarTypePictureSize);
    SpotShape shape;
    SpotShapeInputs inputs;
    // The shape gets the same storey that the drawing uses, so the bar and the level lines fit
    // together.
    inputs.storeyHeight = kPictureStorey;
    inputs.netThickness = 130;
    shape.SetType(code, UcBarSize(), inputs);
    QPixmap picture = DrawSpotShapePicture(shape, kPictureStorey, kVBarTypePictureSize, barColor);
    return picture.isNull() ? NoTypePicture(kVBarTypePictureSize) : picture;
}

} // namespace kestrane
