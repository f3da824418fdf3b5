#include "members/wall/ui/wall_solid_picture.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// A point of the model, in units of the picture: x along the wall, y into the picture, z up.
struct Point3 {
    double x;
    double y;
    double z;
};

/// The oblique view: depth runs up and to the right at this angle and is shortened by this factor.
constexpr double kDepthAngle = 0.52;
constexpr double kDepthShortening = 0.55;

const QColor kTopShade(236, 236, 236);
const QColor kFrontShade(205, 205, 205);
const QColor kSideShade(170, 170, 170);
const QColor kLevelColour(200, 0, 0);
constexpr double kLabelWidth = 34;
constexpr double kLabelHeight = 8;
/// Pixels round the model.
constexpr double kMargin = 8;

class ObliqueView {
public:
    ObliqueView(QPainter& painter, QPointF origin, double scale)
        : painter_(painter), origin_(origin), scale_(scale)
    {
    }

    QPointF Project(const Point3& p) const
    {
        const double depth = p.y * kDepthShortening;
        return {origin_.x() + scale_ * (p.x + depth * std::cos(kDepthAngle)),
                origin_.y() - scale_ * (p.z + depth * std::sin(kDepthAngle))};
    }

    /// The three faces seen of a box from `low` to `high`: its front, its top and its right side.
    void DrawBox(const Point3& low, const Point3& high) const
    {
        const auto face = [&](std::initializer_list<Point3> corners, const QColor& shade) {
            QPolygonF polygon;
            for (const Point3& corner : corners)
                polygon << Project(corner);
            painter_.setBrush(shade);
            painter_.drawPolygon(polygon);
        };
        painter_.setPen(QPen(Qt::black, 1));
        face({{low.x, low.y, low.z}, {high.x, low.y, low.z}, {high.x, low.y, high.z}, {low.x, low.y, high.z}},
             kFrontShade);
        face({{low.x, low.y, high.z},
              {high.x, low.y, high.z},
              {high.x, high.y, high.z},
              {low.x, high.y, high.z}},
             kTopShade);
        face({{high.x, low.y, low.z},
              {high.x, high.y, low.z},
              {high.x, high.y, high.z},
              {high.x, low.y, high.z}},
             kSideShade);
    }

    /// A measure between two heights at `x` and `depth` of the model, its text beside it.
    void DrawLevel(double x, double depth, double from, double to, const QString& text,
                   Qt::Alignment vertical = Qt::AlignVCenter) const
    {
        const QPointF a = Project({x, depth, from});
        const QPointF b = Project({x, depth, to});
        painter_.setPen(QPen(kLevelColour, 1));
        painter_.drawLine(a, b);
        const double tick = 3;
        for (const QPointF& end : {a, b})
            painter_.drawLine(end - QPointF(tick, 0), end + QPointF(tick, 0));
        // Texts stand outside the measure: left of one at the left of the wall, else right of it.
        const bool left = x < 0;
        const double top = std::min(a.y(), b.y()) - 2 * kLabelHeight;
        const QRectF label(left ? a.x() - kLabelWidth - tick : a.x() + tick, top, kLabelWidth,
                           std::abs(a.y() - b.y()) + 4 * kLabelHeight);
        painter_.drawText(label, (left ? Qt::AlignRight : Qt::AlignLeft) | vertical, text);
    }

private:
    QPainter& painter_;
    QPointF origin_;
    double scale_;
};

// The model, in tenths of the picture's width.
constexpr double kWallLength = 4.5;
constexpr double kWallThickness = 0.6;
constexpr double kStorey = 6;
constexpr double kSlab = 0.5;
constexpr double kGirderDepth = 1.2;
constexpr double kGirderWidth = 1.0;
constexpr double kSlabDepth = 4;
constexpr double kParapet = 1.6;

void DrawWall(const ObliqueView& view, bool withLevels)
{
    const double wallTop = kStorey - kSlab;
    const double girderBottom = kStorey - kGirderDepth;
    const double girderY = (kWallThickness - kGirderWidth) / 2;
    // The wall stops under the girder that carries the slab of the floor above.
    view.DrawBox({0, 0, 0}, {kWallLength, kWallThickness, girderBottom});
    view.DrawBox({-0.5, girderY, girderBottom}, {kWallLength + 0.5, girderY + kGirderWidth, wallTop});
    view.DrawBox({-1, -1.5, wallTop}, {kWallLength + 1, kSlabDepth - 1.5, kStorey});
    if (!withLevels)
        return;
    view.DrawLevel(-1.3, 0, 0, kStorey, u"층고"_s);
    view.DrawLevel(kWallLength + 1.3, 0, girderBottom, wallTop, u"보춤"_s, Qt::AlignBottom);
    // The slab's measure stands at its far corner, clear of the side that comes toward the viewer.
    view.DrawLevel(kWallLength + 1.3, kSlabDepth - 1.5, wallTop, kStorey, u"슬라브"_s, Qt::AlignTop);
}

void DrawBalcony(const ObliqueView& view)
{
    // The slab reaches out beyond its girder, and the parapet stands on its edge.
    view.DrawBox({0, 0, 0}, {kWallLength, kSlabDepth, kSlab});
    view.DrawBox({0, 0, kSlab}, {kWallLength, kWallThickness, kSlab + kParapet});
}

} // namespace

QPixmap DrawWallSolidPicture(WallSolidKind kind, QSize size, bool withLevels)
{
    return DrawPicture(size, Qt::white, [&](QPainter& painter) {
        // The model's extent, with its depth, fills the picture; the measures' texts stand in the margins.
        const double left = withLevels ? kLabelWidth + kMargin : kMargin;
        const double right = withLevels ? kLabelWidth + kMargin : kMargin;
        const double depthX = kSlabDepth * kDepthShortening * std::cos(kDepthAngle);
        const double depthZ = kSlabDepth * kDepthShortening * std::sin(kDepthAngle);
        const double spanX = kWallLength + 2 + depthX;
        const double height = kind == WallSolidKind::Balcony ? kSlab + kParapet : kStorey;
        const double spanZ = height + depthZ;
        const double scale =
            std::min((size.width() - left - right) / spanX, (size.height() - 2 * kMargin) / spanZ);
        // Centred in height where the width limits the scale.
        const QPointF origin(left + scale, (size.height() + spanZ * scale) / 2);
        const ObliqueView view(painter, origin, scale);
        painter.setRenderHint(QPainter::Antialiasing);
        if (kind == WallSolidKind::Balcony)
            DrawBalcony(view);
        else
            DrawWall(view, withLevels);
    });
}

} // namespace kestrane
