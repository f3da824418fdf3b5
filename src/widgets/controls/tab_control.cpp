/*
 * Paints the panel colour behind the tab bar across the full width, before Qt draws the tabs over
 * it.
 */
#include "widgets/controls/tab_control.h"

#include "widgets/application_services.h"

#include <QPainter>
#include <QTabBar>

namespace kestrane {

void CTabCtrlExt::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(0, 0, width(), tabBar()->height(), Services().PanelColor());
    QTabWidget::paintEvent(event);
}

} // namespace kestrane
