// The bar items that the tags of a wall horizontal-bar drawing list besides the face bars: U-bars over
// the ends, L-bars at the ends and the wrapped ends, and how equal items count together.
#include "drafting/multi_rebar.h"
#include "geometry/angles.h"
#include "geometry/rounding.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/wall_shop_settings.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr int kSquare = 90;
inline const QString kWallBarMark = QStringLiteral("-");

/// A set value's placements; -1 counts as one.
int GetPlaces(const UcRebar& bar)
{
    return bar.head.multiplierCode < 0 ? 1 : bar.head.GetMultiplier();
}

/// Keeps the flag digit and -1.
void SetPlaces(UcRebar& bar, int places)
{
    if (bar.head.multiplierCode == kBarValueDiffers)
        return;
    bar.head.SetMultiplier(places);
}

// The item starts with length 0 and no segments. The caller sets the segments, angle and count
// that its shape needs.
UcRebar MakeEndItem(const VyShopWallHorzType& record, bool face2, int shape, int spacing)
{
    const UcBarSize& size = face2 ? record.GetFace2Bar() : record.bar1;
    UcRebar item(UcBarHead{MemberKind::Wall, BarKind::UBar, 0, UBarMode::Ordinary, {}}, size, shape, 0);
    item.SetMark(kWallBarMark);
    item.spacing = spacing;
    return item;
}

bool HasStandardLegs(const UcRebar& item, int standardLeg)
{
    return item.GetSegment(1) == standardLeg && item.GetSegment(3) == standardLeg;
}

} // namespace

// Adds the cap of one end, side -1 being the start and 1 the end. Nothing is added if the digit is
// not a U-cap or the share is 0, so callers may try both ends.
void VyShopWallHorzType::AddUCapItem(UcRebarGroup& list, int side, int levels, bool face2) const
{
    const bool atStart = side == -1;
    const int digit = atStart ? GetStartDigit() : GetEndDigit();
    const int share = atStart ? capShareStart : capShareEnd;
    if (digit != static_cast<int>(WallEndKind::UCap) || share == 0)
        return;
    const int a = atStart ? startA : endA;
    const int b = atStart ? startB : endB;
    const int c = atStart ? startC : endC;
    const int angle = atStart ? startAngle : endAngle;

    UcRebar item = MakeEndItem(*this, face2, kShapeUBar, spacing1);
    // Hidden for now under both label modes that can hide the length. The check on the legs
    // further down may show it again.
    item.head.uBarMode = uLabelMode != kULabelShown ? UBarMode::LengthHidden : UBarMode::Ordinary;
    if (angle != 0 && angle != kSquare) {
        item.SetShapeCode(kShapeAngledUBar);
        // A slanted cap is longer than the square width: 200 at 60 degrees gives about 231.
        const int width = RoundToInt(b / std::sin(angle * kDegree) + kNearestOffset);
        // An obtuse angle is written as its supplement with the legs exchanged, so 120 degrees
        // becomes 60. A cap and its mirror image thus have the same shape data and can be found
        // equal.
        const bool obtuse = angle >= kSquare;
        item.SetAngle(1, obtuse ? 180 - angle : angle);
        item.SetSegment(1, obtuse ? a : c);
        item.SetSegment(2, width);
        item.SetSegment(3, obtuse ? c : a);
    } else {
        item.SetSegment(1, a);
        item.SetSegment(2, b);
        item.SetSegment(3, c);
    }
    // Every other level rounds up: 7 levels take 4 caps.
    item.count = share == kEveryOtherLevel ? (levels + 1) / 2 : levels;
    // Needs the segments set above. Legs that are not standard can't be left to the reader to
    // assume, so their length is shown.
    if (uLabelMode == kULabelHiddenIfStandard &&
        !HasStandardLegs(item, GetWallShopSettings().GetWallHorzUBarLength(GetCapBar())))
        item.head.uBarMode = UBarMode::Ordinary;

    if (const std::optional<int> same = list.bars.FindSame(item, SameBarMode::Diameter)) {
        UcRebar& listed = list.bars[*same];
        // Two equal caps with 10 each become one item in two places. With 10 and 5 the counts add
        // up to 15, and a negative sum, which a count marked as differing can bring, ends at 0.
        if (listed.count == item.count)
            SetPlaces(listed, GetPlaces(listed) + 1);
        else
            listed.count = std::max(listed.count + item.count, 0);
        return;
    }
    MergeBarItem(list, item);
}

// Adds the L-bar of one end for one face tag, with that face's size, spacing and count. Ends with
// another digit add nothing.
void VyShopWallHorzType::AddLCapItem(UcRebarGroup& list, int side, bool face2) const
{
    const bool atStart = side == -1;
    const int digit = atStart ? GetStartDigit() : GetEndDigit();
    if (digit != static_cast<int>(WallEndKind::LCapsToFace2) &&
        digit != static_cast<int>(WallEndKind::LCapsToFace1))
        return;
    // The sign only concerns the direction of the turn, and that is held by the digit.
    const int angle = std::abs(atStart ? startAngle : endAngle);
    UcRebar item =
        MakeEndItem(*this, face2, angle == kSquare ? kShapeL : kShapeAngledL, face2 ? spacing2 : spacing1);
    item.SetSegment(1, atStart ? startA : endA);
    item.SetSegment(2, atStart ? startB : endB);
    item.SetAngle(1, angle);
    item.count = face2 ? count2 : count1;
    // One L-bar at each face of every level, unless the wall has one layer.
    item.head.multiplierCode = IsSingleLayer() ? 0 : 10;
    MergeBarItem(list, item);
}

// Expects the list as it comes from the shop bars, in order along the wall and without caps,
// because the wrapped ends are recognised by their position in it.
void VyShopWallHorzType::MarkWrappedEndItems(UcRebarGroup& list) const
{
    if (list.bars.IsEmpty())
        return;
    const int wrapped = static_cast<int>(WallEndKind::Wrapped);
    // -1 matches no index, so an end that isn't wrapped marks no item.
    const int first = GetStartDigit() == wrapped ? 0 : -1;
    const int last = GetEndDigit() == wrapped ? list.bars.GetCount() - 1 : -1;
    const int standardLeg = GetWallShopSettings().GetWallHorzUBarLength(GetCapBar());
    for (int i = 0; i < list.bars.GetCount(); ++i) {
        UcRebar& item = list.bars[i];
        if (i != first && i != last) {
            // Each piece lies at both faces.
            item.head.multiplierCode = item.head.multiplierCode % 10 == 1 ? 11 : 10;
            continue;
        }
        // Read before the segments are removed, since this length becomes both legs of the new U
        // shape, with the layer gap between them.
        const int leg = item.GetSegment(1);
        item.head.barKind = BarKind::UBar;
        item.head.uBarMode = uLabelMode != kULabelShown ? UBarMode::LengthHidden : UBarMode::Ordinary;
        item.SetShapeCode(kShapeUBar);
        item.segments.RemoveAll();
        item.SetSegment(1, leg);
        item.SetSegment(2, layerGap);
        item.SetSegment(3, leg);
        if (uLabelMode == kULabelHiddenIfStandard && leg != standardLeg)
            item.head.uBarMode = UBarMode::Ordinary;
    }
}

// Adds the places of an equal item to the listed one, or appends the item if none is equal. Only
// the multiplier grows, so 1 place and 2 places make 3 while the listed count stays.
void VyShopWallHorzType::MergeBarItem(UcRebarGroup& list, const UcRebar& item)
{
    for (UcRebar& listed : list.bars) {
        if (!(listed.barSize == item.barSize) || !listed.IsSameBar(item, SameBarMode::Diameter))
            continue;
        // A multiplier that differs among drawings can't be added to. The item still counts as
        // found and isn't listed a second time.
        if (listed.head.multiplierCode != kBarValueDiffers)
            SetPlaces(listed, GetPlaces(listed) + GetPlaces(item));
        return;
    }
    list.bars.Add(item);
}

// Prepares the bar set of one face before it is laid. It also updates the record's length class,
// which later decides between lapped and one-piece layouts.
void VyShopWallHorz::InitFaceBarItem(QoMultiRebar& set, const UcBarSize& bar, int length, int lap, int mode,
                                     bool overhangs)
{
    set.bar.head = UcBarHead{MemberKind::Wall, BarKind::Ordinary, 0, UBarMode::Ordinary, {}};
    set.bar.memberName.clear();
    set.bar.SetMark(kWallBarMark);
    set.bar.barSize = bar;
    // A size without a grade gets the one that belongs to its diameter in walls.
    if (set.bar.barSize.grade <= 0)
        set.bar.barSize.AssignGrade(bar.diameter, MemberKind::Wall);
    set.startExtensionCode = set.endExtensionCode = 0;
    set.bar.hookCode = 0;
    set.lap = lap;
    // The bar size tells which face this is, so a face-2 bar equal to bar1 takes the order lengths
    // of face 1.
    const bool faceOne = sameFaces != 0 || bar == bar1;
    set.orderLength = faceOne ? orderLength1 : orderLength2;
    set.firstPieceLimit = faceOne ? startLength1 : startLength2;
    // Must come before the rounding is chosen, which depends on the class. Both sets pass the same
    // length in Run, so the second call leaves the same class.
    UpdateLengthClass(length);
    if (lengthClass != kOnePiece) {
        set.module = roundStepLapped;
        set.roundDirection = RoundDirection::Up;
    } else {
        set.module = roundStep;
        // Rounding down keeps a single bar within the length it was given, while overhangs leave
        // room to round up. With a step of 50, 4370 becomes 4350 or 4400.
        set.roundDirection = overhangs ? RoundDirection::Up : RoundDirection::Down;
    }
    set.colorMode = mode;
    // A drawing in one colour draws its bars in the maker's colour.
    constexpr int kOneColorBars = 1;
    if (mode == kOneColor)
        set.maker.current.color = kOneColorBars;
    // The width is stored in percent, so 50 gives a symbol size of 0.5.
    set.SetSymbolSize(lineWidthPct / 100.0);
}

} // namespace kestrane
