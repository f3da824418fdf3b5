/*
 * Changes a set of pour areas from outlines that are given to it, and draws an area with its
 * joints. An outline is tested before the set is touched, so any answer but `Done` leaves the set
 * as it was. Reversing a joint turns the sign of the codes on both of its sides, and drawing shows
 * that sign as the arrow's direction.
 */
#include "model/pour_area_edits.h"

#include "geometry/angles.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "geometry/segments.h"
#include "records/ent_list.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

inline constexpr int kAreaOutlineColour = 6;
/// The arrows across the joints are this many outline widths long, and never shorter than the least.
inline constexpr double kArrowWidths = 8;
inline constexpr double kLeastArrowLength = 800;
/// As the set finds its shared edges.
inline constexpr double kJointTolerance = 1;

bool HasArea(PointSpan outline)
{
    // The closing point does not count as a vertex. Three points on one line pass the count but
    // fail on area. The absolute value lets an outline run either way round.
    return WithoutClosingPoint(outline).size() >= 3 && std::abs(GetPolygonArea(outline)) > kNegligibleArea;
}

bool OverlapsAnyArea(const PourAreaSet& areas, PointSpan outline)
{
    for (int i = 0; i < areas.GetCount(); ++i)
        if (GetPolygonOverlap(areas.GetArea(i)->outline.points, outline))
            return true;
    return false;
}

PointList CounterClockwise(PointSpan outline)
{
    PointList closed(outline);
    MakeCounterClockwise(closed, Closing::Close);
    return closed;
}

/// The arrow across the middle of an edge of a counter-clockwise area, pointing into the later pour.
PointList MakeJointArrow(const UcCurve& edge, int code, double length)
{
    const UcPoint middle = (edge.start + edge.end) * 0.5;
    // Outward, the neighbour's side, lies to the right of an edge that runs counter-clockwise.
    const double outward = GetAngle(edge.start, edge.end) - kHalfPi;
    // For an edge running along +x, outward is -y: a length of 800 puts `inside` 400 above the
    // joint and `beyond` 400 below it.
    const double half = length / 2;
    const UcPoint inside = GetPolarPoint(middle, outward, -half);
    const UcPoint beyond = GetPolarPoint(middle, outward, half);
    // Code 3 means the neighbour is poured later, so the arrow leaves this area; code -3 turns it
    // round.
    return code > 0 ? MakeSymbolOutline(inside, beyond, SymbolType::OpenArrow, half / 2)
                    : MakeSymbolOutline(beyond, inside, SymbolType::OpenArrow, half / 2);
}

/// The neighbour's edges that lie along `edge` of the area numbered `number`.
void ReverseTwins(PourArea& neighbour, int number, const UcCurve& edge)
{
    UcCurveArray edges;
    UcArrayTemplate<int> codes;
    neighbour.GetEdges(edges, codes);
    for (int i = 0; i < edges.GetCount() && i < neighbour.edgeCodes.GetCount(); ++i) {
        const UcPoint middle = (edges[i].start + edges[i].end) * 0.5;
        // The code may have either sign, so only its number is compared. Testing the neighbour's
        // middle also finds an edge that covers just part of `edge`, and several such pieces are
        // all reversed.
        if (std::abs(codes[i]) == number && IsPointOnSegment(middle, edge.start, edge.end, kJointTolerance))
            neighbour.edgeCodes[i] = -neighbour.edgeCodes[i];
    }
}

} // namespace

bool ReversePourDirection(PourAreaSet& areas, int index, int edge)
{
    PourArea* area = areas.GetArea(index);
    // Code 0 marks the floor's outer edge, which has no second area and so no direction to
    // reverse.
    if (!area || edge < 0 || edge >= area->edgeCodes.GetCount() || area->edgeCodes[edge] == 0)
        return false;
    UcCurveArray edges;
    UcArrayTemplate<int> codes;
    area->GetEdges(edges, codes);
    if (edge >= edges.GetCount())
        return false;
    const int code = area->edgeCodes[edge];
    // Codes count areas from 1 and indexes from 0. Reversing a joint of area 0 with code 2 finds
    // the neighbour at index 1 and turns its -1 into 1, while this edge becomes -2. Both sides
    // must change, or `PourAreaSet::GetDivisionLines` finds them in disagreement and answers
    // false.
    if (PourArea* neighbour = areas.GetArea(std::abs(code) - 1))
        ReverseTwins(*neighbour, index + 1, edges[edge]);
    // This lasts until the set next codes its edges from the order of the areas, as it does when
    // one is added, swapped or removed.
    area->edgeCodes[edge] = -code;
    return true;
}

PourAreaEdit DefineBoundary(PourAreaSet& areas, PointSpan outline)
{
    if (!HasArea(outline))
        return PourAreaEdit::NoOutline;
    areas.boundary.points = CounterClockwise(outline);
    return PourAreaEdit::Done;
}

PourAreaEdit AddSingleArea(PourAreaSet& areas, PointSpan outline)
{
    if (!HasArea(outline))
        return PourAreaEdit::NoOutline;
    // The first area also becomes the floor's outline, replacing any boundary set before. With no
    // other areas there is nothing to overlap.
    if (areas.IsEmpty()) {
        areas.boundary.points = CounterClockwise(outline);
        areas.AddArea(outline);
        return PourAreaEdit::Done;
    }
    if (OverlapsAnyArea(areas, outline))
        return PourAreaEdit::Overlaps;
    areas.AddArea(outline);
    return PourAreaEdit::Done;
}

PourAreaEdit DivideByPolyline(PourAreaSet& areas, PointSpan part)
{
    // The floor's outline must be there first, from `DefineBoundary` or from a first
    // `AddSingleArea`.
    if (!areas.HasBoundary())
        return PourAreaEdit::NotDivided;
    if (!HasArea(part))
        return PourAreaEdit::NoOutline;
    if (OverlapsAnyArea(areas, part))
        return PourAreaEdit::Overlaps;
    areas.AddArea(part);
    return PourAreaEdit::Done;
}

void DrawArea(const PourAreaSet& areas, int index, double width, UcEntList& out)
{
    const PourArea* area = areas.GetArea(index);
    if (!area)
        return;
    out.AddPolyline(area->outline.points, true, kAreaOutlineColour, width);
    UcCurveArray edges;
    UcArrayTemplate<int> codes;
    if (!area->GetEdges(edges, codes))
        return;
    // A width of 50 gives 400, which is raised to 800; a width of 150 gives 1200.
    const double length = std::max(kArrowWidths * width, kLeastArrowLength);
    for (int i = 0; i < edges.GetCount(); ++i)
        if (codes[i] != 0)
            out.AddPolyline(MakeJointArrow(edges[i], codes[i], length), false, kAreaOutlineColour, width / 2);
}

} // namespace kestrane
