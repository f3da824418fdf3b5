// The texts of the wall page's property grid, by row number, and the labels of the splice rows.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_property_ids.h"

#include "base/mixed_value.h"
#include "base/number_format.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

using namespace wall_property;



// A mixed value gives an empty text, so the row stays blank instead of showing the marker as if it
// were a measure.
QString Number(int value)
{
    return value == kMixedValue ? QString() : FormatDouble(value);
}

/// The choice of the splice rows: none, coupler, lap below and coupler, coupler and lap above, gas weld.
QString SpliceChoice(int code)
{
    if (code == kMixedValue)
        return {};
    if (code == 0)
        return QStringLiteral("0");
    // The gas weld code is matched whole before the range and digit tests below, which could
    // otherwise take it for one of the other splices.
    if (code == kGasWeldSplice)
        return QStringLiteral("4");
    // Tested before the units digit, because a code such as 99 meets both tests and belongs to
    // "2". Code 19 goes on to "3" and code 12 to "1".
    if (code >= kLapToCoupler)
        return QStringLiteral("2");
    if (code % 10 == kCouplerToLap)
        return QStringLiteral("3");
    return QStringLiteral("1");
}

// Every number other than faceOneNumber counts as face 0, so a caller may pass only the two
// numbers of one pair: with Hook1, 23 gives face 1 and 24 gives face 0.
int FaceOf(int number, int faceOneNumber)
{
    return number == faceOneNumber ? 1 : 0;
}

} // namespace

// Besides the units digit there are two special results: 0 for a special wall or a code ending in
// 9, and -1 for a gas weld. Code 93 gives 3, while 19 gives 0, which GetSpliceLabel reads as a lap
// in the second position.
int RbWall::GetSpliceDigit(int face) const
{
    const int code = SpliceCode(face);
    if (IsSpecialWall() || code % 10 == kCouplerToLap)
        return 0;
    return code == kGasWeldSplice ? -1 : code % 10;
}

// The rows are matched by plain number. 8, 16 and 17 are UpperConnection1, Splice1 and Splice0, so
// renumbering those properties means changing this table as well.
bool RbWall::UsesChoiceText(int number)
{
    static constexpr int kChoiceRows[] = {8, 16, 17, 33, 34, 35, 36, 39, 40, 48, 49};
    return std::ranges::find(kChoiceRows, number) != std::end(kChoiceRows);
}

bool RbWall::IsGasWeldedBothFaces() const
{
    return !IsSpecialWall() && spliceCode1 == kGasWeldSplice && spliceCode0 == kGasWeldSplice;
}

// Without settings the result is 0, as it is for the development and hook lengths below, so a
// caller must not take 0 for a measured length.
int RbWall::GetFaceVertLapLength(int face) const
{
    const StdSettingsDB* settings = GetSettings();
    return settings ? settings->GetBarLapLength(MemberKind::Wall, GetVertBar(face), GetFck()) : 0;
}

int RbWall::GetFaceVertDevLength(int face) const
{
    const StdSettingsDB* settings = GetSettings();
    return settings ? settings->GetBarDevLength(MemberKind::Wall, GetVertBar(face), GetFck()) : 0;
}

int RbWall::GetFaceVertHookLength(int face) const
{
    const StdSettingsDB* settings = GetSettings();
    return settings ? settings->GetMainBarHookLength(GetVertBar(face).diameter) : 0;
}

// The tests before the switch decide for the whole object: a balcony has its own texts, and
// without scheduleRebar each row is empty. A number that has no case also gives an empty text.
QString RbWall::GetPropertyText(int number)
{
    if (IsBalcony())
        return GetBalconyPropertyText(number);
    if (!scheduleRebar)
        return {};
    const int floorClass = GetFloorClass();
    const bool dowel = floorClass == static_cast<int>(FloorClass::Foundation);
    // This relies on Hook1 to DowelDetail0 being one unbroken run, 23 to 31. A new property
    // numbered inside it would be blank in the edit buffer too.
    if (IsEditBuffer() && number >= Hook1 && number <= DowelDetail0)
        return {};
    switch (number) {
    case FloorKind:
        switch (floorClass) {
        case static_cast<int>(FloorClass::Foundation):
            return QStringLiteral("DOWEL");
        case kFloorClassDowelMiddle:
            return QStringLiteral("DOWEL+중층");
        case kFloorClassDowelTop:
            return QStringLiteral("DOWEL+최상층");
        case static_cast<int>(FloorClass::Top):
            return QStringLiteral("최상층");
        case kMixedValue:
            return {};
        default:
            return QStringLiteral("일반층");
        }
    case FootingDepth:
        return Number(footingHeight);
    case StoreyHeight:
        return Number(storeyHeight);
    case GirderDepth:
        return Number(upperBeamDepth);
    case Slab:
        return Number(upperSlabThickness);
    case BottomGap:
        return Number(horzBottomGap);
    case TopGap:
        return Number(horzTopGap);
    case UpperConnection1:
    case UpperConnection0: {
        const int type = GetTopEndType(FaceOf(number, UpperConnection1));
        if (type == kMixedValue)
            return {};
        return type == static_cast<int>(WallBarShape::I)   ? QStringLiteral("0")
               : type == static_cast<int>(WallBarShape::S) ? QStringLiteral("2")
                                                           : QStringLiteral("1");
    }
    case CrankOffset1:
    case CrankOffset0:
        return FormatDouble(GetCrankOffset(FaceOf(number, CrankOffset1)));
    case CrankLegs1:
    case CrankLegs0: {
        const int face = FaceOf(number, CrankLegs1);
        // The leg comes before the rise: a leg of 300 and a rise of 100 read "300,100".
        return QStringLiteral("%1,%2").arg(GetCrankTopLeg(face)).arg(GetCrankRise(face));
    }
    case Splice1:
    case Splice0:
        return SpliceChoice(SpliceCode(FaceOf(number, Splice1)));
    case BothSplices:
        // A mixed code is not 0, so without this test it would count as a splice in the
        // comparisons below.
        if (spliceCode1 == kMixedValue || spliceCode0 == kMixedValue)
            return {};
        if (spliceCode1 == 0 && spliceCode0 == 0)
            return QStringLiteral("0");
        // Face 1 is written first: a coupler there and a gas weld on face 0 read "1,4". When only
        // one face is spliced, its choice stands alone and does not tell the face.
        if (spliceCode1 != 0 && spliceCode0 != 0)
            return SpliceChoice(spliceCode1) + u',' + SpliceChoice(spliceCode0);
        return SpliceChoice(spliceCode1 != 0 ? spliceCode1 : spliceCode0);
    case Lap1:
        return Number(lapLength1);
    case Lap0:
        return Number(lapLength0);
    case SpliceOffset1:
        return Number(spliceOffset1);
    case SpliceOffset0:
        return Number(spliceOffset0);
    case Hook1:
    case Hook0: {
        const int face = FaceOf(number, Hook1);
        if (dowel)
            return Number(GetFootLength(face, 0));
        if (GetTopEndType(face) == static_cast<int>(WallBarShape::I))
            return {};
        return Number(GetTopHookLength(face));
    }
    case AddedDowelHook:
        return dowel ? Number(GetFootLength(0, kAddedCategory)) : QString();
    case HookCover1:
    case HookCover0: {
        const int face = FaceOf(number, HookCover1);
        if (dowel)
            return Number(GetFootHeight(face));
        if (GetTopEndType(face) == static_cast<int>(WallBarShape::I))
            return {};
        return Number(GetTopHookDrop(face));
    }
    case TopDowel1:
    case TopDowel0: {
        const WallBarZone* bar = GetTopAddedBar(FaceOf(number, TopDowel1));
        const int shape = bar ? bar->shape : 0;
        return shape == static_cast<int>(WallBarShape::I)   ? QStringLiteral("1")
               : shape == static_cast<int>(WallBarShape::L) ? QStringLiteral("2")
                                                            : QStringLiteral("0");
    }
    case DowelDetail1:
    case DowelDetail0: {
        const WallBarZone* bar = GetTopAddedBar(FaceOf(number, DowelDetail1));
        if (!bar)
            return {};
        // With extEnd 600 and extStart 400 this reads "600+400". An L bar adds its leg, so a
        // legStart of 200 makes "600+400+200".
        if (bar->shape == static_cast<int>(WallBarShape::I))
            return QStringLiteral("%1+%2").arg(bar->extEnd).arg(bar->extStart);
        if (bar->shape == static_cast<int>(WallBarShape::L))
            return QStringLiteral("%1+%2+%3").arg(bar->extEnd).arg(bar->extStart).arg(bar->legStart);
        return {};
    }
    case HorzOption: {
        // One mixed value among the four blanks the whole row, so the text holds either four
        // numbers in this fixed order or none.
        const int values[] = {faceCover1, faceCover0, endCoverStart, endCoverEnd};
        if (std::ranges::find(values, kMixedValue) != std::end(values))
            return {};
        return QStringLiteral("%1,%2,%3,%4")
            .arg(GetFaceCover(1))
            .arg(GetFaceCover(0))
            .arg(endCoverStart)
            .arg(endCoverEnd);
    }
    case SameFaces:
        return Number(sameBothFaces);
    case GroupBar: {
        const UcBarSize bar = GetCommonGroupBarSize();
        return QStringLiteral("%1.%2").arg(bar.grade).arg(bar.diameter);
    }
    case VertStartOffset:
        return Number(vertStartOffset);
    case VertEndOffset:
        return Number(vertEndOffset);
    default:
        return {};
    }
}

// The code decides the label of the first position and the digit that of the second. Code 93 reads
// lap length, then coupler position 2; code 19 reads coupler position 1, then lap length. A
// special wall counts as code 0, and a number of the other face gives an empty label.
QString RbWall::GetSpliceLabel(int face, int number) const
{
    const int code = IsSpecialWall() ? 0 : SpliceCode(face);
    const int digit = GetSpliceDigit(face);
    const bool first = (face != 0 && number == SpliceOffset1) || (face == 0 && number == SpliceOffset0);
    const bool second = (face != 0 && number == Lap1) || (face == 0 && number == Lap0);
    if (first) {
        if (code >= kLapToCoupler)
            return QStringLiteral(" 이음길이");
        return code == kGasWeldSplice ? QStringLiteral(" 압접 위치1") : QStringLiteral(" 커플러 위치1");
    }
    if (second) {
        if (code == kGasWeldSplice)
            return QStringLiteral(" 압접 위치2");
        return digit != 0 ? QStringLiteral(" 커플러 위치2") : QStringLiteral(" 이음길이");
    }
    return {};
}

} // namespace kestrane
