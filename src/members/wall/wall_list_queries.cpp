/*
 * Answers questions about lists of walls by plain scans over their two face curves, joins corners,
 * and draws marks into an entity list. The searches and the marks leave the walls alone; the
 * corner joins and MakePickedFaceOuter change the faces in place. JoinWallCorners filters pairs by
 * their boxes and passes the rest through QoWall::JoinCorner to JoinWallCorner. FindEndNeighbours
 * is built from the two searches at a wall end. Nearly all tests share one contact tolerance, so a
 * change of it shifts them together.
 */
#include "members/wall/wall_list_queries.h"

#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/ent_list.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Curves that come this near touch.
constexpr double kContact = 1;
constexpr double kParallel = 1 * kDegree;
// Finer than kContact: a curve counts as a wall's own face only when its ends all but coincide
// with the face's ends.
constexpr double kSameFace = 0.1;
constexpr int kMarkColor = 6;
constexpr double kMarkWidth = 50;
/// The chain end marks, at the drawing scale the marks were made for.
constexpr double kEndMarkReach = 303.75;
constexpr double kEndMarkRadius = 191.25;
constexpr double kEndMarkTextHeight = 225;
constexpr int kMiddleCentre = 5;

// Tests all four pairings of a face of `a` with a face of `b`, as walls may meet by either side.
bool FacesTouch(const UcDblLine& a, const UcDblLine& b)
{
    for (const UcCurve* p : {&a.first, &a.second})
        for (const UcCurve* q : {&b.first, &b.second})
            if (CurvesCross(*p, *q, kContact))
                return true;
    return false;
}

bool AreParallelWalls(const UcDblLine& a, const UcDblLine& b)
{
    return a.first.IsParallelTo(b.first, kParallel) && a.second.IsParallelTo(b.first, kParallel);
}

/// The length of `centre` from its nearer end to `x`, along it for a polyline.
struct EndGap {
    CurveEnd end;
    double gap;
};

// The nearer end is chosen by straight distance, but on a polyline the gap is measured along the
// curve. With a length of 5000 and `x` at 4800, nearer the end, the gap is 200.
EndGap GetEndGap(const UcCurve& centre, const UcPoint& x)
{
    const bool atStart = GetDistance(centre.start, x) < GetDistance(centre.end, x);
    if (centre.IsPolyline()) {
        const double along = centre.GetDistanceAlong(x);
        return atStart ? EndGap{CurveEnd::Start, along} : EndGap{CurveEnd::End, centre.GetLength() - along};
    }
    return atStart ? EndGap{CurveEnd::Start, GetDistance(centre.start, x)}
                   : EndGap{CurveEnd::End, GetDistance(x, centre.end)};
}

// The line is trimmed only when the crossing lies less than the other wall's width from its end.
// With a width of 200, a gap of 100 is closed and a gap of 250 leaves the line alone, as where a
// wall meets the middle of another.
void ExtendEndTowards(UcDblLine& line, const UcDblLine& other, const UcPoint& x, double otherWidth)
{
    const EndGap gap = GetEndGap(line.GetCenterCurve(), x);
    if (otherWidth > gap.gap)
        line.TrimToDblLine(other, x);
}

PointList MovedVertices(const UcCurve& face, const UcPoint& offset)
{
    PointList points = face.ToOffsetPoints();
    TranslatePointList(points, offset);
    return points;
}

// The points arrive with their bulges in z, and these are split off before the polyline is added.
// The list is taken by value because it is worked on here.
void AddWide(UcEntList& list, PointList points, bool closed)
{
    const BulgeList bulges = SplitBulgesFromZ(points);
    list.AddPolylineBulge(points, bulges, closed, kMarkColor, kMarkWidth);
}

void AddEndMark(UcEntList& list, const UcPoint& at, const QString& text)
{
    list.AddCircle(at, kEndMarkRadius);
    list.AddText(text, at, kEndMarkTextHeight, kMiddleCentre, 0, u"Standard"_s);
}

} // namespace

// The result tells whether the pair qualified, not whether a face moved: it is also true when the
// centre lines give no crossing, or when both gaps are too wide.
bool JoinWallCorner(UcDblLine& a, UcDblLine& b)
{
    if (!FacesTouch(a, b) || AreParallelWalls(a, b) || a.GetJunction(b, kContact))
        return false;
    const UcCurve ca = a.GetCenterCurve();
    const UcCurve cb = b.GetCenterCurve();
    std::optional<UcPoint> x;
    // The straight centre line serves as the segment that cuts the other one. Two polylines have
    // no such segment, so no crossing is sought and both walls stay as they are.
    if (ca.IsPolyline() && cb.IsPolyline())
        x = std::nullopt;
    else if (cb.IsPolyline())
        x = cb.IntersectSegment(ca.start, ca.end, kContact);
    else
        x = ca.IntersectSegment(cb.start, cb.end, kContact);
    if (!x)
        return true;
    // Both widths are read before either wall is trimmed; `b` is then fitted to `a` as already
    // extended.
    const double wa = a.GetWidth(true);
    const double wb = b.GetWidth(true);
    const UcDblLine before = b;
    ExtendEndTowards(a, before, *x, wb);
    ExtendEndTowards(b, a, *x, wa);
    return true;
}

bool JoinWallCorners(const QoWallPtrArray& walls, QoWallPtrArray* joined)
{
    // Each wall's box is measured once, before the first join, and is not renewed as the joins
    // move faces.
    std::vector<Extents> boxes;
    for (const QoWall* wall : walls)
        boxes.push_back(GetExtents(wall->GetOutline().points));
    bool any = false;
    // Walls already in the caller's `joined` stay there and are not added a second time.
    auto note = [&](QoWall* wall) {
        if (joined && std::ranges::find(*joined, wall) == joined->end())
            joined->Add(wall);
    };
    for (int i = 0; i < walls.GetCount(); ++i) {
        for (int j = 0; j < walls.GetCount(); ++j) {
            if (i == j ||
                !DoSegmentBoxesOverlap(boxes[i].min, boxes[i].max, boxes[j].min, boxes[j].max, kContact))
                continue;
            if (walls[i]->JoinCorner(*walls[j])) {
                any = true;
                note(walls[i]);
                note(walls[j]);
            }
        }
    }
    return any;
}

bool QoWall::JoinCorner(QoWall& other)
{
    return JoinWallCorner(faces, other.faces);
}

// Matches are appended to `out`, which is not emptied first, so the returned count includes
// whatever the caller had in it.
int FindWallsTouchingCurve(const QoWallPtrArray& walls, const UcCurve& curve, QoWallPtrArray& out)
{
    for (QoWall* wall : walls) {
        const UcDblLine& faces = wall->faces;
        if (faces.first.HasEnds(curve.start, curve.end, kSameFace) ||
            faces.second.HasEnds(curve.start, curve.end, kSameFace))
            continue;
        if (CurvesCross(faces.first, curve, kContact) || CurvesCross(faces.second, curve, kContact))
            out.Add(wall);
    }
    return out.GetCount();
}

QoWall* FindWallAtPoint(const QoWallPtrArray& walls, const UcPoint& p, double tolerance)
{
    // A tolerance of -1 asks for the building's setting, held in tenths: 25 gives 2.5. Without a
    // building, 10 tenths give 1.
    if (tolerance == -1) {
        const BuildingObject* building = GetCurrentBuilding();
        const int tenths = building ? building->settings.girderScan.pointTolerance : 10;
        tolerance = std::round(tenths / 10.0 * 100) / 100;
    }
    for (QoWall* wall : walls) {
        // The constant is a switch and not a distance: exactly 999 tests the outline, while any
        // other value is a radius round the wall's middle.
        if (tolerance == kAnyPointOfOutline ? wall->ContainsPoint(p, kContact)
                                            : IsSamePoint(wall->faces.GetMidPoint(), p, tolerance))
            return wall;
    }
    return nullptr;
}

QoWall* FindWallContaining(const QoWallPtrArray& walls, const UcPoint& p)
{
    return FindWallAtPoint(walls, p, kAnyPointOfOutline);
}

// The end lines run from one face to the other at the wall's start and at its end. The wall that
// `line` came from is not left out, so the caller's list decides whether it can be the match.
QoWall* FindWallAtEnd(const QoWallPtrArray& walls, const UcDblLine& line, CurveEnd end)
{
    const UcPoint p = line.GetCenterCurve().GetEnd(end);
    for (QoWall* wall : walls) {
        const UcDblLine& faces = wall->faces;
        if (IsPointOnSegment(p, faces.second.start, faces.first.start, kContact) ||
            IsPointOnSegment(p, faces.second.end, faces.first.end, kContact))
            return wall;
    }
    return nullptr;
}

QoWall* FindCrossingWallAtEnd(const QoWallPtrArray& walls, const UcDblLine& line, CurveEnd end)
{
    for (QoWall* wall : walls) {
        const std::optional<UcDblLine> junction = wall->faces.GetJunction(line, kContact);
        if (!junction)
            continue;
        const UcPoint middle = junction->GetMidPoint();
        // The middle of the crossing decides the end; at equal distance it counts for the end, not
        // the start.
        const bool nearerStart = GetDistance(middle, line.first.start) < GetDistance(middle, line.first.end);
        if (nearerStart == (end == CurveEnd::Start))
            return wall;
    }
    return nullptr;
}

// Places 0 and 1 belong to the start, 2 and 3 to the end. The place moves on by two even when
// nothing is found, so an index keeps its meaning.
std::array<std::optional<UcDblLine>, 4> FindEndNeighbours(const QoWallPtrArray& walls, const QoWall& wall)
{
    std::array<std::optional<UcDblLine>, 4> found;
    int place = 0;
    for (CurveEnd end : {CurveEnd::Start, CurveEnd::End}) {
        if (const QoWall* atEnd = FindWallAtEnd(walls, wall.faces, end)) {
            found[place] = atEnd->faces;
            if (const QoWall* crossing = FindCrossingWallAtEnd(walls, atEnd->faces, end))
                found[place + 1] = crossing->faces;
        }
        place += 2;
    }
    return found;
}

// A wall whose band holds the point while neither face passes within the tolerance is left behind,
// and the search goes on with the next.
bool MakePickedFaceOuter(const QoWallPtrArray& walls, const UcPoint& p, double tolerance)
{
    for (QoWall* wall : walls) {
        UcDblLine& faces = wall->faces;
        if (!faces.first.IsPointInBand(p, kContact))
            continue;
        if (faces.second.IsPointOnCurve(p, tolerance))
            return true;
        if (faces.first.IsPointOnCurve(p, tolerance)) {
            // Both curves are reversed along with the swap, so that each face still lies on the
            // same side as seen along the wall's new direction.
            faces.first.Reverse();
            faces.second.Reverse();
            faces.SwapSides();
            return true;
        }
    }
    return false;
}

void DrawOuterFaces(const QoWallPtrArray& walls, UcEntList& list, const UcPoint& offset)
{
    for (const QoWall* wall : walls)
        AddWide(list, MovedVertices(wall->faces.second, offset), false);
}

void DrawCrossingRegions(const QoWallPtrArray& walls, UcEntList& list, const UcPoint& offset)
{
    for (const QoWall* a : walls) {
        for (const QoWall* b : walls) {
            if (a == b)
                continue;
            if (const std::optional<UcDblLine> junction = a->faces.GetJunction(b->faces, kContact)) {
                PointList outline = junction->GetOutlinePoints();
                // The junction and its outline are copies, so the offset shifts the drawing and
                // not the walls.
                TranslatePointList(outline, offset);
                AddWide(list, std::move(outline), true);
            }
        }
    }
}

void DrawChainEndMarks(const QoWallPtrArray& chain, UcEntList& list)
{
    MemberList members;
    for (QoWall* wall : chain)
        members.Add(wall);
    const BulgePolyline centre = GetMemberDblLines(members).GetChainPolyline(DblLineSide::Center);
    const int count = centre.points.GetCount();
    // A direction out of the chain needs two points; with fewer, no mark is drawn.
    if (count < 2)
        return;
    const UcPoint& first = centre.points[0];
    const UcPoint& last = centre.points[count - 1];
    // The angle runs from the neighbouring vertex to the chain end, so the mark lies outside the
    // chain. For a first point (0, 0) and a next one (1000, 0), "L" stands at (-303.75, 0).
    const UcPoint start = GetPolarPoint(first, GetAngle(centre.points[1], first), kEndMarkReach);
    const UcPoint end = GetPolarPoint(last, GetAngle(centre.points[count - 2], last), kEndMarkReach);
    // The circle and the text are given no colour of their own, so the list's current one is set
    // for them and put back afterwards.
    const int before = list.current.color;
    list.current.color = kMarkColor;
    AddEndMark(list, start, u"L"_s);
    AddEndMark(list, end, u"R"_s);
    list.current.color = before;
}

// Members with empty extents are passed over. One member keeps its heights, while for several z is
// set to 0 and the box is a plan box.
Extents GetMemberListExtents(MemberSpan members)
{
    Extents box;
    for (const QoObject* member : members) {
        const Extents each = member->GetExtents();
        if (!each.IsEmpty()) {
            UpdateExtents(box, each.min);
            UpdateExtents(box, each.max);
        }
    }
    if (members.size() > 1) {
        box.min.z = 0;
        box.max.z = 0;
    }
    return box;
}

} // namespace kestrane
