#include "cadlink/region_input.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/member_input.h"
#include "cadlink/previews.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/collinear.h"
#include "geometry/outlines.h"
#include "geometry/poly_area_builder.h"
#include "geometry/polygon.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

constexpr double kAreaTolerance = 10;

bool IsBoundaryMethod(RegionMethod method)
{
    return static_cast<int>(method) % 10 == static_cast<int>(RegionMethod::Boundary);
}

std::optional<PointList> InputOutline(UcCadLink& link, RegionMethod method, const BoundaryRequest& request)
{
    if (IsBoundaryMethod(method)) {
        const auto reply = InputBoundary(link, request);
        return reply && reply->keyword == 0 ? std::optional(reply->points) : std::nullopt;
    }
    if (method == RegionMethod::Polygon) {
        const auto reply = InputPolyline(link, {.mode = request.mode, .closed = request.closed});
        return reply ? std::optional(reply->points) : std::nullopt;
    }
    if (method == RegionMethod::Rectangle) {
        const auto corners = GetRegionCorners(link, {.snap = kSnapEndAndIntersection});
        return corners ? std::optional(MakeRectPolygon(corners->start, corners->end)) : std::nullopt;
    }
    const auto faces = method == RegionMethod::FacePair ? PickFacePair(link) : std::nullopt;
    return faces ? std::optional(MakeBand(*faces)) : std::nullopt;
}

/// Empty when the user gives up.
UcPolySet CollectCutLines(UcCadLink& link, RegionMethod method)
{
    const bool several = IsBoundaryMethod(method) && method != RegionMethod::Boundary;
    UcPolySet lines;
    PolySetPreview preview(link);
    while (const std::optional<PointList> outline = InputOutline(link, method, {.closed = true})) {
        lines.AddPolyline(*outline);
        if (!several || IsClosedPolyline(*outline))
            return lines;
        preview.DrawAll(lines);
    }
    return link.lastInputStatus == LinkInputStatus::Normal ? lines : UcPolySet();
}

std::optional<UcPolySet> BuildAreaAtPoint(UcCadLink& link, PointSpan base, const UcPolySet& lines,
                                          bool allAreas, std::function<void(int)> progress)
{
    const std::optional<UcPoint> cursor = GetCursorPoint(link);
    UcPolyAreaBuilder builder;
    builder.progress = std::move(progress);
    builder.SetOutline(base);
    builder.AddCutLines(lines, kAreaTolerance);
    const auto chosen =
        builder.Build(kAreaTolerance) ? PickArea(link, builder, lines, kAreaTolerance, cursor) : std::nullopt;
    if (!chosen)
        return {};

    UcPolySet areas;
    const auto add = [&](int index) { areas.AddPolyline(builder.CopyArea(index).value_or(PointList())); };
    add(*chosen);
    for (int i = 0; allAreas && i < builder.GetAreaCount(); ++i) {
        if (i != *chosen)
            add(i);
    }
    return areas;
}

} // namespace

PointList MakeBand(const std::array<LineSegment, 2>& faces)
{
    PointList band{faces[0].start, faces[0].end, faces[1].end, faces[1].start};
    MakeCounterClockwise(band, Closing::Close);
    return band;
}

std::optional<XBoundPoly> InputBoundPoly(UcCadLink& link, RegionMethod method, const BoundaryRequest& request)
{
    if (!link.CheckLink())
        return {};
    if (method == RegionMethod::LineAndSide || method == RegionMethod::PolylineAndFace) {
        const std::optional<UcDblLine> member = PickRegion(link, method);
        return member ? std::optional(XBoundPoly(member->GetDividedOutline(kPickedOutlineSpacing)))
                      : std::nullopt;
    }
    const std::optional<PointList> outline = InputOutline(link, method, request);
    return outline ? std::optional(XBoundPoly(*outline)) : std::nullopt;
}

std::optional<UcPolySet> InputRegion(UcCadLink& link, RegionMethod method, PointSpan base, bool allAreas,
                                     std::function<void(int)> progress)
{
    const std::optional<UcEntId> marker = GetLastEnt(link);
    if (!marker)
        return {};
    const UcPolySet lines = CollectCutLines(link, method);
    if (lines.IsEmpty())
        return {};
    EraseEntsAfter(link, *marker);

    PolySetPreview preview(link);
    if (lines.GetCount() == 1 && IsClosedPolyline(lines[0]) && IsSamePointList(lines[0], base)) {
        preview.DrawAll(lines);
        return IsBoundaryMethod(method) || WaitForEnter(link, {}, true) ? std::optional(lines) : std::nullopt;
    }
    std::optional<UcPolySet> areas = BuildAreaAtPoint(link, base, lines, allAreas, std::move(progress));
    if (!areas && !link.WasCancelled()) {
        preview.DrawAll(lines);
        MessageBox(link, GetMessageText(Message::CannotAddRegion));
    }
    return areas;
}

std::optional<PointList> InputRegionOne(UcCadLink& link, RegionMethod method, PointSpan base,
                                        std::function<void(int)> progress)
{
    const std::optional<UcPolySet> areas = InputRegion(link, method, base, false, std::move(progress));
    return areas && !areas->IsEmpty() ? std::optional((*areas)[0]) : std::nullopt;
}

int ProposeArea(const UcPolyAreaBuilder& builder, std::span<const PointList> cutLines, double tolerance,
                std::optional<UcPoint> reference)
{
    const std::span<const PointList> areas = builder.GetAreas();
    for (int i = builder.GetAreaCount() - 1; i >= 0; --i) {
        const auto runsAlong = [&](const PointList& line) {
            return DoPolylinesOverlap(areas[i], line, tolerance, OverlapOf::EverySegment);
        };
        if (std::ranges::any_of(cutLines, runsAlong) &&
            (!reference || TestPointInPolygon(*reference, areas[i], tolerance) != PointLocation::Outside))
            return i;
    }
    return static_cast<int>(std::ranges::min_element(areas, {}, GetPolygonArea) - areas.begin());
}

std::optional<int> PickArea(UcCadLink& link, const UcPolyAreaBuilder& builder,
                            std::span<const PointList> cutLines, double tolerance,
                            std::optional<UcPoint> reference)
{
    if (builder.GetAreaCount() < 2 || !link.CheckLink(true))
        return {};
    int proposal = ProposeArea(builder, cutLines, tolerance, reference);
    OutlinePreview preview(link);
    while (true) {
        preview.DrawPreview(builder.CopyArea(proposal).value_or(PointList()));
        const PointReply reply =
            GetPoint(link, {u"\n>>Make poly area. continue [Y=yes or cancel] <yes> : |Y"_s});
        if (!reply.point)
            return reply ? std::optional(proposal) : std::nullopt;
        proposal = builder.FindAreaContaining(*reply.point, tolerance)
                       .value_or((proposal + 1) % builder.GetAreaCount());
    }
}

} // namespace kestrane
