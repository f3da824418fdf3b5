/*
 * Stores where the main bars of a polygon column stand along each edge and turns that back into
 * points. Positions are fractions of the edge's length, one list per edge in each row, kept beside
 * a separate bar count. Points drawn or picked in the drawing are ordered along the edge,
 * projected on it and written as fractions; GetEdgeBarPoints applies the fractions to the column's
 * own outline, projects the result on the wanted line and may stretch it to the corners. An edge
 * without fractions has its counted bars spread evenly. The extra offsets of inner rows are kept
 * apart, as text in a hoop item.
 */
#include "schedule/column_edge_bars.h"

#include "base/exception.h"
#include "base/number_parse.h"
#include "geometry/angles.h"
#include "geometry/arcs.h"
#include "geometry/segments.h"
#include "platform/strings.h"
#include "records/ent_ptr_array.h"
#include "schedule/column_section.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr double kBandTolerance = 0.1;
constexpr double kMergeTolerance = 0.1;
/// A drag names an edge that runs this close to its direction.
constexpr double kDragAngleSlack = kPi / 36;
constexpr QChar kOffsetTag = u'F';
constexpr QChar kTripleSeparator = u':';
constexpr QChar kNumberSeparator = u',';

bool IsRow(int row)
{
    return row >= 0 && row < kColumnRowCount;
}

// Null for a row or edge that has no list, which GetEdgeBarPoints treats like an empty list.
const UcArrayTemplate<double>* FindPositions(const MbColumnType& type, int row, int edge)
{
    if (!IsRow(row))
        return nullptr;
    const MbColumnType::SidePositions& lists = type.sidePositions[static_cast<std::size_t>(row)];
    return lists.IsValidIndex(edge) ? &lists[edge] : nullptr;
}

// The distance is not limited to the segment: a negative one lands before `from` and a larger one
// beyond `to`, which stored fractions below 0 or above 1 rely on. Coinciding points have no
// direction, so `from` comes back.
UcPoint Along(const UcPoint& from, const UcPoint& to, double distance)
{
    const double length = GetDistance(from, to);
    if (length <= 0)
        return from;
    return {from.x + (to.x - from.x) * distance / length, from.y + (to.y - from.y) * distance / length, 0};
}

/// Scales the points about `base` by `factor`, then moves `base` to `target`.
void ScaleAndMove(PointList& points, const UcPoint base, double factor, const UcPoint& target)
{
    // `base` is a copy because callers pass the first point of this same list, which the first
    // pass of the loop overwrites. With base 10, factor 1.25 and target 0, a point at 90 goes to
    // 100.
    for (UcPoint& p : points) {
        p = {target.x + (p.x - base.x) * factor, target.y + (p.y - base.y) * factor, 0};
    }
}

PointList SpreadEvenly(const MbColumnType& type, int row, int edge, const LineSegment& line)
{
    const int count = type.GetBarCount(edge, false, row);
    PointList bars;
    if (count <= 0)
        return bars;
    const double bulge = line.start.z;
    const UcPoint start(line.start.x, line.start.y, 0);
    const UcPoint end(line.end.x, line.end.y, 0);
    const double length = bulge != 0 ? GetSegmentLength(start, end, bulge) : GetDistance(start, end);
    // One bar stands at the start; none is none.
    for (int i = 0; i < count; ++i) {
        // Four bars on a length of 600 stand at 0, 200, 400 and 600. A single bar is handled
        // apart, as count - 1 would divide by zero.
        const double distance = count == 1 ? 0 : length * i / (count - 1);
        UcPoint p = bulge != 0 ? GetPointAlongSegment(distance, start, end, bulge) : Along(start, end, distance);
        p.z = 0;
        bars.Add(p);
    }
    return bars;
}

// One stored offset, its fields in the order in which the text lists them.
struct Triple {
    int edge;
    int row;
    int offset;
};

std::vector<Triple> ReadTriples(const SectionBarItem& item)
{
    std::vector<Triple> triples;
    // The first character is the tag and is cut off. "F0,1,25:2,1,40" gives offset 25 for edge 0
    // in row 1 and 40 for edge 2 in row 1. A part without exactly three numbers is skipped.
    const QString entry = item.GetTextPart(kOffsetTag).value_or(QString()).mid(1);
    for (const QString& part : entry.split(kTripleSeparator, Qt::SkipEmptyParts)) {
        const QStringList numbers = part.split(kNumberSeparator);
        if (numbers.size() == 3)
            triples.push_back({ParseInt(numbers[0]), ParseInt(numbers[1]), ParseInt(numbers[2])});
    }
    return triples;
}

/// The edge that a drag runs along: its band holds the drag's middle and its direction is the drag's.
std::optional<int> FindDraggedEdge(const MbColumnType& type, const LineSegment& drag)
{
    const UcPoint middle = GetMidPoint(drag.start, drag.end);
    const double direction = GetAngle(drag.start, drag.end);
    std::optional<int> best;
    double nearest = 0;
    for (int edge = 0; edge < type.outline.GetVertexCount(); ++edge) {
        const UcPoint& a = type.outline[edge];
        const UcPoint& b = type.outline[edge + 1];
        if (!IsProjectionOnSegment(middle, a, b, kBandTolerance) ||
            CompareDirections(GetAngle(a, b), direction, kDragAngleSlack) == DirectionMatch::None)
            continue;
        const double distance = GetDistanceToLine(middle, a, b);
        // Between edges equally near, the lower number stays.
        if (!best || distance < nearest) {
            best = edge;
            nearest = distance;
        }
    }
    return best;
}

} // namespace

void SetEdgePositions(MbColumnType& type, int row, int edge, UcArrayTemplate<double> positions)
{
    if (!IsRow(row))
        return;
    const int edges = type.outline.GetVertexCount();
    // The row's lists must match the outline's edges before one is indexed, so a row that was
    // never filled, or dates from another outline, is resized first. An edge outside the outline
    // changes no list.
    if (type.sidePositions[static_cast<std::size_t>(row)].GetCount() != edges)
        type.ResizeSidePositions(row, edges);
    if (edge >= 0 && edge < edges)
        type.sidePositions[static_cast<std::size_t>(row)][edge] = std::move(positions);
}

// Expects the bars in order from the edge's start. The fractions are measured on `drawn`, so they
// hold for the column's centred outline as well.
void SetEdgePositionsFromPoints(MbColumnType& type, int row, int edge, PointSpan bars, const PointList& drawn)
{
    UcArrayTemplate<double> positions;
    if (edge >= 0 && edge + 1 < drawn.GetCount()) {
        const UcPoint& a = drawn[edge];
        const UcPoint& b = drawn[edge + 1];
        const double length = GetDistance(a, b);
        const int count = static_cast<int>(bars.size());
        for (int i = 0; i < count; ++i) {
            const UcPoint foot = ProjectPointOnLine(bars[static_cast<std::size_t>(i)], a, b);
            // A distance has no sign, so a foot before the start needs the correction below. On an
            // edge of 400, a first bar 20 before the start becomes -0.05, while a last bar 20 past
            // the end gives 1.05 by itself.
            double t = length > 0 ? GetDistance(a, foot) / length : 0;
            // A bar of the first half whose foot lies before the edge's start.
            if (i < count / 2 && !IsProjectionOnSegment(foot, a, b, kBandTolerance))
                t = -t;
            positions.Add(t);
        }
    }
    SetEdgePositions(type, row, edge, std::move(positions));
    if (IsRow(row) && edge >= 0)
        type.SetBarCount(edge, static_cast<int>(bars.size()), row);
}

void RemoveEdgeBars(MbColumnType& type, int row, int edge)
{
    if (edge < 0 || edge >= type.GetSideCount() || row < 0 || row >= kColumnRowCount)
        return;
    // Positions and count go together: with the positions gone but the count left,
    // GetEdgeBarPoints would spread that many bars evenly.
    SetEdgePositions(type, row, edge, {});
    type.SetBarCount(edge, 0, row);
}

std::optional<int> SetEdgePositionsFromPicks(MbColumnType& type, int row, std::optional<int> edge,
                                             const LineSegment& drag, UcEntPtrArray& picked, const PointList& drawn)
{
    // The edge number is used on both outlines, so they must have the same number of points.
    if (drawn.GetCount() != type.outline.GetCount())
        return std::nullopt;
    PointList bars;
    // Going backwards allows removal on the way, and inserting at the front restores the picked
    // order. `picked` is reduced to bar dots even if no edge is found afterwards.
    for (int i = picked.GetCount() - 1; i >= 0; --i) {
        if (const std::optional<UcPoint> centre = picked[i].GetCenterSize())
            bars.InsertAt(0, {centre->x, centre->y, 0});
        else
            picked.RemoveAt(i);
    }
    if (!edge)
        edge = FindDraggedEdge(type, drag);
    if (!edge || *edge < 0 || *edge >= type.outline.GetVertexCount())
        return std::nullopt;
    // Dots drawn on top of each other would otherwise count as several bars.
    PointList unique;
    for (const UcPoint& bar : bars) {
        if (std::ranges::none_of(unique, [&](const UcPoint& p) { return IsSamePoint(p, bar, kMergeTolerance); }))
            unique.Add(bar);
    }
    // Joins the edge's start to the drag's start and end to end. If these two lines cross, the
    // drag runs against the edge, and the bars are ordered from its other end so that the list
    // still begins at the edge's start.
    const bool reversed = DoSegmentsIntersect(drawn[*edge], drag.start, drawn[*edge + 1], drag.end, kBandTolerance);
    const UcPoint& from = reversed ? drag.end : drag.start;
    std::ranges::stable_sort(unique, {}, [&](const UcPoint& p) { return GetDistance(p, from); });
    SetEdgePositionsFromPoints(type, row, *edge, unique, drawn);
    return edge;
}

PointList GetEdgeBarPoints(const MbColumnType& type, int row, int edge, const LineSegment& line, double barSize,
                           bool fitCorners)
{
    const UcArrayTemplate<double>* positions = FindPositions(type, row, edge);
    // Arcs never use stored fractions; their bars are spread evenly like those of an edge without
    // any.
    if (line.start.z != 0 || !positions || positions->IsEmpty() || edge + 1 >= type.outline.GetCount())
        return SpreadEvenly(type, row, edge, line);
    const UcPoint& a = type.outline[edge];
    const UcPoint& b = type.outline[edge + 1];
    const double length = GetDistance(a, b);
    const UcPoint start(line.start.x, line.start.y, 0);
    const UcPoint end(line.end.x, line.end.y, 0);
    PointList bars;
    // The fraction is applied to the outline's edge and the point then projected on `line`. On an
    // edge of 400, 0.1 is 40 from the outline's corner, whatever the length of the bar line.
    for (const double t : *positions)
        bars.Add(ProjectPointOnLine(Along(a, b, t * length), start, end));
    if (!fitCorners || bars.GetCount() < 2)
        return bars;
    if (row == 0) {
        // Bars spanning 300 on a line of 320 are stretched by 320/300, with the first moved to the
        // line's start, so that the last reaches its end. Bars on one spot have no span and stay.
        const double span = GetDistance(bars.GetFirst(), bars.GetLast());
        if (span > 0)
            ScaleAndMove(bars, bars.GetFirst(), GetDistance(start, end) / span, start);
        return bars;
    }
    // The inner rows keep to the start and the stretch of the outer row.
    const PointList outerLine = ColumnSection(type, barSize).GetSectionPoints(ColumnPart::BarLine, 0);
    if (edge + 1 >= outerLine.GetCount())
        return bars;
    const UcPoint& o = outerLine[edge];
    const UcPoint& m = outerLine[edge + 1];
    // Asked for without fitting, so that the outer row's stretch can be measured here and the call
    // does not recurse further.
    const PointList outer = GetEdgeBarPoints(type, 0, edge, {o, m}, barSize, false);
    // An inner row with placed bars needs outer bars on the same edge, as it has nothing to take
    // its stretch from otherwise.
    if (outer.IsEmpty())
        throw UcException();
    const double span = GetDistance(outer.GetFirst(), outer.GetLast());
    const UcPoint base = ProjectPointOnLine(outer.GetFirst(), start, end);
    if (span > 0)
        ScaleAndMove(bars, base, GetDistance(o, m) / span, ProjectPointOnLine(o, start, end));
    return bars;
}

int GetEdgeOffsetEntry(const SectionBarItem& hoop, int edge, int row)
{
    for (const Triple& triple : ReadTriples(hoop)) {
        if (triple.edge == edge && triple.row == row)
            return triple.offset;
    }
    // Zero stands both for no entry and for a stored offset of zero.
    return 0;
}

bool SetEdgeOffsetEntry(SectionBarItem& hoop, int edge, int row, int offset)
{
    if (!hoop.IsHoop())
        return false;
    QStringList parts;
    // Keeps the other entries and leaves out the old one for this edge and row, so each pair has
    // one value. Setting edge 0, row 1 to 30 in "F0,1,25:2,1,40" leaves the parts 2,1,40 and
    // 0,1,30.
    for (const Triple& triple : ReadTriples(hoop)) {
        if (triple.edge != edge || triple.row != row)
            parts.append(u"%1,%2,%3"_s.arg(triple.edge).arg(triple.row).arg(triple.offset));
    }
    parts.append(u"%1,%2,%3"_s.arg(edge).arg(row).arg(offset));
    hoop.SetTextPart(kOffsetTag, parts.join(kTripleSeparator));
    return true;
}

} // namespace kestrane
