// Where the ties of a shear-bar set stand along the wall: positions picked and moved in the dialog, the
// switch to a layout by spacing, and the ties tied to chosen vertical bars of a drawn vertical-bar set.
#include "shop/wall/vy_shop_wall_sadd.h"

#include "geometry/angles.h"
#include "geometry/dbl_line.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/segments.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/wall_shop_settings.h"

#include <cmath>

namespace kestrane {
namespace {

/// Working marks in the z of a vertical bar's foot.
constexpr double kShearHere = 0;
// The sign matters to KeepsShearBarAt: its walk back passes over positive marks, but measures
// distances from 0 and from negative ones.
constexpr double kNoShear = 100;
constexpr double kEndWithoutShear = -100;

/// Along-wall spacings at or below this are taken as 200 when the layout by spacing starts.
constexpr int kSmallestAlongSpacing = 50;
constexpr int kFallbackAlongSpacing = 200;
/// A counted wall's schedule lays its vertical bars as if at this spacing.
constexpr int kCountedSpacing = 200;
// The centre line is lengthened by this at both ends before the bars are projected on it.
constexpr double kPathExtension = 1000;
constexpr double kProjectionTolerance = 0.1;
constexpr double kSideTolerance = 0.1;
constexpr double kClosestTolerance = 1;
/// A first or last vertical bar nearer than this to the wall's end gets no tie.
constexpr double kEndBarClearance = 55;
/// The side-line of a bar, to class boundaries before and after it.
constexpr double kSideLineLength = 100;
// Applies from the second bar back on: at spacing 400 a distance above 340 is then enough for a
// tie.
constexpr double kLateBarShare = 0.85;
/// With the end option 0, the last three vertical bars span at least this share of the spacing.
constexpr double kLastBarsShare = 0.75;

/// Above 0 when `p` lies before `s` along the direction whose side-line runs from `s` to `q`.
double SideOf(const UcPoint& p, const UcPoint& s, const UcPoint& q)
{
    // A cross product. With s at (0, 0) and q at (0, 100), a point at (-50, 0) gives 5000, and one
    // at (50, 0) gives -5000.
    return (s.x - p.x) * (q.y - p.y) - (s.y - p.y) * (q.x - p.x);
}

bool IsBoundary(const PointList& bounds, const UcPoint& p)
{
    for (const UcPoint& b : bounds) {
        if (IsSamePoint(b, p))
            return true;
    }
    return false;
}

} // namespace

UcPoint VyShopWallSAdd::GetClosestOnPath(const UcPoint& p) const
{
    return path.GetClosestPoint(p, kClosestTolerance);
}

// Switching off leaves gaps, spacing and positions as they are. Switching on while already on
// changes nothing, so values entered by the user survive.
void VyShopWallSAdd::SetSpacingMode(bool on)
{
    if (!on) {
        bySpacing = 0;
        return;
    }
    if (IsSpacingMode())
        return;
    bySpacing = 1;
    const int s = alongSpacing <= kSmallestAlongSpacing ? kFallbackAlongSpacing : alongSpacing;
    spacing = startGap = endGap = s;
    barCount = GetPositionCount();
    const double length = path.GetLength();
    // The end gap takes the remainder: a path of 3000 with 5 ties at 200 leaves 3000 - 200 - 800 =
    // 2000.
    endGap = static_cast<int>(length - startGap - (barCount - 1) * spacing);
    // Picked positions override both gaps: with the first at 150 and the last at 2700 on 3000, the
    // gaps are 150 and 300.
    if (!positions.IsEmpty()) {
        startGap = static_cast<int>(positions[0]);
        endGap = static_cast<int>(length - positions.GetLast());
    }
}

// The point is first brought onto the path, so a pick far beside the wall still matches. Returns
// the first index within the tolerance in x and in y, or -1, and sets `matched` only on a hit.
int VyShopWallSAdd::FindPosition(const UcPoint& p, double tolerance, UcPoint* matched) const
{
    const UcPoint c = GetClosestOnPath(p);
    for (int i = 0; i < positions.GetCount(); ++i) {
        const UcPoint q = GetPositionPoint(positions[i]);
        if (std::abs(q.x - c.x) <= tolerance && std::abs(q.y - c.y) <= tolerance) {
            if (matched)
                *matched = q;
            return i;
        }
    }
    return -1;
}

void VyShopWallSAdd::AddPosition(const UcPoint& p)
{
    const UcPoint c = GetClosestOnPath(p);
    const double distance = GetDistance(path.start, c);
    for (int i = 0; i < positions.GetCount(); ++i) {
        // Keeps the list ascending by inserting before the first position that lies beyond the
        // point: 400 added to 200 and 600 goes to index 1.
        if (IsProjectionOnSegment(c, path.start, GetPositionPoint(positions[i]), kProjectionTolerance)) {
            positions.InsertAt(i, distance);
            return;
        }
    }
    positions.Add(distance);
}

bool VyShopWallSAdd::SetPositionAt(int index, const UcPoint& p)
{
    if (index < 0 || index >= positions.GetCount())
        return false;
    // The entry keeps its index; the list is not sorted again.
    positions[index] = GetDistance(path.start, GetClosestOnPath(p));
    return true;
}

void VyShopWallSAdd::MovePosition(int index, const UcPoint& offset)
{
    const auto move = [&](int i) {
        const UcPoint q = GetPositionPoint(positions[i]);
        // The shifted point is brought back onto the path, so on a horizontal wall an offset of
        // (50, 30) moves the tie by 50.
        SetPositionAt(i, UcPoint(q.x + offset.x, q.y + offset.y));
    };
    // Index -1 moves all ties; any other index outside the list is ignored.
    if (index != -1) {
        if (index >= 0 && index < positions.GetCount())
            move(index);
        return;
    }
    for (int i = 0; i < positions.GetCount(); ++i)
        move(i);
}

// Tells whether bar `i` gets a tie. It reads the marks of the bars before it, so the caller must
// go through the feet in ascending order and store each result before the next call. A bar too
// near the wall's end is marked here itself.
bool VyShopWallSAdd::KeepsShearBarAt(int i, PointList& feet, const PointList& bounds, const UcCurve& centre,
                                     int endOption) const
{
    const UcPoint s = feet[i];
    const double dir = GetAngle(centre.start, centre.end);
    const UcPoint q = GetPolarPoint(s, dir + kHalfPi, kSideLineLength);
    std::optional<UcPoint> prev;
    std::optional<UcPoint> next;
    if (i > 0)
        prev = feet[i - 1];
    if (i + 1 < feet.GetCount())
        next = feet[i + 1];
    // A class boundary replaces the neighbouring bar when it lies between that bar and this one.
    // Boundaries level with the bar count on neither side.
    for (const UcPoint& b : bounds) {
        const double side = SideOf(b, s, q);
        if (side > kSideTolerance) {
            if (!prev || IsProjectionOnSegment(b, *prev, s, kProjectionTolerance))
                prev = b;
        } else if (side < -kSideTolerance) {
            if (!next || IsProjectionOnSegment(b, s, *next, kProjectionTolerance))
                next = b;
        }
    }
    if (!prev) {
        if (GetDistance(centre.start, s) < kEndBarClearance) {
            feet[i].z = kEndWithoutShear;
            return false;
        }
        return true;
    }
    if (!next) {
        if (GetDistance(centre.end, s) < kEndBarClearance) {
            feet[i].z = kEndWithoutShear;
            return false;
        }
        return true;
    }
    // Without a spacing along the wall, each bar that has neighbours on both sides gets a tie.
    const double sp = alongSpacing;
    if (sp <= 0)
        return true;
    const double d1 = GetDistance(*prev, s);
    const double d2 = GetDistance(s, *next);
    const bool boundary = IsBoundary(bounds, *prev) || IsBoundary(bounds, *next);
    // The one unit of slack here and below absorbs rounding of the bar places.
    if (d1 >= sp + 1)
        return true;
    // Beside a boundary a tie stands if leaving it out would open no more than about two spacings:
    // at 400, gaps of 300 and 500 add up to 800, below 801.
    if (boundary && d1 + d2 < 2 * sp + 1)
        return true;
    // Walks back to the nearest bar that decides. With bars 200 apart, spacing 400 and a tie at
    // the first, the second is 200 away and gets none; the third passes over the second, measures
    // 400 and gets one.
    int k = 1;
    for (int j = i - 1; j >= 0; --j, ++k) {
        const UcPoint& m = feet[j];
        const double distance = GetDistance(m, s);
        if (IsSamePoint(m, *prev) && m.z == prev->z) {
            if (m.z > 0)
                continue;
            // With end option 0, the second bar gets a tie at any distance if the first is an end
            // bar without one.
            return distance > sp - 1 || (endOption == 0 && j == 0 && m.z < 0);
        }
        if (m.z <= 0) {
            if (distance > sp - 1 || (k > 1 && distance > kLateBarShare * sp))
                return true;
            // A tie nearer than the limit already covers this bar. An end bar without a tie does
            // not stop the walk.
            if (m.z == kShearHere)
                return false;
        }
    }
    return false;
}

// Projects the vertical bars onto the wall's centre line, marks in z which of them carry a tie,
// and draws the set from the marks. With fewer than two bars it returns false and leaves the set
// unchanged.
bool VyShopWallSAdd::LayFromVerticalBars(VyShopWallVert& vert, const UcEntList& ents, UcCadLink* link)
{
    UcDblLine wall;
    wall.SetFaces(vert.face1, vert.face2);
    wall.Normalize();
    const UcCurve centre = wall.GetCenterCurve();
    const UcPoint s0(centre.start.x, centre.start.y);
    const UcPoint e0(centre.end.x, centre.end.y);
    const LineSegment extended = ExtendSegment(s0, e0, kPathExtension);

    PointList centres;
    double dotSize = 0;
    for (const UcEnt& ent : ents) {
        if (!IsPolylineKind(ent.kind))
            continue;
        const std::optional<UcPoint> dot = ent.GetCenterSize();
        if (!dot)
            continue;
        if (dotSize == 0 && dot->z != 0)
            dotSize = dot->z;
        centres.Add(UcPoint(dot->x, dot->y, 0));
    }
    PointList feet = ProjectPointsOnLine(centres, extended.start, extended.end, kProjectionTolerance);
    const int n = feet.GetCount();
    if (n <= 1)
        return false;
    // Every bar starts with a tie, and the steps below take ties away.
    for (UcPoint& f : feet)
        f.z = kShearHere;

    const int endOption = GetWallOption(WallOption::WallShearEndOption);
    if (vert.IsScheduleByCount()) {
        const int k = alongSpacing / kCountedSpacing;
        // The nominal spacing becomes a real one, measured between two middle bars: 400 gives k =
        // 2, and bars 180 apart then give 360.
        alongSpacing = static_cast<int>(GetDistance(feet[n / 2 - 1], feet[n / 2]) * k);
        feet[0].z = feet[n - 1].z = kEndWithoutShear;
        for (int i = 1; i <= n - 2; ++i) {
            // For k = 2 bars 1, 3, 5 keep their ties, for k = 3 bars 3, 6, 9; any other k keeps
            // all inner bars.
            const bool keep = k == 2 ? i % 2 == 1 : k == 3 ? i % 3 == 0 : true;
            if (!keep)
                feet[i].z = kNoShear;
        }
    } else {
        PointList bounds;
        for (const PointList& dots : vert.crossingDots) {
            PointList near;
            vert.CollectGroupDots(dots, s0, e0, near, false);
            if (near.IsEmpty())
                continue;
            // Only the outermost dots of each group near the centre line bound a class.
            bounds.Add(near[0]);
            if (near.GetCount() > 1)
                bounds.Add(near.GetLast());
        }
        for (int i = 0; i < n; ++i) {
            // The mark is tested after the call, so an end mark set in there is not overwritten.
            if (!KeepsShearBarAt(i, feet, bounds, centre, endOption) && feet[i].z == kShearHere)
                feet[i].z = kNoShear;
        }
    }
    // At spacing 400 the last bar but one gets its tie back when its two neighbours are at least
    // 300 apart.
    if (endOption == 0 && n > 3 && feet[n - 2].z != kShearHere &&
        GetDistance(feet[n - 3], feet[n - 1]) >= kLastBarsShare * alongSpacing)
        feet[n - 2].z = kShearHere;

    SetPath(s0, e0);
    // The path must be set first, since distances run from its start. Half the dot size puts the
    // tie beside its bar: a dot of 16 shifts it by 8.
    SetPositionsFromPoints(feet, dotSize * 0.5);
    if (link)
        Rebuild(*link, 1, false);
    else
        MakeDrawing(1);
    return true;
}

} // namespace kestrane
