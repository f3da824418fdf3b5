// Rebar tags of a page: beside a drawn bar line, and as a legend of the page's bars.
#include "shop/member/shop_draw_page.h"

#include "rebar/rebar.h"
#include "tags/rebar_tag.h"

#include <numbers>

namespace kestrane {

namespace {

// GetTagLine takes the line's own ends when its first two vertices lie closer together than this,
// as so short a step gives no dependable direction.
constexpr double kFootTolerance = 0.1;
/// Lines whose direction lies in this range read from right to left.
constexpr double kTurnedFrom = 90.1;
constexpr double kTurnedTo = 270.1;
constexpr int kTagJustification = 4;
constexpr double kEnvironmentWidth = -1.0;
constexpr double kTagPieceHeights = 3;
constexpr double kLegendStepHeights = 2;

// std::atan2 returns -180 to 180 degrees, so a negative angle is lifted once: -90 becomes 270.
double ToDegrees(double radians)
{
    double degrees = radians * 180 / std::numbers::pi;
    while (degrees < 0)
        degrees += 360;
    return degrees;
}

/// From the first to the last foot of the vertices on the line through the first two.
std::pair<UcPoint, UcPoint> GetTagLine(const UcCurve& line)
{
    if (!line.IsPolyline())
        return {line.start, line.end};
    const BulgePolyline vertices = line.GetVertices();
    if (vertices.points.size() < 2)
        return {line.start, line.end};
    const UcPoint a = vertices.points[0];
    const UcPoint b = vertices.points[1];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < kFootTolerance)
        return {line.start, line.end};
    const double ux = (b.x - a.x) / length;
    const double uy = (b.y - a.y) / length;
    // Both start at 0, the foot of the first vertex, so the result covers at least that point.
    // Vertices (0,0), (10,0), (10,5), (-2,5) give low -2 and high 10, thus a line from (-2,0) to
    // (10,0).
    double low = 0;
    double high = 0;
    for (const UcPoint& p : vertices.points) {
        const double t = (p.x - a.x) * ux + (p.y - a.y) * uy;
        low = std::min(low, t);
        high = std::max(high, t);
    }
    return {{a.x + ux * low, a.y + uy * low, 0}, {a.x + ux * high, a.y + uy * high, 0}};
}

} // namespace

void ShopDrawPage::AddRebarTag(const UcRebar& bar, const UcCurve& line, double width, int side, int row)
{
    UcSRebarTag tag(bar, maker);
    tag.bar.ShowMemberName(tagMemberName != 0);
    tag.bar.ShowMark(tagMark != 0);
    tag.showDetailDim = 0;
    tag.shortTag = shortTag;
    tag.tagShape = tagShape;
    const double h = GetTextHeight();
    auto [start, end] = GetTagLine(line);
    double angle = std::atan2(end.y - start.y, end.x - start.x);
    const double degrees = ToDegrees(angle);
    // Swapping the ends turns the direction by half a circle, which also swaps left and right.
    // Negating the side keeps the tag on the same side of the bar. A line straight down (270) is
    // turned, one straight up (90) is not.
    if (degrees > kTurnedFrom && degrees <= kTurnedTo) {
        std::swap(start, end);
        side = -side;
        angle = std::atan2(end.y - start.y, end.x - start.x);
    }
    // Any side other than 1 and -1 leaves the tag on the line itself. With h 2, width 1 and row 1,
    // side 1 gives 1.5 + 0.5 + 6 = 8 and side -1 gives -5.5 - 0.5 - 6 = -12.
    double offset = 0;
    if (side == 1)
        offset = 0.75 * h + 0.5 * width + 3 * h * row;
    else if (side == -1)
        offset = -2.75 * h - 0.5 * width - 3 * h * row;
    // To the left of the direction for a positive offset.
    const UcPoint left{-std::sin(angle), std::cos(angle), 0};
    const UcPoint from{start.x + left.x * offset, start.y + left.y * offset, 0};
    const UcPoint to{from.x + std::cos(angle) * kTagPieceHeights * h, from.y + std::sin(angle) * kTagPieceHeights * h,
                     0};
    tag.BuildOnLine(from, to, 0.5, kTagJustification, kEnvironmentWidth);
    maker.Append(tag.maker);
}

void ShopDrawPage::AddLegendTag(const UcRebar& bar, const UcPoint& at, double angle)
{
    UcSRebarTag tag(bar, maker);
    tag.bar.ShowMemberName(true);
    tag.bar.ShowMark(true);
    tag.showDetailDim = 0;
    tag.shortTag = 0;
    tag.tagShape = 1;
    tag.BuildAtAngle(at, angle, kTagJustification, kEnvironmentWidth);
    maker.Append(tag.maker);
}

// Moves the caller's point as it goes. With text height 3 and y at 100, two bars get their tags at
// 94 and 88, and y is left at 82. An empty span still moves it one step.
void ShopDrawPage::AddBarLegend(std::span<const UcRebar> bars, UcPoint& at)
{
    const double h = GetTextHeight();
    at.y -= kLegendStepHeights * h;
    for (const UcRebar& bar : bars) {
        AddLegendTag(bar, at, 0);
        at.y -= kLegendStepHeights * h;
    }
}

} // namespace kestrane
