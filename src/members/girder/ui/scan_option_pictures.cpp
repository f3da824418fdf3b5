#include "members/girder/ui/scan_option_pictures.h"

#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

QPainter& Begin(QPainter& painter, QPixmap& picture)
{
    picture.fill(Qt::white);
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    return painter;
}

/// A measure between two points, with its name beside the middle.
void Measure(QPainter& painter, QPointF a, QPointF b, const QString& name, QPointF textOffset)
{
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    painter.drawLine(a, b);
    painter.setPen(Qt::red);
    painter.drawText((a + b) / 2 + textOffset, name);
}

} // namespace

QPixmap DrawGirderRecognitionPicture(QSize size)
{
    QPixmap picture(size);
    QPainter painter;
    Begin(painter, picture);
    const double w = size.width();
    const double h = size.height();
    const double top = h * 0.35;
    const double bottom = h * 0.65;
    painter.setPen(QPen(QColor(Qt::cyan).darker(130), 2));
    painter.drawLine(QPointF(w * 0.05, top), QPointF(w * 0.95, top));
    painter.drawLine(QPointF(w * 0.05, bottom), QPointF(w * 0.95, bottom));
    painter.setPen(Qt::black);
    const QRectF mark(w * 0.58, h * 0.44, w * 0.16, h * 0.12);
    painter.drawText(mark, Qt::AlignCenter, u"G1"_s);
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawEllipse(mark.center(), h * 0.3, h * 0.3);
    Measure(painter, mark.center(), mark.center() + QPointF(h * 0.3, 0), u"a"_s, {0, -4});
    Measure(painter, QPointF(w * 0.08, top), QPointF(w * 0.08, bottom), u"Min ~ Max"_s, {4, 4});
    return picture;
}

} // namespace kestrane
