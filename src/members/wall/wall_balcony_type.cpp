// Balcony parapets and lintel walls: the balcony type in force, how a mark chooses it, the own rebar entry
// made from it, and the heights of the two floor parts.

#include "base/number_parse.h"
#include "members/wall/rb_wall.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

namespace kestrane {

using namespace Qt::Literals::StringLiterals;

namespace {

/// The own type of a mark that the page logic made: "$WB" and its number.
constexpr auto kAdHocPrefix = u"$WB";
/// A type with a top part has a tens digit; a lintel's type only the bottom part.
constexpr int kTopPartCode = 10;
constexpr int kLintelFaceCode = 2;
/// The horizontal spacing of the own entry of a type that has only a bottom part.
constexpr int kLintelHorzSpacing = 100;
/// The heights that a "$WB" mark gives: the top, and the bottom of the type that has both.
constexpr int kAdHocTop = 900;
constexpr int kAdHocBottom = 400;
enum AdHocType : int { kAdHocBoth = 1, kAdHocTopOnly = 2, kAdHocBottomOnly = 3 };

int ReadMarkValue(QString part)
{
    part.remove(u'W');
    part.remove(u'G');
    return ParseInt(part.trimmed());
}

} // namespace

int RbWall::GetBalconyTopHeight(bool upper, bool clampToType) const
{
    if (!balconyType || balconyType->faceCode < kTopPartCode)
        return 0;
    const int sum = balconyType->upperValue + (upper ? spliceCode0 : spliceCode1);
    return clampToType && sum <= 0 ? balconyType->upperValue : sum;
}

int RbWall::GetBalconyBottomHeight(bool upper, bool clampToType) const
{
    if (!balconyType || !balconyType->HasLowerFace())
        return 0;
    const int sum = balconyType->lowerValue + (upper ? spliceOffset0 : spliceOffset1);
    return clampToType && sum <= 0 ? balconyType->lowerValue : sum;
}

void RbWall::SetBalconyTopHeight(bool upper, int height)
{
    if (!balconyType || balconyType->faceCode < kTopPartCode)
        return;
    (upper ? spliceCode0 : spliceCode1) = height - balconyType->upperValue;
}

void RbWall::SetBalconyBottomHeight(bool upper, int height)
{
    if (!balconyType || !balconyType->HasLowerFace())
        return;
    (upper ? spliceOffset0 : spliceOffset1) = height - balconyType->lowerValue;
}

int RbWall::GetAdHocBalconyTypeNo() const
{
    const QString& mark = ownBalconyType.mark;
    return mark.startsWith(kAdHocPrefix) ? ParseInt(mark.mid(3)) : 0;
}

void RbWall::SetAdHocBalconyType(int typeNo, int value, int value2)
{
    // A type that never had bars takes the usual ones, so that its heights alone make a balcony.
    if (ownBalconyType.bar1.diameter <= 0 || ownBalconyType.spacing1 <= 0)
        ownBalconyType.InitDefaults({});
    ownBalconyType.mark = u"$WB%1"_s.arg(typeNo);
    ownBalconyType.floors = FloorSet::All();
    switch (typeNo) {
    case kAdHocTopOnly:
        ownBalconyType.upperValue = value;
        ownBalconyType.lowerValue = 0;
        break;
    case kAdHocBottomOnly:
        ownBalconyType.upperValue = 0;
        ownBalconyType.lowerValue = value;
        break;
    default:
        ownBalconyType.upperValue = value;
        ownBalconyType.lowerValue = value2;
        break;
    }
    balconyType = &ownBalconyType;
}

bool RbWall::ParseBalconyMark(const QString& mark)
{
    const StdSettingsDB* settings = GetSettings();
    const BalconyPartLetters words = settings ? settings->GetBalconyPartLetters({u"보"_s, u"역보"_s})
                                              : BalconyPartLetters{u"보"_s, u"역보"_s};
    QString text = mark;
    for (const char16_t dropped : {u':', u'=', u'(', u')', u'H'})
        text.remove(dropped);
    // The upturned beam's word first: "역보" holds the beam's "보".
    text.replace(words.upturn, u"W"_s);
    text.replace(words.beam, u"G"_s);
    const qsizetype g = text.indexOf(u'G');
    const qsizetype w = text.indexOf(u'W');
    if (g < 0 && w < 0)
        return false;
    if (g < 0) {
        SetAdHocBalconyType(kAdHocTopOnly, ReadMarkValue(text), 0);
    } else if (w < 0) {
        SetAdHocBalconyType(kAdHocBottomOnly, ReadMarkValue(text), 0);
    } else {
        const bool upturnFirst = w < g;
        const qsizetype split = upturnFirst ? g : w;
        const QString first = text.left(split);
        const QString second = text.mid(split);
        const int top = ReadMarkValue(upturnFirst ? first : second);
        const int bottom = ReadMarkValue(upturnFirst ? second : first);
        SetAdHocBalconyType(kAdHocBoth, top, bottom);
    }
    return true;
}

int RbWall::SetBalconyTypeByMark(const QString& mark, int floor)
{
    if (mark.startsWith(kAdHocPrefix)) {
        SetAdHocBalconyType(ParseInt(mark.mid(3)), kAdHocTop, kAdHocBottom);
        return ApplyBalconyType();
    }
    // A type of the list by its very mark comes before the reading of heights: "WB1" is a list mark.
    const StdSettingsDB* settings = GetSettings();
    const MbBalconyType* listed =
        settings ? GetSchedules(*settings).balconies.FindExactMark(mark, floor) : nullptr;
    if (listed) {
        ownBalconyType = *listed;
        balconyType = listed;
    } else if (!ParseBalconyMark(mark)) {
        balconyType = nullptr;
    }
    return balconyType ? ApplyBalconyType() : 0;
}

int RbWall::TakeBalconyTypeFromWallType(const QString& mark, int floor)
{
    const StdSettingsDB* settings = GetSettings();
    const MbGirderType* lintel =
        settings ? GetSchedules(*settings).lintels.FindByMarkAndFloor(mark.trimmed(), floor) : nullptr;
    if (!lintel)
        return 0;
    MbBalconyType own;
    own.mark = lintel->mark.trimmed();
    own.floors = lintel->floors;
    own.faceCode = kLintelFaceCode;
    own.wallThickness = lintel->width;
    // The stirrups stand as the vertical bars, the main bars run as the horizontal ones.
    own.bar1 = lintel->stirrupBar;
    own.spacing1 = lintel->GetStirrupSpacing(0, true);
    own.bar2 = lintel->mainBar;
    own.spacing2 = 0;
    own.upperValue = 0;
    own.lowerValue = lintel->depth;
    ownBalconyType = std::move(own);
    balconyType = &ownBalconyType;
    return ApplyBalconyType();
}

int RbWall::ApplyBalconyType()
{
    if (!balconyType)
        return 0;
    const StdSettingsDB* settings = GetSettings();
    if (balconyType == &ownBalconyType && settings)
        ownBalconyType.AssignGrades(*settings, MemberKind::Wall, GetFloor());
    const MbBalconyType& type = *balconyType;
    MbWallRebar entry;
    entry.SetFloorRange(GetFloor(), GetFloor());
    entry.thickness = type.wallThickness;
    entry.vertInnerDia = entry.vertOuterDia = type.bar1.diameter;
    entry.vertInnerSpacing = entry.vertOuterSpacing = type.spacing1;
    entry.horzInnerDia = entry.horzOuterDia = type.bar2.diameter;
    entry.horzInnerSpacing = entry.horzOuterSpacing =
        type.faceCode == kLintelFaceCode ? kLintelHorzSpacing : type.spacing2;
    ownRebar = entry;
    scheduleRebar = &ownRebar;
    if (settings) {
        horzOrderLength = settings->GetOrderLength(type.bar2.diameter);
        horzShortLength = settings->GetRoundingStep(RoundingGroup::ParapetHorizontal);
    }
    return ownRebar.IsComplete() ? 1 : 0;
}

void RbWall::InitBalconyFloor(int floor)
{
    // A lintel wall stays a wall's object; a parapet's object is a balcony's.
    if (IsBalcony() || GetTypedMembers().IsEmpty())
        SetKind(MemberKind::Balcony);
    upperBeamDepth = upperSlabThickness = 0;
    spliceCode1 = spliceCode0 = spliceOffset1 = spliceOffset0 = 0;
    const BuildingObject* building = GetCurrentBuilding();
    if (floor == 0 || !building)
        return;
    storeyHeight = building->GetStoreyHeight(floor);
    upperSlabThickness = building->settings.GetSlabThickness(floor);
    upperBeamDepth = building->settings.GetSlabThickness(building->StepFloor(floor, 1));
}

void RbWall::ResetBalconyParts()
{
    int floor = GetFirstWall() ? GetFirstWall()->GetFloor() : 0;
    if (floor == 0) {
        const BuildingObject* building = GetCurrentBuilding();
        floor = building ? building->GetCurrentFloorNo() : 0;
    }
    // The heights are offsets against the type: the floor reset clears them, so they are kept across it.
    const int top = spliceCode1;
    const int topUp = spliceCode0;
    const int bottom = spliceOffset1;
    const int bottomUp = spliceOffset0;
    InitBalconyFloor(floor);
    spliceCode1 = top;
    spliceCode0 = topUp;
    spliceOffset1 = bottom;
    spliceOffset0 = bottomUp;
    const StdSettingsDB* settings = GetSettings();
    const int cover = settings ? settings->Get(BalconyOption::BalconyEndClearance) : 0;
    for (const bool upper : {false, true})
        BalconyTopClearance(upper) = BalconyBottomClearance(upper) = cover;
    BalconyTopTypes() = BalconyBottomTypes() = 0;
    const int t = GetBalconyTopHeight(false, false);
    const int b = GetBalconyBottomHeight(false, false);
    const int topLimit = settings ? settings->Get(BalconyOption::BalconyUpturnLimit) : 0;
    const int bottomLimit = settings ? settings->Get(BalconyOption::BalconyBeamLimit) : 0;
    if (t == 0) {
        ChooseBalconyBarTypes(true);
        SetBalconyTopType(false, 0);
        SetBalconyBottomType(false, 0);
    } else if (b != 0 && (topLimit < t || bottomLimit < b)) {
        // Too tall for one hoop: the parapet on this floor's slab, the beam below the next one.
        SetBalconyBottomHeight(false, kNoBalconyPart);
        SetBalconyTopHeight(true, kNoBalconyPart);
        ChooseBalconyBarTypes(false);
        ChooseBalconyBarTypes(true);
    } else {
        ChooseBalconyBarTypes(false);
        SetBalconyTopType(true, 0);
        SetBalconyBottomType(true, 0);
    }
}

void RbWall::ResetBalconyBars()
{
    ResetBalconyParts();
    RebuildZones(-1);
}

bool RbWall::InitFromBalcony(const RbWall& source, QoWall& member)
{
    if (!SetBalconyTypeByMark(member.GetName(), member.GetFloor()))
        return false;
    storeyHeight = source.storeyHeight;
    upperSlabThickness = source.upperSlabThickness;
    upperBeamDepth = source.upperBeamDepth;
    spliceCode1 = source.spliceCode1;
    spliceOffset0 = source.spliceOffset0;
    MemberGroup chain;
    chain.members.Add(&member);
    ClearMembers();
    if (!SetupFromMembers(chain))
        return false;
    ResetBalconyBars();
    return true;
}

bool RbWall::HasHeightOffset(bool first) const
{
    if (IsSpecialWall())
        return false;
    return (first ? spliceCode1 : spliceOffset0) > 0;
}

} // namespace kestrane
