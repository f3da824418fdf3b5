/*
 * Works out where the bars of a group end at inner areas or at a boundary line, and leaves the
 * drawing itself to VyShopRect. For inner areas, PrepareTrimOpenings shapes the openings by the
 * settings, and SetUpTrimmedGroup compares them with the group's covered region; where they meet,
 * region and openings together become the group's boundary. For a boundary line, the pair from
 * GetTrimParallels gives the crossings of a bar, and FindKeptTrimSide answers with an index into
 * that same pair. The settings travel through an archive as a header, a version and five values in
 * fixed order.
 */
#include "shop/area/area_trim.h"

#include "geometry/crossings.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "records/archive.h"
#include "settings/cover_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/shop_rect.h"

namespace kestrane {

namespace {

/// Edges meet sides, and inner areas cut regions, within this.
constexpr double kTrimTolerance = 0.1;
/// Half the width of the strip that stands for a group without width.
constexpr double kStripHalfWidth = 1;

// Every z becomes 0, so an edge whose z holds a bulge turns into its chord.
PointList Flatten(PointSpan points)
{
    PointList flat;
    for (const UcPoint& p : points)
        flat.Add({p.x, p.y, 0});
    return flat;
}

} // namespace

AreaTrimSettings MakeDefaultTrimSettings()
{
    AreaTrimSettings settings;
    // Without current settings the cover stays 0.
    if (const StdSettingsDB* building = GetCurrentSettings())
        settings.cover = building->covers[Cover::FootingThird];
    return settings;
}

bool WriteTrimSettings(const QString& path, const AreaTrimSettings& settings)
{
    if (path.isEmpty())
        return false;
    ArchiveWriter archive;
    archive.WriteString(kTrimSettingsHeader);
    archive.WriteInt(kTrimSettingsVersion);
    // ReadTrimSettings takes the values back by position, so both lists must keep the same order.
    for (const int value :
         {settings.endMode, settings.projection, settings.hook, settings.cover, settings.virtualLine})
        archive.WriteInt(value);
    return archive.SaveToFile(path);
}

std::optional<AreaTrimSettings> ReadTrimSettings(ArchiveReader& archive)
{
    if (!archive.ReadHeader(kTrimSettingsHeader))
        return std::nullopt;
    // Every version holds the same five values.
    archive.ReadInt();
    AreaTrimSettings settings;
    for (int* field : {&settings.endMode, &settings.projection, &settings.hook, &settings.cover,
                       &settings.virtualLine})
        *field = archive.ReadInt();
    // Checked after the five reads, so an archive that ends early gives nothing instead of
    // half-filled settings.
    if (!archive.IsOk())
        return std::nullopt;
    return settings;
}

std::optional<AreaTrimSettings> ReadTrimSettings(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    ArchiveReader archive = ArchiveReader::FromFile(path);
    return ReadTrimSettings(archive);
}

// The switches multiply the covers, so they have to be 0 or 1: a cover of 40 gives 40 or 0. Sides
// and edges are shifted first and then crossed as infinite lines, which finds the corners of a
// skewed region too.
PointList GetCoveredRegion(const VyShopRect& group)
{
    LineSegment right;
    LineSegment left;
    if (group.HasWidth() && group.barCount < 1) {
        right = OffsetSegment(group.startRight, group.endRight, group.coverSideFirst * group.sideCoverFirst);
        left = OffsetSegment(group.startLeft, group.endLeft, -group.coverSideLast * group.sideCoverLast);
    } else {
        right = OffsetSegment(group.axisStart, group.axisEnd, -kStripHalfWidth);
        left = OffsetSegment(group.axisStart, group.axisEnd, kStripHalfWidth);
    }
    // The edge runs from right to left, so a negative offset moves the start edge inwards and a
    // positive one the finish edge.
    const LineSegment startEdge =
        OffsetSegment(right.start, left.start, -group.coverStart * group.coverAtStart);
    const LineSegment finishEdge = OffsetSegment(right.end, left.end, group.coverEnd * group.coverAtEnd);
    const auto meet = [](const LineSegment& edge, const LineSegment& side) {
        return GetLineIntersection(edge.start, edge.end, side.start, side.end, LineExtent::Infinite,
                                   kTrimTolerance);
    };
    const std::optional<UcPoint> startRight = meet(startEdge, right);
    const std::optional<UcPoint> endRight = meet(finishEdge, right);
    const std::optional<UcPoint> endLeft = meet(finishEdge, left);
    const std::optional<UcPoint> startLeft = meet(startEdge, left);
    if (!startRight || !endRight || !endLeft || !startLeft)
        return {};
    return Flatten(PointList{*startRight, *endRight, *endLeft, *startLeft, *startRight});
}

std::vector<PointList> PrepareTrimOpenings(const UcPolySet& openings, const AreaTrimSettings& settings)
{
    std::vector<PointList> prepared;
    for (const PointList& opening : openings) {
        PointList points = Flatten(opening);
        // Bars that run into an inner area meet it as drawn; the others stop at the cover from it.
        if (settings.endMode != shop_opening_end::kProject) {
            // The direction has to be settled first: on a counter-clockwise outline a negative
            // offset goes outwards, while on a clockwise one it would shrink the opening.
            MakeCounterClockwise(points, Closing::Close);
            points = OffsetPolyline(points, -settings.cover);
        }
        if (!points.IsEmpty())
            prepared.push_back(std::move(points));
    }
    return prepared;
}

bool MeetsTrimOpening(PointSpan region, std::span<const PointList> openings)
{
    for (const PointList& opening : openings) {
        // An inner area that lies wholly in the region cuts its bars as well.
        if (DoPolylinesIntersect(region, opening, kTrimTolerance) ||
            IsPointsInPolygon(opening, region, 0, kTrimTolerance) ||
            IsPointsInPolygon(region, opening, 0, kTrimTolerance))
            return true;
    }
    return false;
}

bool SetUpTrimmedGroup(VyShopRect& group, std::span<const PointList> openings, const AreaTrimSettings& settings)
{
    if (!group.IsPlainRegion())
        return false;
    const PointList region = GetCoveredRegion(group);
    group.virtualLine = settings.virtualLine;
    // A group that misses the openings still counts as set up when virtual lines are wanted, which
    // is why virtualLine is written before this test.
    if (region.IsEmpty() || !MeetsTrimOpening(region, openings))
        return settings.virtualLine != 0;

    group.boundary.Clear();
    group.boundary.AddPolyline(region);
    for (const PointList& opening : openings)
        group.boundary.AddPolyline(opening);
    // With openings on, Draw takes LayPolygon even for a group of fixed count.
    group.openingsOn = 1;
    group.rowVirtualLines = 0;
    group.coverStart = 0;
    const bool topBar = group.UsesTopBarLengths();
    if (settings.endMode == shop_opening_end::kProject) {
        // A typed length stands for every group as the codes do.
        group.openingProject = settings.projection == kDevLengthCode   ? group.GetDevLength(topBar)
                               : settings.projection == kLapLengthCode ? group.GetLapLength(topBar)
                                                                       : settings.projection;
    } else if (settings.endMode == shop_opening_end::kHook) {
        const StdSettingsDB* building = GetCurrentSettings();
        // A typed hook length is taken as it is. The code is looked up by bar diameter, and
        // without current settings the group keeps its own openingHook.
        group.openingHook = settings.hook != kHookLengthCode ? settings.hook
                            : building ? building->GetMainBarHookLength(group.barSize.diameter)
                                       : group.openingHook;
    }
    group.openingEndMode = settings.endMode;
    return true;
}

std::array<PointList, 2> GetTrimParallels(PointSpan boundary)
{
    return {OffsetZBulgePolyline(boundary, -kTrimSideOffset), OffsetZBulgePolyline(boundary, kTrimSideOffset)};
}

std::optional<std::array<UcPoint, 2>> FindTrimCrossings(PointSpan bar, const std::array<PointList, 2>& parallels)
{
    std::array<UcPoint, 2> at;
    for (std::size_t i = 0; i < parallels.size(); ++i) {
        // A crossing at a vertex of the bar is listed by both of its segments.
        PointList crossings = GetPolylineCrossings(Flatten(bar), Flatten(parallels[i]), kTrimTolerance);
        if (crossings.IsEmpty())
            return std::nullopt;
        SortDistinctPoints(crossings, crossings[0], kTrimTolerance);
        // Two separate places on one parallel give no result, just as none does, since there is no
        // single point to cut at.
        if (crossings.GetCount() != 1)
            return std::nullopt;
        at[i] = crossings[0];
    }
    return at;
}

LineSegment GetTrimSideSegment(const LineSegment& cut)
{
    constexpr double kLongCut = 500;
    constexpr double kCutShortening = 200;
    // Above 500 more than 100 is left after the shortening: 501 becomes 101, and 1000 becomes 600.
    if (GetDistance(cut.start, cut.end) <= kLongCut)
        return cut;
    return ExtendSegment(cut.start, cut.end, -kCutShortening);
}

LineSegment GetLongestSegment(PointSpan boundary)
{
    LineSegment longest;
    // Starts below zero so that a segment of zero length can still be taken. Fewer than two points
    // give a default segment.
    double length = -1;
    for (std::size_t i = 0; i + 1 < boundary.size(); ++i) {
        const double each = GetDistance(boundary[i], boundary[i + 1]);
        if (each > length) {
            length = each;
            longest = {boundary[i], boundary[i + 1]};
        }
    }
    return longest;
}

std::optional<int> FindKeptTrimSide(PointSpan firstCrossings, const LineSegment& cut, const UcPoint& pick)
{
    for (const UcPoint& crossing : firstCrossings) {
        if (!IsProjectionOnSegment(crossing, cut.start, cut.end, kTrimTolerance))
            continue;
        // Index 0 is the parallel at -25 and index 1 the one at +25. When the first parallel's
        // crossing lies on the picked side, that side is cut away and the answer is 1; otherwise
        // it is 0.
        const bool pickedSide = GetPointSide(cut.start, cut.end, crossing) == GetPointSide(cut.start, cut.end, pick);
        return pickedSide ? 1 : 0;
    }
    return std::nullopt;
}

} // namespace kestrane
