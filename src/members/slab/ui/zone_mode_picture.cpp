#include "members/slab/ui/zone_mode_picture.h"

#include <QPainter>

namespace kestrane {
namespace {

/// The strip is cut at a quarter and three quarters of its length, as the end zones of a slab are.
constexpr double kZoneLine = 0.25;
constexpr int kEndBars = 3;
constexpr int kMiddleBars = 5;
constexpr int kMargin = 6;

void DrawBars(QPainter& painter, double from, double to, int count, double offset, int top, int bottom)
{
    const double spacing = (to - from - 2 * offset) / std::max(1, count - 1);
    for (int i = 0; i < count; ++i) {
        const double x = from + offset + i * spacing;
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
}

} // namespace

QPixmap DrawZoneModePicture(int spread, QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel(kMargin, kMargin, size.width() - 2 * kMargin, size.height() - 2 * kMargin);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawRect(panel);
    const double left = panel.left() + kZoneLine * panel.width();
    const double right = panel.right() - kZoneLine * panel.width();
    painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    painter.drawLine(QPointF(left, panel.top()), QPointF(left, panel.bottom()));
    painter.drawLine(QPointF(right, panel.top()), QPointF(right, panel.bottom()));
    const int top = static_cast<int>(panel.top()) + 4;
    const int bottom = static_cast<int>(panel.bottom()) - 4;
    const double endSpacing = (left - panel.left()) / kEndBars;
    // Filled: the middle zone keeps both its outer bars on the zone lines; shared: half a spacing off.
    const double offset = spread ? endSpacing / 2 : 0;
    painter.setPen(QPen(QColor(0xD0, 0x30, 0x30), 2));
    DrawBars(painter, left, right, kMiddleBars + (spread ? 0 : 1), offset, top, bottom);
    painter.setPen(QPen(QColor(0x30, 0x60, 0xD0), 2));
    DrawBars(painter, panel.left(), left, kEndBars, endSpacing / 2, top, bottom);
    DrawBars(painter, right, panel.right(), kEndBars, endSpacing / 2, top, bottom);
    return picture;
}

} // namespace kestrane
