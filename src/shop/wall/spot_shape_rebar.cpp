// The elevation sketch of a spot bar and the bar item that its tag shows.
#include "shop/wall/spot_shape.h"

#include "shop/wall/wall_shop_settings.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "rebar/rebar.h"
#include "settings/length_table_set.h"
#include "settings/std_settings_db.h"

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

using T = SpotShapeType;

/// An L-bar whose short leg turns back into a hook.
constexpr int kShapeHookedL = 2206;
// The hook of these two stands at the top end. G3011 also takes the hook's angle, as angle 2;
// angle 1 is that of the crank.
constexpr int kShapeCrankWithHook = u"G3010"_shape;
constexpr int kShapeCrankWithAngledHook = u"G3011"_shape;

bool Is(int type, T which)
{
    return type == static_cast<int>(which);
}

// Segment 0 joins the first two points. A segment past the end measures 0, so `ToRebar` can ask
// for three lengths of a two-point sketch.
int SegmentLength(PointSpan sketch, int n)
{
    const std::size_t i = static_cast<std::size_t>(n);
    return i + 1 < sketch.size() ? RoundAbsToInt(GetDistance(sketch[i], sketch[i + 1])) : 0;
}

int SumOfSegments(PointSpan sketch)
{
    int sum = 0;
    for (int i = 0; i + 1 < static_cast<int>(sketch.size()); ++i)
        sum += SegmentLength(sketch, i);
    return sum;
}

/// The angle at the second point, in whole degrees as the bent bar is measured.
int GetBendAngle(PointSpan sketch)
{
    if (sketch.size() < 4)
        return 0;
    double angle = GetVertexAngle(sketch[1], sketch[2], sketch[0]);
    if (angle > std::numbers::pi)
        angle = 2 * std::numbers::pi - angle;
    return RoundToInt(angle * 180 / std::numbers::pi + 0.5);
}

/// Writes the dimensions from A on; a 0 is left out unless `keepFirst` holds for A.
void SetDimensions(UcRebar& bar, std::initializer_list<int> values, bool keepFirst = false)
{
    // The position moves on past a 0 too, so later values keep their places: {200, 0, 300} sets
    // dimensions 1 and 3 and leaves 2 alone.
    int n = 1;
    for (const int value : values) {
        if (value != 0 || (n == 1 && keepFirst))
            bar.SetSegment(n, value);
        ++n;
    }
}

/// Lengthens a bar that ends rising by the lap addition, and to the order module.
void RaiseTopEnd(PointList& sketch, int type, int tl, int lapAdd, int module, int& width)
{
    // Works on the last point of the sketch, so a bar that ends in a level top hook keeps its
    // length, as does one with TL of 0 or less.
    const int last = sketch.GetCount() - 1;
    if (tl <= 0 || last < 1)
        return;
    UcPoint& top = sketch[last];
    const UcPoint& below = sketch[last - 1];
    if (top.x != below.x || top.y <= below.y)
        return;
    top.y += lapAdd;
    if (module == 0)
        return;
    // A U-bar is bent from its width and two equal legs, so the rounding is shared between the
    // legs. Width 201 with legs of 1030 makes 2261; a module of 100 asks for 2300, so each leg
    // gains 19 and the odd millimetre goes to the width, which the caller then writes.
    if (Is(type, T::UBar) || Is(type, T::UBarCapped)) {
        const int total = width + 2 * SumOfSegments(sketch);
        const int difference = RoundToModule(total, module, RoundDirection::Up) - total;
        top.y += difference / 2;
        width += difference % 2;
    } else {
        const int length = SumOfSegments(sketch);
        top.y += RoundToModule(length, module, RoundDirection::Up) - length;
    }
}

} // namespace

// Most sketches run from the lower end to the upper one, because `RaiseTopEnd` stretches the last
// point and `ToRebar` reads the segments by their order.
PointList SpotShape::GetSketch(int storeyHeight) const
{
    const double a = storeyHeight;
    const UcPoint top(0, a + tl);
    const UcPoint bottom(0, bl);
    switch (static_cast<T>(type)) {
    case T::Dowel:
    case T::UBarDowel:
        // Here BL counts down from the storey top: with a storey of 3000, BL 800 and TL 700 the
        // bar runs from 2200 to 3700.
        return {{0, a - bl}, top};
    case T::Straight:
        return {bottom, top};
    case T::DowelFromTop:
        return {{static_cast<double>(-bd), a - bl}, {0, a - bl}, top};
    case T::GirderAnchored:
        return {bottom, {0, a + tl - td}};
    case T::ShortStraight:
        // TL is the bar's own length here, counted from its lower end; the storey height plays no
        // part.
        return {bottom, {0, static_cast<double>(bl + tl)}};
    case T::TwoShortStraight:
        // Two bars in one sketch: segment 0 is the first, BD long, segment 2 the second, TL long,
        // and segment 1 only the step between them.
        return {{0, 0}, {0, static_cast<double>(bd)}, bottom, {0, static_cast<double>(bl + tl)}};
    default:
        break;
    }
    // A positive SL starts the crank at the storey top and ends it SL higher. A negative one ends
    // it TD above the storey top and starts it that much lower: storey 3000, TD 50 and SL -300
    // give a crank from 2750 to 3050. Without SL or SD the bar is drawn by its hooks below.
    if (Is(type, T::Cranked) && sl != 0 && sd != 0) {
        const double g = sl < 0 ? a + td : a + sl;
        const double h = sl < 0 ? g + sl : a;
        return {bottom, {0, h}, {static_cast<double>(sd), g}, {static_cast<double>(sd), a + tl}};
    }
    if (td > 0 && bd > 0) {
        // Segment 0 is the leg of the upper U-bar and segment 2 that of the lower one; the segment
        // between joins them only in the sketch.
        if (Is(type, T::TwoUBars))
            return {{0, a + tl - td}, top, bottom, {0, static_cast<double>(bl + bd)}};
        // TD and BD describe the cap here, which `ToCapRebar` turns into a bar of its own, so the
        // bar itself stays straight.
        if (Is(type, T::Capped) || Is(type, T::CappedBelowTop) || Is(type, T::UBarCapped))
            return {bottom, top};
        return {{static_cast<double>(bd), static_cast<double>(bl)},
                bottom,
                top,
                {static_cast<double>(td), a + tl}};
    }
    if (td > 0)
        return {bottom, top, {static_cast<double>(td), a + tl}};
    if (bd > 0)
        return {{static_cast<double>(bd), static_cast<double>(bl)}, bottom, top};
    return {bottom, top};
}

// Takes the lengths from the sketch, raised first by lap addition and module, and then picks the
// shape code by type and end bend. `ItemDefault` returns before anything is cleared, so the item
// keeps the shape it came with.
void SpotShape::ToRebar(UcRebar& bar, int storeyHeight, int width, int lapAdd, int module, bool endBend,
                        bool plain) const
{
    if (Is(type, T::ItemDefault))
        return;
    PointList sketch = GetSketch(storeyHeight);
    RaiseTopEnd(sketch, type, tl, lapAdd, module, width);
    const int f = SegmentLength(sketch, 0);
    const int g = SegmentLength(sketch, 1);
    const int h = SegmentLength(sketch, 2);
    const StdSettingsDB& settings = GetWallShopSettings();
    // A `hook9` of 0 means no end bend even when one is asked for. A `hook12` above 0 selects the
    // shape with an angled bend and becomes its angle.
    const int hook9 = settings.GetVerticalEndBendLength(bar.barSize.diameter);
    const int hook12 = settings.GetVerticalEndBendOffset(bar.barSize.diameter);
    const bool bend = endBend && hook9 > 0;
    const int bendAngle = GetBendAngle(sketch);

    // Has to come before the dimensions are written: `SetDimensions` skips zeros and would not
    // overwrite a length left from an earlier shape.
    static_cast<UcBarGeo&>(bar).Clear();
    const auto shape = [&bar](int code) { bar.shapeCode = code; };
    switch (static_cast<T>(type)) {
    case T::BottomLeg:
    case T::DowelFromTop:
    case T::FootingDowel:
        if (!bend) {
            shape(kShapeL), SetDimensions(bar, {f, g});
        } else if (hook12 > 0) {
            shape(kShapeZWithAngledLeg), SetDimensions(bar, {f, g, hook9}), bar.SetAngle(1, hook12);
        } else {
            shape(kShapeHookedL), SetDimensions(bar, {hook9, g, f});
        }
        break;
    case T::TopHook:
        shape(kShapeL), SetDimensions(bar, {f, g});
        break;
    case T::BothHooks:
        shape(kShapeTwoLegs), SetDimensions(bar, {f, g, h});
        break;
    case T::ZBar:
        shape(kShapeZ), SetDimensions(bar, {f, g, h});
        break;
    case T::Cranked:
        if (!bend) {
            shape(kShapeAngledZ), SetDimensions(bar, {f, g, h});
        } else {
            // With a hook the dimensions run from the top down, so the sloping part is dimension 3
            // instead of 2; `FindOddCrankDimension` relies on this order.
            shape(hook12 > 0 ? kShapeCrankWithAngledHook : kShapeCrankWithHook),
                SetDimensions(bar, {hook9, h, g, f});
            if (hook12 > 0)
                bar.SetAngle(2, hook12);
        }
        if (bendAngle != 0)
            bar.SetAngle(1, bendAngle);
        break;
    case T::TwoUBars:
        // `plain` selects the lower U-bar, whose leg is BD; otherwise the item is the upper one
        // with leg TD.
        shape(kShapeUBar), plain ? SetDimensions(bar, {h, width, h}) : SetDimensions(bar, {f, width, f});
        break;
    case T::Closed:
        shape(kShapeLappedHoop), SetDimensions(bar, {sl, width, f});
        break;
    case T::UBar:
    case T::UBarBelowTop:
    case T::UBarCapped:
    case T::UBarDowel:
        shape(kShapeUBar), SetDimensions(bar, {f, width, f});
        break;
    case T::TwoShortStraight:
        shape(kShapeStraight), SetDimensions(bar, {plain ? h : f}, true);
        break;
    case T::ShortStraight:
        shape(kShapeStraight), SetDimensions(bar, {f}, true);
        break;
    default:
        if (!bend) {
            shape(kShapeStraight), SetDimensions(bar, {f}, true);
        } else if (hook12 > 0) {
            shape(kShapeAngledEndBend), SetDimensions(bar, {hook9, f}), bar.SetAngle(1, hook12);
        } else {
            shape(kShapeEndBend), SetDimensions(bar, {hook9, f}, true);
        }
        break;
    }
}

// Gives the bar by its shape lengths alone, without lap addition, module or end bend; `plain`
// picks the second bar of the types that have two.
void SpotShape::ToRebarPlain(UcRebar& bar, int storeyHeight, int width, bool plain) const
{
    ToRebar(bar, storeyHeight, width, 0, 0, false, plain);
}

bool SpotShape::ToCapRebar(UcRebar& bar) const
{
    if (!Is(type, T::Capped) && !Is(type, T::CappedBelowTop) && !Is(type, T::UBarCapped))
        return false;
    static_cast<UcBarGeo&>(bar).Clear();
    bar.shapeCode = kShapeUBar;
    SetDimensions(bar, {td, bd, td});
    return true;
}

// True when one tag can stand for both U-bars. For `UBarCapped` the cap leg is compared with
// dimension 1 of `bar`, so `ToRebar` must have filled the item before.
bool SpotShape::IsSameCap(const UcRebar& bar) const
{
    if (Is(type, T::TwoUBars))
        return bd == td;
    if (Is(type, T::UBarCapped))
        return td == bar.GetSegment(1);
    return false;
}

int FindOddCrankDimension(const UcRebar& bar)
{
    const auto odd = [&bar](int n) { return bar.GetSegment(n) > 0 && bar.GetSegment(n) % 10 != 0; };
    if (bar.shapeCode == kShapeAngledZ)
        return odd(2) ? 2 : 0;
    if (bar.shapeCode == kShapeCrankWithHook || bar.shapeCode == kShapeCrankWithAngledHook)
        return odd(3) ? 3 : 0;
    return 0;
}

} // namespace kestrane
