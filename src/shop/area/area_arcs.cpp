// The bars of a band between two arcs: radial spans at the spacing measured on the arc that the region
// keeps, drawn as one counted bar set round the middle span, with marks at its first and last bar.
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/shop_rect.h"
#include "shop/area/virtual_line.h"

namespace kestrane {
namespace {

/// A spacing of less than this lays nothing, rather than sweeping for ever.
constexpr double kLeastArcSpacing = 1;
constexpr int kMarkColor = 7;
constexpr int kMarkCorners = 8;

/// The angles of the radial spans from the first end: a step whose chord on the arc of `radius` is the
/// spacing, and a last span at the sweep's end.
std::vector<double> GetArcSweepSteps(double radius, double spacing, double sweep)
{
    std::vector<double> steps;
    if (std::abs(spacing) < kLeastArcSpacing || radius <= 0)
        return steps;
    const double step = GetArcAngle(radius, std::abs(spacing));
    if (!(step > 0))
        return steps;
    for (double h = 0;; h += step) {
        steps.push_back(std::min(h, sweep));
        if (h >= sweep)
            break;
    }
    return steps;
}

} // namespace

void VyShopRect::LayArcRegion()
{
    const std::optional<UcPoint> centre = GetBulgeCenter(arcStart, arcEnd, arcBulge);
    if (!centre || boundary.IsEmpty() || boundary[0].IsEmpty())
        return;
    const UcPoint first = arcBulge > 0 ? arcStart : arcEnd;
    const UcPoint second = arcBulge > 0 ? arcEnd : arcStart;
    // The spacing is measured on the arc that the region keeps; the boundary holds the band's other side.
    const double spacingRadius = GetDistance(*centre, first);
    const double otherRadius = GetDistance(*centre, boundary[0][0]);
    const double startAngle = GetAngle(*centre, first);
    const double sweep = GetVertexAngle(*centre, first, second);
    const bool inward = IsAngleReadReversed(startAngle + sweep / 2);

    for (const double h : GetArcSweepSteps(spacingRadius, spacing, sweep)) {
        UcPoint onArc = GetPolarPoint(*centre, startAngle + h, spacingRadius);
        UcPoint across = GetPolarPoint(*centre, startAngle + h, otherRadius);
        if (inward)
            AddSpan(0, across, onArc, {}, 0);
        else
            AddSpan(0, onArc, across, {}, 0);
    }
    FlushRow(0, {}, 0);
}

void VyShopRect::MarkArcRow(const VyShopRectRow& spans, int representative)
{
    const std::optional<UcPoint> centre = GetBulgeCenter(arcStart, arcEnd, arcBulge);
    if (!centre)
        return;
    const double size =
        GetDrawingEnvironment().GetRatio(DrawingOption::MultiBarOffsetRatio) * bars.maker.GetTextHeight();
    const QoMultiRebar& middle = *spans[representative];
    const UcPoint from = GetMidPoint(middle.startPoint, middle.endPoint);
    const double radius = GetDistance(*centre, from);
    for (const int marked : {0, static_cast<int>(spans.size()) - 1}) {
        if (marked == representative)
            continue;
        const QoMultiRebar& span = *spans[marked];
        const UcPoint to =
            GetPolarPoint(*centre, GetAngle(*centre, GetMidPoint(span.startPoint, span.endPoint)), radius);
        // The leader runs round the centre the shorter way, then about the eight-cornered mark.
        PointList points{from, to};
        BulgeList bulges{GetBulgeFromCenter(from, to, *centre), 0};
        PointList mark = MakeRegularPolygon(to, kMarkCorners, size / 2, 0, PolygonSize::InnerRadius);
        for (const UcPoint& corner : mark) {
            points.Add(corner);
            bulges.Add(0);
        }
        if (!mark.IsEmpty()) {
            points.Add(mark[0]);
            bulges.Add(0);
        }
        bars.maker.AddPolylineBulge(points, bulges, false, kMarkColor);
        bars.maker.SetLayer(EntClass::CenterLine);
        if (rowVirtualLines != 0)
            AddVirtualLine(bars.maker, span.startPoint, span.endPoint, kVirtualLineColor);
    }
}

} // namespace kestrane
