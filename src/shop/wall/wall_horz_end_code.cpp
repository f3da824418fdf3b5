// The end code of a wall horizontal-bar drawing: what its digits say, and how they are set and mirrored.
#include "shop/wall/vy_shop_wall_horz.h"

#include <utility>

namespace kestrane {
namespace {

// An end code packs two digits, the start kind in the tens and the end kind in the units: 35 reads
// as 3 at the start and 5 at the end, and 5 alone as 0 at the start and 5 at the end.
constexpr int kDigitBase = 10;

int Digit(WallEndKind kind)
{
    return static_cast<int>(kind);
}

bool IsDigitCode(int code)
{
    // Codes outside 0 to 99 carry no digits and have to be compared whole.
    return code >= 0 && code < kDigitBase * kDigitBase;
}

int MakeCode(int startDigit, int endDigit)
{
    // Both arguments must be real digits from 0 to 9. A -1 from the digit getters would make a
    // false code, so callers check `IsDigitCode` first.
    return startDigit * kDigitBase + endDigit;
}

// Its own inverse: a second call restores the digit. Kinds that do not lean to one face come back
// unchanged.
int SwapBendSide(int digit)
{
    switch (static_cast<WallEndKind>(digit)) {
    case WallEndKind::BentToFace2:
        return Digit(WallEndKind::BentToFace1);
    case WallEndKind::BentToFace1:
        return Digit(WallEndKind::BentToFace2);
    case WallEndKind::LCapsToFace2:
        return Digit(WallEndKind::LCapsToFace1);
    case WallEndKind::LCapsToFace1:
        return Digit(WallEndKind::LCapsToFace2);
    default:
        return digit;
    }
}

int GetBendKind(int digit)
{
    const int first = Digit(WallEndKind::CrossedHooks);
    // The result counts from 1 at `CrossedHooks` up to `BentToFace1`, and is 0 for other digits
    // and for codes without digits. It rests on the order of `WallEndKind`, so moving those
    // enumerators changes what the callers get.
    return digit >= first && digit <= Digit(WallEndKind::BentToFace1) ? digit - first + 1 : 0;
}

} // namespace

int VyShopWallHorzType::GetStartDigit() const
{
    // The -1 for a code without digits equals no kind, so the comparisons in the methods below
    // simply fail for such codes.
    return IsDigitCode(endCode) ? endCode / kDigitBase : -1;
}

int VyShopWallHorzType::GetEndDigit() const
{
    return IsDigitCode(endCode) ? endCode % kDigitBase : -1;
}

int VyShopWallHorzType::StartCapFactor() const
{
    // The open-hoop codes are ruled out as whole numbers first, so that their digits are not taken
    // for a U-bar.
    const bool openHoop = endCode == kOpenHoopAtEnd || endCode == kOpenHoopAtStart;
    return !openHoop && GetStartDigit() == Digit(WallEndKind::UCap) ? 1 : 0;
}

int VyShopWallHorzType::EndCapFactor() const
{
    const bool openHoop = endCode == kOpenHoopAtEnd || endCode == kOpenHoopAtStart;
    return !openHoop && GetEndDigit() == Digit(WallEndKind::UCap) ? 1 : 0;
}

bool VyShopWallHorzType::HasHairpinEnd() const
{
    const int hairpin = Digit(WallEndKind::Hairpin);
    return GetStartDigit() == hairpin || GetEndDigit() == hairpin;
}

bool VyShopWallHorzType::IsStartHoop() const
{
    return endCode != kOpenHoopAtStart && endCode != kOpenHoopAtEnd &&
           GetStartDigit() == Digit(WallEndKind::Hoop);
}

bool VyShopWallHorzType::IsEndHoop() const
{
    return endCode != kOpenHoopAtStart && endCode != kOpenHoopAtEnd &&
           GetEndDigit() == Digit(WallEndKind::Hoop);
}

bool VyShopWallHorzType::HasHoopEnd() const
{
    return IsStartHoop() || IsEndHoop();
}

bool VyShopWallHorzType::IsHoopType() const
{
    // Wider than `HasHoopEnd`: the open and hooked hoops count here too. The dimension rules need
    // the narrower test, because those forms have rules of their own.
    const int hoop = Digit(WallEndKind::Hoop);
    return endCode == kOpenHoopAtEnd || endCode == kOpenHoopAtStart || endCode == kHookedHoop ||
           GetStartDigit() == hoop || GetEndDigit() == hoop;
}

bool VyShopWallHorzType::HasOpenEnds() const
{
    // Defined by exclusion, so a new closed form of end must be added here or it will count as
    // open.
    return endCode != kBothWrapped && !HasWrappedEnd() && !HasHairpinEnd() && !IsHoopType();
}

int VyShopWallHorzType::StartBendKind() const
{
    return GetBendKind(GetStartDigit());
}

int VyShopWallHorzType::EndBendKind() const
{
    return GetBendKind(GetEndDigit());
}

bool VyShopWallHorzType::HasEqualFaces() const
{
    // The grade is not compared, and `sameFaces` is not consulted.
    return bar2.diameter == bar1.diameter && spacing2 == spacing1;
}

void VyShopWallHorzType::SetEndKind(int side, int kind)
{
    // A code without digits starts again from 0, so setting one end leaves the other at 0.
    const int before = IsDigitCode(endCode) ? endCode : 0;
    int start = before / kDigitBase;
    int end = before % kDigitBase;
    // A hairpin occupies the whole code, so replacing it must not leave its digit at the other
    // end.
    if (HasHairpinEnd())
        start = end = 0;

    const bool both = side == wall_end::kBoth || side == wall_end::kBothToo;
    if (kind == Digit(WallEndKind::Wrapped)) {
        // Read from `before` and not from `start` and `end`, which may just have been cleared, so
        // a former hairpin still takes part in the comparison.
        const int otherBefore = side == wall_end::kStart ? before % kDigitBase : before / kDigitBase;
        if (both || otherBefore >= Digit(WallEndKind::Wrapped))
            endCode = kBothWrapped;
        else
            endCode = side == wall_end::kStart ? MakeCode(kind, end) : MakeCode(start, kind);
        return;
    }
    // A hairpin or a hoop takes its data from one end alone.
    if (kind == Digit(WallEndKind::Hairpin) || kind == Digit(WallEndKind::Hoop)) {
        // The other digit becomes 0: a kind of 7 gives 7 at the end and 70 at the start. A request
        // for both ends lands at the start.
        endCode = side == wall_end::kEnd ? kind : MakeCode(kind, 0);
        return;
    }
    if (both || side == wall_end::kStart)
        start = kind;
    if (both || side == wall_end::kEnd)
        end = kind;
    endCode = MakeCode(start, end);
}

void VyShopWallHorzType::Mirror(bool ends)
{
    // Without `ends` the faces change places: the start stays the start, and only bends and L-bars
    // turn to the other face.
    if (!ends) {
        if (IsDigitCode(endCode))
            endCode = MakeCode(SwapBendSide(GetStartDigit()), SwapBendSide(GetEndDigit()));
        return;
    }
    // The manual and the hooked-hoop codes have no digits to exchange, and the hooked hoop keeps its data
    // at the start: their ends stay as they are.
    if (IsDigitCode(endCode)) {
        // Both getters read the old code before the assignment, so 35 becomes 53. The dimensions
        // and their fixed flags move along with the digits, or each end would keep the other's
        // piece.
        endCode = MakeCode(GetEndDigit(), GetStartDigit());
        std::swap(startA, endA);
        std::swap(startB, endB);
        std::swap(startC, endC);
        std::swap(startAngle, endAngle);
        std::swap(capShareStart, capShareEnd);
        std::swap(fixCapStart, fixCapEnd);
    }
    // Overhangs and end covers do not depend on the code, so they change ends even when it has no
    // digits.
    std::swap(fixOverhangStart, fixOverhangEnd);
    std::swap(endCoverStart, endCoverEnd);
    std::swap(overhangOn1Start, overhangOn1End);
    std::swap(overhangOn2Start, overhangOn2End);
    std::swap(overhang1Start, overhang1End);
    std::swap(overhang2Start, overhang2End);
}

void VyShopWallHorzType::CopyEndDims(int side, const VyShopWallHorzType* source)
{
    // A null source is allowed and leaves the record as it is, so callers may pass theirs on
    // unchecked.
    if (!source)
        return;
    if (side == wall_end::kStart || side == wall_end::kBoth) {
        startA = source->startA;
        startB = source->startB;
        startC = source->startC;
        startAngle = source->startAngle;
    }
    if (side == wall_end::kEnd || side == wall_end::kBoth) {
        endA = source->endA;
        endB = source->endB;
        endC = source->endC;
        endAngle = source->endAngle;
    }
}

void VyShopWallHorzType::SwapFaces()
{
    std::swap(bar1, bar2);
    std::swap(spacing1, spacing2);
    // The lap and its `Db` twin are set together: laps of 500 and 600 become 600 and 500 in both
    // pairs, and the former `Db` values are dropped.
    const int oldLap1 = lap1;
    lap1 = lap1Db = lap2;
    lap2 = lap2Db = oldLap1;
}

void VyShopWallHorzType::CopyLapsFrom(const VyShopWallHorzType& source)
{
    // A lap length depends on the concrete strength as well as on the bar, so with another `fck`
    // none can be reused.
    if (fck != source.fck)
        return;
    if (bar1 == source.bar1) {
        lap1 = lap1Db = source.lap1;
        // With equal faces, face 2 follows the lap of face 1 and `bar2` is not looked at.
        if (sameFaces != 0)
            lap2 = lap2Db = source.lap1;
    }
    if (sameFaces == 0 && bar2 == source.bar2)
        lap2 = lap2Db = source.lap2;
}

QString VyShopWallHorzType::GetPlainName() const
{
    // Cuts exactly one character, which relies on the prefix being a single character.
    return wallName.startsWith(kHiddenTextPrefix) ? wallName.mid(1) : wallName;
}

} // namespace kestrane
