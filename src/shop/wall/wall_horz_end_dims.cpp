// The dimensions a, b, c and the angle of the pieces at the two ends of a wall, by its end code.
#include "geometry/angles.h"
#include "geometry/dbl_line.h"
#include "geometry/rounding.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_horz.h"

namespace kestrane {
namespace {

using Type = VyShopWallHorzType;
// Stands in a dimension for "no common value" when an edit record covers different bars. It is a
// marker, so it must not enter a sum.
constexpr int kDiffers = Type::kDiffers;
constexpr int kSquare = 90;
constexpr int kStraight = 180;

} // namespace

/// What every rule of one computation reads.
struct WallEndInputs {
    // Lengths from the settings stay 0 when there are no settings or when the bars differ. The
    // rules do their arithmetic on these plain numbers and pass only the result through `Value` or
    // `Value2`, so that `kDiffers` does not get into a calculation.
    int clear = 0;
    int gap = 0;
    int lap = 0;
    int lap2 = 0;
    int hook1 = 0;
    int hook2 = 0;
    int stdLeg = 0;
    // Square ends are assumed when no double line can be made from the two faces.
    int startAngle = kSquare;
    int endAngle = kSquare;
    int step = 0;
    bool blocked = false;
    bool face2Blocked = false;

    // The rules round the whole bar length and then give the surplus to one piece: with a step of
    // 10, 2755 becomes 2760.
    int Up(int length) const { return RoundToModule(length, step, RoundDirection::Up); }
    /// A computed value, or `kDiffers` in an edit record of different bars.
    int Value(int value) const { return blocked ? kDiffers : value; }
    // For dimensions that come from the face-2 bar: an undecided bar there blanks these alone and
    // leaves the face-1 results usable.
    int Value2(int value) const { return blocked || face2Blocked ? kDiffers : value; }
};

namespace {

/// The dimensions of one end, as references into the record.
struct EndDims {
    // Writing to a member changes the record at once, and a later `CopyEndDims` on the record
    // shows through here. An `EndDims` must not outlive its record.
    int& a;
    int& b;
    int& c;
    int& angle;
};

EndDims StartOf(Type& record)
{
    return {record.startA, record.startB, record.startC, record.startAngle};
}

EndDims EndOf(Type& record)
{
    return {record.endA, record.endB, record.endC, record.endAngle};
}

/// The dimensions of one end of another record.
struct EndValues {
    int a = 0;
    int b = 0;
    int c = 0;
};

// Chosen by constness: a `const` source gives copied values, while the record being computed gives
// references.
EndValues StartOf(const Type& record)
{
    return {record.startA, record.startB, record.startC};
}

EndValues EndOf(const Type& record)
{
    return {record.endA, record.endB, record.endC};
}

bool IsBarBlocked(const UcBarSize& bar)
{
    // One undecided property is enough, since the lap and hook lookups need a definite bar.
    return bar.grade == kDiffers || bar.diameter == kDiffers;
}

int ToDegrees(double angle)
{
    return RoundToInt(angle / kDegree, kNearestOffset);
}

WallEndInputs GatherInputs(const VyShopWallHorz& wall)
{
    WallEndInputs in;
    in.clear = wall.GetClearLength();
    in.gap = wall.layerGap;
    in.step = wall.roundStep;
    in.blocked = wall.IsBlocked();
    in.face2Blocked = IsBarBlocked(wall.GetFace2Bar());
    // No lookup is made for undecided bars, and the face-2 lookups have a further check of their
    // own.
    if (const StdSettingsDB* settings = GetCurrentSettings(); settings && !in.blocked) {
        in.lap = settings->GetBarLapLength(MemberKind::Wall, wall.bar1, wall.fck);
        in.hook1 = settings->GetMainBarHookLength(wall.bar1.diameter);
        if (!in.face2Blocked) {
            in.lap2 = settings->GetBarLapLength(MemberKind::Wall, wall.GetFace2Bar(), wall.fck);
            in.hook2 = settings->GetMainBarHookLength(wall.GetFace2Bar().diameter);
        }
        in.stdLeg = settings->GetWallHorzUBarLength(wall.GetCapBar());
    }
    UcDblLine faces;
    if (faces.SetFromFaces(wall.face1, wall.face2)) {
        in.startAngle = ToDegrees(faces.GetEndCapAngle(CurveEnd::Start));
        in.endAngle = ToDegrees(faces.GetEndCapAngle(CurveEnd::End));
    }
    return in;
}

int StdLegOf(const Type& record)
{
    const StdSettingsDB* settings = GetCurrentSettings();
    // Uses the cap bar of the record passed in, so a source is judged by its own standard leg and
    // not by that of the new bar.
    return settings ? settings->GetWallHorzUBarLength(record.GetCapBar()) : 0;
}

/// Which form of code 22 the source record has.
int RecogniseWrapVariant(const Type& source)
{
    const int leg = StdLegOf(source);
    // Compared within one rounding step because `SetBothWrappedDims` puts the rounding surplus
    // into these two legs: a standard leg of 405 may have been stored as 410 with a step of 10.
    // The one-sided forms below keep their legs unrounded and are compared exactly.
    if (std::abs(source.startC - leg) < source.roundStep && std::abs(source.endA - leg) < source.roundStep)
        return wall_end::kTwoSevens;
    if (source.startA == leg && source.startC == leg)
        return wall_end::kOneSideUAtStart;
    if (source.endA == leg && source.endC == leg)
        return wall_end::kOneSideUAtEnd;
    return wall_end::kBoth;
}

bool SameBar1(const Type* source, const Type& record)
{
    // False for a null source, so a true result also allows the source to be dereferenced.
    return source && source->bar1 == record.bar1;
}

void CopyABC(EndDims to, EndValues from)
{
    // The angle is left alone, unlike in `CopyEndDims`, because it follows the wall's end and not
    // the bar.
    to.a = from.a;
    to.b = from.b;
    to.c = from.c;
}

} // namespace

// Recomputes the end pieces after a change of bar, code or wall. With a source and both ends asked
// for, the source's dimensions are laid down first and the rule for the end code then overwrites
// what it governs, so whatever a rule leaves out keeps the source's value. Within the rules, a
// source with the same bar overrides the computed lengths, and a fixed end is restored last.
void VyShopWallHorz::UpdateEndDims(int side, const VyShopWallHorzType* source)
{
    // Gathered before `TakeOverhangsFrom`, which may clear `sameFaces`, so the rules work from the
    // record as it came in.
    const WallEndInputs in = GatherInputs(*this);
    if (source && side == wall_end::kBoth) {
        CopyEndDims(wall_end::kBoth, source);
        if (endCode == kBothWrapped)
            side = RecogniseWrapVariant(*source);
        TakeOverhangsFrom(*source);
    }
    // The order matters: the code wrapped at both ends has its own rule and must be caught before
    // the test for a single wrapped end.
    if (endCode == kBothWrapped)
        SetBothWrappedDims(side, source, in);
    else if (HasWrappedEnd())
        SetOneWrappedDims(side, source, in);
    else if (HasHoopEnd())
        SetHoopDims(source, in);
    else if (endCode == kOpenHoopAtEnd || endCode == kOpenHoopAtStart)
        SetOpenHoopDims(source, in);
    else if (endCode == kHookedHoop)
        SetHookedHoopDims(source, in);
    else
        SetEachEndDims(side, source, in);
}

void VyShopWallHorz::TakeOverhangsFrom(const VyShopWallHorzType& source)
{
    const bool sameBar1 = source.bar1 == bar1;
    // A fixed overhang is taken over for both faces whatever the bar. Otherwise an unchanged
    // face-1 bar brings only the face-1 values, and face 2 is decided further down.
    if (fixOverhangStart != 0 || sameBar1) {
        overhang1Start = source.overhang1Start;
        overhangOn1Start = source.overhangOn1Start;
        if (fixOverhangStart != 0) {
            overhang2Start = source.overhang2Start;
            overhangOn2Start = source.overhangOn2Start;
        }
    }
    if (fixOverhangEnd != 0 || sameBar1) {
        overhang1End = source.overhang1End;
        overhangOn1End = source.overhangOn1End;
        if (fixOverhangEnd != 0) {
            overhang2End = source.overhang2End;
            overhangOn2End = source.overhangOn2End;
        }
    }
    // With equal faces the face-1 bar speaks for both, otherwise `bar2` itself must be unchanged.
    if ((sameFaces != 0 && sameBar1) || source.bar2 == bar2) {
        overhang2Start = source.overhang2Start;
        overhangOn2Start = source.overhangOn2Start;
        overhang2End = source.overhang2End;
        overhangOn2End = source.overhangOn2End;
    }
    // Faces whose overhangs are switched differently can no longer count as equal. This has to
    // come before the alignment below, which would otherwise overwrite the face-2 lengths with
    // those of face 1.
    if (overhangOn1Start != overhangOn2Start || overhangOn1End != overhangOn2End)
        sameFaces = 0;
    if (sameFaces != 0) {
        overhang2Start = overhang1Start;
        overhang2End = overhang1End;
    }
}

void VyShopWallHorz::SetBothWrappedDims(int side, const VyShopWallHorzType* source, const WallEndInputs& in)
{
    EndDims start = StartOf(*this);
    EndDims end = EndOf(*this);
    const int gap = in.Value(in.gap);
    const int clear = in.Value(in.clear);
    // Kept within the clear length, so that the short U-bar does not reach past the wall.
    const int shortLeg = in.Value(std::min(in.stdLeg, in.clear));
    const auto set = [](EndDims dims, int a, int b, int c) {
        dims.a = a;
        dims.b = b;
        dims.c = c;
    };

    // Plain `kStart` and `kEnd` come here as well as `kBoth`, and then only the end asked for is
    // computed.
    if (side != wall_end::kTwoSevens && side != wall_end::kOneSideUAtStart &&
        side != wall_end::kOneSideUAtEnd) {
        // The two U-bars lap in the middle.
        if (SameBar1(source, *this)) {
            CopyEndDims(wall_end::kBoth, source);
        } else {
            // Two legs of half the lap plus half the clear length overlap by exactly the lap: lap
            // 600 and clear 2000 give 1300 each, and 1300 + 1300 - 2000 = 600. The standard leg is
            // the minimum and the clear length the maximum.
            const int half = std::max((in.lap + in.clear) / 2, in.stdLeg);
            const int leg = std::min(half, in.clear);
            // The whole bar is rounded, not each leg. With gap 155, legs of 1300 and a step of 10,
            // 2755 becomes 2760, which leaves 2605 for the legs: 1302 in `a` and 1303 in `c`.
            const int total = in.Up(in.gap + 2 * leg);
            const int legs = total - in.gap;
            const int first = legs / 2;
            const bool atStart = side == wall_end::kBoth || side == wall_end::kStart;
            const bool atEnd = side == wall_end::kBoth || side == wall_end::kEnd;
            if (atStart) {
                set(start, in.Value(first), gap, in.Value(legs - first));
                start.angle = in.startAngle;
            }
            if (atEnd) {
                set(end, in.Value(first), gap, in.Value(total - in.gap - first));
                end.angle = in.endAngle;
            }
            // The width and the angle belong to the wall and not to the bar, so the source's
            // values stand even when the legs are new.
            if (source) {
                if (atStart) {
                    start.b = source->startB;
                    start.angle = source->startAngle;
                }
                if (atEnd) {
                    end.b = source->endB;
                    end.angle = source->endAngle;
                }
            }
        }
        // In this form a complete restore needs both ends fixed; one flag alone does not bring it
        // about.
        if (source && fixCapStart != 0 && fixCapEnd != 0)
            CopyEndDims(wall_end::kBoth, source);
        return;
    }

    if (side == wall_end::kTwoSevens) {
        // Each piece has one leg over the full clear length, and the rounding surplus goes into
        // the short one: gap 155, clear 2000 and leg 500 make 2655, rounded to 2660, so the short
        // leg is 505. The end piece is the start piece reversed.
        const int rest = in.Value(in.Up(in.gap + in.clear + in.stdLeg) - in.gap - in.clear);
        set(start, clear, gap, rest);
        set(end, rest, gap, clear);
        if (source) {
            start.b = source->startB;
            end.b = source->endB;
        }
    } else if (side == wall_end::kOneSideUAtStart) {
        set(start, shortLeg, gap, shortLeg);
        set(end, clear, gap, clear);
        if (source) {
            // The short U-bar gets new legs and keeps its old width, while the full-length bar
            // opposite is taken over whole.
            start.b = source->startB;
            CopyABC(end, EndOf(*source));
        }
    } else {
        set(start, clear, gap, clear);
        set(end, shortLeg, gap, shortLeg);
        if (source) {
            CopyABC(start, StartOf(*source));
            end.b = source->endB;
        }
    }
    start.angle = source ? source->startAngle : in.startAngle;
    end.angle = source ? source->endAngle : in.endAngle;
    if (SameBar1(source, *this))
        CopyABC(start, StartOf(*source));
    if (source && fixCapStart != 0)
        CopyEndDims(wall_end::kStart, source);
}

void VyShopWallHorz::SetOneWrappedDims(int side, const VyShopWallHorzType* source, const WallEndInputs& in)
{
    const int wrapped = static_cast<int>(WallEndKind::Wrapped);
    // Only the width is set for the wrapped end, since `SetEndPieceDims` has no rule for that
    // kind. It must come before `SetEachEndDims`, whose copies for an unchanged bar or a fixed end
    // have the last word.
    if (GetStartDigit() == wrapped)
        startB = source ? source->startB : in.Value(in.gap);
    if (GetEndDigit() == wrapped)
        endB = source ? source->endB : in.Value(in.gap);
    SetEachEndDims(side, source, in);
}

void VyShopWallHorz::SetHoopDims(const VyShopWallHorzType* source, const WallEndInputs& in)
{
    const bool atStart = IsStartHoop();
    // A hoop keeps its data at one end, and the start wins if both digits say hoop.
    EndDims dims = atStart ? StartOf(*this) : EndOf(*this);
    if (SameBar1(source, *this)) {
        startA = source->startA;
        startB = source->startB;
        endA = source->endA;
        endB = source->endB;
        startAngle = source->startAngle;
        endAngle = source->endAngle;
    } else {
        const int lapLength = std::min(in.lap, in.clear);
        const int around = 2 * (in.gap + in.clear);
        // Once round the hoop is `around`, and the remainder is the lapping leg with the rounding
        // surplus. Gap 153, clear 2000 and lap 600 give 4306 + 600 = 4906, rounded to 4910, so `a`
        // is 604. If the surplus would bring the leg up to the clear length, the unrounded lap is
        // used.
        const int rest = in.Up(around + lapLength) - around;
        dims.a = in.Value(rest < in.clear ? rest : lapLength);
        dims.b = in.Value(in.gap);
        dims.angle = source ? (atStart ? source->startAngle : source->endAngle) : kSquare;
    }
    // Skipped for undecided bars, so that the `kDiffers` marks are not replaced by the source's
    // numbers.
    if (source && !in.blocked) {
        const EndValues from = atStart ? StartOf(*source) : EndOf(*source);
        dims.b = from.b;
        if (from.a > in.clear)
            dims.a = from.a;
    }
    // Last on purpose: a fixed end overrides everything computed or copied above, including the
    // angle.
    if (source && (atStart ? fixCapStart : fixCapEnd) != 0)
        CopyEndDims(atStart ? wall_end::kStart : wall_end::kEnd, source);
}

void VyShopWallHorz::SetOpenHoopDims(const VyShopWallHorzType* source, const WallEndInputs& in)
{
    const bool atStart = endCode == kOpenHoopAtStart;
    EndDims dims = atStart ? StartOf(*this) : EndOf(*this);
    if (SameBar1(source, *this)) {
        CopyEndDims(wall_end::kBoth, source);
    } else {
        const int lapLength = std::min(in.lap, in.clear);
        const int total = in.Up(lapLength + 2 * (in.gap + in.clear));
        dims.a = in.Value(lapLength);
        // Here the second long leg takes the rounding surplus. Lap 600, gap 153 and clear 2000
        // make 4906, rounded to 4910, and `b` becomes 4910 - 306 - 600 - 2000 = 2004.
        dims.b = in.Value(total - 2 * in.gap - lapLength - in.clear);
        dims.c = in.Value(in.gap);
        dims.angle = source ? (atStart ? source->startAngle : source->endAngle) : kSquare;
    }
    if (source && !in.blocked) {
        const EndValues from = atStart ? StartOf(*source) : EndOf(*source);
        // The gap sits in `c` for an open hoop and in `b` for a closed one, so the piece kept from
        // the source differs between the two rules.
        dims.c = from.c;
        if (from.b > in.clear)
            dims.b = from.b;
    }
    if (source && (atStart ? fixCapStart : fixCapEnd) != 0)
        CopyEndDims(atStart ? wall_end::kStart : wall_end::kEnd, source);
}

void VyShopWallHorz::SetHookedHoopDims(const VyShopWallHorzType* source, const WallEndInputs& in)
{
    if (SameBar1(source, *this)) {
        // A hooked hoop keeps its data at the start alone, so the end dimensions are not touched
        // in this method.
        CopyEndDims(wall_end::kStart, source);
    } else {
        // The first hook lies across the gap and may not be longer than it. The second is not
        // limited and takes the rounding surplus: hook 130, gap 153 and clear 2000 make 4566,
        // rounded to 4570, so `startB` is 134.
        const int hook = std::min(in.hook1, in.gap);
        const int side = in.clear + in.gap;
        const int total = in.Up(hook + 2 * side + in.hook1);
        startA = in.Value(hook);
        startB = in.Value(total - hook - 2 * side);
        startC = in.Value(in.gap);
        startAngle = kSquare;
    }
    if (source) {
        startC = source->startC;
        if (fixCapStart != 0)
            CopyEndDims(wall_end::kStart, source);
    }
}

void VyShopWallHorz::SetEachEndDims(int side, const VyShopWallHorzType* source, const WallEndInputs& in)
{
    if (side == wall_end::kBoth || side == wall_end::kStart)
        SetEndPieceDims(true, source, in);
    if (side == wall_end::kBoth || side == wall_end::kEnd)
        SetEndPieceDims(false, source, in);
}

// Works on one end by its own digit in three layers: the rule for the kind, then the source's
// lengths if the face-1 bar is unchanged, then the whole source end if it is fixed. Later layers
// win, so their order must stay.
void VyShopWallHorz::SetEndPieceDims(bool atStart, const VyShopWallHorzType* source, const WallEndInputs& in)
{
    EndDims dims = atStart ? StartOf(*this) : EndOf(*this);
    const int endAngle = atStart ? in.startAngle : in.endAngle;
    const int sourceAngle = source ? (atStart ? source->startAngle : source->endAngle) : 0;
    const int sourceB = source ? (atStart ? source->startB : source->endB) : 0;
    // Decides which face's bar gives the L-bars their lap and hook, and with it which of the two
    // blocking tests applies.
    const bool face2Cap = capBarFace != 0;

    switch (static_cast<WallEndKind>(atStart ? GetStartDigit() : GetEndDigit())) {
    case WallEndKind::UCap: {
        const int leg = in.Value(atStart ? in.stdLeg : std::min(in.stdLeg, in.clear));
        dims.a = dims.c = leg;
        dims.b = source ? sourceB : in.Value(in.gap);
        dims.angle = source ? sourceAngle : endAngle;
        break;
    }
    case WallEndKind::Hairpin: {
        // The hooks share the rounding surplus and an odd millimetre falls to the width. Gap 153,
        // hook 130 and clear 2000 make 4413, rounded to 4420; `a` is 267 / 2 = 133 and `c` is 4420
        // - 2 * 2133 = 154.
        const int total = in.Up(in.gap + 2 * (in.hook1 + in.clear));
        const int a = (total - 2 * in.clear - in.gap) / 2;
        dims.a = in.Value(a);
        dims.b = in.Value(in.clear);
        dims.c = source ? (atStart ? source->startC : source->endC) : in.Value(total - 2 * (a + in.clear));
        break;
    }
    case WallEndKind::LCapsToFace2:
    case WallEndKind::LCapsToFace1:
        dims.a = face2Cap ? in.Value2(in.lap2) : in.Value(in.lap);
        dims.b = face2Cap ? in.Value2(in.hook2) : in.Value(in.hook1);
        break;
    case WallEndKind::CrossedHooks:
        // Crossed hooks lie within the wall and are cut to the gap, while the bent ends below keep
        // their full hook length.
        dims.a = in.Value(std::min(in.hook1, in.gap));
        dims.c = in.Value2(std::min(in.hook2, in.gap));
        dims.angle = source ? sourceAngle : kSquare;
        break;
    case WallEndKind::BentToFace2:
        dims.a = in.Value(in.hook1);
        dims.c = in.Value2(in.hook2);
        dims.angle = source ? sourceAngle : endAngle;
        break;
    case WallEndKind::BentToFace1:
        dims.a = in.Value(in.hook1);
        dims.c = in.Value2(in.hook2);
        // Seen from the other face the same slanted end has the supplementary angle: 70 towards
        // face 2 is 110 towards face 1, and a square end is 90 for both.
        dims.angle = source ? sourceAngle : kStraight - endAngle;
        break;
    // Kinds without a piece of their own, the wrapped one among them, keep the dimensions they
    // have; the copies below still apply to them.
    default:
        break;
    }
    if (SameBar1(source, *this))
        CopyABC(dims, atStart ? StartOf(*source) : EndOf(*source));
    if (source && (atStart ? fixCapStart : fixCapEnd) != 0)
        CopyEndDims(atStart ? wall_end::kStart : wall_end::kEnd, source);
}

} // namespace kestrane
