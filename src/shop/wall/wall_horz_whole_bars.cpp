// The bars of a wall horizontal-bar drawing that go round the wall as one bar (hoops, the hooked hoop,
// the hairpin) and the manual drawing, each drawn as a schematic outline with one tag.
#include "shop/wall/wall_horz_layout.h"

#include "geometry/angles.h"
#include "geometry/dbl_line.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "settings/drawing/draw_category.h"

#include <vector>

namespace kestrane {
namespace {

using Type = VyShopWallHorzType;

constexpr int kShapeOpenHoop = 3415;
constexpr int kShapeHookedHoopSquare = 4413;
constexpr int kShapeHairpin = 3504;
constexpr int kSquare = 90;
// Total bar lengths are rounded to a multiple of this many millimetres.
constexpr int kTotalModule = 10;
/// In bar widths.
constexpr double kOutlineOffset = 1.5;
constexpr double kTickLength = 2.5;
// In text heights, unlike the two constants above.
constexpr double kTagBesideTexts = 1.25;
constexpr double kTagAtFifth = 5;

// Goes to the nearer multiple, up or down: 5003 gives 5000 and 8806 gives 8810.
int RoundTotal(int length)
{
    return RoundToModule(length, kTotalModule, RoundDirection::Nearest);
}

} // namespace

// Takes the size and other properties from the first face's bar, but drops its segments and angles
// so that the caller can set those of the whole shape. Count and spacing are the first face's too.
UcRebar WallHorzLayout::MakeWholeBar(int shape) const
{
    UcRebar item = set1_.bar;
    item.SetShapeCode(shape);
    item.segments.RemoveAll();
    item.angles.RemoveAll();
    item.count = wall_.count1;
    item.spacing = wall_.spacing1;
    return item;
}

// The outline is drawn as an open polyline, so a shape that should look closed has to bring its
// own overlapping points. A line width percentage of 0 or less gives a line without width.
void WallHorzLayout::DrawSchematic(PointList points)
{
    wall_.maker.SetLayer(EntClass::Rebar);
    wall_.maker.AddPolyline(points, false, BarColor(), wall_.lineWidthPct > 0 ? width_ : 0);
}

// The segments must be set before this call, because the shape is fitted to them here. The tag
// sits beside the first face, a fifth of the way along, and is turned half round where the wall's
// angle would make it read upside down.
void WallHorzLayout::TagWholeBar(UcRebar item)
{
    GetShapeCatalogue().FitShapeToBar(item);
    UcMRebarTag tag = MakeTag();
    tag.bars.bars.Add(item);
    ApplyTagOptions(tag.bars);
    const UcPoint fifth = GetDivisionPoint(bars1_.start, bars1_.end, kTagAtFifth);
    PlaceTag(tag, GetPolarPoint(fifth, wallAngle_ - kHalfPi, kTagBesideTexts * textHeight_),
             IsAngleReadReversed(wallAngle_) ? wallAngle_ + kPi : wallAngle_);
}

// Lays both the closed hoop, whose ends lap along the first face, and the open one with a separate
// leg at each end. The start or end dimensions are used according to where the hoop belongs.
void WallHorzLayout::LayHoop()
{
    const VyShopWallHorz& w = wall_;
    const bool open = w.endCode == Type::kOpenHoopAtEnd || w.endCode == Type::kOpenHoopAtStart;
    const bool atStart = w.IsStartHoop() || w.endCode == Type::kOpenHoopAtStart;
    const int a = atStart ? w.startA : w.endA;
    const int b = atStart ? w.startB : w.endB;
    const int c = atStart ? w.startC : w.endC;
    const int angle = atStart ? w.startAngle : w.endAngle;
    int side = RoundToInt(bars1_.GetLength());
    // An open hoop with a = 300, b = 300, c = 200 and side 4003 totals 5003, rounded to 5000, so
    // the side becomes 4000. A closed one with a = 400, b = 200 and side 4003 totals 8806, rounded
    // to 8810; the two sides share 8010, giving 4005 each.
    if (w.roundStep != 0) {
        // The long side takes up what makes the whole bar a multiple of 10.
        if (open)
            side = RoundTotal(a + 2 * c + b + side) - (a + 2 * c + b);
        else
            side = (RoundTotal(a + 2 * b + 2 * side) - a - 2 * b) / 2;
    }

    // One end of the bar is drawn on this parallel line, 1.5 bar widths off the first face, so
    // that it stays distinct from the end that runs along the face itself.
    const LineSegment outer = OffsetSegment(bars1_.start, bars1_.end, -kOutlineOffset * width_);
    const double back = open ? b : a;
    // The closed hoop covers the whole side here, the open one only its leg a; both stop a bar
    // width short.
    const double lapEnd = (open ? a : side) - width_;
    PointList points;
    if (atStart) {
        points = {
            GetPolarPoint(outer.end, wallAngle_, -back),    outer.end, bars2_.end, bars2_.start, bars1_.start,
            GetPolarPoint(bars1_.start, wallAngle_, lapEnd)};
    } else {
        points = {
            GetPolarPoint(outer.start, wallAngle_, back),  outer.start, bars2_.start, bars2_.end, bars1_.end,
            GetPolarPoint(bars1_.end, wallAngle_, -lapEnd)};
    }
    // A negative angle flips the outline about the line midway between the faces, which puts the
    // bar's ends on the second face.
    if (angle < 0)
        MirrorPointList(points, GetMidPoint(bars1_.start, bars2_.start), GetMidPoint(bars1_.end, bars2_.end));
    DrawSchematic(points);

    UcRebar item = MakeWholeBar(open ? kShapeOpenHoop : kShapeLappedHoop);
    // The closed hoop lists b and the side once each although its total counts them twice; the
    // open hoop lists its legs at the two ends of the list.
    const std::vector<int> dims = open ? std::vector<int>{a, c, side, b} : std::vector<int>{a, b, side};
    int n = 1;
    for (const int value : dims)
        item.SetSegment(n++, value);
    TagWholeBar(item);
}

// Both hooks meet at the start corner of the first face. At 90 degrees the second hook has its own
// length in `startA`; at other angles it repeats `startB`.
void WallHorzLayout::LayHookedHoop()
{
    const VyShopWallHorz& w = wall_;
    const bool square = w.startAngle == kSquare;
    const int hook = square ? w.startA : w.startB;
    int side = RoundToInt(bars1_.GetLength());
    // With hooks of 100, `startC` 200 and side 4003 the total is 8606, rounded to 8610; taking off
    // 600 and halving gives a side of 4005.
    if (w.roundStep != 0)
        side = (RoundTotal(2 * side + w.startB + 2 * w.startC + hook) - 2 * w.startC - w.startB - hook) / 2;

    // The two ends are moved off the corner in different directions, one across the wall and one
    // along it, so that they don't fall on each other.
    const UcPoint corner = GetPolarPoint(bars1_.start, wallAngle_ - kHalfPi, kOutlineOffset * width_);
    const UcPoint before = GetPolarPoint(bars1_.start, wallAngle_, -kOutlineOffset * width_);
    PointList points;
    if (square) {
        points = {GetPolarPoint(corner, wallAngle_, w.startB),
                  corner,
                  bars2_.start,
                  bars2_.end,
                  bars1_.end,
                  before,
                  GetPolarPoint(before, wallAngle_ + kHalfPi, hook)};
    } else {
        // Each hook first runs one bar width straight and then turns off at 45 degrees to the
        // wall, which shows the bend beyond a right angle.
        const UcPoint cornerOn = GetPolarPoint(corner, wallAngle_, width_);
        const UcPoint beforeUp = GetPolarPoint(before, wallAngle_ + kHalfPi, width_);
        points = {GetPolarPoint(cornerOn, wallAngle_ + kHalfPi / 2, w.startB),
                  cornerOn,
                  corner,
                  bars2_.start,
                  bars2_.end,
                  bars1_.end,
                  before,
                  beforeUp,
                  GetPolarPoint(beforeUp, wallAngle_ + kHalfPi / 2, hook)};
    }
    DrawSchematic(points);

    UcRebar item = MakeWholeBar(square ? kShapeHookedHoopSquare : kShapeHoop135);
    item.SetSegment(1, hook);
    item.SetSegment(2, side);
    item.SetSegment(3, w.startC);
    item.SetSegment(4, w.startB);
    TagWholeBar(item);
}

// The start digit is tested first, so a hairpin at the start takes its dimensions from there, and
// otherwise those of the end are used.
void WallHorzLayout::LayHairpin()
{
    const VyShopWallHorz& w = wall_;
    const bool atStart = w.GetStartDigit() == static_cast<int>(WallEndKind::Hairpin);
    const int a = atStart ? w.startA : w.endA;
    int b = atStart ? w.startB : w.endB;
    const int c = atStart ? w.startC : w.endC;
    // Each overhang that is switched on lengthens the long leg by itself and by the end cover:
    // 3000 with a cover of 40 and an overhang of 500 becomes 3540. The drawn outline doesn't
    // change.
    if (w.overhangOn2Start != 0)
        b += w.endCoverStart + w.overhang2Start;
    if (w.overhangOn2End != 0)
        b += w.endCoverEnd + w.overhang2End;

    // Short slanting ticks mark the two free ends. Both lean to the same side and back over the
    // bar's length, so the angle depends on which end is open.
    const double tick = kTickLength * width_;
    PointList points;
    if (atStart) {
        const double toward = wallAngle_ - kHalfPi / 2;
        points = {
            GetPolarPoint(bars1_.start, toward, tick), bars1_.start, bars1_.end, bars2_.end, bars2_.start,
            GetPolarPoint(bars2_.start, toward, tick)};
    } else {
        const double toward = wallAngle_ - 3 * kHalfPi / 2;
        points = {GetPolarPoint(bars1_.end, toward, tick), bars1_.end, bars1_.start, bars2_.start, bars2_.end,
                  GetPolarPoint(bars2_.end, toward, tick)};
    }
    DrawSchematic(points);

    UcRebar item = MakeWholeBar(kShapeHairpin);
    item.SetSegment(1, a);
    item.SetSegment(2, b);
    item.SetSegment(3, c);
    TagWholeBar(item);
}

// The outline comes from the wall's two faces and not from the bars, whose shapes appear only in
// the tag.
void WallHorzLayout::LayManual()
{
    const VyShopWallHorz& w = wall_;
    const PointList outline = GetDividedFaceOutline(w.face1, w.face2, UcDblLine::kOutlineSpacing);
    DrawSchematic(outline);

    UcMRebarTag tag = MakeTag();
    // Works on a copy, so the wall's own manual bars keep the spacing and size they had.
    tag.bars = w.manualBars;
    for (UcRebar& bar : tag.bars.bars) {
        bar.spacing = w.spacing1;
        bar.barSize = w.bar1;
    }
    tag.bars.count = w.count1;
    ApplyTagOptions(tag.bars);
    // The bars were counted where they were taken from.
    tag.bars.multiplier = w.manualBars.multiplier;
    const Extents box = GetExtents(outline);
    // The tag lies level, a text height below the lower left corner of the outline; `atPoint`
    // stops it from being moved on by another text height.
    PlaceTag(tag, {box.min.x, box.min.y - textHeight_, 0}, 0, true);
}

} // namespace kestrane
