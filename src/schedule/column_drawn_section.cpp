/*
 * Turns a picked outline and the entities drawn in it into a polygon column section.
 * CleanPickedOutline tidies and judges the outline, FindUnexplodedBlocks lists the blocks that
 * cannot pass for bar dots, and SetPolygonOutline replaces the column's outline and, on a rebuild,
 * its bars, hoops and ties. Bars are matched to edges in drawing coordinates while the column
 * stores the same outline about its centre; both share their vertex numbers, so an edge index
 * works on either. The z of an outline point is the bulge of the edge that starts there, so the
 * code flattens points before it measures between them.
 */
#include "schedule/column_drawn_section.h"

#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/cleanup.h"
#include "geometry/extents.h"
#include "geometry/path.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polygon_measures.h"
#include "geometry/polyline.h"
#include "geometry/segments.h"
#include "records/ent_ptr_array.h"
#include "schedule/column_edge_bars.h"
#include "schedule/column_polygon_items.h"

namespace kestrane {
namespace {

constexpr double kTolerance = 0.1;
constexpr double kCircleTolerance = 10;
constexpr int kFewestCirclePoints = 10;
constexpr double kTestDivisions = 150;
constexpr double kSameBarDistance = 10;
constexpr double kSmallestBar = 5;
constexpr double kLargestBar = 80;
constexpr double kUnknownBarBlock = 50;
constexpr double kBlockFactor = 1.5;
constexpr double kBandFactor = 1.5;
constexpr double kOnArcTolerance = 1;
/// A lightweight polyline of two half circles joined by two lines draws a tie with its hooks.
constexpr int kHookedTiePoints = 6;

UcPoint Plane(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

bool HasArcs(const PointList& points)
{
    return std::ranges::any_of(points, [](const UcPoint& p) { return p.z != 0; });
}

// The outline for the inside test. Arcs become short chords whose step is the larger extent over
// 150, so a section 600 wide is divided at a step of 4. Without arcs the points serve as they are.
PointList MakeTestPolygon(const PointList& points)
{
    if (!HasArcs(points))
        return points;
    PointList divided = points;
    const BulgeList bulges = SplitBulgesFromZ(divided);
    const Extents extents = GetExtents(divided);
    return DividePolyline(divided, bulges, std::max(extents.Width(), extents.Height()) / kTestDivisions);
}

struct Edge {
    UcPoint start;
    UcPoint end;
    double bulge = 0;
    // Set only when the bulge is not zero, so its presence is what tells an arc from a straight
    // edge.
    std::optional<UcPoint> centre;
};

std::optional<Edge> GetEdge(const MbColumnType& type, const PointList& points, int index)
{
    // On a T shape these ends may reach past the outline's own vertex, to the full side of the
    // flange or web rectangle. Bars across the junction then count for the edge as well.
    const std::optional<LineSegment> ends = type.outline.GetEdgeEnds(index, points);
    if (!ends)
        return std::nullopt;
    Edge edge{Plane(ends->start), Plane(ends->end), points[index].z, std::nullopt};
    if (edge.bulge != 0)
        edge.centre = GetBulgeCenter(edge.start, edge.end, edge.bulge);
    return edge;
}

/// The bar's projection on the edge, when it lies abreast of it within `tolerance` and inside the section.
std::optional<UcPoint> ProjectOnEdge(const Edge& edge, const UcPoint& bar, double tolerance)
{
    const UcPoint p = Plane(bar);
    // On an arc, inside means no farther from the centre than the radius.
    if (edge.centre) {
        const double radius = GetDistance(*edge.centre, edge.start);
        if (!IsPointOnArc(p, *edge.centre, edge.start, edge.end, tolerance) || GetDistance(p, *edge.centre) > radius)
            return std::nullopt;
        return GetPointTowards(p, *edge.centre, radius);
    }
    // The outline runs counter-clockwise, so its inside is on the left of each edge and a bar on
    // the right is refused.
    if (!IsProjectionOnSegment(p, edge.start, edge.end, tolerance) ||
        GetPointSide(edge.start, edge.end, p) == LineSide::Right)
        return std::nullopt;
    return ProjectPointOnLine(p, edge.start, edge.end);
}

/// How far the bars stand in from the first edge, the least of them.
std::optional<double> GetBarInsetFromFirstEdge(const MbColumnType& type, const PointList& points,
                                                const PointList& bars)
{
    // Nothing comes back when there is no such edge or no bar stands abreast of it; the caller
    // then falls back on the bar size.
    const std::optional<Edge> edge = GetEdge(type, points, 0);
    std::optional<double> least;
    for (const UcPoint& bar : bars) {
        const std::optional<UcPoint> foot = edge ? ProjectOnEdge(*edge, bar, edge->centre ? kOnArcTolerance : kTolerance)
                                                 : std::nullopt;
        if (foot && (!least || GetDistance(Plane(bar), *foot) < *least))
            least = GetDistance(Plane(bar), *foot);
    }
    return least;
}

// Arcs sort by the angle turned from the edge's start, lines by the distance from it.
// SetEdgePositionsFromPoints needs this order, because it treats the first half of the list as the
// bars near the start.
void SortAlongEdge(PointList& bars, const Edge& edge)
{
    if (edge.centre) {
        const double from = GetAngle(*edge.centre, edge.start);
        std::ranges::stable_sort(bars, {}, [&](const UcPoint& p) { return GetAngleDiff(from, GetAngle(*edge.centre, p)); });
    } else {
        std::ranges::stable_sort(bars, {}, [&](const UcPoint& p) { return GetDistance(edge.start, Plane(p)); });
    }
}

UcPoint GetCurveMiddle(const UcCurve& curve)
{
    if (curve.vertices.GetCount() > 2)
        return GetPointAtDistance(GetPolylineLength(curve.vertices) / 2, curve.vertices);
    return GetMidPoint(curve.start, curve.end);
}

/// A drawn line that runs along the hoop is a side of the hoop and no tie.
bool IsHoopSide(const MbColumnType& type, const PointList& points, const UcCurve& line, double band, double barSize)
{
    const UcPoint middle = GetCurveMiddle(line);
    const double direction = GetAngle(line.start, line.end);
    // The first parallel edge that the line's middle stands abreast of decides, whether or not the
    // line is close to it; later edges are not tried.
    for (int index = 0; index < type.outline.GetVertexCount(); ++index) {
        const UcPoint a = Plane(points[index]);
        const UcPoint b = Plane(points[index + 1]);
        if (CompareDirections(GetAngle(a, b), direction) == DirectionMatch::None)
            continue;
        const UcPoint foot = ProjectPointOnLine(middle, a, b);
        if (!FindSegmentAtPoint(foot, points, 1) || !IsProjectionOnSegment(middle, a, b, kTolerance))
            continue;
        // With a measured inset the limit is that inset: bars of 20 standing 45 in give a band of
        // 55, less 10 is 45. Without one it is a full bar size, 30 less 10.
        return GetDistance(middle, foot) < band - barSize / 2;
    }
    return false;
}

} // namespace

PickedOutline CleanPickedOutline(PointList& points)
{
    if (points.GetCount() < 3)
        return PickedOutline::TooFewPoints;
    points = ColumnOutline::FromPolyline(points);
    // The outline is closed, so its last point repeats the first and is not counted.
    const int vertices = points.GetCount() - 1;
    if (vertices < 3)
        return PickedOutline::TooFewPoints;
    // The circle test applies only above 10 vertices, so a regular octagon is still accepted as a
    // polygon. The points stay cleaned even when the answer is a refusal.
    if (vertices > kMostPolygonVertices ||
        (vertices > kFewestCirclePoints && IsCircularPolygon(points, kCircleTolerance)))
        return PickedOutline::Unsupported;
    return PickedOutline::Accepted;
}

std::vector<const UcEnt*> FindUnexplodedBlocks(const UcEntPtrArray& ents, double barSize)
{
    // A negative size means that none is known. With bars of 20 a block counts as a dot up to 30.
    // A block that yields no centre and size at all is listed too.
    const double largest = barSize < 0 ? kUnknownBarBlock : kBlockFactor * barSize;
    std::vector<const UcEnt*> blocks;
    for (const UcEnt& ent : ents) {
        if (ent.kind != EntKind::Insert)
            continue;
        const std::optional<UcPoint> dot = ent.GetCenterSize();
        if (!dot || dot->z > largest)
            blocks.push_back(&ent);
    }
    return blocks;
}

// Collects the bars first, because the band that assigns them to edges depends on the largest size
// and the least inset, and the hoop sides can be told from ties only once that band is known.
DrawnSectionBars FindBarsAndTieLines(const MbColumnType& type, const PointList& points, const UcEntPtrArray& ents,
                                     double barSize)
{
    DrawnSectionBars found;
    double m = barSize;
    const PointList test = MakeTestPolygon(points);
    PointList bars;
    for (const UcEnt& ent : ents) {
        if (const std::optional<UcPoint> dot = ent.GetCenterSize()) {
            const UcPoint centre = Plane(*dot);
            const double size = dot->z;
            // Of dots closer together than 10 the first one met stands for all, so a bar drawn
            // twice is counted once.
            const bool near = std::ranges::any_of(bars, [&](const UcPoint& p) {
                return IsSamePoint(Plane(p), centre, kSameBarDistance);
            });
            if (TestPointInPolygon(centre, test, kTolerance) != PointLocation::Outside && !near &&
                size >= kSmallestBar && size <= kLargestBar) {
                bars.Add({centre.x, centre.y, size});
                m = std::max(m, size);
            }
        } else if (ent.kind == EntKind::Line && ent.points.GetCount() == 2) {
            // Still only a candidate: the sides of a drawn hoop arrive here too and are dropped at
            // the end.
            found.ties.AddSegment(ent.points[0], ent.points[1], true);
        } else if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() == kHookedTiePoints &&
                   ent.numbers.GetCount() >= 4 && ent.numbers[1] != 0 && ent.numbers[3] != 0) {
            // The arcs start at points 1 and 3, so the straight run from point 2 to point 3 is the
            // leg between the hooks.
            found.ties.AddSegment(ent.points[2], ent.points[3], true);
        }
    }
    // The fallback when no bar stands abreast of the first edge. Otherwise the band reaches half a
    // bar deeper than the bar nearest to that edge: size 25 and inset 50 give 62.5, which is then
    // used for every edge.
    double band = kBandFactor * m;
    if (const std::optional<double> inset = GetBarInsetFromFirstEdge(type, points, bars))
        band = m / 2 + *inset;
    found.bars.ResetToEmpty(type.outline.GetVertexCount());
    for (int index = 0; index < type.outline.GetVertexCount(); ++index) {
        PointList& onEdge = found.bars[index];
        if (const std::optional<Edge> edge = GetEdge(type, points, index)) {
            for (const UcPoint& bar : bars) {
                // A corner bar can pass for both edges that meet there and is then listed in both.
                const std::optional<UcPoint> foot = ProjectOnEdge(*edge, bar, 2 * m);
                if (foot && GetDistance(Plane(bar), *foot) < band)
                    onEdge.Add(bar);
            }
            RemoveAllDuplicatePoints(onEdge, kTolerance);
            SortAlongEdge(onEdge, *edge);
        }
    }
    // Runs backwards so that a removal does not shift the entries still to be tested.
    for (int i = found.ties.GetCount() - 1; i >= 0; --i) {
        if (IsHoopSide(type, points, found.ties[i], band, m))
            found.ties.RemoveAt(i);
    }
    found.barSize = m;
    return found;
}

double SetPolygonOutline(MbColumnType& type, const StdSettingsDB& settings, PointList& points,
                         const UcEntPtrArray& ents, double barSize, bool rebuild)
{
    MakeCounterClockwise(points, Closing::Close);
    // A closed triangle has four points. With fewer the column is left untouched and the given
    // size comes back.
    if (points.GetCount() < 4)
        return barSize;
    ColumnOutline outline = ColumnOutline::FromPolyline(points);
    outline.Normalize();
    points = outline;
    // The column keeps its outline about its centre, the bulges where they were.
    PointList centred = outline;
    const BulgeList bulges = SplitBulgesFromZ(centred);
    // Taken after the bulges are split off, so it is the middle of the vertices alone. The shift
    // clears z, which is why the bulges are put back afterwards.
    const UcPoint middle = GetExtents(centred).Center();
    for (UcPoint& p : centred)
        p = {p.x - middle.x, p.y - middle.y, 0};
    SetBulgesAsZ(centred, bulges);
    type.shape = SectionKind::General;
    type.outline = centred;

    // Needs the new outline already in the type, as the edges are counted there and their points
    // read from `points`.
    const DrawnSectionBars drawn = FindBarsAndTieLines(type, points, ents, barSize);
    if (!rebuild)
        return drawn.barSize;
    // Only the outer row is read from the drawing; the inner rows lose their counts and positions
    // on each edge.
    type.barCounts[0].RemoveAll();
    for (int edge = 0; edge < type.outline.GetVertexCount(); ++edge) {
        SetEdgePositionsFromPoints(type, 0, edge, drawn.bars[edge], points);
        for (int row = 1; row < kColumnRowCount; ++row) {
            type.SetBarCount(edge, 0, row);
            SetEdgePositions(type, row, edge, {});
        }
    }
    // The hoops are built after the bar counts and positions are in place, since the type is the
    // only source through which they can learn of the new bars.
    type.barItems.RemoveAll();
    BuildDefaultHoops(type, settings);
    AddTiesFromLines(type, settings, points, drawn.ties, drawn.barSize, drawn.bars);
    return drawn.barSize;
}

} // namespace kestrane
