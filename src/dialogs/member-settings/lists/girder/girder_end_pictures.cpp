#include "dialogs/member-settings/lists/girder/girder_end_pictures.h"

#include "platform/strings.h"

#include <QPainter>
#include <QPainterPath>

namespace kestrane {
namespace {

constexpr QSize kPictureSize{150, 110};
const QColor kConcrete(235, 235, 235);
const QColor kMainBar(Qt::red);
const QColor kStirrup(Qt::blue);
constexpr int kTick = 4;

/// White, with the painter set for thin dark outlines.
struct Canvas {
    QPixmap picture{kPictureSize};
    QPainter painter;

    Canvas()
    {
        picture.fill(Qt::white);
        painter.begin(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(kConcrete);
    }
    QPixmap Done()
    {
        painter.end();
        return picture;
    }
    void Bar(const QColor& colour, const QPainterPath& path)
    {
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    /// A dimension between two points on one horizontal or vertical line, with its text beside it.
    void Dimension(QPoint from, QPoint to, const QString& text, QPoint textAt)
    {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(from, to);
        const bool vertical = from.x() == to.x();
        for (const QPoint& end : {from, to}) {
            if (vertical)
                painter.drawLine(end.x() - kTick, end.y(), end.x() + kTick, end.y());
            else
                painter.drawLine(end.x(), end.y() - kTick, end.x(), end.y() + kTick);
        }
        painter.drawText(textAt, text);
    }
};

} // namespace

QPixmap DrawEndOffsetPicture()
{
    // A support on the left, the girder running off to the right; the bars stop short of the support's far face.
    Canvas canvas;
    constexpr int supportLeft = 8, supportRight = 46, girderTop = 40, girderBottom = 88, barInset = 8, gap = 14;
    canvas.painter.drawRect(QRect(QPoint(supportLeft, 28), QPoint(supportRight, kPictureSize.height() - 4)));
    canvas.painter.drawRect(QRect(QPoint(supportRight, girderTop), QPoint(kPictureSize.width() - 6, girderBottom)));
    const int barEnd = supportLeft + barInset + gap;
    QPainterPath bars;
    for (const int y : {girderTop + barInset, girderBottom - barInset}) {
        bars.moveTo(kPictureSize.width() - 6, y);
        bars.lineTo(barEnd, y);
    }
    bars.moveTo(barEnd, girderTop + barInset);
    bars.lineTo(barEnd, girderTop + barInset + 14);
    bars.moveTo(barEnd, girderBottom - barInset);
    bars.lineTo(barEnd, girderBottom - barInset - 14);
    canvas.Bar(kMainBar, bars);
    canvas.Dimension({supportLeft + barInset, 20}, {barEnd, 20}, u"추가이격"_s, {barEnd + 6, 24});
    return canvas.Done();
}

QPixmap DrawStirrupCoverPicture()
{
    // A girder's section: the usual cover is dashed, the stirrup lies further in by the extra cover.
    Canvas canvas;
    const QRect section(QPoint(12, 8), QPoint(82, kPictureSize.height() - 8));
    canvas.painter.drawRect(section);
    constexpr int cover = 6, extra = 10;
    canvas.painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    canvas.painter.setBrush(Qt::NoBrush);
    canvas.painter.drawRect(section.adjusted(cover, cover, -cover, -cover));
    QPainterPath stirrup;
    stirrup.addRect(section.adjusted(cover + extra, cover + extra, -cover - extra, -cover - extra));
    canvas.Bar(kStirrup, stirrup);
    const int y = section.center().y();
    canvas.Dimension({section.left() + cover, y}, {section.left() + cover + extra, y}, u"추가피복"_s,
                     {section.right() + 6, y + 4});
    return canvas.Done();
}

QPixmap DrawNrcPicture()
{
    // An NRC girder's section: N slots across its top, each holding one main bar.
    Canvas canvas;
    const QRect section(QPoint(25, 20), QPoint(125, kPictureSize.height() - 8));
    canvas.painter.drawRect(section);
    constexpr int slotCount = 5, radius = 4;
    const int step = (section.width() - 20) / (slotCount - 1);
    canvas.painter.setPen(QPen(kMainBar, 1));
    canvas.painter.setBrush(kMainBar);
    for (int i = 0; i < slotCount; ++i) {
        const QPoint centre(section.left() + 10 + i * step, section.top() + 10);
        canvas.painter.drawEllipse(centre, radius, radius);
        canvas.painter.drawEllipse(QPoint(centre.x(), section.bottom() - 10), radius, radius);
    }
    canvas.Dimension({section.left() + 10, section.top() - 8}, {section.right() - 10, section.top() - 8},
                     u"N"_s, {section.center().x() - 3, section.top() - 11});
    return canvas.Done();
}

QPixmap DrawWidthBarPicture()
{
    // A W bar inside the stirrup, standing H1 above the bottom face and reaching H2 above its own foot.
    Canvas canvas;
    const QRect section(QPoint(30, 8), QPoint(100, kPictureSize.height() - 8));
    canvas.painter.drawRect(section);
    QPainterPath stirrup;
    stirrup.addRect(section.adjusted(6, 6, -6, -6));
    canvas.Bar(kStirrup, stirrup);
    constexpr int h1 = 40, h2 = 30;
    const int foot = section.bottom() - h1;
    QPainterPath bar;
    bar.moveTo(section.left() + 12, foot - h2);
    bar.lineTo(section.left() + 12, foot);
    bar.lineTo(section.right() - 12, foot);
    bar.lineTo(section.right() - 12, foot - h2);
    canvas.Bar(kMainBar, bar);
    const int x = section.right() + 14;
    canvas.Dimension({x, section.bottom()}, {x, foot}, u"H1"_s, {x + 6, section.bottom() - h1 / 2 + 4});
    canvas.Dimension({x, foot}, {x, foot - h2}, u"H2"_s, {x + 6, foot - h2 / 2 + 4});
    return canvas.Done();
}

} // namespace kestrane
