/*
 * Draws both pictures in code on a white pixmap of the requested size. Points are fractions of
 * that size, so the drawings scale with it. The two functions share the colours and the blank
 * canvas and keep no state between calls.
 */
#include "members/mat/ui/region_pictures.h"

#include <QPainter>
#include <QPolygonF>

namespace kestrane {

namespace {

const QColor kConcrete(200, 200, 200);
const QColor kEdge(60, 60, 60);

// The fill is needed because a new QPixmap has undefined pixels and the drawings do not cover the
// whole area.
QPixmap Blank(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    return picture;
}

} // namespace

QPixmap DrawRegionPicture(QSize size)
{
    QPixmap picture = Blank(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // A slab seen from above at an angle: its top face and its two visible sides.
    const QPointF a(0.1 * w, 0.45 * h);
    const QPointF b(0.55 * w, 0.25 * h);
    const QPointF c(0.9 * w, 0.4 * h);
    const QPointF d(0.45 * w, 0.6 * h);
    // Both side faces reuse corners of the top face moved by this one offset, so their edges meet.
    // The lowest point, d + down, lies at 0.8 h.
    const QPointF down(0, 0.2 * h);
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(kConcrete.lighter(115));
    painter.drawPolygon(QPolygonF({a, b, c, d}));
    painter.setBrush(kConcrete);
    painter.drawPolygon(QPolygonF({a, d, d + down, a + down}));
    painter.setBrush(kConcrete.darker(115));
    painter.drawPolygon(QPolygonF({d, c, c + down, d + down}));
    return picture;
}

QPixmap DrawStepFormPicture(StepForm form, QSize size)
{
    QPixmap picture = Blank(size);
    if (form == StepForm::None)
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // The thin region on the left, the thick one on the right, the step between them.
    const double top = 0.2 * h;
    const double thinBottom = 0.5 * h;
    const double thickBottom = 0.85 * h;
    const double stepX = 0.5 * w;
    // The run equals the drop in pixels, so the haunch slopes at 45° whatever the picture's
    // proportions. At 200 x 100 the drop is 85 - 50 = 35 and the slope goes from (100, 85) to (65,
    // 50). With a run of 0 the same six points give a vertical step.
    const double run = form == StepForm::Haunch ? thickBottom - thinBottom : 0;
    const QPolygonF section({QPointF(0.05 * w, top), QPointF(0.95 * w, top), QPointF(0.95 * w, thickBottom),
                             QPointF(stepX, thickBottom), QPointF(stepX - run, thinBottom),
                             QPointF(0.05 * w, thinBottom)});
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(kConcrete);
    painter.drawPolygon(section);
    return picture;
}

} // namespace kestrane
