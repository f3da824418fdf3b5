#include "members/mat/ui/mat_window_page.h"

#include <QPainter>

namespace kestrane {

namespace {

/// How far down from the top the edge lines run, in pixels.
constexpr int kEdgeLineLength = 30;

} // namespace

void MatWindowPage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!edgeLines_)
        return;
    QPainter painter(this);
    const int right = width() - 1;
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawLine(right, 0, right, kEdgeLineLength - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(right - 1, 0, right - 1, kEdgeLineLength - 1);
}

} // namespace kestrane
