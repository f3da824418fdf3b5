/*
 * Fits a box of the drawing into a device rectangle and converts points both ways.
 * `SetViewTransform` stores the scale and offsets that `ToDevice` and `ToDrawing` read, so a fit
 * must come before them. Device y runs down and drawing y up, hence the reversed sign of y.
 */
#include "records/canvas/canvas.h"

namespace kestrane {
namespace {

constexpr double kScaleWithoutWidth = 210;
constexpr double kScaleWithoutHeight = 297;
constexpr double kMinimumScale = 0.0023;

/// Figures far outside the view must not overflow the device's coordinates.
int ToDeviceUnits(double value)
{
    // Well inside the range of an int. NaN is caught first, as its conversion to int is undefined.
    constexpr double kLimit = 1e8;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

double KtDrawLib::ComputeFitScale(const QRect& target, double x1, double y1, double x2, double y2,
                                  int fitMargin) const
{
    // A box without width or height would divide by zero, so a fixed scale takes that side's
    // place.
    const double scaleX = x1 == x2 ? kScaleWithoutWidth : target.width() / std::abs(x2 - x1);
    const double scaleY = y1 == y2 ? kScaleWithoutHeight : target.height() / std::abs(y2 - y1);
    const double room = scaleY > scaleX ? target.width() : target.height();
    // The margin comes off both ends of the side that decides. A 100 x 100 box in a 200 x 100
    // target with margin 5 gives 1 * 90 / 100 = 0.9.
    double fit = room == 0 ? 0 : std::abs(std::min(scaleX, scaleY) * (room - 2 * fitMargin) / room);
    if (minimumScale)
        fit = std::max(fit, kMinimumScale);
    return fitMargin == 0 ? fit : std::min<double>(fitMargin, fit);
}

void KtDrawLib::SetViewTransform(const QRect& target, double minX, double minY, double maxX, double maxY,
                                 int fitMargin)
{
    scale = ComputeFitScale(target, minX, minY, maxX, maxY, fitMargin);
    const double left = std::trunc(scale * minX);
    const double bottom = std::trunc(scale * minY);
    const double width = std::trunc(scale * maxX) - left;
    const double height = std::trunc(scale * maxY) - bottom;
    // In that example the box is 90 wide and high, so `xOffset` is 55 and `yOffset` 95: the box's
    // bottom shows at 95 and its top at 5.
    xOffset = std::trunc((target.width() - width) / 2) - left;
    yOffset = target.height() - std::trunc((target.height() - height) / 2) + bottom;
}

void KtDrawLib::FitToRect(const QRect& target, int fitMargin)
{
    // A margin given here stays for later fits.
    if (fitMargin != kCanvasMargin)
        margin = fitMargin;
    SetViewTransform(target, extents.min.x, extents.min.y, extents.max.x, extents.max.y, margin);
}

double KtDrawLib::PixelsToDrawingUnits(int pixels, const QRect& target, double width, double height,
                                       int fitMargin) const
{
    const double fit =
        ComputeFitScale(target, 0, height, width, 0, fitMargin == kCanvasMargin ? margin : fitMargin);
    // At a fit of 2 and factor 1, 25 pixels give 25 / (2 * 1.25) = 10. A target without room gives
    // 0.
    return fit == 0 ? 0 : pixels / (fit * textFactor * kFontHeightFactor);
}

QPoint KtDrawLib::ToDevice(const UcPoint& p) const
{
    // The added 0.5 turns the cut to an int into rounding for coordinates from 0 up.
    return {ToDeviceUnits(p.x * scale + xOffset + 0.5), ToDeviceUnits(yOffset - p.y * scale + 0.5)};
}

UcPoint KtDrawLib::ToDrawing(QPoint p) const
{
    // Before a fit the scale is 0 and cannot be divided by.
    return scale == 0 ? UcPoint() : UcPoint((p.x() - xOffset) / scale, (yOffset - p.y()) / scale);
}

} // namespace kestrane
