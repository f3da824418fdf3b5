/*
 * Paints a slab's edge in section with one bar ending there, in fixed picture units that are
 * scaled to the widget. Show stores the end type and the face and asks for a repaint; paintEvent
 * reads both, draws the slab, then the lengths, then the bar. One sign mirrors the vertical
 * direction, so the same code serves top and bottom bars.
 */
#include "members/mat/ui/end_face_picture.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// The section in picture units: the slab from the left to its edge, and the cover of the bars.
constexpr QSize kSize(240, 130);
// In picture units with y growing downward: the slab spans x 16 to 150 and y 36 to 100.
constexpr double kLeft = 16;
constexpr double kEdge = 150;
constexpr double kTop = 36;
constexpr double kBottom = 100;
constexpr double kCover = 10;
constexpr double kHookLength = 36;
constexpr double kNeckReturn = 46;
// The dashed part beyond the edge ends at 150 + 70 + 2 * 10 = 240, the full picture width, so a
// larger value would be cut off.
constexpr double kProtrusion = 70;

const QColor kConcrete(225, 225, 225);
const QColor kBar(200, 0, 0);
const QColor kDimension(0, 0, 160);

void DrawLabel(QPainter& painter, const QPointF& at, const QString& text)
{
    painter.setPen(kDimension);
    painter.drawText(QRectF(at.x() - 20, at.y() - 9, 40, 18), Qt::AlignCenter, text);
}

/// A dimension between two points, its text beside its middle.
void DrawDimension(QPainter& painter, const QPointF& a, const QPointF& b, const QString& text,
                   const QPointF& shift)
{
    painter.setPen(QPen(kDimension, 1, Qt::DashLine));
    painter.drawLine(a + shift, b + shift);
    // The text moves 2.2 times as far as the line and so stands beyond it: a shift of 8 puts its
    // middle 17.6 from the measured points.
    DrawLabel(painter, (a + b) / 2 + shift * 2.2, text);
}

} // namespace

EndFacePicture::EndFacePicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"endFacePicture"_s);
    setMinimumSize(kSize);
}

QSize EndFacePicture::sizeHint() const
{
    return kSize;
}

void EndFacePicture::Show(int endType, BarFace face)
{
    endType_ = endType;
    face_ = face;
    update();
}

void EndFacePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // Both directions scale on their own, so the picture fills the widget and is stretched when
    // its shape is not 240 to 130.
    painter.scale(width() / double(kSize.width()), height() / double(kSize.height()));

    const bool top = face_ == BarFace::Top;
    // A protrusion runs on into what lies beyond the edge, drawn open.
    const bool protrudes = endType_ == static_cast<int>(EndFaceType::Protrusion);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(kConcrete);
    painter.drawRect(QRectF(kLeft, kTop, kEdge - kLeft, kBottom - kTop));
    if (protrudes) {
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(kEdge, kTop, kProtrusion + kCover * 2, kBottom - kTop));
    }

    // A top bar lies at y 46 and a bottom bar at 90; a hook of 36 then ends at 82 or 54, inside
    // the slab both times.
    const double y = top ? kTop + kCover : kBottom - kCover;
    // Into the slab: down from the top bars, up from the bottom bars.
    const double inward = top ? 1 : -1;
    const double end = kEdge - kCover;
    QPainterPath bar(QPointF(kLeft + kCover, y));
    switch (static_cast<EndFaceType>(endType_)) {
    case EndFaceType::EndHook:
        bar.lineTo(end, y);
        bar.lineTo(end, y + inward * kHookLength);
        DrawDimension(painter, {end, y}, {end, y + inward * kHookLength}, u"L1"_s, {8, 0});
        DrawDimension(painter, {end, y - inward * 20}, {kEdge, y - inward * 20}, u"LF"_s, {0, -inward * 2});
        break;
    case EndFaceType::Protrusion:
        bar.lineTo(kEdge + kProtrusion, y);
        DrawDimension(painter, {kEdge, y}, {kEdge + kProtrusion, y}, u"LF"_s, {0, -inward * 8});
        break;
    case EndFaceType::NeckAnchor:
        bar.lineTo(end, y);
        bar.lineTo(end, y + inward * kHookLength);
        bar.lineTo(end - kNeckReturn, y + inward * kHookLength);
        DrawDimension(painter, {end, y}, {end, y + inward * kHookLength}, u"L1"_s, {8, 0});
        DrawDimension(painter, {end - kNeckReturn, y + inward * kHookLength}, {end, y + inward * kHookLength},
                      u"L2"_s, {0, inward * 8});
        DrawDimension(painter, {end, y - inward * 20}, {kEdge, y - inward * 20}, u"LF"_s, {0, -inward * 2});
        break;
    case EndFaceType::EndLine:
        bar.lineTo(end, y);
        DrawDimension(painter, {end, y - inward * 14}, {kEdge, y - inward * 14}, u"LF"_s, {0, -inward * 2});
        break;
    default:
        return;
    }
    // Drawn last, so the bar lies over the dimension lines. The brush may still hold the concrete
    // colour, which would fill the area that a hook or neck encloses.
    painter.setPen(QPen(kBar, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bar);
}

} // namespace kestrane
