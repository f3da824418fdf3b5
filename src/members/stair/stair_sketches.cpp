// The sketches with which the section settings page and the typical section of the drawing show where a
// setting of the stair acts: outlines of the sample flight's section, its walls, laps and anchors.

#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/polygon_booleans.h"
#include "members/stair/rb_stair.h"

#include <algorithm>

namespace kestrane {

namespace {

namespace setting = stair_setting;

constexpr double kWallOutside = 50;
constexpr double kWallDepth = 500;
constexpr double kBarCover = 35;
constexpr double kMarkAbove = 200;
constexpr double kReturnFactor = 2.5;
constexpr double kSketchReturnFactor = 0.25;
/// The z of a sketch point that interrupts a line.
constexpr double kBreak = -100;

struct SectionLists {
    PointList upper;
    PointList lower;
};

SectionLists GetSectionLists(const QoStair& stair, const UcPoint& at, int before, int after)
{
    const FlightProfile profile = stair.BuildFlightProfile(0, before, after);
    SectionLists lists;
    for (const UcPoint& p : profile.profile)
        lists.upper.Add(p + at);
    for (const UcPoint& p : profile.underside)
        lists.lower.Add(p + at);
    return lists;
}

PointList Closed(const SectionLists& lists)
{
    PointList outline = lists.upper;
    for (int i = lists.lower.GetCount() - 1; i >= 0; --i)
        outline.Add(lists.lower[i]);
    outline.Add(outline[0]);
    return outline;
}

/// The part of the outline at its start (odd wall codes) or at its end.
PointList WallPart(const PointList& outline, bool atStart)
{
    const Extents box = GetExtents(outline);
    const double x0 = atStart ? box.min.x - kWallOutside : box.max.x - kWallDepth;
    const double x1 = atStart ? box.min.x + kWallDepth : box.max.x + kWallOutside;
    const PointList rectangle{{x0, box.min.y - kWallOutside},
                              {x1, box.min.y - kWallOutside},
                              {x1, box.max.y + kWallOutside},
                              {x0, box.max.y + kWallOutside},
                              {x0, box.min.y - kWallOutside}};
    std::vector<PointList> parts = IntersectPolygons(outline, rectangle);
    return parts.empty() ? PointList() : parts.front();
}

PointList Moved(PointList points, double dx, double dy)
{
    for (UcPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
    return points;
}

} // namespace

void RbStair::AddSketchEnd(PointList& sketch, bool atStart, double size)
{
    const int n = sketch.GetCount();
    if (n < 3)
        return;
    if (atStart) {
        const UcPoint p0 = sketch[0];
        const UcPoint p1 = sketch[1];
        sketch.RemoveAt(0);
        sketch.InsertAt(0, UcPoint(p0.x + 300, p0.y, kBreak));
        sketch.InsertAt(0, UcPoint(p0.x, p0.y - (p1.y - p0.y)));
        sketch.InsertAt(0, UcPoint(p0.x, p0.y - size));
        return;
    }
    const UcPoint last = sketch[n - 1];
    const UcPoint before = sketch[n - 2];
    sketch.RemoveAt(n - 1);
    sketch.Add({last.x - 300, last.y});
    sketch.Add({last.x, last.y - size});
    sketch.Add({last.x, last.y - (before.y - last.y), kBreak});
}

bool RbStair::BuildSettingSketch(const UcPoint& at, int code, PointList& sketch, const QoStair* member, int before,
                                 int after, double size) const
{
    sketch.RemoveAll();
    if (!member)
        member = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!member)
        return false;
    const SectionLists lists = GetSectionLists(*member, at, before, after);
    if (lists.upper.GetCount() < 4 || lists.lower.GetCount() < 4)
        return false;
    const PointList outline = Closed(lists);
    const UcPoint start = lists.upper[0];
    const UcPoint end = lists.upper.GetLast();
    const double t = GetSlabThickness();
    switch (code) {
    case setting::kWallThickness:
        sketch = outline;
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        sketch = WallPart(outline, code % 2 == 1);
        break;
    case 11:
    case 12:
    case 13: {
        // The lap at the upper end: the bar flat along the landing, its tail bent down.
        const double y = end.y - t + kBarCover;
        const double x = end.x - (lapLength1 > 0 ? lapLength1 : kWallDepth);
        sketch.Add({x, y});
        sketch.Add({end.x, y});
        sketch.Add({end.x, y - std::max(lapLength2, 1)});
        break;
    }
    case 14: {
        sketch = Moved(lists.lower, -GetWallEmbedment(1), 0);
        sketch = OffsetPolyline(sketch, -kBarCover);
        AddSketchEnd(sketch, true, size * kSketchReturnFactor);
        AddSketchEnd(sketch, false, size * kSketchReturnFactor);
        break;
    }
    case 31:
    case 32:
    case 33:
    case 34: {
        // Dimensions of the two end walls: their thickness (31, 32) and their embedment (33, 34).
        const bool atStart = code % 2 == 1;
        const int wall = atStart ? 0 : 1;
        const UcPoint corner = atStart ? start : end;
        // The embedments a row above the thicknesses, so that their texts stand apart.
        const double y = std::max(start.y, end.y) + kMarkAbove + (code <= 32 ? 0 : kReturnFactor * size);
        const double length = code <= 32 ? GetWallThickness(wall) : GetWallEmbedment(wall);
        const double x0 = atStart ? corner.x - length : corner.x;
        const double x1 = atStart ? corner.x : corner.x + length;
        sketch.Add({x0, y});
        sketch.Add({x1, y});
        sketch.Add({x0, y + size});
        break;
    }
    case 35:
    case 36: {
        // The bottom clearance and the first lap along the flight's underside.
        const UcPoint a = lists.lower[1];
        const UcPoint b = lists.lower[2];
        const double length = code == 35 ? bottomClearance : bottomClearance + lapLength1;
        const UcPoint along = (b - a) * (1 / std::max(1.0, GetDistance(a, b)));
        const UcPoint side(along.y, -along.x);
        const double offset = size / 2 + kBarCover + (code == 36 ? kReturnFactor * size : 0);
        const UcPoint p = a + side * offset;
        sketch.Add(p);
        sketch.Add(p + along * std::max(1, static_cast<int>(length)));
        sketch.Add(p + side * size);
        break;
    }
    case 37: {
        const UcPoint a(end.x, end.y - t + kBarCover);
        sketch.Add(a);
        sketch.Add({a.x, a.y - std::max(lapLength2, 1)});
        sketch.Add({a.x + kReturnFactor * size, a.y});
        break;
    }
    case -11:
    case -12: {
        // The flight bar from its hooked end at the wall to the end of its lap along the flight.
        const int wall = code == -11 ? 0 : 1;
        const UcPoint a = lists.lower[1];
        const UcPoint b = lists.lower[2];
        const UcPoint along = (b - a) * (1 / std::max(1.0, GetDistance(a, b)));
        const UcPoint normal(-along.y, along.x);
        const UcPoint first = lists.lower[0] + UcPoint(-GetWallEmbedment(wall), kBarCover);
        sketch.Add(first);
        sketch.Add(a + normal * kBarCover);
        sketch.Add(a + normal * kBarCover + along * (bottomClearance + lapLength1));
        AddSketchEnd(sketch, true, size);
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace kestrane
