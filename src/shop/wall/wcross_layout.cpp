// Where the added bars of a wall stand: a grid inside a crossing box, one or two rows along a wall's end,
// or positions given one by one; and the outlines drawn around them.
#include "shop/wall/vy_shop_wcross.h"

#include "shop/wall/wall_shop_settings.h"

#include "drafting/multi_rebar.h"
#include "drafting/rect_dots.h"
#include "geometry/dbl_line_span.h"
#include "geometry/extents.h"
#include "geometry/offset.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "platform/strings.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kOutlineWidth = 10;
/// A threshold box this many times longer than wide gets a square at each end instead of its outline.
constexpr double kThresholdLengthRatio = 3;
// Feet closer than this count as one place along the wall.
constexpr double kPointTolerance = 0.1;

// The point that lies distance from `from` on the way to `to`; a negative distance goes the other
// way.
UcPoint Toward(const UcPoint& from, const UcPoint& to, double distance)
{
    return GetPointTowards(to, from, distance);
}

/// `p` moved by `distance` in the direction from `a` to `b`.
UcPoint MoveAlong(const UcPoint& p, const UcPoint& a, const UcPoint& b, double distance)
{
    // The step is measured on a to b and then added to p, which need not lie on that line: a
    // (0,0), b (10,0), p (3,5) and distance 2 give (5,5).
    const UcPoint step = Toward(a, b, distance) - a;
    return p + step;
}

/// A stored distance taken the other way, in double: a damaged record may hold the lowest int, whose
/// negation no int holds.
double Back(int distance)
{
    return -static_cast<double>(distance);
}

// Works on its own copy, so corners can be passed in either turning order and the caller's list
// stays as it was.
PointList ClosedCounterClockwise(PointList points)
{
    MakeCounterClockwise(points, Closing::Close);
    return points;
}

} // namespace

// Draws a solid hatch or a closed polyline, depending on the display option. The hatch takes the
// member colour, so color counts for the polyline alone.
void VyShopWCross::DrawOutline(const PointList& points, int color)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    if (environment.GetBool(DrawingOption::WallAddedBarDisplay))
        maker.AddHatch(points, u"SOLID"_s, 1, 0, -environment.GetEntColor(EntClass::Member, MemberKind::Any));
    else
        maker.AddPolyline(points, true, color, kOutlineWidth);
}

// Lays the bars inside the box between face1 (a to b) and face2 (c to d), with c opposite a and d
// opposite b. With countOnly, out gets the dot positions and nothing is drawn; otherwise it gets
// the closed inner box.
void VyShopWCross::LayCrossingBars(bool drawOutline, PointList& out, bool countOnly)
{
    out.RemoveAll();
    UcPoint a = face1.start;
    UcPoint b = face1.end;
    UcPoint c = face2.start;
    UcPoint d = face2.end;
    const int color = GetDrawingEnvironment().GetBarColor(bar);
    if (drawOutline && !countOnly) {
        // With a-c at 300, a box of 1000 passes the limit of 900 and gets two end pieces; one of
        // 900 does not.
        const bool threshold = IsThresholdMode() && countBottom == 2 &&
                               GetDistance(a, b) > kThresholdLengthRatio * GetDistance(a, c);
        if (threshold) {
            // Each end piece is twice its end gap long, which puts the edge of the inner box
            // halfway: a gap of 50 gives a piece of 100 with that edge at 50.
            DrawOutline(ClosedCounterClockwise({a, MoveAlong(a, a, b, 2.0 * endGapStart),
                                                MoveAlong(c, a, b, 2.0 * endGapStart), c}),
                        color);
            DrawOutline(ClosedCounterClockwise({MoveAlong(b, a, b, -2.0 * endGapEnd), b, d,
                                                MoveAlong(d, a, b, -2.0 * endGapEnd)}),
                        color);
        } else {
            // The order a, b, d, c goes round the box; a, b, c, d would cross itself.
            DrawOutline(ClosedCounterClockwise({a, b, d, c}), color);
        }
    }
    // The inner box: the covers from the bottom and top, then from the left and right.
    const UcPoint a0 = a, c0 = c, b0 = b, d0 = d;
    // The moves use the saved corners, since a corner already moved would change the base of the
    // next step. With 200 between the faces, cover 40 and coverTop 30, a ends at 40 and c at 170.
    a = MoveAlong(a0, a0, c0, cover);
    c = MoveAlong(c0, a0, c0, Back(coverTop));
    b = MoveAlong(b0, b0, d0, cover);
    d = MoveAlong(d0, b0, d0, Back(coverTop));
    const UcPoint a1 = a, b1 = b;
    // The second pass starts from the corners already moved in by the covers, so both insets add
    // up at each corner.
    a = MoveAlong(a1, a1, b1, endGapStart);
    b = MoveAlong(b1, a1, b1, Back(endGapEnd));
    const UcPoint c1 = c, d1 = d;
    c = MoveAlong(c1, c1, d1, endGapStart);
    d = MoveAlong(d1, c1, d1, Back(endGapEnd));

    const DotRect rect{a, b, c, d, countBottom, countTop, countLeft, countRight};
    if (countOnly) {
        out = GetRectDotPoints(rect);
        return;
    }
    // Listed in ring order and closed on a; DrawTag takes the middle of its extents as the place
    // of the tag.
    out = {a, b, d, c, a};
    DrawDots(rect, drawOutline);
}

// Lays one or two rows of endCount bars beside face1. With countOnly, out gets the dot positions;
// otherwise it gets the outer strip, not an inner box as for crossing bars.
void VyShopWCross::LayEndBars(bool drawOutline, PointList& out, bool countOnly)
{
    out.RemoveAll();
    const UcPoint a = face1.start;
    const UcPoint b = face1.end;
    const double c = cover;
    const double s = spacing;
    const bool twoRows = endRows > 1;
    // The strip holds a cover on both sides of the rows: with cover 40 and spacing 100 it is 80
    // wide for one row and 180 for two. GetEndOutlineSides repeats this width and must change with
    // it.
    const LineSegment far = OffsetSegment(a, b, twoRows ? -(2 * c + s) : -2 * c);
    const PointList outline = {a, b, far.end, far.start, a};
    if (drawOutline && !countOnly)
        DrawOutline(outline, GetDrawingEnvironment().GetBarColor(bar));

    // The first row stands one cover in from face1 and is then shortened at its ends by the two
    // gaps. A second row follows at the spacing.
    const LineSegment row = OffsetSegment(a, b, -c);
    const UcPoint r0 = MoveAlong(row.start, row.start, row.end, endGapStart);
    const UcPoint r1 = MoveAlong(row.end, row.start, row.end, Back(endGapEnd));
    const DotRect rect = MakeDotRows(r0, r1, endCount, twoRows ? endCount : 0, s);
    if (countOnly) {
        out = GetRectDotPoints(rect);
        return;
    }
    out = outline;
    DrawDots(rect, drawOutline);
}

// Draws the dots and sets barCount to the number laid, which the tag then shows. Any path that
// builds the tag from barCount needs this to have run first.
void VyShopWCross::DrawDots(const DotRect& rect, bool drawOutline)
{
    // The dots get a maker of their own with the same settings, so that the layer change below
    // touches them and not what maker already holds.
    QoMultiRebar dots(static_cast<const MakerSettings&>(maker));
    dots.bar.barSize = bar;
    const int color = GetDrawingEnvironment().GetBarColor(bar);
    dots.colorMode = drawOutline ? -color : QoMultiRebar::kMakerColor;
    const double size = dotSize != 0 ? dotSize : bar.diameter / 2.0;
    // A 13 bar without a dotSize gives 6.5, which at scale 50 is passed as 0.13.
    dots.SetSymbolSize(size / scale);
    dots.AddDotsAtPoints({}, rect, storeyHeight);
    barCount = dots.GetCount();
    dots.Draw();
    if (GetDrawingEnvironment().IsTagLayerByDiameter())
        dots.maker.SetLayerAll(GetDrawingEnvironment().GetTagTextLayerName(bar.diameter));
    maker.Append(dots.maker);
}

// Counts with the same layout code that draws, so the number matches the drawing. Nothing is drawn
// and barCount stays as it was.
int VyShopWCross::CountBars()
{
    if (IsCountBars())
        return face1.vertices.GetCount();
    PointList positions;
    if (IsEndBars())
        LayEndBars(false, positions, true);
    else
        LayCrossingBars(false, positions, true);
    return positions.GetCount();
}

// Turns loose points into count bars in two rows, split by a line at angle through their middle.
// Until both rows are known to exist nothing is changed, so a false return leaves the group as it
// was.
bool VyShopWCross::SetCountBarsFromPoints(const PointList& points, double angle)
{
    const Extents box = GetExtents(points);
    const double diagonal = GetDistance(box.min, box.max);
    const UcPoint middle = GetMidPoint(box.min, box.max);
    // The line reaches a full diagonal to both sides of the middle, so each foot falls between its
    // ends and the distance from l0 gives a true order along it.
    const UcPoint l0 = GetPolarPoint(middle, angle, -diagonal);
    const UcPoint l1 = GetPolarPoint(middle, angle, diagonal);
    PointList feet;
    for (const UcPoint& p : points) {
        const UcPoint foot = ProjectPointOnLine(p, l0, l1);
        // Points that face each other across the wall share a foot, so fewer than two feet means
        // the points have no length along the angle.
        if (std::ranges::none_of(feet,
                                 [&](const UcPoint& q) { return IsSamePoint(q, foot, kPointTolerance); }))
            feet.Add(foot);
    }
    if (feet.GetCount() < 2)
        return false;
    std::ranges::sort(feet, {}, [&](const UcPoint& p) { return GetDistance(p, l0); });
    PointList right;
    PointList rest;
    for (const UcPoint& p : points)
        (GetPointSide(l0, l1, p) == LineSide::Right ? right : rest).Add(p);
    // A point lying on the line goes to rest; when either row is empty there are no two faces to
    // fill.
    if (right.IsEmpty() || rest.IsEmpty())
        return false;
    // Each side in order from its point nearest the first foot.
    const auto fromNearest = [&](PointList& side) {
        const auto nearest =
            std::ranges::min_element(side, {}, [&](const UcPoint& p) { return GetDistance(p, feet[0]); });
        // Copied out before sorting, since the sort moves the elements and the iterator would then
        // point at another position.
        const UcPoint origin = *nearest;
        std::ranges::stable_sort(side, {}, [&](const UcPoint& p) { return GetDistance(p, origin); });
    };
    // Both rows run the same way, right row first: (0,0), (100,0), (0,200), (100,200) at angle 0
    // keep that order. GetCountBarOutline and UpdateCountBarsFromMemberDb rely on the first and
    // second half being the two rows.
    fromNearest(right);
    fromNearest(rest);
    PointList positions = right;
    positions.Append(rest);
    face1 = UcCurve();
    face1.vertices = positions;
    face1.start = positions[0];
    face1.end = positions.GetLast();
    // An empty face2 makes DrawTag work out the tag's line from the new positions.
    face2 = UcCurve();
    barCount = positions.GetCount();
    kind = static_cast<int>(WallCrossKind::CountBars);
    byCount = 1;
    return true;
}

// Gives the outer outline of end or crossing bars as a closed ring, and an empty list for count
// bars, which have GetCountBarOutline.
void VyShopWCross::GetOutline(PointList& out)
{
    out.RemoveAll();
    if (IsCountBars())
        return;
    if (IsEndBars()) {
        UcCurve atB;
        UcCurve atA;
        GetEndOutlineSides(atB, atA);
        out = {face1.start, face1.end, atB.start, atA.start, face1.start};
        return;
    }
    out = ClosedCounterClockwise({face1.start, face1.end, face2.end, face2.start});
}

// Gives the outline round count bars: the ring through both rows, offset by the cover. It is empty
// for other kinds.
void VyShopWCross::GetCountBarOutline(PointList& out) const
{
    out.RemoveAll();
    if (!IsCountBars())
        return;
    const PointList& positions = face1.vertices;
    const int n = positions.GetCount();
    // Without an even number there are no two equal rows to join, so the bare positions are
    // returned, not closed and without the cover.
    if (n < 2 || n % 2 != 0) {
        out = positions;
        return;
    }
    PointList loop;
    for (int i = 0; i < n / 2; ++i)
        loop.Add(positions[i]);
    // The second row is walked backwards to close the ring without crossing: six positions give 0,
    // 1, 2, 5, 4, 3, 0.
    for (int i = n - 1; i >= n / 2; --i)
        loop.Add(positions[i]);
    loop.Add(positions[0]);
    out = OffsetPolyline(loop, Back(cover));
}

// The two short sides of the end strip, each running from the far edge back to face1, so their
// starts are the far corners.
void VyShopWCross::GetEndOutlineSides(UcCurve& atB, UcCurve& atA)
{
    const double c = cover;
    const LineSegment far = OffsetSegment(face1.start, face1.end, endRows > 1 ? -(2 * c + spacing) : -2 * c);
    atB = UcCurve(far.end, face1.end);
    atA = UcCurve(far.start, face1.start);
}

// Outlines the stretch of wall that the count bars cover, between the given faces. It is empty for
// other kinds or when there are no positions.
void VyShopWCross::GetWallSpanOutline(PointList& out, const UcCurve& wallFace1,
                                      const UcCurve& wallFace2) const
{
    out.RemoveAll();
    const PointList& positions = face1.vertices;
    if (!IsCountBars() || positions.IsEmpty())
        return;
    UcDblLine wall;
    wall.SetFaces(wallFace1, wallFace2);
    const UcCurve centre = wall.GetCenterCurve();
    // The first position opens one row and the last one ends the other, so their nearest points on
    // the centre line span the full length.
    const UcDblLine span = GetDblLineSpan(wall, centre.GetClosestPoint(positions[0]),
                                          centre.GetClosestPoint(positions.GetLast()));
    out = GetDividedFaceOutline(span.first, span.second);
}

} // namespace kestrane
