#include "admin/usage_pie.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

/// The pie's fill, a grey blue.
constexpr Rgb kPieFill{0x91, 0x97, 0xA1};

UcPoint OnCircle(double angle)
{
    return {kPieRadius * std::cos(angle), kPieRadius * std::sin(angle), 0};
}

} // namespace

void DrawUsagePie(KtDrawLib& canvas, double share)
{
    canvas.RemoveAll();
    canvas.SetColour(kPieFillSlot, kPieFill);
    const double top = std::numbers::pi / 2;
    const double step = 2 * std::numbers::pi / kPieSegments;
    std::vector<UcPoint> circle;
    for (int i = 0; i < kPieSegments; ++i)
        circle.push_back(OnCircle(top + i * step));
    if (share > 0) {
        // Centre, the sector's end, the circle's vertices back up to the top, the top and the centre again.
        const double end = top - share * 2 * std::numbers::pi;
        std::vector<UcPoint> sector = {UcPoint(0, 0, 0), OnCircle(end)};
        const int inside = static_cast<int>(std::ceil(share * kPieSegments)) - 1;
        for (int k = inside; k >= 1; --k)
            sector.push_back(OnCircle(top - k * step));
        sector.push_back(OnCircle(top));
        sector.push_back(UcPoint(0, 0, 0));
        canvas.AddFilledPolygon(sector, kPieFillSlot);
        canvas.AddPolyline(sector, true, kPieLineColour);
    }
    canvas.AddPolyline(circle, true, kPieLineColour);
}

} // namespace kestrane
