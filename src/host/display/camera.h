/// Which part of the drawing a window shows: a parallel projection and a scale.
#pragma once

#include "geometry/point.h"

#include <QRectF>
#include <QSize>

namespace drafter {

/// Three kinds of coordinates: the world's; the view plane's, in drawing units with y upwards (in
/// plan they are the world's x and y); and pixels, with y downwards.
class Camera {
public:
    /// The middle of the window, on the view plane.
    [[nodiscard]] QPointF Center() const { return center_; }
    /// The height of the window in drawing units.
    [[nodiscard]] double Height() const { return pixelSize_ * screen_.height(); }
    [[nodiscard]] double PixelSize() const { return pixelSize_; }
    [[nodiscard]] QSize ScreenSize() const { return screen_; }
    /// From the drawing towards the eye, of length 1.
    [[nodiscard]] kestrane::UcPoint Direction() const { return direction_; }
    [[nodiscard]] bool IsPlan() const;
    /// What the window shows of the view plane.
    [[nodiscard]] QRectF VisibleArea() const;

    /// Keeps the centre and the height in drawing units.
    void SetScreenSize(QSize pixels);
    void SetDirection(kestrane::UcPoint towardsEye);
    void SetView(QPointF center, double height);
    /// Shows `area` of the view plane as large as it fits. An area without size is only centred.
    void Fit(const QRectF& area);
    /// Magnifies by `factor`; what lies at `pixel` stays there.
    void ZoomAbout(QPointF pixel, double factor);
    /// Moves the picture by so many pixels.
    void Pan(QPointF pixels);

    [[nodiscard]] QPointF Project(const kestrane::UcPoint& p) const { return {p.Dot(right_), p.Dot(up_)}; }
    /// The point of the ground plane that is seen there.
    [[nodiscard]] kestrane::UcPoint Unproject(QPointF onPlane) const;
    [[nodiscard]] QPointF ToPixel(const kestrane::UcPoint& p) const;
    [[nodiscard]] kestrane::UcPoint ToWorld(QPointF pixel) const;

    bool operator==(const Camera& other) const = default;

private:
    [[nodiscard]] QPointF ToPlane(QPointF pixel) const;

    QPointF center_{0.0, 0.0};
    double pixelSize_ = 25.0;
    QSize screen_{1600, 800};
    kestrane::UcPoint direction_{0, 0, 1};
    kestrane::UcPoint right_{1, 0, 0};
    kestrane::UcPoint up_{0, 1, 0};
};

} // namespace drafter
