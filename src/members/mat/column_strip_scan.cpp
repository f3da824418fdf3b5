/*
 * Sorts the drawn entities by kind, layer and colour into column centres and strip edge lines,
 * clips the edges to the area and pairs those that have a column between them into strips. The
 * first Run only gathers entities from the host and hands them to the second, which does the work.
 * Pairing waits until the whole list is read, because a line finds its partner through its nearest
 * column. Crossings are made from the single strips, while the strip areas come from strips
 * chained end to end and closed along the area's outline.
 */
#include "members/mat/column_strip_scan.h"

#include "cadlink/pick_requests.h"
#include "geometry/angles.h"
#include "geometry/crossings.h"
#include "geometry/curve.h"
#include "geometry/dbl_line.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/segments.h"
#include "records/ent_list.h"

namespace kestrane {

namespace {

/// A strip line's middle lies in the area within this, and its crossings with the outline are found so.
constexpr double kAreaTolerance = 10;
constexpr double kClosedColumnTolerance = 0.1;
// A triangle that lists its first point again at the end has four points.
constexpr int kColumnMinPoints = 4;
/// 0.1 degree: a line this close to the area's x bars runs along x.
constexpr double kAlongXTolerance = 0.00174532925199433;
constexpr double kSameLineTolerance = 0.01;
constexpr double kBandTolerance = 1;
constexpr double kEdgeBandTolerance = 0.1;
constexpr double kOutlineWalkTolerance = 1;
constexpr double kJunctionTolerance = 1;

UcPoint Middle(const UcPoint& a, const UcPoint& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

bool IsInside(const UcPoint& p, PointSpan outline)
{
    return TestPointInPolygon(p, outline, kAreaTolerance) != PointLocation::Outside;
}

/// The part of the segment inside the area, or none.
std::optional<UcCurve> ClipToArea(UcPoint start, UcPoint end, PointSpan outline)
{
    // The middle decides whether the segment counts at all: from x = 0 to 1000 in an area that
    // starts at x = 600, the middle at 500 is outside and the line is dropped, though its last 400
    // lies inside.
    if (!IsInside(Middle(start, end), outline))
        return std::nullopt;
    const PointList crossings = GetPolylineIntersections(start, end, outline, kAreaTolerance);
    // In a notched outline the stretch between two crossings may lie outside; the branch below
    // then works with the first crossing alone.
    if (crossings.GetCount() == 2 && IsInside(Middle(crossings[0], crossings[1]), outline)) {
        start = crossings[0];
        end = crossings[1];
    } else if (!crossings.IsEmpty()) {
        // The crossing replaces the end whose side lies outside. For a segment from x = 0 to 1000
        // in an area that starts at x = 400, the middle of 0 and 400 is outside, so the start
        // moves to 400. A start already on the crossing just snaps to it.
        if (!IsSamePoint(start, crossings[0], kAreaTolerance) && IsInside(Middle(start, crossings[0]), outline))
            end = crossings[0];
        else
            start = crossings[0];
    }
    return UcCurve(start, end);
}

// Edge lines after clipping and turning. Whatever does not run along x goes to alongY, a slanted
// line too.
struct ScanLines {
    std::vector<UcCurve> alongX;
    std::vector<UcCurve> alongY;
};

void AddEdgeLine(ScanLines& lines, const UcPoint& from, const UcPoint& to, const RbShopPoly& area)
{
    std::optional<UcCurve> line = ClipToArea(from, to, area.outline.points);
    if (!line)
        return;
    const double angle = GetAngle(line->start, line->end);
    // One reading direction, whichever way a line was drawn, makes its left and right comparable
    // with another line's, which FindPartner relies on.
    if (IsAngleReadReversed(angle))
        std::swap(line->start, line->end);
    const bool alongX = CompareDirections(angle, area.angleLx, kAlongXTolerance) != DirectionMatch::None;
    std::vector<UcCurve>& list = alongX ? lines.alongX : lines.alongY;
    // An edge drawn twice would otherwise stand in the list twice and compete with itself as a
    // partner.
    const auto same = [&](const UcCurve& other) { return other.HasEnds(line->start, line->end, kSameLineTolerance); };
    if (std::ranges::none_of(list, same))
        list.push_back(*line);
}

/// The column nearest to the line among those abreast of it.
std::optional<UcPoint> NearestColumn(const UcCurve& line, const std::vector<UcPoint>& columns)
{
    std::optional<UcPoint> nearest;
    double best = 0;
    for (const UcPoint& column : columns) {
        if (!line.IsPointInBand(column, kBandTolerance))
            continue;
        const double distance = GetDistanceToLine(column, line.start, line.end);
        // The value of best means nothing until nearest is set; at equal distances the earlier
        // column stays.
        if (!nearest || distance < best) {
            nearest = column;
            best = distance;
        }
    }
    return nearest;
}

/// The nearest other line that has the line's nearest column abreast of it, on its other side.
std::optional<std::size_t> FindPartner(const std::vector<UcCurve>& lines, std::size_t index,
                                       const std::vector<UcPoint>& columns)
{
    const UcCurve& line = lines[index];
    const std::optional<UcPoint> column = NearestColumn(line, columns);
    if (!column)
        return std::nullopt;
    // The two edges of a strip see its column on different sides: with edges at y = 0 and y = 2000
    // and a column at y = 900, it is left of one and right of the other. A line that has it on the
    // same side is passed over, however near.
    const LineSide side = GetPointSide(line.start, line.end, *column);
    std::optional<std::size_t> partner;
    double best = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const UcCurve& other = lines[i];
        if (i == index || !other.IsPointInBand(*column, kBandTolerance) ||
            GetPointSide(other.start, other.end, *column) == side)
            continue;
        const double distance = GetDistance(*column, other.GetClosestPoint(*column));
        if (!partner || distance < best) {
            partner = i;
            best = distance;
        }
    }
    return partner;
}

/// Lines that are each other's partners become strips, the one on the left its first face.
std::vector<UcDblLine> PairLines(std::vector<UcCurve> lines, const std::vector<UcPoint>& columns)
{
    std::vector<UcDblLine> strips;
    while (!lines.empty()) {
        const std::size_t last = lines.size() - 1;
        const std::optional<std::size_t> partner = FindPartner(lines, last, columns);
        // With lines at y = 0, 2000 and 2500 and a column at y = 900, the line at 2500 chooses the
        // one at 0, which itself chooses 2000. The choice is not returned, so the line at 2500 is
        // dropped and the other two can still pair.
        const bool mutual = partner && FindPartner(lines, *partner, columns) == last;
        const UcCurve line = lines[last];
        lines.pop_back();
        if (!mutual)
            continue;
        // FindPartner never answers the line's own index, so the partner was not the popped last
        // entry and its index still holds.
        const UcCurve other = lines[*partner];
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*partner));
        UcDblLine strip;
        if (GetPointSide(line.start, line.end, other.start) == LineSide::Left)
            strip.SetFaces(line, other);
        else
            strip.SetFaces(other, line);
        strip.Normalize();
        strips.push_back(strip);
    }
    return strips;
}

// The foot of the point must fall on the edge almost exactly, but the point may stand off it by up
// to kAreaTolerance, so a small gap between two strip ends does not part them.
bool IsOnEdge(const UcPoint& p, const UcPoint& a, const UcPoint& b)
{
    return IsProjectionOnSegment(p, a, b, kEdgeBandTolerance) && IsPointOnSegment(p, a, b, kAreaTolerance);
}

/// The outline's vertices after the segment that holds `from`, up to the start of the one that holds `to`.
PointList WalkOutline(PointSpan outline, const UcPoint& from, const UcPoint& to)
{
    PointList walked;
    const PointSpan vertices = WithoutClosingPoint(outline);
    const std::optional<int> start = FindSegmentAtPoint(from, outline, kOutlineWalkTolerance);
    const std::optional<int> target = FindSegmentAtPoint(to, outline, kOutlineWalkTolerance);
    const int count = static_cast<int>(vertices.size());
    // With a point off the outline, or both on one segment, there is no vertex to add and the
    // sides are joined by a straight line.
    if (!start || !target || *start == *target || count == 0)
        return walked;
    // On an outline of four vertices, from segment 3 to segment 1, the walk starts at (3 + 1) % 4
    // = 0 and gives vertices 0 and 1.
    for (int i = (*start + 1) % count;; i = (i + 1) % count) {
        walked.Add(vertices[static_cast<std::size_t>(i)]);
        if (i == *target % count)
            break;
    }
    return walked;
}

/// Brings the end of one side abreast of the other's.
void SquareEnd(UcPoint& p0, const UcPoint& p1, UcPoint& q0, const UcPoint& q1)
{
    // The shorter side is lengthened: when p starts at x = 0 and q at x = 300, p0 has no foot on
    // q's segment, so q0 moves back to x = 0.
    if (!IsProjectionOnSegment(p0, q0, q1, kBandTolerance))
        q0 = ProjectPointOnLine(p0, q0, q1);
    else if (!IsProjectionOnSegment(q0, p0, p1, kBandTolerance))
        p0 = ProjectPointOnLine(q0, p0, p1);
}

// First faces run forward and second faces backward, so sideA followed by sideB goes round the
// chain. The outline's vertices between the sides' ends are added at both ends, which lets a strip
// fill a corner of the area.
std::unique_ptr<RbShopPoly> MakeStripArea(const std::vector<UcDblLine>& chain, AreaKind kind, PointSpan outline)
{
    PointList sideA;
    PointList sideB;
    for (const UcDblLine& strip : chain) {
        sideA.Add(strip.first.start);
        sideA.Add(strip.first.end);
    }
    for (auto strip = chain.rbegin(); strip != chain.rend(); ++strip) {
        sideB.Add(strip->second.end);
        sideB.Add(strip->second.start);
    }
    const PointList closeB = WalkOutline(outline, sideB[sideB.GetCount() - 1], sideA[0]);
    const PointList closeA = WalkOutline(outline, sideA[sideA.GetCount() - 1], sideB[0]);
    for (const UcPoint& p : closeB)
        sideB.Add(p);
    for (const UcPoint& p : closeA)
        sideA.Add(p);
    if (sideA.GetCount() > 1) {
        const int a = sideA.GetCount();
        const int b = sideB.GetCount();
        SquareEnd(sideA[0], sideA[1], sideB[b - 1], sideB[b - 2]);
        SquareEnd(sideA[a - 1], sideA[a - 2], sideB[0], sideB[1]);
    }
    PointList points = sideA;
    for (const UcPoint& p : sideB)
        points.Add(p);
    MakeCounterClockwise(points, Closing::Close);
    auto area = std::make_unique<RbShopPoly>();
    area->areaKind = kind;
    area->outline = XBoundPoly(points);
    // The closed outline repeats its first point, so the count less one is the number of its
    // edges.
    area->SetRangesAuto(points.GetCount() - 1);
    return area;
}

/// The strips that continue each other, joined end to end.
std::vector<std::vector<UcDblLine>> ChainStrips(std::vector<UcDblLine> strips, PointSpan outline)
{
    std::vector<std::vector<UcDblLine>> chains;
    const auto onOutline = [&](const UcPoint& p) { return FindSegmentAtPoint(p, outline, kAreaTolerance).has_value(); };
    while (!strips.empty()) {
        std::vector<UcDblLine> chain{strips.back()};
        strips.pop_back();
        // The chain grows at its front until nothing fits there, then at its back. Growth may move
        // the elements that front and back refer to, so each round takes both anew.
        for (;;) {
            const UcDblLine& front = chain.front();
            const UcDblLine& back = chain.back();
            auto before = strips.end();
            // An end on the area's outline is where the strip stops, so no neighbour is sought for
            // it.
            if (!onOutline(front.first.start)) {
                before = std::ranges::find_if(strips, [&](const UcDblLine& s) {
                    // One corner on the other strip's end edge is enough, so strips of unequal
                    // width or offset still join: start corners at y = 0 and 2000 meet an end edge
                    // from y = 500 to 2500 with the second corner.
                    return IsOnEdge(front.first.start, s.first.end, s.second.end) ||
                           IsOnEdge(front.second.start, s.first.end, s.second.end);
                });
            }
            if (before != strips.end()) {
                chain.insert(chain.begin(), *before);
                strips.erase(before);
                continue;
            }
            auto after = strips.end();
            if (!onOutline(back.first.end)) {
                after = std::ranges::find_if(strips, [&](const UcDblLine& s) {
                    return IsOnEdge(back.first.end, s.first.start, s.second.start) ||
                           IsOnEdge(back.second.end, s.first.start, s.second.start);
                });
            }
            if (after == strips.end())
                break;
            chain.push_back(*after);
            strips.erase(after);
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

} // namespace

int ColumnStripScan::Run(UcCadLink& link, const RbShopPoly& scanArea)
{
    // The box may reach past the area; the clipping in AddEdgeLine drops what lies outside it.
    const Extents box = GetExtents(scanArea.outline.points);
    const std::optional<UcEntList> entities =
        SelectEntsInWindow(link, box.min, box.max, {EntKind::Line, EntKind::LwPolyline});
    if (!entities)
        return 0;
    return Run(*entities, scanArea);
}

int ColumnStripScan::Run(const UcEntList& entities, const RbShopPoly& scanArea)
{
    std::vector<UcPoint> columns;
    ScanLines lines;
    for (const UcEnt& entity : entities) {
        const QString layer = entities.GetEntLayer(entity);
        // Works on a copy laid flat at z = 0, so that distances and matches are those of the plan.
        PointList points = entity.points;
        for (UcPoint& p : points)
            p.z = 0;
        // This test comes first: when both layers and colours are the same, a polyline is taken as
        // a column and only lines remain as strip edges. A polyline that fails as a column is not
        // tried as an edge either.
        if (entity.kind == EntKind::LwPolyline && layer == columnLayer && entity.color == columnColor) {
            if (points.GetCount() >= kColumnMinPoints && IsClosedPolyline(points, kClosedColumnTolerance))
                if (const std::optional<UcPoint> centre = GetPolygonCentroid(points))
                    columns.push_back(*centre);
            continue;
        }
        if (layer != stripLayer || entity.color != stripColor)
            continue;
        for (int i = 1; i < points.GetCount(); ++i)
            AddEdgeLine(lines, points[i - 1], points[i], scanArea);
    }
    const std::vector<UcDblLine> stripsX = PairLines(lines.alongX, columns);
    const std::vector<UcDblLine> stripsY = PairLines(lines.alongY, columns);
    if (makeCrossings) {
        for (const UcDblLine& x : stripsX) {
            for (const UcDblLine& y : stripsY) {
                const std::optional<UcDblLine> junction = x.GetJunction(y, kJunctionTolerance);
                if (!junction)
                    continue;
                auto crossing = std::make_unique<RbShopPoly>();
                crossing->areaKind = AreaKind::Crossing;
                crossing->outline = XBoundPoly(junction->GetOutlinePoints());
                crossing->SetRangesEndLine(crossing->outline.points.GetCount() - 1);
                results.push_back(std::move(crossing));
            }
        }
    }
    const PointSpan outline = scanArea.outline.points;
    if (makeStripsX) {
        for (const auto& chain : ChainStrips(stripsX, outline))
            results.push_back(MakeStripArea(chain, AreaKind::StripX, outline));
    }
    if (makeStripsY) {
        for (const auto& chain : ChainStrips(stripsY, outline))
            results.push_back(MakeStripArea(chain, AreaKind::StripY, outline));
    }
    return static_cast<int>(results.size());
}

// An area of any kind but the two strips' gets the crossings' mark.
QString ColumnStripScan::GetMarkOfArea(const RbShopPoly& area) const
{
    if (area.areaKind == AreaKind::StripX)
        return markX;
    return area.areaKind == AreaKind::StripY ? markY : markCrossing;
}

} // namespace kestrane
