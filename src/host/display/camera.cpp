/*
 * Maps between world, view plane and pixels through a centre, a pixel size and three perpendicular
 * unit vectors. Changes of view replace the centre or the scale, with the pixel size kept within
 * bounds; degenerate directions and views are ignored.
 */
#include "host/display/camera.h"

#include <algorithm>

namespace drafter {
namespace {

using kestrane::UcPoint;

// Beyond these a pixel is lost in the rounding of a double.
constexpr double kSmallestPixel = 1e-8;
constexpr double kLargestPixel = 1e12;
constexpr double kParallel = 1e-9;

double BoundedPixel(double size)
{
    return std::clamp(size, kSmallestPixel, kLargestPixel);
}

} // namespace

bool Camera::IsPlan() const
{
    return direction_.z > 1.0 - kParallel;
}

QRectF Camera::VisibleArea() const
{
    const QPointF half = QPointF(screen_.width(), screen_.height()) * pixelSize_ / 2;
    return {center_ - half, center_ + half};
}

void Camera::SetScreenSize(QSize pixels)
{
    // Read before the screen changes, because the height is derived from it. A screen of at least
    // one pixel each way keeps later divisions defined.
    const double height = Height();
    screen_ = pixels.expandedTo({1, 1});
    SetView(center_, height);
}

void Camera::SetDirection(UcPoint towardsEye)
{
    if (towardsEye.Normalize() < kParallel) {
        return;
    }
    direction_ = towardsEye;
    // Horizontal and square to the direction, so the picture never tilts. Looking straight down or
    // up leaves it without length, and the world's x axis stands in. Up is then direction cross
    // right.
    right_ = {-direction_.y, direction_.x, 0};
    if (right_.Normalize() < kParallel) {
        right_ = {1, 0, 0};
    }
    up_ = {-direction_.z * right_.y, direction_.z * right_.x,
           direction_.x * right_.y - direction_.y * right_.x};
}

void Camera::SetView(QPointF center, double height)
{
    if (std::isfinite(center.x() + center.y() + height) && height > 0) {
        center_ = center;
        pixelSize_ = BoundedPixel(height / screen_.height());
    }
}

void Camera::Fit(const QRectF& area)
{
    const QRectF box = area.normalized();
    // The tighter side decides: 400 by 100 units on 1600 by 800 pixels needs max(100, 400 * 800 /
    // 1600) = 200 units of height.
    const double height = std::max(box.height(), box.width() * screen_.height() / screen_.width());
    SetView(box.center(), height > 0 ? height : Height());
}

void Camera::ZoomAbout(QPointF pixel, double factor)
{
    // Taken at the old scale; the centre then moves by the difference measured at the new, bounded
    // one.
    const QPointF fixed = ToPlane(pixel);
    pixelSize_ = BoundedPixel(pixelSize_ / factor);
    center_ += fixed - ToPlane(pixel);
}

void Camera::Pan(QPointF pixels)
{
    center_ += QPointF(-pixels.x(), pixels.y()) * pixelSize_;
}

UcPoint Camera::Unproject(QPointF onPlane) const
{
    const UcPoint p = right_ * onPlane.x() + up_ * onPlane.y();
    // Slides the point along the line of sight to z = 0. A level line of sight never gets there,
    // so the point on the view plane is returned.
    return std::abs(direction_.z) < kParallel ? p : p - direction_ * (p.z / direction_.z);
}

QPointF Camera::ToPixel(const UcPoint& p) const
{
    const QPointF offset = (Project(p) - center_) / pixelSize_;
    return {screen_.width() / 2.0 + offset.x(), screen_.height() / 2.0 - offset.y()};
}

UcPoint Camera::ToWorld(QPointF pixel) const
{
    return Unproject(ToPlane(pixel));
}

QPointF Camera::ToPlane(QPointF pixel) const
{
    return center_ +
           QPointF(pixel.x() - screen_.width() / 2.0, screen_.height() / 2.0 - pixel.y()) * pixelSize_;
}

} // namespace drafter
