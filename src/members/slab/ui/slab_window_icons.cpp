/*
 * Paints the button pictures in code, each on its own transparent square pixmap that is returned
 * as an icon. Later shapes cover earlier ones, so the order of the drawing calls matters.
 */
#include "members/slab/ui/slab_window_icons.h"

#include <QPainter>
#include <QPixmap>

namespace kestrane {

namespace {

constexpr int kIconSize = 20;

QPixmap Blank()
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

/// A panel between its supports, hatched as the window draws regions.
void DrawPanel(QPainter& painter, const QRectF& box)
{
    painter.setPen(QPen(QColor(0, 160, 0), 1.2));
    painter.setBrush(QColor(200, 235, 200));
    painter.drawRect(box);
    painter.setPen(QPen(QColor(0, 120, 0), 0.8));
    painter.drawLine(box.topLeft(), box.bottomRight());
}

} // namespace

QIcon MakeZoomAllIcon()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawPanel(painter, QRectF(2, 2, 11, 9));
    // `DrawPanel` leaves its own pen and brush on the painter, so both are set again; with its
    // brush the lens would be filled and hide the panel.
    painter.setPen(QPen(Qt::black, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(8.5, 8.5), 5.5, 5.5);
    painter.setPen(QPen(Qt::black, 2.6, Qt::SolidLine, Qt::RoundCap));
    // The lens rim lies at about 8.5 + 5.5 × 0.71 = 12.4 on the diagonal, so the handle starts
    // right at it.
    painter.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
    return QIcon(pixmap);
}

QIcon MakeEditInCadIcon()
{
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The host's screen on its stand.
    painter.setPen(QPen(QColor(40, 40, 40), 1.2));
    painter.setBrush(QColor(30, 30, 50));
    painter.drawRect(QRectF(1.5, 2.5, 17, 12));
    painter.drawLine(QPointF(10, 14.5), QPointF(10, 17.5));
    painter.drawLine(QPointF(6, 18), QPointF(14, 18));
    DrawPanel(painter, QRectF(4.5, 5, 11, 7));
    return QIcon(pixmap);
}

QIcon MakeSetIcon()
{
    constexpr int kTeeth = 8;
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // With the origin in the centre, each `rotate` below turns the next tooth about the middle of
    // the cog.
    painter.translate(kIconSize / 2.0, kIconSize / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 90));
    for (int i = 0; i < kTeeth; ++i) {
        // A tooth reaches from radius 9 in to 4, under the disc of radius 6 drawn afterwards, so
        // no gap shows between them.
        painter.drawRect(QRectF(-1.8, -9, 3.6, 5));
        painter.rotate(360.0 / kTeeth);
    }
    painter.drawEllipse(QPointF(0, 0), 6, 6);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), 2.4, 2.4);
    return QIcon(pixmap);
}

} // namespace kestrane
