// The points of the items of a column drawn in elevation.

#include "members/column/column_elevation.h"

#include "geometry/bar_hooks.h"
#include "geometry/bar_symbols.h"
#include "members/column/column_standards.h"
#include "members/column/rb_column.h"
#include "schedule/column_section.h"
#include "schedule/column_type.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kestrane {

namespace {

namespace Item = ColumnElevationItem;

// Length of the upper column drawn above the floor level, whatever its real height. The width
// dimension stands at this height too, unless a bar end reaches higher.
constexpr double kUpperColumnShown = 1600;
// kInnerBarCover, kDowelClearCover and kWideGapExtra are multiples of the cover, unlike the
// lengths around them: a cover of 50 turns them into 75, 87.5 and 37.5.
constexpr double kInnerBarCover = 1.5;
constexpr double kDowelClearCover = 1.75;
constexpr double kDowelAxisClearance = 50;
constexpr double kWideGapExtra = 0.75;
constexpr double kCrankedInsideJog = 100;
constexpr double kLargeSetBack = 75;
constexpr double kSupportBarReach = 500;
constexpr double kSupportBarTop = 1400;
constexpr double kFootingHoopStart = 100;
constexpr double kFootingHoopMargin = 200;
constexpr double kDowelHoopExtra = 50;
constexpr double kSupportHoopStart = 150;
constexpr double kSupportHoopSpacing = 300;
// Stored in the z of a point, which is a drawing mark here and no coordinate. In the slab top and
// the floor line it sits on the right end of the level run across the column.
constexpr int kHiddenSegment = -1;

/// What one face of the elevation shows; the dowels are those of the upper section's face.
using FaceBars = ColumnFaceBars;

/// The symbols of the elevation, in millimetres; see `BuildElevationPolyline`.
struct Frame {
    // Borrowed from the column whose BuildElevationPolyline fills the frame; the frame lives no
    // longer than that call.
    const RbColumn* column = nullptr;
    int kind = 0;
    int item = 0;
    double x0 = 0, y0 = 0, top = 0;
    double left = 0, right = 0, leftBar = 0, rightBar = 0;
    double cover = 0, margin = 0, depth = 0, slab = 0;
    /// Between the bars of a face; `gap` is that of the item being built.
    double baseGap = 0, gap = 0;
    // How far the faces of the column above stand in from those of this one. Both are 0 on top
    // storeys, on middle dowels and without an upper type.
    double setBackLeft = 0, setBackRight = 0;
    // The whole code, its bottom and top digits with a lap read as 0, and a code for the bottom
    // joint alone. 32 gives 3, 2 and 30; 92 gives 0, 2 and 0; a weld gives -1 for each.
    int code = 0, lower = 0, upper = 0, lower10 = 0;
    // stagger lifts the splices of the right face above those of the left, and is 0 for lapped
    // bars. The starts are the levels where this storey's own bars begin; maxTop is measured up
    // from the top level, not from y0.
    double stagger = 0, leftStart = 0, rightStart = 0, maxTop = -1;
    std::array<FaceBars, 2> faces;
    // These flags cover the bars of the whole section, whereas faces tells what stands at the two
    // drawn faces. A kind flagged here but missing at both faces is drawn near the axis by
    // BuildInsideBar.
    bool anyStraight = false, anyCranked = false, anyHookedKinds = false, anyAnchored = false;
    double anchoredTop = -1;
    std::vector<HoopLevel> hoops;
    std::vector<HoopLevel> subHoops;
    double endZone = 0;

    const RbColumn& c() const { return *column; }
    bool IsKind(std::initializer_list<ColumnFloorKind> kinds) const
    {
        return std::ranges::any_of(kinds, [this](ColumnFloorKind k) { return kind == static_cast<int>(k); });
    }
    // The floor level y0 is the top of the footing, so its depth is taken downwards. DowelBase is
    // the level of the hooked dowel feet, one bottom cover above the underside.
    double FootingBottom() const { return y0 - c().footingDepth; }
    double DowelBase() const { return FootingBottom() + c().bottomCover; }
};

bool IsTopKind(const Frame& f)
{
    return f.IsKind({ColumnFloorKind::Top, ColumnFloorKind::DowelAndTop});
}

/// Ordinary and middle-dowel floors show the column above.
bool ShowsUpperColumn(const Frame& f)
{
    return f.IsKind({ColumnFloorKind::Ordinary, ColumnFloorKind::DowelAndMiddle});
}

bool HasFooting(const Frame& f)
{
    return f.IsKind({ColumnFloorKind::DowelAndTop, ColumnFloorKind::DowelAndMiddle});
}

void Add(PointList& out, double x, double y, double z = 0)
{
    out.push_back({x, y, z});
}

void HideLast(PointList& out)
{
    // The list must already hold a point.
    out[out.GetCount() - 1].z = kHiddenSegment;
}

/// The first point becomes a jog that shows a lap of `length`, to the inside of the face.
void AddLapJog(const Frame& f, PointList& out, double length, int side)
{
    // Works on the first point of the list, so the bar has to be built from its bottom upwards
    // before this is called.
    AddStartHook(out, length, f.cover / 2, side < 0);
}

void AddLapJogAtEnd(const Frame& f, PointList& out, double length, int side)
{
    // The jog can be made at the start of a list only, so the list is turned round for it and then
    // back into its drawing order.
    std::reverse(out.begin(), out.end());
    AddLapJog(f, out, length, side);
    std::reverse(out.begin(), out.end());
}

void AddSpliceSymbols(PointList& out, int code)
{
    AddEndSymbols(out, code);
}

// Outlines.

void BuildSlabTop(const Frame& f, PointList& out)
{
    Add(out, f.left - f.margin, f.top);
    // Other floors break the line at the upper column: it climbs one side, crosses at the cut
    // height and comes down the other. The setbacks narrow that part when the upper section is
    // smaller.
    if (!IsTopKind(f)) {
        Add(out, f.left + f.setBackLeft, f.top);
        Add(out, f.left + f.setBackLeft, f.top + kUpperColumnShown);
        Add(out, f.right - f.setBackRight, f.top + kUpperColumnShown, kHiddenSegment);
        Add(out, f.right - f.setBackRight, f.top);
    }
    Add(out, f.right + f.margin, f.top);
}

void BuildHeadSoffit(const Frame& f, PointList& out)
{
    const double soffit = f.top - f.slab;
    Add(out, f.left - f.margin, soffit);
    Add(out, f.left, soffit);
    // The drop to the beam soffit. depth is the larger of slab and beam: a slab of 150 and a beam
    // of 600 step down 450, while a beam no deeper than the slab makes these points fall on the
    // soffit line.
    Add(out, f.left, f.top - f.depth);
    Add(out, f.right, f.top - f.depth);
    Add(out, f.right, soffit);
    Add(out, f.right + f.margin, soffit);
}

void BuildFloorLine(const Frame& f, PointList& out)
{
    const bool middleDowel = f.IsKind({ColumnFloorKind::DowelAndMiddle});
    const double head = middleDowel ? f.top - f.slab : f.top - f.depth;
    Add(out, f.left - f.margin, f.y0);
    Add(out, f.left, f.y0);
    Add(out, f.left, head);
    Add(out, f.right, head);
    // With no beam below the slab the head line would lie on the slab's soffit, so its run is
    // marked hidden. The points stay in the list, which keeps the line in one piece down to the
    // right foot.
    if (middleDowel || f.slab >= f.c().beamDepth)
        HideLast(out);
    Add(out, f.right, f.y0);
    Add(out, f.right + f.margin, f.y0);
}

void AddFootingRun(const Frame& f, PointList& out)
{
    Add(out, f.left - f.margin, f.y0);
    Add(out, f.left - f.margin, f.FootingBottom());
    Add(out, f.right + f.margin, f.FootingBottom());
    Add(out, f.right + f.margin, f.y0);
}

void BuildOutline(const Frame& f, PointList& out)
{
    const double soffit = f.top - f.slab;
    // Runs from the right foot up, over the top to the left and down to the left foot. A footing
    // carries on from there, below the floor and back up to the right; without one the line stays
    // open across the foot.
    Add(out, f.right, f.y0);
    Add(out, f.right, soffit);
    Add(out, f.right + f.margin, soffit);
    Add(out, f.right + f.margin, f.top);
    if (!IsTopKind(f)) {
        Add(out, f.right - f.setBackRight, f.top);
        Add(out, f.right - f.setBackRight, f.top + kUpperColumnShown);
        Add(out, f.left + f.setBackLeft, f.top + kUpperColumnShown);
        Add(out, f.left + f.setBackLeft, f.top);
    }
    Add(out, f.left - f.margin, f.top);
    Add(out, f.left - f.margin, soffit);
    Add(out, f.left, soffit);
    Add(out, f.left, f.y0);
    if (HasFooting(f))
        AddFootingRun(f, out);
}

void BuildSlabBand(Frame f, PointList& out)
{
    // The frame is taken by value so that this margin can replace the caller's: the band keeps the
    // width set by the storey height even when the elevation is asked for with another margin.
    f.margin = f.c().storeyHeight * f.c().marginRatio;
    BuildHeadSoffit(f, out);
    Add(out, f.right + f.margin, f.top);
    Add(out, f.left - f.margin, f.top);
    out.push_back(out[0]);
    for (UcPoint& p : out)
        p.z = 0;
}

// Bars of the faces.

/// The bar line of a face, stepped inwards by a gap for each kind of bar drawn before `order` (0 cranked,
/// 1 straight, 2 hooked, 3 dowels), and by the crank past cranked bars.
double GetFaceBarX(const Frame& f, int face, int order)
{
    // With a cover of 50 and the default gap, straight bars get a gap of 112.5. Beside cranked
    // bars offset by 25, the left straight bar stands 137.5 inside leftBar, and dowels behind both
    // kinds stand 250 inside. The right face mirrors this. A kind that the face lacks takes no
    // room.
    const FaceBars& bars = f.faces[face];
    const std::array<bool, 3> before{bars.cranked, bars.straight, bars.hooked};
    const double inwards = face == 0 ? 1 : -1;
    double x = face == 0 ? f.leftBar : f.rightBar;
    for (int i = 0; i < order && i < 3; ++i) {
        if (before[static_cast<std::size_t>(i)])
            x += inwards * (f.gap + (i == 0 ? bars.crankOffset : 0));
    }
    return x;
}

// Positive towards the axis from the left face; the opposite sign to HookDirection, which points
// out of the column.
int FaceSide(int face)
{
    return face == 0 ? 1 : -1;
}

double HookDirection(int face)
{
    return face == 0 ? -1 : 1;
}

double FaceStart(const Frame& f, int face)
{
    return face == 0 ? f.leftStart : f.rightStart;
}

/// The upper end of a bar that laps into the storey above when the top has no coupler.
double RightUpperEnd(const Frame& f, int face, double end)
{
    // The stagger belongs to the right face and to a top end with a coupler or weld. A lapped top
    // ends level on both faces.
    return face == 1 && f.upper != 0 ? end + f.stagger : end;
}

void BuildLowerBar(const Frame& f, int face, PointList& out)
{
    const RbColumn& c = f.c();
    const double x = face == 0 ? f.leftBar : f.rightBar;
    // On a footing with a single storey the lower bar is the dowel itself: it starts at the tip of
    // its hook in the footing, turns up at the bar line and rises past the floor by the splice
    // length.
    if (f.IsKind({ColumnFloorKind::DowelAndTop})) {
        Add(out, x + HookDirection(face) * c.dowelHookLength, f.DowelBase());
        Add(out, x, f.DowelBase());
        Add(out, x, f.y0 + c.upperSpliceLength + (face == 1 && f.code != 0 ? f.stagger : 0));
        return;
    }
    // A middle dowel has no separate lower bar, because BuildThroughDowel draws one bar from the
    // footing up through the storey.
    if (!f.IsKind({ColumnFloorKind::Ordinary, ColumnFloorKind::Top}))
        return;
    if (f.code == SpliceCode::kLapped) {
        Add(out, x, f.y0 - c.upperSpliceLength / 2.0);
        Add(out, x, f.y0 + c.upperSpliceLength);
    } else if (f.code < SpliceCode::kLapBelow) {
        // The bar from below ends exactly where this storey's bar starts: with a splice height of
        // 800 and a stagger of 600, at 800 above the floor on the left and 1400 on the right, the
        // same levels as leftStart and rightStart. Welds come this way too, their code being -1.
        Add(out, x, f.y0 - c.lowerSpliceHeight);
        Add(out, x, f.y0 + c.lowerSpliceHeight + (face == 1 ? f.stagger : 0));
    } else {
        // With a lapped bottom this storey's bar starts at the floor, so the lower one overlaps it
        // by the full splice height, without stagger.
        Add(out, x, f.y0 - c.lowerSpliceHeight / 2.0);
        Add(out, x, f.y0 + c.lowerSpliceHeight);
    }
}

/// Laps or splice symbols of a bar that runs on into the storey above.
void MarkContinuingBar(const Frame& f, int face, PointList& out)
{
    const RbColumn& c = f.c();
    if (f.code == SpliceCode::kLapped) {
        AddLapJog(f, out, c.upperSpliceLength, FaceSide(face));
        return;
    }
    // The symbols go on while the bar still has its plain ends; the jog reworks the first point
    // afterwards. Code 92 needs both, a coupler at the top and a lap at the bottom.
    AddSpliceSymbols(out, f.code);
    if (f.code >= SpliceCode::kLapBelow)
        AddLapJog(f, out, c.lowerSpliceHeight, FaceSide(face));
}

void BuildCrankedBar(const Frame& f, int face, PointList& out)
{
    const FaceBars& bars = f.faces[face];
    if (!bars.cranked)
        return;
    const RbColumn& c = f.c();
    const double x = face == 0 ? f.leftBar : f.rightBar;
    // HookDirection points outwards, so subtracting it moves the bar towards the axis.
    const double cranked = x - HookDirection(face) * bars.crankOffset;
    // The left bar ends at the splice length when its top has a coupler or weld. Otherwise, and on
    // the right face, the highest end among the straight and cranked bars is used.
    const bool upperRule = face == 0 && f.upper != 0;
    Add(out, x, FaceStart(f, face));
    // The bar leaves its line at the beam soffit and reaches the new one at the top level, so the
    // whole sideways step falls within the depth of the joint.
    Add(out, x, f.top - f.depth);
    Add(out, cranked, f.top);
    Add(out, cranked, f.top + (upperRule ? c.upperSpliceLength : f.maxTop));
    MarkContinuingBar(f, face, out);
}

void BuildStraightBar(const Frame& f, int face, PointList& out)
{
    const FaceBars& bars = f.faces[face];
    if (!bars.straight)
        return;
    const double x = GetFaceBarX(f, face, 1);
    const double end = f.upper != 0 ? f.c().upperSpliceLength : f.maxTop;
    Add(out, x, FaceStart(f, face));
    Add(out, x, RightUpperEnd(f, face, f.top + end));
    // A cranked bar at the same face already carries the splice symbols or the lap, and a second
    // set beside it would overlap.
    if (!bars.cranked)
        MarkContinuingBar(f, face, out);
}

void BuildHookedBar(const Frame& f, int face, PointList& out)
{
    const FaceBars& bars = f.faces[face];
    if (!bars.hooked)
        return;
    const RbColumn& c = f.c();
    const double x = GetFaceBarX(f, face, 2);
    const double head = f.top - c.topClearance;
    Add(out, x, FaceStart(f, face));
    Add(out, x, head);
    Add(out, x + HookDirection(face) * c.mainHookLength, head);
    // The top ends in a hook and has no joint there, so the code is cut to its bottom half: 32 is
    // drawn as 30. A weld keeps -1.
    if (f.lower != 0) {
        // Without a joint below, the lap is shown here only if no cranked or straight bar at the
        // face shows it already. Its length follows the bottom of the code: the splice length for
        // code 0, the lower splice height from 90 on.
        AddSpliceSymbols(out, f.lower10);
    } else if (!bars.cranked && !bars.straight) {
        const double lap = f.code < SpliceCode::kLapBelow ? c.upperSpliceLength : c.lowerSpliceHeight;
        AddLapJog(f, out, lap, FaceSide(face));
    }
}

void BuildUpperDowel(const Frame& f, int face, PointList& out)
{
    if (!f.faces[face].dowels)
        return;
    const RbColumn& c = f.c();
    double x = GetFaceBarX(f, face, 3);
    // The dowel has to stand inside the narrower column above. In a column 600 wide with a setback
    // of 100 and a cover of 50, the left dowel stands at least 187.5 from the face and at most
    // 250, which is 50 short of the axis. The axis limit is applied last and wins in a narrow
    // column.
    if (face == 0)
        x = std::min(std::max(x, f.left + f.setBackLeft + kDowelClearCover * f.cover), f.x0 - kDowelAxisClearance);
    else
        x = std::max(std::min(x, f.right - f.setBackRight - kDowelClearCover * f.cover),
                     f.x0 + kDowelAxisClearance);
    Add(out, x, f.top - c.dowelDevLength2);
    Add(out, x, RightUpperEnd(f, face, f.top + c.upperSpliceLength));
    // The units digit 2 read as a code of its own means no joint below and a coupler on top, which
    // is what a dowel starting in this storey has.
    if (f.upper == SpliceCode::kDowelCoupler)
        AddSpliceSymbols(out, f.upper);
}

void BuildTopStoreyBar(const Frame& f, int face, PointList& out)
{
    if (!IsTopKind(f))
        return;
    const RbColumn& c = f.c();
    const double x = face == 0 ? f.leftBar : f.rightBar;
    const double head = f.top - c.topClearance;
    Add(out, x, FaceStart(f, face));
    Add(out, x, head);
    // Method 0 bends the main bars themselves. With 1 and 2 they end straight under the slab top,
    // and BuildUBarCap or BuildEndTie draws the separate bar that closes them.
    if (c.topTieMethod == 0)
        Add(out, x + HookDirection(face) * c.mainHookLength, head);
    if (f.code != SpliceCode::kLapped)
        AddSpliceSymbols(out, f.lower10);
    else
        AddLapJog(f, out, c.upperSpliceLength, FaceSide(face));
}

void BuildEndTie(const Frame& f, int face, PointList& out)
{
    const RbColumn& c = f.c();
    if (!IsTopKind(f) || c.topTieMethod != 2)
        return;
    // One and a half covers from the face, half a cover inside the main bar, so the two vertical
    // legs do not coincide.
    const double x = face == 0 ? f.left + kInnerBarCover * f.cover : f.right - kInnerBarCover * f.cover;
    const double head = f.top - c.topClearance;
    Add(out, x, head - c.endTieLength);
    Add(out, x, head);
    Add(out, x + HookDirection(face) * c.mainHookLength, head);
}

void BuildThroughDowel(const Frame& f, int face, PointList& out)
{
    if (!f.IsKind({ColumnFloorKind::DowelAndMiddle}))
        return;
    const RbColumn& c = f.c();
    const double x = face == 0 ? f.leftBar : f.rightBar;
    Add(out, x + HookDirection(face) * c.dowelHookLength, f.DowelBase());
    Add(out, x, f.DowelBase());
    // One bar from the footing hook to its splice above the next floor, without a joint at y0. Its
    // right end is staggered for couplers and welds, but a weld gets no symbol, since its code is
    // negative.
    Add(out, x, f.top + c.upperSpliceLength + (face == 1 && f.code != 0 ? f.stagger : 0));
    if (f.code > 0)
        AddSpliceSymbols(out, f.code);
}

using FaceBuilder = void (*)(const Frame&, int, PointList&);

/// Indexed by the item less `kLowerBar`.
constexpr std::array<FaceBuilder, 8> kFaceBuilders{
    BuildLowerBar,  BuildCrankedBar,   BuildStraightBar, BuildHookedBar,
    BuildUpperDowel, BuildTopStoreyBar, BuildEndTie,      BuildThroughDowel};

// Bars away from the faces.

void BuildInsideBar(const Frame& f, PointList& out)
{
    const RbColumn& c = f.c();
    // The kinds share the space round the axis: anchored bars on it, straight ones one and a half
    // covers to the right, cranked and hooked ones as far to the left. Apart from anchored bars, a
    // kind is drawn here only if neither face shows it.
    const double inner = f.x0 - kInnerBarCover * f.cover;
    switch (f.item) {
    case Item::kAnchoredInside:
        if (!f.anyAnchored)
            return;
        Add(out, f.x0, f.rightStart);
        Add(out, f.x0, f.top + f.anchoredTop);
        if (f.upper != 0)
            AddSpliceSymbols(out, f.lower10);
        return;
    case Item::kStraightInside:
        if (f.faces[0].straight || f.faces[1].straight || !f.anyStraight)
            return;
        Add(out, f.x0 + kInnerBarCover * f.cover, f.rightStart);
        Add(out, f.x0 + kInnerBarCover * f.cover, f.top + f.maxTop);
        if (f.upper != 0)
            AddSpliceSymbols(out, f.code);
        return;
    case Item::kCrankedInside:
        if (f.faces[0].cranked || f.faces[1].cranked || !f.anyCranked)
            return;
        Add(out, inner, f.leftStart);
        Add(out, inner, f.top - f.depth);
        // The crank is a fixed 100 here, since crankOffset is measured for bars at the faces only.
        Add(out, inner - kCrankedInsideJog, f.top);
        Add(out, inner - kCrankedInsideJog, f.top + c.upperSpliceLength);
        if (f.code != 0)
            AddSpliceSymbols(out, f.code);
        return;
    case Item::kHookedInside:
        if (f.faces[0].hooked || f.faces[1].hooked || !f.anyHookedKinds)
            return;
        Add(out, inner, f.leftStart);
        Add(out, inner, f.top - c.topClearance);
        Add(out, inner - c.mainHookLength, f.top - c.topClearance);
        return;
    default:
        return;
    }
}

void BuildUBarCap(const Frame& f, PointList& out)
{
    const RbColumn& c = f.c();
    if (!IsTopKind(f) || c.topTieMethod != 1)
        return;
    const double head = f.top - c.topClearance;
    // One bar over both faces: up the left leg, across under the slab top and down the right leg.
    // Both of its ends lap with main bars, hence a jog at each end of the list, with opposite
    // sides so that both turn inwards.
    Add(out, f.leftBar, head - c.endTieLength);
    Add(out, f.leftBar, head);
    Add(out, f.rightBar, head);
    Add(out, f.rightBar, head - c.endTieLength);
    AddLapJog(f, out, c.endTieLength - f.cover, 1);
    AddLapJogAtEnd(f, out, c.endTieLength - f.cover, -1);
}

// Hoops.

void AddHoopPairs(const Frame& f, const std::vector<HoopLevel>& levels, PointList& out)
{
    for (const HoopLevel& level : levels) {
        // z carries the negated zone, so that the drawing can tell the zones apart. Two successive
        // points make one hoop, and the heights count from the floor.
        const double z = -static_cast<double>(level.zone);
        Add(out, f.leftBar, f.y0 + level.height, z);
        Add(out, f.rightBar, f.y0 + level.height, z);
    }
}

/// `count` hoops from 100 above the bottom bars of a footing.
std::vector<double> GetFootingHoopHeights(double bottomBars, int footingDepth, int bottomCover, int count)
{
    const int span = footingDepth - bottomCover - static_cast<int>(kFootingHoopMargin);
    // With a depth of 700, a cover of 100 and 3 hoops, the span is 400 and the step 200: hoops at
    // 100, 300 and 500 above the bottom bars, the last one 100 below the footing's top. The
    // division is between integers, so a remainder shortens the steps. The divisor stays at 1 or
    // more; a count of 1 gives one hoop at 100, a count of 0 none.
    const double step = span / std::max(count < 2 ? 2 : count - 1, 1);
    std::vector<double> heights;
    for (int k = 0; k < count; ++k)
        heights.push_back(bottomBars + kFootingHoopStart + k * step);
    return heights;
}

void AddFootingHoops(const Frame& f, PointList& out)
{
    const RbColumn& c = f.c();
    for (double h : GetFootingHoopHeights(f.DowelBase(), c.footingDepth, c.bottomCover, c.footingHoopCount)) {
        Add(out, f.leftBar, h);
        Add(out, f.rightBar, h);
    }
}

// Dimensions.

void AddVertical(PointList& out, double x, double from, double to)
{
    Add(out, x, from);
    Add(out, x, to);
}

/// The chain beside the hoops: the floor, the first hoop, the zone limits, the last hoop and the head.
void BuildHoopChain(const Frame& f, PointList& out)
{
    if (f.hoops.size() < 1)
        return;
    const RbColumn& c = f.c();
    const double x = f.item == Item::kHoopChainAtFace ? f.left : f.rightBar;
    Add(out, x, f.y0);
    Add(out, x, f.y0 + f.hoops.front().height);
    // The zone limits are dimensioned only when the levels really carry zones; a seismic column
    // whose first hoop is plain gets the short chain.
    const bool zoned = c.seismic && f.hoops.front().zone != HoopZone::Plain;
    if (zoned) {
        Add(out, x, f.y0 + f.endZone);
        Add(out, x, f.y0 + c.storeyHeight - f.depth - f.endZone);
    }
    double last = f.hoops.back().height;
    int changes = 0;
    for (std::size_t i = 1; i < f.hoops.size(); ++i) {
        // The third change of zone ends the chain at the hoop before it. For zones in the order A
        // A B B C C D, the last hoop taken is the second C. With fewer changes the topmost hoop
        // stays the last.
        if (f.hoops[i].zone != f.hoops[i - 1].zone && ++changes == 3) {
            last = f.hoops[i - 1].height;
            break;
        }
    }
    Add(out, x, f.y0 + last);
    // An exterior column is measured to the slab's soffit, another one to the head under the beam.
    Add(out, x, c.exteriorColumn ? f.top - f.slab : f.top - f.depth);
}

void BuildHoopSpace(const Frame& f, PointList& out)
{
    const std::vector<HoopLevel>& h = f.hoops;
    if (h.size() < 2)
        return;
    // Falls back to the topmost pair when the loop finds none. With zones it takes the pair across
    // the first change; without them the first pair starting above mid height: hoops at 50, 350,
    // 650 and 950 have their middle at 500, so 650 to 950 is dimensioned.
    std::size_t first = h.size() - 2;
    const bool marked = h.front().zone != HoopZone::Plain;
    const double half = (h.front().height + h.back().height) / 2;
    for (std::size_t i = 0; i + 1 < h.size(); ++i) {
        if (marked ? h[i + 1].zone != h[i].zone : h[i].height > half) {
            first = i;
            break;
        }
    }
    Add(out, f.rightBar, f.y0 + h[first].height);
    Add(out, f.rightBar, f.y0 + h[first + 1].height);
}

// Declared ahead because some dimensions read their points from the finished bar they measure,
// which keeps the two in step when a bar is moved.
PointList BuildItem(const Frame& f, int item);

void BuildWidthDimension(const Frame& f, PointList& out)
{
    const double d = std::max(f.maxTop, kUpperColumnShown);
    // A setback of more than 75 on either side splits the width into three parts: a column of 700
    // below one of 540, centred, reads 80, 540, 80. Smaller steps leave one dimension over the
    // full width.
    if (f.setBackLeft > kLargeSetBack || f.setBackRight > kLargeSetBack) {
        Add(out, f.left, f.top + d);
        Add(out, f.left + f.setBackLeft, f.top + d);
        Add(out, f.right - f.setBackRight, f.top + d);
        Add(out, f.right, f.top + d);
        return;
    }
    const double y = ShowsUpperColumn(f) ? f.top + d : f.top;
    Add(out, f.left, y);
    Add(out, f.right, y);
}

void BuildTopDimension(const Frame& f, PointList& out)
{
    const RbColumn& c = f.c();
    const double head = f.top - c.topClearance;
    switch (f.item) {
    case Item::kTopClearanceDimension:
        // Placed beyond the hook tip. With the U-bar cap no hook points outwards, so it stays on
        // the bar line.
        if (IsTopKind(f) || c.CountMainHooked() > 0)
            AddVertical(out, f.rightBar + (c.topTieMethod != 1 ? c.mainHookLength : 0), head, f.top);
        return;
    case Item::kTopHookDimension:
        if (IsTopKind(f)) {
            if (c.topTieMethod == 0 || c.topTieMethod == 2) {
                const double x = c.topTieMethod == 2 ? f.right - kInnerBarCover * f.cover : f.rightBar;
                Add(out, x, f.top);
                Add(out, x + c.mainHookLength, f.top);
            }
        } else if (f.faces[1].hooked) {
            const PointList hooked = BuildItem(f, Item::kHooked + Item::kRightFace);
            // Relies on the hook's bend and tip being the last two points of the hooked bar. A
            // change to the end of that list moves this dimension.
            if (hooked.GetCount() >= 2)
                out = {hooked[hooked.GetCount() - 2], hooked[hooked.GetCount() - 1]};
        }
        return;
    case Item::kEndTieDimension:
        if (IsTopKind(f) && (c.topTieMethod == 1 || c.topTieMethod == 2))
            AddVertical(out, f.rightBar, head - c.endTieLength, head);
        return;
    default:
        return;
    }
}

void BuildBarDimension(const Frame& f, PointList& out)
{
    const RbColumn& c = f.c();
    if (f.item == Item::kAnchorageDimension) {
        const PointList anchored = BuildItem(f, Item::kAnchoredInside);
        // The bar comes back empty on a top storey or without anchored bars, and then there is
        // nothing to measure. The x is read from the last but one point, away from any jog or
        // symbol at the foot.
        if (anchored.GetCount() >= 2) {
            const double x = anchored[anchored.GetCount() - 2].x;
            AddVertical(out, x, f.top, anchored[anchored.GetCount() - 1].y);
        }
        return;
    }
    PointList dowel = BuildItem(f, Item::kUpperDowel);
    // The left face may have no dowels while the right one does, so the right is tried second.
    // Both start at the same depth below the top level, so either gives the same length.
    if (dowel.GetCount() < 2)
        dowel = BuildItem(f, Item::kUpperDowel + Item::kRightFace);
    if (dowel.GetCount() >= 2)
        AddVertical(out, dowel[0].x, f.top - c.dowelDevLength2, f.top);
}

void BuildFootingDimension(const Frame& f, PointList& out)
{
    const RbColumn& c = f.c();
    const bool dowelTop = f.IsKind({ColumnFloorKind::DowelAndTop});
    switch (f.item) {
    case Item::kFootingDimension:
        if (HasFooting(f))
            AddVertical(out, f.left - f.margin, f.FootingBottom(), f.y0);
        return;
    case Item::kSupportBar1:
    case Item::kSupportBar2: {
        const int needed = f.item == Item::kSupportBar1 ? 1 : 2;
        if (!HasFooting(f) || c.supportBarCount < needed)
            return;
        const bool first = needed == 1;
        // The two support bars lean across each other: the first from the right side of the
        // footing to the left face of the column, the second mirrored. The second needs a count of
        // at least 2.
        Add(out, first ? f.right + kSupportBarReach : f.left - kSupportBarReach, f.DowelBase());
        Add(out, first ? f.left : f.right, f.y0 + kSupportBarTop);
        return;
    }
    case Item::kDowelHookDimension:
        if (HasFooting(f))
            Add(out, f.rightBar, f.FootingBottom()), Add(out, f.rightBar + c.dowelHookLength, f.FootingBottom());
        return;
    case Item::kBottomCoverDimension:
        if (HasFooting(f))
            AddVertical(out, f.right + c.mainHookLength, f.FootingBottom(), f.DowelBase());
        return;
    case Item::kFootingDepthDimension:
        if (dowelTop)
            AddVertical(out, f.left - f.margin, f.FootingBottom(), f.y0);
        return;
    case Item::kFootingHookDimension:
        if (dowelTop)
            Add(out, f.rightBar, f.FootingBottom()), Add(out, f.rightBar + c.mainHookLength, f.FootingBottom());
        return;
    default:
        return;
    }
}

void BuildLevelDimension(const Frame& f, PointList& out)
{
    const RbColumn& c = f.c();
    switch (f.item) {
    case Item::kSlabDimension:
        AddVertical(out, f.left - f.margin, f.top - f.slab, f.top);
        return;
    case Item::kStoreyDimension:
        AddVertical(out, f.left - f.margin, f.y0, f.top);
        return;
    case Item::kSpliceDimension: {
        // Lapped bars are measured by their lap above the floor, others by the height of the
        // splice. A middle dowel passes the floor in one piece and has neither.
        const double v = f.code != 0 ? c.lowerSpliceHeight : c.upperSpliceLength;
        if (!f.IsKind({ColumnFloorKind::DowelAndMiddle}) && v > 0)
            AddVertical(out, f.left, f.y0, f.y0 + v);
        return;
    }
    case Item::kGirderDimension:
        if (c.beamDepth > f.slab)
            AddVertical(out, f.left, f.top - c.beamDepth, f.top);
        return;
    case Item::kUpperLapDimension: {
        const bool middle = f.IsKind({ColumnFloorKind::DowelAndMiddle});
        // Lapped bars take the highest real bar end, which is -1 without straight or cranked bars;
        // the test for a positive length then drops the dimension.
        const double v = middle || f.code != 0 ? c.upperSpliceLength : f.maxTop;
        if (ShowsUpperColumn(f) && v > 0)
            AddVertical(out, f.left, f.top, f.top + v);
        return;
    }
    default:
        return;
    }
}

PointList BuildItem(const Frame& frame, int item)
{
    // A copy, because item and gap belong to the item being built and a dimension may build a
    // second item from the same frame.
    Frame f = frame;
    f.item = item;
    // An item built for another takes its own gap, not that of the asking one.
    f.gap = item >= Item::kStraight ? f.baseGap + kWideGapExtra * f.cover : f.baseGap;
    PointList out;
    const int faceItem = item >= Item::kLowerBar + Item::kRightFace ? item - Item::kRightFace : item;
    const int face = item >= Item::kLowerBar + Item::kRightFace ? 1 : 0;
    // The right face repeats the items of the left, shifted by kRightFace. Larger items are
    // shifted back by the same sum, so the test on the unshifted item keeps one of them from
    // landing in the table by chance.
    if (faceItem >= Item::kLowerBar && faceItem <= Item::kThroughDowel && item < Item::kAnchoredInside) {
        kFaceBuilders[static_cast<std::size_t>(faceItem - Item::kLowerBar)](f, face, out);
        return out;
    }
    switch (item) {
    case Item::kSlabTop: BuildSlabTop(f, out); break;
    case Item::kHeadSoffit: BuildHeadSoffit(f, out); break;
    case Item::kFloorLine: BuildFloorLine(f, out); break;
    case Item::kFootingBottom:
        if (HasFooting(f))
            Add(out, f.left - f.margin, f.FootingBottom()), Add(out, f.right + f.margin, f.FootingBottom());
        break;
    case Item::kOutline: BuildOutline(f, out); break;
    case Item::kSlabBand: BuildSlabBand(f, out); break;
    case Item::kMainHoops: AddHoopPairs(f, f.hoops, out); break;
    case Item::kSubHoops: AddHoopPairs(f, f.subHoops, out); break;
    case Item::kFootingHoops:
        if (HasFooting(f))
            AddFootingHoops(f, out);
        break;
    case Item::kAnchoredInside:
    case Item::kStraightInside:
    case Item::kCrankedInside:
    case Item::kHookedInside:
        // On a top storey the bars end below the slab, as BuildTopStoreyBar draws them, so nothing
        // passes near the axis into a column above.
        if (!IsTopKind(f))
            BuildInsideBar(f, out);
        break;
    case Item::kUBarCap: BuildUBarCap(f, out); break;
    case Item::kSlabDimension:
    case Item::kStoreyDimension:
    case Item::kSpliceDimension:
    case Item::kGirderDimension:
    case Item::kUpperLapDimension: BuildLevelDimension(f, out); break;
    case Item::kWidthDimension: BuildWidthDimension(f, out); break;
    case Item::kHoopChain:
    case Item::kHoopChainAtFace:
        if (f.hoops.size() >= 1)
            BuildHoopChain(f, out);
        break;
    case Item::kHoopSpace: BuildHoopSpace(f, out); break;
    case Item::kTopClearanceDimension:
    case Item::kTopHookDimension:
    case Item::kEndTieDimension: BuildTopDimension(f, out); break;
    case Item::kAnchorageDimension:
    case Item::kDowelDimension: BuildBarDimension(f, out); break;
    // An item known to neither switch ends in the default of BuildFootingDimension, which adds
    // nothing, so the caller gets an empty list.
    default: BuildFootingDimension(f, out); break;
    }
    return out;
}

} // namespace

int RbColumn::GetSectionShift(double* left, double* right) const
{
    *left = 0;
    *right = 0;
    if (!ownType)
        return 0;
    const int kind = GetFloorKind();
    const bool aligned = kind == static_cast<int>(ColumnFloorKind::Top) ||
                         kind == static_cast<int>(ColumnFloorKind::DowelAndTop) ||
                         kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle);
    // These floors are drawn with aligned faces, so the shifts stay 0 there even when an upper
    // type is known. The returned width is that of the own section, with fractions cut off, and 0
    // without a type.
    if (upperType && !aligned) {
        const std::array<double, 8> extents = GetSectionExtents();
        *left = extents[7];
        *right = extents[5];
    }
    return static_cast<int>(GetSectionSize(*ownType).x);
}

int RbColumn::BuildElevationPolyline(UcPoint base, int item, PointList* out, double gap, double margin) const
{
    out->RemoveAll();
    if (!ownType)
        return 0;
    // Footing dowels have their own item numbers, so the same item means another thing on that
    // floor kind. The gap and margin do not reach that drawing.
    if (GetFloorKind() == static_cast<int>(ColumnFloorKind::Dowel))
        return BuildDowelPolyline(base, item, out);
    Frame f;
    f.column = this;
    f.kind = GetFloorKind();
    const UcPoint size = GetSectionSize(*ownType);
    // The elevation shows the narrower side of the section: 400 by 700 is drawn 400 wide.
    const double half = std::min(size.x, size.y) / 2;
    f.x0 = base.x;
    f.y0 = base.y;
    f.top = base.y + storeyHeight;
    f.left = f.x0 - half;
    f.right = f.x0 + half;
    f.cover = GetColumnCover();
    f.leftBar = f.left + f.cover;
    f.rightBar = f.right - f.cover;
    // A margin or gap of 0 asks for the default. For the gap that is one and a half covers, 75 for
    // a cover of 50.
    f.margin = margin != 0 ? margin : storeyHeight * marginRatio;
    f.baseGap = gap != 0 ? gap : kInnerBarCover * f.cover;
    f.slab = slabThickness;
    f.depth = std::max(slabThickness, beamDepth);
    GetSectionShift(&f.setBackLeft, &f.setBackRight);
    f.code = spliceCode;
    f.lower = SpliceCode::GetLowerKind(spliceCode);
    f.upper = SpliceCode::GetUpperKind(spliceCode);
    // The weld's -1 is a mark and not a digit; multiplied by ten it would no longer be recognised
    // as a weld.
    f.lower10 = spliceCode == SpliceCode::kWelded ? SpliceCode::kWelded : 10 * f.lower;
    f.stagger = spliceCode != 0 ? GetStandards().Get(ColumnOption::ColumnCouplerOffsetHeight) : 0;
    // Where the bottom has a coupler or weld, this storey's bar begins at the joint and not at the
    // floor. A lapped bottom gives lower 0, so the bar starts at the floor and overlaps the one
    // below.
    f.leftStart = f.lower != 0 ? f.y0 + lowerSpliceHeight : f.y0;
    f.rightStart = f.lower != 0 ? f.y0 + lowerSpliceHeight + f.stagger : f.y0;
    f.maxTop = GetMaxTopEnd(mainLinks, false);
    for (const ColumnBarLink& link : mainLinks) {
        const int kind = link.linkKind;
        f.anyStraight |= kind == static_cast<int>(BarLinkKind::Straight);
        f.anyCranked |= kind == static_cast<int>(BarLinkKind::Cranked);
        // Kinds from 2 to 9 count as hooked. Cranked is 10, so an open upper limit would take it
        // in.
        f.anyHookedKinds |= kind >= static_cast<int>(BarLinkKind::Hooked) && kind <= 9;
    }
    // Side bars take part here because they can be anchored as well; the other flags come from the
    // main bars alone. The highest anchored end sets the height of the one bar that stands for
    // them.
    for (const ColumnBarLinkArray* links : {&mainLinks, &sideLinks}) {
        for (const ColumnBarLink& link : *links) {
            if (link.linkKind != static_cast<int>(BarLinkKind::Anchored))
                continue;
            f.anyAnchored = true;
            f.anchoredTop = std::max(f.anchoredTop, static_cast<double>(link.topEnd));
        }
    }
    f.faces = GetFaceBars();
    f.hoops = GetHoopLevels(false);
    f.subHoops = GetHoopLevels(true);
    // A value below 1 is a share of the clear height, from 1 on a length. 0.25 in a storey of 3000
    // under a beam of 600 gives a quarter of 2400, so 600.
    f.endZone = endZone < 1 ? endZone * (storeyHeight - f.depth) : endZone;
    *out = BuildItem(f, item);
    return out->GetCount();
}

std::array<ColumnFaceBars, 2> RbColumn::GetFaceBars() const
{
    // Under a FaceBarsHeld the result is reused, which saves counting the links again for every
    // item of a drawing.
    if (heldFaceBars_)
        return *heldFaceBars_;
    std::array<ColumnFaceBars, 2> faces;
    const ColumnFacePoints own = GetFacePoints(false);
    const ColumnFacePoints upper = upperType ? ColumnFacePoints{own.upperBars, own.upperBars} : ColumnFacePoints{};
    for (int face = 0; face < 2; ++face) {
        const int side = face == 0 ? -1 : 1;
        ColumnFaceBars& bars = faces[static_cast<std::size_t>(face)];
        // Counting may find no cranked bar and leave the -1, which the clamp below turns into an
        // offset of 0.
        double offset = -1;
        bars.cranked = CountFaceLinks(own, side, false, static_cast<int>(BarLinkKind::Cranked), &offset) > 0;
        bars.crankOffset = std::max(offset, 0.0);
        bars.straight = CountFaceLinks(own, side, false, static_cast<int>(BarLinkKind::Straight), nullptr) > 0;
        bars.hooked = CountFaceLinks(own, side, false, static_cast<int>(BarLinkKind::Hooked), nullptr) > 0;
        bars.dowels = upperType && CountFaceLinks(upper, side * kUpperFace, false, 1, nullptr) > 0;
    }
    return faces;
}

// Holds the face bars while a series of items is built. The first guard on a column computes and
// later releases them; guards nested inside do nothing, so an inner one cannot end the outer one's
// hold. The links and types of the column must not change meanwhile, as the held result would not
// follow. The column must outlive the guard.
RbColumn::FaceBarsHeld::FaceBarsHeld(const RbColumn& column)
    : column_(column), outermost_(!column.heldFaceBars_)
{
    // The held value is still empty at this point, so GetFaceBars computes it afresh.
    if (outermost_)
        column_.heldFaceBars_ = column_.GetFaceBars();
}

RbColumn::FaceBarsHeld::~FaceBarsHeld()
{
    if (outermost_)
        column_.heldFaceBars_.reset();
}

int RbColumn::BuildDowelPolyline(UcPoint base, int item, PointList* out) const
{
    namespace Dowel = ColumnElevationItem::Dowel;
    out->RemoveAll();
    if (!ownType)
        return 0;
    const UcPoint size = GetSectionSize(*ownType);
    const double half = std::min(size.x, size.y) / 2;
    const double cv = GetColumnCover();
    const double x0 = base.x, y0 = base.y;
    const double left = x0 - half, right = x0 + half;
    const double leftBar = left + cv, rightBar = right - cv;
    // How far the footing is drawn beyond the column face. With a hook of 300 and a cover of 50 it
    // is 400; the hook starts 50 inside the face and ends 250 outside it, which leaves 150 to the
    // footing's edge.
    const double u = dowelHookLength + cv + kDowelHoopExtra;
    const double bottom = y0 - footingDepth;
    const double bars = bottom + bottomCover;
    const double shown = y0 + kUpperColumnShown;
    const auto add = [out](double x, double y) { out->push_back({x, y, 0}); };
    const auto pair = [&](double h) { add(leftBar, h), add(rightBar, h); };
    switch (item) {
    case Dowel::kLeftFace: add(left - u, y0), add(left, y0), add(left, shown); break;
    case Dowel::kRightFace: add(right + u, y0), add(right, y0), add(right, shown); break;
    case Dowel::kFootingBottom: add(left - u, bottom), add(right + u, bottom); break;
    case Dowel::kOutline:
        add(left - u, bottom), add(right + u, bottom), add(right + u, y0), add(right, y0);
        add(right, shown), add(left, shown), add(left, y0), add(left - u, y0);
        break;
    case Dowel::kFootingHoops:
        for (double h : GetFootingHoopHeights(bars, footingDepth, bottomCover, footingHoopCount))
            pair(h);
        break;
    case Dowel::kSupportHoops:
        // The support hoops stand above the footing, at 150, 450, 750 and so on from the floor, as
        // many as the count says; 0 gives an empty list.
        for (int k = 0; k < supportHoopCount; ++k)
            pair(y0 + kSupportHoopStart + k * kSupportHoopSpacing);
        break;
    case Dowel::kLeftDowel:
    case Dowel::kRightDowel: {
        const bool leftFace = item == Dowel::kLeftDowel;
        const double x = leftFace ? leftBar : rightBar;
        const double stagger =
            !leftFace && spliceCode != 0 ? GetStandards().Get(ColumnOption::ColumnCouplerOffsetHeight) : 0;
        // Drawn from the hook tip inwards to the bend and then up, so the splice end is the last
        // point. The right dowel ends higher by the stagger unless the bars are lapped.
        add(x + (leftFace ? -1 : 1) * dowelHookLength, bars), add(x, bars);
        add(x, y0 + upperSpliceLength + stagger);
        // A weld is passed on as 0, the code without a coupler at either end, while lapped bars
        // skip the call altogether.
        if (spliceCode != 0)
            AddEndSymbols(*out, spliceCode == SpliceCode::kWelded ? 0 : spliceCode);
        break;
    }
    case Dowel::kDepthDimension:
    case Dowel::kDepthDimension2: add(left - u, bottom), add(left - u, y0); break;
    case Dowel::kHookDimension: add(rightBar, bottom), add(rightBar + dowelHookLength, bottom); break;
    case Dowel::kCoverDimension: add(right + mainHookLength, bottom), add(right + mainHookLength, bars); break;
    case Dowel::kLapDimension: add(left - u, y0), add(left - u, y0 + upperSpliceLength); break;
    case Dowel::kWidthDimension: add(left, shown), add(right, shown); break;
    case Dowel::kSupportBar1:
        // Crosses the column from the right side of the footing to the left face; the second bar
        // mirrors it and needs a count of 2. Too small a count leaves the list empty.
        if (supportBarCount >= 1)
            add(right + kSupportBarReach, bars), add(left, y0 + kSupportBarTop);
        break;
    case Dowel::kSupportBar2:
        if (supportBarCount >= 2)
            add(left - kSupportBarReach, bars), add(right, y0 + kSupportBarTop);
        break;
    default: break;
    }
    return out->GetCount();
}

} // namespace kestrane
