// The small elevation pictures of the zones for the option pages: the bar line with its lap mark, and boxes
// and ticks that show how each end is shaped. Nothing of them is stored.

#include "geometry/poly_set.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_horz_end_code.h"

#include <cmath>
#include <numbers>

namespace kestrane {

namespace {

// The sine of 45 degrees has the same value, so this one factor gives both the x and the y part of
// a diagonal offset.
constexpr double kCos45 = 0.70710678118654752;
/// The lap mark's box is this wide, and this high for a spliced bar or else `kLapMarkLow`.
constexpr double kLapMarkWidth = 50;
constexpr double kLapMarkHigh = 100;
constexpr double kLapMarkLow = 20;
constexpr int kUnsetSplice = -999;
// Counts as spliced in `DrawVertZoneSymbol`, yet `MakeLapMark` gives it the low box, while
// `kUnsetSplice` gets the high one.
constexpr int kBelowSplice = -99;

/// The vertical pictures' tick shift of each mode: 0 and 1 lean the ticks, 2 draws the lap mark.
double TickShift(int mode, double size)
{
    // With `size` 100, mode 1 gives 70.7, which is also half the width of a tick, so the tick's
    // lower end comes straight under its point; mode 0 puts the upper end straight above the point
    // instead.
    if (mode == 1)
        return size * kCos45;
    if (mode == 0)
        return -size * kCos45;
    return 0;
}

UcPoint Moved(const UcPoint& p, double dx, double dy)
{
    return {p.x + dx, p.y + dy, 0};
}

UcPoint Polar(const UcPoint& p, double degrees, double length)
{
    const double angle = degrees * std::numbers::pi / 180;
    return Moved(p, length * std::cos(angle), length * std::sin(angle));
}

// Three sides only, open at the bottom. Each leg is measured from its own corner, so the feet
// differ in height as much as the corners do.
void AddBoxBelow(UcPolySet& set, const UcPoint& minus, const UcPoint& plus, double depth)
{
    set.AddPolyline(PointList{Moved(minus, 0, -depth), minus, plus, Moved(plus, 0, -depth)});
}

void AddBoxAbove(UcPolySet& set, const UcPoint& minus, const UcPoint& plus, double height)
{
    set.AddPolyline(PointList{Moved(minus, 0, height), minus, plus, Moved(plus, 0, height)});
}

/// The tick of a bent end: class 2 turns one way, classes 1 and 3 the other, class 0 has none.
UcPoint Tick(const UcPoint& p, int bendClass, double size, double angleForTwo, double angleOther)
{
    // Handing back the point itself leaves a doubled point in the caller's polyline, so its number
    // of points stays the same for every class.
    if (bendClass == 0)
        return p;
    return Polar(p, bendClass == 2 ? angleForTwo : angleOther, size);
}

/// Bent ends and ends that take the crossing wall's dimensions both have a bend class.
int EndClass(int digit)
{
    const int bend = horz_end::BendClass(digit);
    return bend != 0 ? bend : horz_end::CrossClass(digit);
}

} // namespace

PointList RbWall::MakeLapMark(const WallBarZone& zone, PointSpan bar) const
{
    PointList mark;
    if (zone.extStart == 0 || zone.legStart > 0 || bar.empty())
        return mark;
    const UcPoint& p = bar.front();
    const UcPoint upper = Moved(p, 0, zone.extStart);
    mark.Add(Moved(p, 0, -zone.extStart));
    mark.Add(upper);
    // With the bar starting at (0, 0), `extStart` 400 and a splice code of 1, the line runs from y
    // -400 to 400 and the box spans x -25 to 25 and y 400 to 500; with a code of 0 the box ends at
    // y 420.
    const double height = zone.spliceCode > 0 || zone.spliceCode == kUnsetSplice ? kLapMarkHigh : kLapMarkLow;
    const double half = kLapMarkWidth / 2;
    mark.Add(Moved(upper, -half, 0));
    mark.Add(Moved(upper, -half, height));
    mark.Add(Moved(upper, half, height));
    mark.Add(Moved(upper, half, 0));
    mark.Add(upper);
    return mark;
}

int RbWall::DrawVertZoneSymbol(const WallBarZone& zone, UcPolySet& out, double size, int mode) const
{
    out.Clear();
    PointList path = zone.path;
    if (path.GetCount() <= 1)
        return 0;
    // `path` is a copy, so the shift leaves the zone as it is; `p3` and `p4` are taken from it
    // afterwards and carry the shift too.
    if (zone.IsKind(WallBarKind::Dowel) || zone.IsSecondLayer()) {
        for (UcPoint& p : path)
            p.x += size;
    }
    out.AddPolyline(path);
    const bool spliced =
        zone.spliceCode > 0 || zone.spliceCode == kUnsetSplice || zone.spliceCode == kBelowSplice;
    // The cases below that clear `out` drop the bar line and this mark together, so the mark lasts
    // only for S and the default shapes.
    if (mode == 2 && IsSingleFaceShape(zone.shape) && !zone.IsKind(WallBarKind::Dowel) && spliced) {
        const PointList lap = MakeLapMark(zone, path);
        if (!lap.IsEmpty())
            out.AddPolyline(lap);
    }
    const double t = TickShift(mode, size);
    const double d = size * kCos45;
    UcPoint p3 = path.GetFirst();
    const UcPoint p4 = path.GetLast();
    const auto minus = [&](const UcPoint& z) { return Moved(z, -d + t, -d); };
    const auto plus = [&](const UcPoint& z) { return Moved(z, d + t, d); };
    using enum WallBarShape;
    switch (static_cast<WallBarShape>(zone.shape)) {
    case U2:
        out.Clear();
        // A quarter of the size to the side keeps the upper box's legs off those of the lower box
        // on an upright bar.
        p3.x += size / 4;
        AddBoxBelow(out, minus(p4), plus(p4), zone.legEnd);
        AddBoxAbove(out, minus(p3), plus(p3), zone.legStart);
        break;
    case Q:
    case G: {
        out.Clear();
        // This point lies on the slanted line through `minus(p4)` and `plus(p4)`, half a `d`
        // beyond the lower end on both axes. Q therefore closes onto its own first stretch at
        // `minus(p4)`, with the tail left sticking out.
        const UcPoint c = Moved(p4, -1.5 * d + t, -1.5 * d);
        PointList line{Moved(c, 0, -zone.param1), c, plus(p4), plus(p3), minus(p3)};
        if (zone.shape == static_cast<int>(Q)) {
            line.Add(minus(p4));
        } else {
            // G stops `size / 2` above the place where Q closes and turns up to the right from
            // there.
            const UcPoint corner = Moved(minus(p4), 0, size / 2);
            line.Add(corner);
            line.Add(Polar(corner, 45, zone.param1));
        }
        out.AddPolyline(line);
        break;
    }
    case S:
        break;
    case U:
        out.Clear();
        AddBoxAbove(out, minus(p3), plus(p3), zone.height + zone.extEnd);
        break;
    case N:
        out.Clear();
        AddBoxBelow(out, minus(p4), plus(p4), zone.height);
        break;
    case UC:
        out.Clear();
        p3.x += size / 4;
        AddBoxAbove(out, minus(p3), plus(p3), zone.height + zone.extEnd);
        AddBoxBelow(out, minus(p4), plus(p4), std::max(zone.hookEnd.length1, zone.hookEnd.length2));
        break;
    default:
        // A leg other than 0 suppresses the hook at its end. Each end is judged by itself, and the
        // longer hook length serves for both legs of the box.
        if (zone.legEnd == 0 && zone.hookEnd.on)
            AddBoxBelow(out, minus(p4), plus(p4), std::max(zone.hookEnd.length1, zone.hookEnd.length2));
        if (zone.legStart == 0 && zone.hookStart.on)
            AddBoxAbove(out, minus(p3), plus(p3), std::max(zone.hookStart.length1, zone.hookStart.length2));
        break;
    }
    return out.GetCount();
}

int RbWall::DrawHorzZoneSymbol(const WallBarZone& zone, UcPolySet& out, double size) const
{
    out.Clear();
    PointList path = zone.path;
    if (path.GetCount() < 2)
        return 0;
    if (zone.IsSecondLayer()) {
        for (UcPoint& p : path)
            p.y -= size / 3;
    }
    const UcPoint f = path.GetFirst();
    const UcPoint l = path.GetLast();
    const int code = zone.param1;
    // The tens digit describes the start and the units digit the end, whatever the sign: 135 and
    // -35 both give 3 and 5. The whole-code comparisons below do see the sign.
    const int startDigit = std::abs(code) / 10 % 10;
    const int endDigit = std::abs(code) % 10;
    const double q = size / 4;
    if (!zone.IsAdded()) {
        // One loop end is enough to draw the whole bar as a closed, slanted outline, and the quads
        // for straight ends are then skipped.
        if (startDigit == horz_end::kLoop || endDigit == horz_end::kLoop || code == horz_end::kHookedHoop) {
            out.AddPolyline(PointList{Moved(f, -q, -q), Moved(f, q, q), Moved(l, q, q), Moved(l, -q, -q),
                                      Moved(f, -q, -q)});
            return out.GetCount();
        }
        if (code != horz_end::kClosedBothEnds) {
            out.AddPolyline(PointList{Tick(f, EndClass(startDigit), size, 45, -45), f, l,
                                      Tick(l, EndClass(endDigit), size, 135, -135)});
        }
    } else {
        // An added zone is two separate pieces, points 0 to 1 and 2 to 3, so any other number of
        // points draws nothing.
        if (path.GetCount() != 4)
            return 0;
        const double startAngle = startDigit == 4 ? 45 : -45;
        const bool bentStart = startDigit == 3 || startDigit == 4 || startDigit == 5;
        out.AddPolyline(
            PointList{bentStart ? Polar(path[0], startAngle, size) : path[0], path[0], path[1], path[1]});
        out.AddPolyline(
            PointList{path[2], path[2], path[3], Tick(path[3], EndClass(endDigit), size, 135, -135)});
    }
    const double h = size / 2 * kCos45;
    const bool closed = code == horz_end::kClosedBothEnds;
    // A code closed at both ends has no bar line unless the zone is added, and its quads take
    // their leg lengths from the hooks. A straight end has fixed legs instead, 150 long for `size`
    // 100.
    if (closed || startDigit == horz_end::kStraight) {
        const double e = closed ? zone.hookStart.length1 : 1.5 * size;
        const double g = closed ? zone.hookStart.length2 : 1.5 * size;
        const UcPoint fm = Moved(f, -h, -h);
        const UcPoint fp = Moved(f, h, h);
        out.AddQuad(Moved(fm, e, 0), fm, fp, Moved(fp, g, 0));
    }
    if (closed || endDigit == horz_end::kStraight) {
        const double e = closed ? zone.hookEnd.length1 : 1.5 * size;
        const double g = closed ? zone.hookEnd.length2 : 1.5 * size;
        // Lowering the end quad by a quarter of the size keeps it apart from the start quad where
        // their legs overlap.
        const UcPoint at = closed ? Moved(l, 0, -q) : l;
        const UcPoint lm = Moved(at, -h, -h);
        const UcPoint lp = Moved(at, h, h);
        out.AddQuad(Moved(lm, -e, 0), lm, lp, Moved(lp, -g, 0));
    }
    return out.GetCount();
}

PointList RbWall::GetVertZoneRect(const WallBarZone& zone)
{
    const auto [a, b] = GetVertZoneRange(zone);
    const double low = zone.bottom;
    const double high = zone.bottom + zone.height;
    return {{a, low, 0}, {b, low, 0}, {b, high, 0}, {a, high, 0}};
}

} // namespace kestrane
