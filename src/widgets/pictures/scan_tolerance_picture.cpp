#include "widgets/pictures/scan_tolerance_picture.h"

#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// A measure between two points, with its name beside the middle.
void Measure(QPainter& painter, QPointF a, QPointF b, const QString& name, QPointF textOffset)
{
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    painter.drawLine(a, b);
    painter.setPen(Qt::red);
    painter.drawText((a + b) / 2 + textOffset, name);
}

} // namespace

QPixmap DrawScanTolerancePicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    painter.setPen(QPen(Qt::black, 2));
    // Two lines whose ends nearly meet.
    const QPointF end1(w * 0.45, h * 0.3);
    const QPointF end2(w * 0.52, h * 0.34);
    painter.drawLine(QPointF(w * 0.08, h * 0.3), end1);
    painter.drawLine(end2, QPointF(w * 0.92, h * 0.34));
    Measure(painter, end1, end2, u"d"_s, {0, -8});
    // Two lines nearly in one direction.
    painter.setPen(QPen(Qt::black, 2));
    const QPointF corner(w * 0.1, h * 0.85);
    painter.drawLine(corner, QPointF(w * 0.9, h * 0.85));
    painter.drawLine(corner, QPointF(w * 0.9, h * 0.68));
    Measure(painter, QPointF(w * 0.7, h * 0.85), QPointF(w * 0.7, h * 0.72), u"a"_s, {6, 4});
    return picture;
}

} // namespace kestrane
