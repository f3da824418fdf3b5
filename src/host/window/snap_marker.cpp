/*
 * Draws the figure of a snap mode around a pixel. A table holds each figure as an optional circle
 * and some lines in a unit square, and painting scales and moves that shape into place.
 */
#include "host/window/snap_marker.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace drafter {
namespace {

constexpr double kHalfSize = 7.0;
constexpr QColor kMarkerColor(60, 230, 90);

/// In a square from -1 to 1, with y downwards.
struct Marker {
    bool circle = false;
    // Each chain is an open line, so a closed figure repeats its first point at the end.
    std::vector<QList<QPointF>> chains = {};
};

const Marker& MarkerOf(SnapMode mode)
{
    static const std::vector<QList<QPointF>> cross = {{{-1, -1}, {1, 1}}, {{-1, 1}, {1, -1}}};
    static const std::map<SnapMode, Marker> markers = {
        {SnapMode::Endpoint, {false, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}}}},
        {SnapMode::Midpoint, {false, {{{0, -1}, {1, 1}, {-1, 1}, {0, -1}}}}},
        {SnapMode::Center, {true}},
        {SnapMode::Node, {true, cross}},
        {SnapMode::Quadrant, {false, {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}}}},
        {SnapMode::Intersection, {false, cross}},
        {SnapMode::Insertion,
         {false, {{{0, 0}, {0, -1}, {-1, -1}, {-1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}}}},
        {SnapMode::Perpendicular, {false, {{{-1, -1}, {-1, 1}, {1, 1}}, {{-1, 0}, {0, 0}, {0, 1}}}}},
        {SnapMode::Tangent, {true, {QList<QPointF>{{-1, -1}, {1, -1}}}}},
        {SnapMode::Nearest, {false, {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}}}}},
    };
    // Throws std::out_of_range for a mode without an entry, so a new snap mode needs one in the
    // map.
    return markers.at(mode);
}

} // namespace

void PaintSnapMarker(QPainter& painter, SnapMode mode, QPointF pixel)
{
    const Marker& marker = MarkerOf(mode);
    QPainterPath path;
    if (marker.circle) {
        path.addEllipse(QPointF(), 1, 1);
    }
    for (const QList<QPointF>& chain : marker.chains) {
        path.addPolygon(chain);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The path is scaled and not the painter, which keeps the pen 2 pixels wide. For the pixel
    // (100, 50), the corner (-1, -1) lands on (93, 43).
    painter.strokePath(QTransform(kHalfSize, 0, 0, kHalfSize, pixel.x(), pixel.y()).map(path),
                       QPen(kMarkerColor, 2));
}

} // namespace drafter
