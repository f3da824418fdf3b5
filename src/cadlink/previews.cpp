#include "cadlink/previews.h"

#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"

namespace kestrane {
namespace {

constexpr double kCrossPickSizes = 1.5;

UcEntId DrawTemporary(UcCadLink& link, PointSpan outline, int color, double width)
{
    PointList points(outline);
    const BulgeList bulges = SplitBulgesFromZ(points);
    return DrawPolylineBulge(link, points, bulges, false, color, width, kTemporaryLayer).value_or(UcEntId());
}

} // namespace

void OutlinePreview::DrawPreviewColor(PointSpan outline, int color, double width)
{
    ErasePreview();
    if (link_.CheckLink())
        handle_ = DrawTemporary(link_, outline, color, width);
}

void OutlinePreview::DrawCrossMarker(const UcPoint& point, int color, std::optional<double> halfSize)
{
    const double s = halfSize ? *halfSize : kCrossPickSizes * GetPickSize(link_);
    const auto at = [&](double dx, double dy) { return UcPoint(point.x + dx, point.y + dy); };
    DrawPreviewColor(PointList{at(-s, -s), at(s, s), at(0, 0), at(-s, s), at(s, -s)}, color, 0);
}

void OutlinePreview::ErasePreview()
{
    EraseEnt(link_, std::exchange(handle_, {}));
}

void PolySetPreview::DrawAll(std::span<const PointList> outlines, int color, double width)
{
    ErasePreview();
    if (link_.CheckLink())
        marker_ = GetLastEnt(link_).value_or(UcEntId());
    if (marker_.IsNone())
        return;
    for (const PointList& outline : outlines)
        DrawTemporary(link_, outline, color, width);
}

void PolySetPreview::ErasePreview()
{
    EraseEntsAfter(link_, std::exchange(marker_, {}), {.layers = kTemporaryLayer});
}

} // namespace kestrane
