/*
 * Moves the ends of a bar path to a boundary line and redraws the spot-bar groups that own such
 * paths. Control runs from the two group functions through ExtendPathToBoundary to ExtendOneEnd,
 * which picks a boundary segment, and MoveEndTo, which turns the crossing into a signed length.
 * All groups pass through one VyShopSpot: face1 is the path being moved, and maker is filled anew
 * per group. The drawings are therefore gathered in a separate list and drawn together before the
 * old groups are erased.
 */
#include "shop/wall/spot_path_extension.h"

#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/view_requests.h"
#include "geometry/collinear.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "shop/wall/vy_shop_spot.h"
#include "tags/tag_layout.h"

#include <cmath>

namespace kestrane {

namespace {

/// The tolerances of the crossing test and of "on the path" and "collinear".
constexpr double kCrossingTolerance = 0.1;
constexpr double kOnPathTolerance = 1;
/// Half the length of the boundary made across the path at a reference point.
constexpr double kReferenceHalfLength = 100;
/// Beyond the distance from the point to the reference.
constexpr double kReferenceReach = 1000;
constexpr double kSameEndTolerance = 0.1;

enum class PathEnd { Start, Last };

/// Moves `end` of the path onto the boundary segment q1-q2 when its end segment a-b (b the end) meets it.
bool MoveEndTo(UcCurve& path, PathEnd end, const UcPoint& a, const UcPoint& b, const UcPoint& q1,
               const UcPoint& q2, const UcPoint& given)
{
    const std::optional<UcPoint> p = GetLineIntersection(a, b, q1, q2);
    // The cut replaces the end of the segment nearer the given point; when that is the inner one, what
    // remains of the segment lies on the boundary and this end stays.
    const bool outerNearer =
        std::hypot(given.x - b.x, given.y - b.y) <= std::hypot(given.x - a.x, given.y - a.y);
    // Only the inner end a is tested against the boundary line. When it already lies there, moving
    // b onto the same line would leave the segment without length, so this end stays.
    if (!p || !outerNearer || IsCollinear3P(a, q1, q2, kOnPathTolerance))
        return false;
    UcPoint flat = *p;
    flat.z = 0;
    // A positive distance lengthens the path and a negative one shortens it. With a at x = 0 and b
    // at x = 1000, a boundary at x = 1200 gives 200, while one at x = 700 lies on the path and
    // gives -300.
    double distance = std::hypot(flat.x - b.x, flat.y - b.y);
    if (path.IsPointOnCurve(flat, kOnPathTolerance))
        distance = -distance;
    if (end == PathEnd::Start)
        path.Extend(distance, 0);
    else
        path.Extend(0, distance);
    return true;
}

bool ExtendOneEnd(UcCurve& path, PathEnd end, double reach, const UcPolySet& boundaries, const UcPoint& given)
{
    const BulgePolyline outline = path.GetVertices();
    const int n = outline.points.GetCount();
    if (n < 2)
        return false;
    UcPoint a = end == PathEnd::Start ? outline.points[1] : outline.points[n - 2];
    UcPoint b = end == PathEnd::Start ? outline.points[0] : outline.points[n - 1];
    a.z = 0;
    b.z = 0;
    const LineSegment lengthened = ExtendSegment(a, b, reach);
    // A single two-point boundary skips the crossing test, so reach does not limit it. Among
    // several, the first in list order that moves the end wins, not the nearest; a segment that
    // MoveEndTo refuses does not stop the search.
    const bool single = boundaries.GetCount() == 1 && boundaries[0].GetCount() == 2;
    for (const PointList& boundary : boundaries) {
        for (int i = 0; i + 1 < boundary.GetCount(); ++i) {
            const UcPoint& q1 = boundary[i];
            const UcPoint& q2 = boundary[i + 1];
            const bool counts =
                single || DoSegmentsIntersect(lengthened.start, lengthened.end, q1, q2, kCrossingTolerance);
            if (counts && MoveEndTo(path, end, a, b, q1, q2, given))
                return true;
        }
    }
    return false;
}

/// Draws what the maker holds and then erases the groups it replaces; false when nothing was drawn.
bool DrawAndReplace(VyShopSpot& spot, UcCadLink& link, const UcArrayTemplate<UcEntId>& replaced)
{
    if (spot.maker.IsEmpty() || !DrawEntList(link, spot.maker))
        return false;
    EraseEnts(link, EntSet(replaced), {.scope = EraseScope::OwningGroupsOrEntities});
    return true;
}

/// The group drawn again along its new path, with the tags where they were when asked.
void MakeGroupDrawing(VyShopSpot& spot, TagRecord& group, bool keepTags, UcEntList& collected)
{
    // The layout comes from the group's old entities and goes onto the new ones in maker, so it is
    // read before the drawing is made and restored after it.
    TagInfo layout(LayoutOption::Full, true);
    if (keepTags) {
        UcEntList drawn;
        static_cast<UcEntPtrArray&>(drawn) = group.ents;
        layout.ReadFromEntities(drawn, 0);
    }
    spot.maker.Clear();
    spot.MakeDrawing(true);
    if (keepTags && layout.IsValid() && !spot.maker.IsEmpty())
        layout.RestoreLayout(spot.maker, GetTagTextAngle(spot.maker));
    collected.Append(spot.maker);
}

} // namespace

bool ExtendPathToBoundary(UcCurve& path, double reach, const UcPolySet& boundaries, const UcPoint& given)
{
    // Both calls are made before their results are joined; joined directly with ||, a moved start
    // would keep the last end from being tried.
    const bool start = ExtendOneEnd(path, PathEnd::Start, reach, boundaries, given);
    const bool last = ExtendOneEnd(path, PathEnd::Last, reach, boundaries, given);
    return start || last;
}

// The foot is not limited to the path, so the point may lie beyond its ends. For a path from (0,0)
// to (1000,0), a point (1500,300) and a half length of 100, the foot is (1500,0) and the line runs
// from (1500,-100) to (1500,100).
std::optional<LineSegment> CrossLineAt(const UcCurve& path, const UcPoint& point, double halfLength)
{
    UcPoint direction = path.end - path.start;
    direction.z = 0;
    if (direction.Normalize() == 0)
        return std::nullopt;
    const UcPoint across(-direction.y, direction.x, 0);
    const UcPoint foot = path.start + direction * (point - path.start).Dot(direction);
    return LineSegment{foot - across * halfLength, foot + across * halfLength};
}

bool ExtendGroupToReference(VyShopSpot& spot, UcCadLink& link, const UcPoint& at, const UcPoint& reference,
                            bool keepTags)
{
    if (spot.groups.size() != 1 || spot.selectedMarkers.GetCount() != 1)
        return false;
    const std::optional<LineSegment> line = CrossLineAt(spot.face1, reference, kReferenceHalfLength);
    if (!line)
        return false;
    const UcPolySet boundaries(std::vector<PointList>{{line->start, line->end}});
    const double reach = std::hypot(at.x - reference.x, at.y - reference.y) + kReferenceReach;
    if (!ExtendPathToBoundary(spot.face1, reach, boundaries, at))
        return false;
    UcEntList collected;
    MakeGroupDrawing(spot, spot.groups.front(), keepTags, collected);
    // maker still holds the drawing that collected has just taken in; without the clearing it
    // would be drawn twice.
    spot.maker.Clear();
    spot.maker.Append(collected);
    UcArrayTemplate<UcEntId> replaced;
    replaced.Add(spot.selectedMarkers[0].handle);
    const bool drawn = DrawAndReplace(spot, link, replaced);
    spot.markerHandle = UcEntId();
    return drawn;
}

bool ExtendGroupsToBoundaries(VyShopSpot& spot, UcCadLink& link, UcEntList& selection,
                              const UcPolySet& boundaries, const std::vector<UcPoint>& points,
                              const GroupExtension& how)
{
    if (!spot.ReadSelection(link, selection) || spot.groups.size() != points.size())
        return false;
    const std::optional<Extents> view = GetViewCorners(link);
    // The diagonal of the view limits how far an end segment is prolonged. Without a view it is
    // not prolonged at all.
    const double reach = view ? std::hypot(view->max.x - view->min.x, view->max.y - view->min.y) : 0;
    UcEntList collected;
    UcArrayTemplate<UcEntId> replaced;
    UcArrayTemplate<UcEntId> passed;
    for (std::size_t i = 0; i < spot.groups.size(); ++i) {
        UcEnt& marker = spot.selectedMarkers[static_cast<int>(i)];
        TagRecord& group = spot.groups[i];
        // Loads this group into spot in place of the one before. A group that cannot be read, or
        // whose path does not move, never reaches replaced and so stays in the drawing as it is.
        if (!spot.ReadFromGroup(&marker, &group))
            continue;
        if (how.diameter != 0 && how.diameter != spot.bar.diameter) {
            passed.Add(marker.handle);
            continue;
        }
        // Kept because the extension only reports that some end moved; comparing the start before
        // and after tells which end gap to set to 0.
        const UcPoint oldStart = spot.face1.start;
        if (!ExtendPathToBoundary(spot.face1, reach, boundaries, points[i]))
            continue;
        if (!how.keepGaps) {
            const bool startStayed = std::hypot(spot.face1.start.x - oldStart.x,
                                                spot.face1.start.y - oldStart.y) <= kSameEndTolerance;
            (startStayed ? spot.endGapEnd : spot.endGapStart) = 0;
        }
        MakeGroupDrawing(spot, group, how.keepTags, collected);
        replaced.Add(marker.handle);
    }
    spot.maker.Clear();
    spot.maker.Append(collected);
    const bool drawn = DrawAndReplace(spot, link, replaced);
    if (!passed.IsEmpty())
        HighlightEnts(link, EntSet(passed), HighlightMode::Off);
    spot.markerHandle = UcEntId();
    return drawn;
}

} // namespace kestrane
