// The vertical section through a wall at its storey that the option pages show: the slab or footing below,
// the wall, the slab and girder above with the wall of the next storey, the bars of both faces with their
// shapes, splices and cranks, the horizontal bars as dots, and the dimensions whose numbers are edited.
// x runs across the wall from its middle, y up from the storey's floor level.
#include "members/wall/rb_wall.h"

#include "base/mixed_value.h"
#include "geometry/splice_marks.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

// Returned for a hook drop or foot height that is not above zero; a plain 0 says that the part has
// nothing to show in this section.
constexpr int kNotApplicable = -2;
// The stub of the next storey's wall is the larger lap plus 200, but at least 900. Laps of 600 and
// 500 give 900, a lap of 1000 gives 1200, so a bar that rises one lap past the slab ends inside
// the stub.
constexpr double kLeastUpperWall = 900;
constexpr double kUpperWallOverLap = 200;
// Serves twice: as the default slab overhang beside the wall, a share of the height, and as the
// depth of points 6 and 7 below the girder, a share of the clear height.
constexpr double kOverhangShare = 0.25;
// Added before the bay count is cut to an integer, so that a quotient just short of a whole
// number, such as 11.9999999, counts as 12.
constexpr double kWholeTolerance = 0.000001;
constexpr double kLastDotTolerance = 0.5;
constexpr double kLeastDimension = 0.1;
// Splice codes from here up are drawn by other rules than the lower ones: their bars start at
// floor level, and the piece from below reaches down by half the splice height.
constexpr int kLapToCoupler = 90;

constexpr int kShapeI = static_cast<int>(WallBarShape::I);
constexpr int kShapeT = static_cast<int>(WallBarShape::T);
constexpr int kShapeL = static_cast<int>(WallBarShape::L);
constexpr int kShapeS = static_cast<int>(WallBarShape::S);

UcPoint Gap(double x, double y)
{
    // The z of an outline point holds a mark, not a height. With the gap mark, the stroke leading
    // to this point is left out.
    return {x, y, kGapMark};
}

} // namespace

/// What every part of the section is measured from.
struct RbWall::SectionValues {
    // The base point, half the wall's thickness, and the inset by which the bars step in from a
    // face.
    double x0 = 0, y0 = 0, t = 0, g = 0;
    int K = 0;
    // H is the height between the lower and upper level lines, S the slab, G the girder, D the
    // deeper of the two and Hc the clear height under it. The outermost horizontal bars keep ha
    // from the floor and hb from the underside of D.
    double H = 0, S = 0, G = 0, D = 0, Hc = 0, ha = 0, hb = 0;
    double U = 0, o = 0, yT = 0;
    // Ends of the two level lines, overhang included: A and B left and right on the upper one, E
    // and F on the lower one.
    UcPoint A, B, E, F;
    bool special = false;
    bool buffer = false;

    // Values of one face. Face 1 is the left one, at x0 - t, and face 0 the right one, at x0 + t.
    struct Face {
        double lap = 0;
        int splice = 0;
        double spliceHeight = 0;
        int shape = 0;
        double spacing = 0;
        // How far the next storey's wall steps in on this side.
        double k = 0;
        double bar = 0;
    };
    Face f1, f0;
    const Face& Of(int face) const { return face != 0 ? f1 : f0; }
};

// Reads the schedule's thickness without a test, so scheduleRebar must be set; BuildSectionPart
// checks it first.
RbWall::SectionValues RbWall::GetSectionValues(const UcPoint& base, double inset, double overhang)
{
    SectionValues v;
    v.x0 = base.x;
    v.y0 = base.y;
    v.t = scheduleRebar->thickness / 2.0;
    v.g = inset;
    v.K = GetFloorClass();
    v.H = v.K == static_cast<int>(FloorClass::Foundation) ? footingHeight : storeyHeight;
    v.S = upperSlabThickness;
    v.G = upperBeamDepth;
    // The wall stops under whichever is deeper. With a storey of 3000, a girder of 600 and a slab
    // of 150, D is 600 and Hc is 2400.
    v.D = std::max(v.G, v.S);
    v.Hc = storeyHeight - v.D;
    v.ha = horzBottomGap;
    v.hb = horzTopGap;
    v.special = IsSpecialWall();
    v.buffer = IsEditBuffer();
    for (int face : {1, 0}) {
        SectionValues::Face& f = face != 0 ? v.f1 : v.f0;
        f.lap = LapLength(face);
        f.splice = SpliceCode(face);
        f.spliceHeight = face != 0 ? spliceOffset1 : spliceOffset0;
        f.shape = GetTopEndType(face);
        f.spacing = GetHorzSpacing(face);
        // A hooked bar ends in the slab, so the wall above is drawn two insets further in; a
        // cranked bar moves it by the crank's own offset.
        f.k = f.shape == kShapeT ? 2 * v.g : f.shape == kShapeS ? GetCrankOffset(face) : 0;
        // Bars stand in steps of the inset: dots at one, vertical bars at two, top added bars at
        // three. For t = 100 and g = 20 the left face has them at -80, -60 and -40 from the
        // middle.
        f.bar = face != 0 ? v.x0 - v.t + 2 * v.g : v.x0 + v.t - 2 * v.g;
    }
    v.U = std::max(kLeastUpperWall, std::max(v.f1.lap, v.f0.lap) + kUpperWallOverLap);
    // An overhang of 0 asks for the default: a height of 3000 gives 750 on either side.
    v.o = overhang != 0 ? overhang : v.H * kOverhangShare;
    v.yT = v.y0 + v.H;
    v.A = {v.x0 - v.t - v.o, v.yT, 0};
    v.B = {v.x0 + v.t + v.o, v.yT, 0};
    v.E = {v.x0 - v.t - v.o, v.y0, 0};
    v.F = {v.x0 + v.t + v.o, v.y0, 0};
    return v;
}

// Returns the number of points put in out, 0 for nothing to draw, or kNotApplicable from the
// dimensions. The list is emptied first because the dots are appended to it.
int RbWall::BuildSectionPart(const UcPoint& base, int part, PointList& out, double inset, double overhang)
{
    out.RemoveAll();
    // A balcony's section is that of its edge; the size of its small offsets comes as the inset.
    if (IsBalcony())
        return GetBalconySectionPart(base, part, out, inset);
    if (!scheduleRebar)
        return 0;
    const SectionValues v = GetSectionValues(base, inset, overhang);
    // The part numbers are shared out by asking in turn. The first two return true for a number of
    // theirs even when it leaves the list empty, which keeps the dimensions from being asked for
    // it.
    const int result = BuildSectionOutline(v, part, out) || BuildSectionBars(v, part, out)
                           ? out.GetCount()
                           : BuildSectionDimension(v, part, out);
    return result;
}

// True means that the number is an outline part, not that something was drawn: part 2 on a
// foundation returns true with an empty list.
bool RbWall::BuildSectionOutline(const SectionValues& v, int part, PointList& out) const
{
    const bool dowel = v.K == static_cast<int>(FloorClass::Foundation);
    const bool top = v.K == static_cast<int>(FloorClass::Top);
    const double x0 = v.x0, t = v.t, yT = v.yT, y0 = v.y0;
    const double k1 = v.f1.k, k0 = v.f0.k;
    switch (part) {
    // The slab's top line, broken by the wall above. The gap leaves that wall open at its upper
    // end, as it goes on beyond the drawing.
    case 0:
        if (top)
            out = {v.A, v.B};
        else
            out = {v.A,
                   {x0 - t + k1, yT, 0},
                   {x0 - t + k1, yT + v.U, 0},
                   Gap(x0 + t - k0, yT + v.U),
                   {x0 + t - k0, yT, 0},
                   v.B};
        return true;
    // The underside of the slab with the girder between the wall's faces. When the slab is the
    // deeper, D equals S and the steps fall flat on one line.
    case 1:
        if (dowel)
            out = {v.E, v.F};
        else
            out = {{v.A.x, yT - v.S, 0},  {x0 - t, yT - v.S, 0}, {x0 - t, yT - v.D, 0},
                   {x0 + t, yT - v.D, 0}, {x0 + t, yT - v.S, 0}, {v.B.x, yT - v.S, 0}};
        return true;
    case 2:
        if (!dowel) {
            // Point 3 is the right end of the wall's top, so a gap mark there drops just the
            // stroke across the top and keeps both faces.
            out = {v.E, {x0 - t, y0, 0}, {x0 - t, yT - v.D, 0}, {x0 + t, yT - v.D, 0}, {x0 + t, y0, 0}, v.F};
            // The wall's top is the slab's underside: it is drawn once, with the slab.
            if (v.G <= v.S)
                out[3].z = kGapMark;
        }
        return true;
    // The whole concrete as one ring, counterclockwise from the lower left. Its first point is not
    // repeated at the end, unlike in part 4.
    case 3:
        if (dowel)
            out = {
                v.E, v.F, v.B, {x0 + t, yT, 0}, {x0 + t, yT + v.U, 0}, {x0 - t, yT + v.U, 0}, {x0 - t, yT, 0},
                v.A};
        else if (top)
            out = {{x0 - t, y0, 0},
                   {x0 + t, y0, 0},
                   {x0 + t, yT - v.S, 0},
                   {v.B.x, yT - v.S, 0},
                   v.B,
                   v.A,
                   {v.A.x, yT - v.S, 0},
                   {x0 - t, yT - v.S, 0}};
        else
            out = {{x0 - t, y0, 0},
                   {x0 + t, y0, 0},
                   {x0 + t, yT - v.S, 0},
                   {v.B.x, yT - v.S, 0},
                   v.B,
                   {x0 + t - k0, yT, 0},
                   {x0 + t - k0, yT + v.U, 0},
                   {x0 - t + k1, yT + v.U, 0},
                   {x0 - t + k1, yT, 0},
                   v.A,
                   {v.A.x, yT - v.S, 0},
                   {x0 - t, yT - v.S, 0}};
        return true;
    case 4:
        if (dowel) {
            out = {v.E, v.F, v.B, v.A, v.E};
        } else {
            // The underside runs from left to right, so adding B, then A, then the first point
            // closes the band of slab and girder.
            BuildSectionOutline(v, 1, out);
            out.Add(v.B);
            out.Add(v.A);
            out.Add(out[0]);
        }
        return true;
    // A single point on a face: at the stub's upper end on a foundation, else a quarter of the
    // clear height under the girder.
    case 6:
    case 7:
        out = {{part == 6 ? x0 - t : x0 + t, dowel ? yT + v.U : yT - v.D - v.Hc * kOverhangShare, 0}};
        return true;
    default:
        return false;
    }
}

void RbWall::BuildSectionDots(const SectionValues& v, int face, PointList& out) const
{
    if (v.K == static_cast<int>(FloorClass::Foundation))
        return;
    const double spacing = v.Of(face).spacing;
    const double a = v.ha;
    const double e = v.Hc - v.hb;
    // Bars placed by count, or a gap that leaves no room, give no dots.
    if (spacing <= 0 || e < a)
        return;
    const double x = face != 0 ? v.x0 - v.t + v.g : v.x0 + v.t - v.g;
    const double bays = (e - a) / spacing;
    // The count is rounded up, so the dots stand no further apart than the schedule's spacing. A
    // clear height of 2400 with gaps of 50 leaves 2300; at 200 that is 11.5 bays, so 12 bays of
    // 191.7 and 13 dots.
    int n = static_cast<int>(bays + kWholeTolerance);
    if (n < bays)
        ++n;
    // Happens when both gaps meet at one height; one dot is drawn, and the division by n below is
    // avoided.
    if (n == 0) {
        out.Add({x, v.y0 + a, 0});
        return;
    }
    const double step = (e - a) / n;
    for (int i = 0; i <= n && a + i * step <= e + kLastDotTolerance; ++i)
        out.Add({x, v.y0 + a + i * step, 0});
}

bool RbWall::BuildSectionBars(const SectionValues& v, int part, PointList& out)
{
    // The dots come before the decoding of face and shape, since 8 and 9 do not follow that
    // scheme.
    if (part == 8 || part == 9) {
        BuildSectionDots(v, part == 8 ? 1 : 0, out);
        return true;
    }
    const int absolute = std::abs(part);
    if (absolute < 10 || absolute > 24 || (absolute > 14 && absolute < 20))
        return false;
    // The tens pick the face and the last digit the kind: 13 is the hooked bar of face 1, 23 that
    // of face 0, and -20 the top added bar of face 0. A kind whose shape the face does not have
    // gives an empty list.
    const int face = absolute < 20 ? 1 : 0;
    const int kind = absolute % 10;
    const SectionValues::Face& f = v.Of(face);
    const bool dowel = v.K == static_cast<int>(FloorClass::Foundation);
    // Plus side points from the face to the wall's middle. Cranks go that way; hooks and feet take
    // minus side and run outward.
    const double side = face != 0 ? 1 : -1;
    const double b = f.bar;
    // These bars start at the splice height, not at the floor: code 12 is raised, while a code
    // below 10 other than the gas weld, or one from 90 up, is not.
    const bool raised =
        !v.special && (f.splice == kGasWeldSplice || (f.splice < kLapToCoupler && f.splice / 10 != 0));
    const UcPoint first{b, raised ? v.y0 + f.spliceHeight : v.y0, 0};
    if (part < 0) {
        if (kind != 0 || dowel || !HasTopAddedBar(face))
            return true;
        const WallBarZone* bar = GetTopAddedBar(face);
        if (!bar)
            return true;
        const double x = face != 0 ? v.x0 - v.t + 3 * v.g : v.x0 + v.t - 3 * v.g;
        // A straight added bar has no leg; its first two points then coincide, so the list keeps
        // three points for either shape.
        const double foot = bar->shape == kShapeI ? 0 : bar->legStart;
        out = {{x - side * foot, v.yT - bar->extStart, 0},
               {x, v.yT - bar->extStart, 0},
               {x, v.yT + bar->extEnd, 0}};
        return true;
    }
    switch (kind) {
    case 0: {
        if (dowel)
            return true;
        // The bar coming up from the storey below. Without a splice it shows half a lap under the
        // floor and a full lap above: for 800, from -400 to 800.
        double y1 = v.y0 - f.lap / 2;
        double y2 = v.y0 + f.lap;
        if (f.splice >= kLapToCoupler)
            y1 = v.y0 - f.spliceHeight / 2;
        else if (f.splice != 0 && !v.special)
            y1 = v.y0 - f.spliceHeight;
        // It ends at the splice height, the level where a raised bar of this storey begins, so the
        // two meet.
        if (!v.special && f.splice != 0)
            y2 = v.y0 + f.spliceHeight;
        out = {{b, y1, 0}, {b, y2, 0}};
        return true;
    }
    case 2:
        if (f.shape == kShapeI)
            out = {first, {b, v.yT + f.lap, 0}};
        break;
    case 1:
        if (f.shape == kShapeS) {
            const double r = GetCrankRise(face);
            const double k = side * GetCrankOffset(face);
            // A negative rise puts the bend below the slab's top, ending there; from 1 up the bend
            // starts at the top and ends r above it.
            if (r < 1)
                out = {first, {b, v.yT + r, 0}, {b + k, v.yT, 0}, {b + k, v.yT + f.lap, 0}};
            else
                out = {first, {b, v.yT, 0}, {b + k, v.yT + r, 0}, {b + k, v.yT + f.lap, 0}};
        }
        break;
    case 3:
        if (f.shape == kShapeT) {
            const double d = GetTopHookDrop(face);
            const double h = GetTopHookLength(face);
            out = {first, {b, v.yT - d, 0}, {b - side * h, v.yT - d, 0}};
        }
        break;
    case 4:
        if (f.shape == kShapeL) {
            const double height = GetFootHeight(face);
            const double length = GetFootLength(face, 0);
            out = {{b - side * length, v.y0 + height, 0}, {b, v.y0 + height, 0}, {b, v.yT + f.lap, 0}};
            if (!v.special && f.splice != 0)
                AddSpliceMarks(out, f.splice == kGasWeldSplice ? 0 : f.splice);
        }
        // Leaves before the common ending: this bar has its own splice marks and gets no lap
        // crank.
        return true;
    default:
        return true;
    }
    if (out.IsEmpty())
        return true;
    // A splice replaces the plain lap, so the crank is laid over the splice height or over the
    // lap, not both. An edit buffer gets no crank.
    if (!v.special && f.splice != 0) {
        AddSpliceMarks(out, f.splice);
        if (f.splice >= kLapToCoupler && !v.buffer)
            AddLapCrank(out, f.spliceHeight, v.g / 2, static_cast<int>(side));
    } else if (!v.buffer) {
        AddLapCrank(out, f.lap, v.g / 2, static_cast<int>(side));
    }
    return true;
}

// Gives the two ends of a dimension. Where the number shown can differ from the length drawn, it
// travels in the second point's z.
int RbWall::BuildSectionDimension(const SectionValues& v, int part, PointList& out)
{
    const bool dowel = v.K == static_cast<int>(FloorClass::Foundation);
    const double x0 = v.x0, t = v.t, yT = v.yT, y0 = v.y0;
    const auto pair = [&out](const UcPoint& a, const UcPoint& b) {
        out = {a, b};
        return out.GetCount();
    };
    switch (part) {
    case 39:
        return dowel ? 0 : pair({v.B.x, yT - v.S, 0}, v.B);
    case 40:
        return pair(v.E, v.A);
    case 41:
        return dowel ? 0 : pair({x0 - t, yT - v.G, 0}, {x0 - t, yT, 0});
    case 42:
    case 43: {
        const SectionValues::Face& f = v.Of(part == 42 ? 1 : 0);
        const double x = part == 42 ? x0 - t : x0 + t;
        // The lower dimension shows what is in force: the splice height if there is a splice, else
        // the lap. Values under 1 get no dimension.
        const double value = !v.special && f.splice != 0 ? f.spliceHeight : f.lap;
        return dowel || value < 1 ? 0 : pair({x, y0, 0}, {x, y0 + value, 0});
    }
    case 44:
    case 45: {
        const SectionValues::Face& f = v.Of(part == 44 ? 1 : 0);
        const double x = part == 44 ? x0 - t : x0 + t;
        return f.shape == kShapeT || f.lap == 0 ? 0 : pair({x, yT, 0}, {x, yT + f.lap, 0});
    }
    case 46:
        return dowel || v.ha < 1 ? 0 : pair({x0 + t, y0, 0}, {x0 + t, y0 + v.ha, 0});
    case 47:
        return dowel || v.hb < 1 ? 0 : pair({x0 + t, yT - v.D - v.hb, 0}, {x0 + t, yT - v.D, 0});
    case 48:
    case 49: {
        if (dowel)
            return 0;
        const int face = part == 48 ? 1 : 0;
        PointList dots;
        BuildSectionDots(v, face, dots);
        const int n = dots.GetCount();
        if (n < 2)
            return 0;
        const double x = part == 48 ? x0 - t : x0 + t;
        // The two middle dots are measured, with 13 dots those at 5 and 6. They may stand 191.7
        // apart, so z carries the scheduled 200.
        UcPoint upper{x, dots[n / 2].y, v.Of(face).spacing};
        return pair({x, dots[n / 2 - 1].y, 0}, upper);
    }
    case 50:
    case 51:
    case -50:
    case -51: {
        const int face = std::abs(part) == 50 ? 1 : 0;
        const SectionValues::Face& f = v.Of(face);
        const bool hook = part > 0;
        if (f.shape != (hook ? kShapeT : kShapeL))
            return 0;
        const double value = hook ? GetTopHookLength(face) : GetFootLength(face, 0);
        const double y = hook ? yT : y0;
        // A length of 0 would make both ends fall together; the line is drawn 0.1 long while z
        // still holds the real value.
        const double length = std::max(value, kLeastDimension);
        if (face != 0)
            return pair({f.bar - length, y, 0}, {f.bar, y, value});
        return pair({f.bar, y, 0}, {f.bar + length, y, value});
    }
    case 52:
    case 53:
    case -52:
    case -53: {
        const int face = std::abs(part) == 52 ? 1 : 0;
        const bool hook = part > 0;
        if (v.Of(face).shape != (hook ? kShapeT : kShapeL))
            return 0;
        const double value = hook ? GetTopHookDrop(face) : GetFootHeight(face);
        PointList leg;
        // The matching length part: 50 and 51 for the hooks of faces 1 and 0, -50 and -51 for the
        // feet.
        const int legPart = (hook ? 50 : -50) - (face != 0 ? 0 : (hook ? -1 : 1));
        if (value <= 0 || BuildSectionDimension(v, legPart, leg) != 2)
            return kNotApplicable;
        // The leg's outer end, which is the first point on the left face and the second on the
        // right.
        const double x = face != 0 ? leg[0].x : leg[1].x;
        if (hook)
            return pair({x, yT - value, 0}, {x, yT, value});
        return pair({x, y0, 0}, {x, y0 + value, value});
    }
    case -42:
    case -43: {
        const int face = part == -42 ? 1 : 0;
        if (dowel || !HasTopAddedBar(face))
            return 0;
        const WallBarZone* bar = GetTopAddedBar(face);
        if (!bar)
            return 0;
        const double x = face != 0 ? x0 - t : x0 + t;
        return pair({x, yT - bar->extStart, 0}, {x, yT + bar->extEnd, 0});
    }
    default:
        return 0;
    }
}

} // namespace kestrane
