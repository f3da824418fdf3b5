// Edited property texts applied to a wall, with the zones they rebuild; the splice lengths of a face, the
// equal faces, and the defaults of a floor class.
#include "members/wall/rb_wall.h"
#include "members/wall/wall_property_ids.h"

#include "base/floor_code.h"
#include "base/mixed_value.h"
#include "geometry/bar_count.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

using namespace wall_property;

// The splice codes that the choices give by floor class.
constexpr int kTopCoupler = 10;
// UpdateSpliceLengths splits these codes into a tens digit for the lower part and a ones digit for
// the upper part, apart from its special cases.
constexpr int kDowelCoupler = 2;
constexpr int kCoupler = 32;
constexpr int kLapThenCoupler = 92;
constexpr int kCouplerThenLap = 39;
// A cranked top made by the property.
constexpr int kCrankValue = 50;
constexpr int kCrankDepth = 300;

/// The face-0 row that repeats a face-1 change when both faces are the same.
int TwinOf(int number)
{
    // Relies on each face-0 id following directly after its face-1 id. A face-1 row not listed
    // here, such as TopDowel1, is not repeated on the other face.
    switch (number) {
    case UpperConnection1:
    case CrankOffset1:
    case CrankLegs1:
    case Splice1:
    case Lap1:
    case SpliceOffset1:
    case Hook1:
    case HookCover1:
        return number + 1;
    default:
        return 0;
    }
}

/// The leading number of a text: a list's entry such as "4=압접" gives its choice, 4.
int ReadInt(const QString& text)
{
    // Thousands commas go first, so "1,200" reads as 1200. A text without leading digits gives 0,
    // and "12.5" gives 12.
    QString digits = text.trimmed();
    digits.remove(u',');
    qsizetype end = digits.startsWith(u'-') || digits.startsWith(u'+') ? 1 : 0;
    while (end < digits.size() && digits[end].isDigit())
        ++end;
    return digits.left(end).toInt();
}

/// The floor class a choice of the floor-kind row gives, or the class kept.
int FloorClassOfChoice(int choice, int floor, int current)
{
    // Off the foundation there are two choices, on it three; a number outside them keeps the
    // current class.
    if (floor != kFoundationFloor) {
        if (choice == 0)
            return static_cast<int>(FloorClass::Ordinary);
        if (choice == 1)
            return static_cast<int>(FloorClass::Top);
        return current;
    }
    switch (choice) {
    case 0:
        return static_cast<int>(FloorClass::Foundation);
    case 1:
        return kFloorClassDowelMiddle;
    case 2:
        return kFloorClassDowelTop;
    default:
        return current;
    }
}

/// The splice code of a choice: none, coupler, lap and coupler, coupler and lap, gas weld.
int SpliceCodeOfChoice(int choice, int floorClass, int current)
{
    switch (choice) {
    case 0:
        return 0;
    case 4:
        return kGasWeldSplice;
    case 1:
    case 2:
    case 3:
        // On a top or foundation class the three coupler choices all come to one code. Only other
        // classes tell them apart: 1 gives 32, 2 gives 92 and 3 gives 39.
        if (floorClass == static_cast<int>(FloorClass::Top) || floorClass == kFloorClassDowelTop)
            return kTopCoupler;
        if (floorClass == static_cast<int>(FloorClass::Foundation))
            return kDowelCoupler;
        return choice == 2 ? kLapThenCoupler : choice == 3 ? kCouplerThenLap : kCoupler;
    default:
        return current;
    }
}

} // namespace

// Applies one edited row, rebuilds what depends on it, then repeats a face-1 edit on face 0 if
// both faces are the same. `twinPass` marks that repeat and keeps it from doing the wall-wide work
// again. Returns 0 without a rebar schedule or when the splice code stays the same, and 1
// otherwise, even for a number that no case handles; a balcony answers for itself.
int RbWall::SetPropertyText(int number, const QString& text, bool twinPass)
{
    if (IsBalcony())
        return SetBalconyPropertyText(number, text);
    if (!scheduleRebar)
        return 0;
    const int value = ReadInt(text);
    const bool dowel = GetFloorClass() == static_cast<int>(FloorClass::Foundation);
    switch (number) {
    case FloorKind:
        SetFloorClass(FloorClassOfChoice(value, GetFloor(), GetFloorClass()));
        break;
    case FootingDepth:
        footingHeight = value;
        break;
    case StoreyHeight:
        storeyHeight = value;
        break;
    case GirderDepth:
        upperBeamDepth = value;
        break;
    case Slab:
        upperSlabThickness = value;
        break;
    case BottomGap:
        horzBottomGap = value;
        break;
    case TopGap:
        horzTopGap = value;
        break;
    case UpperConnection1:
    case UpperConnection0: {
        const int face = number == UpperConnection1 ? 1 : 0;
        if (value == 0)
            SetFaceEndShape(face, static_cast<int>(WallBarShape::I), 0, 0);
        else if (value == 1)
            SetFaceEndShape(face, static_cast<int>(WallBarShape::T), 0, 0);
        else
            SetFaceEndShape(face, static_cast<int>(WallBarShape::S), kCrankValue, kCrankDepth);
        break;
    }
    case CrankOffset1:
    case CrankOffset0:
        SetCrankOffset(number == CrankOffset1 ? 1 : 0, value);
        break;
    case CrankLegs1:
    case CrankLegs0: {
        const int face = number == CrankLegs1 ? 1 : 0;
        // Split from the raw text, because ReadInt would drop the comma and join the two numbers.
        // "300,150" gives a leg of 300 and a rise of 150; without a comma the rise is 0.
        const qsizetype comma = text.indexOf(u',');
        SetCrankTopLeg(face, (comma < 0 ? text : text.left(comma)).trimmed().toInt());
        SetCrankRise(face, comma < 0 ? 0 : text.mid(comma + 1).trimmed().toInt());
        break;
    }
    case Splice1:
    case Splice0: {
        const int face = number == Splice1 ? 1 : 0;
        int& code = face != 0 ? spliceCode1 : spliceCode0;
        const int next = SpliceCodeOfChoice(value, GetFloorClass(), code);
        // Leaving here skips the rebuild of the vertical zones and the resetting of the lap
        // lengths, so choosing the same splice again keeps lengths typed in by hand.
        if (next == code)
            return 0;
        code = next;
        if (code != 0)
            spliceReset = 0;
        UpdateSpliceLengths(face);
        break;
    }
    case Lap1:
        lapLength1 = value;
        break;
    case Lap0:
        lapLength0 = value;
        break;
    case SpliceOffset1:
        spliceOffset1 = value;
        break;
    case SpliceOffset0:
        spliceOffset0 = value;
        break;
    case Hook1:
    case Hook0: {
        const int face = number == Hook1 ? 1 : 0;
        // The same row edits the foot of the bar on the foundation class and the hook at its top
        // on the others.
        if (dowel)
            SetFootLength(face, 0, value);
        else
            SetTopHookLength(face, value);
        break;
    }
    case AddedDowelHook:
        if (dowel)
            SetFootLength(0, kAddedCategory, value);
        break;
    case HookCover1:
    case HookCover0: {
        const int face = number == HookCover1 ? 1 : 0;
        if (dowel)
            SetFootHeight(face, value);
        else
            SetTopHookDrop(face, value);
        break;
    }
    case TopDowel1:
    case TopDowel0:
        SetDowelChoice(number == TopDowel1 ? 1 : 0, value);
        break;
    case SameFaces:
        sameBothFaces = value;
        break;
    case GroupBar: {
        UcBarSize bar;
        if (bar.ParseName(text))
            SetGroupBarSize(bar);
        break;
    }
    case VertStartOffset:
        vertStartOffset = value;
        break;
    case VertEndOffset:
        vertEndOffset = value;
        break;
    case WidthBar: {
        UcBarSize bar;
        if (bar.ParseName(text)) {
            // A zero grade or diameter means the text did not give it, so the current one stays.
            if (bar.grade != 0)
                widthBarSize.grade = bar.grade;
            if (bar.diameter != 0)
                widthBarSize.diameter = bar.diameter;
        }
        break;
    }
    default:
        break;
    }
    // This comes before the twin check so that the repeated pass rebuilds the vertical zones of
    // face 0 as well.
    if (number == Splice1 || number == Lap1)
        RebuildVerticalZones(1, -1, 0);
    if (number == Splice0 || number == Lap0)
        RebuildVerticalZones(0, -1, 0);
    if (twinPass)
        return 1;
    // The steps run from marks to tiers to zones, so that the zones are rebuilt on the new levels
    // and tiers.
    if (number == FootingDepth || number == StoreyHeight || number == GirderDepth) {
        ResetLevelMarks(number == GirderDepth ? 0 : 1);
        SplitTiers(1);
        RebuildZones(-1);
    } else if (number == Slab || number == TopGap) {
        ResetLevelMarks(0);
        SplitTiers(1);
        RebuildZones(0);
    } else if (number == BottomGap) {
        RebuildZones(0);
    }
    // Editing Lap1 thus sets lapLength1 and rebuilds face 1, then the nested call sets lapLength0
    // and rebuilds face 0.
    if (const int twin = TwinOf(number); twin != 0 && sameBothFaces != 0)
        return SetPropertyText(twin, text, true);
    if (number == SameFaces && sameBothFaces != 0)
        SetVertFacesSame(true);
    // An edit to one face alone can make the faces differ, and the wall then stops counting them
    // as the same.
    if (vertFacesSame != 0 && !AreFacesEqual())
        SetVertFacesSame(false);
    return 1;
}

// Makes the added bar at the top of a face: 1 a straight one with a development length, 2 an L
// that reaches through the slab less the top gap (200 - 30 = 170) and ends in a hook, any other
// choice none. Without settings the lengths looked up there are 0.
void RbWall::SetDowelChoice(int face, int choice)
{
    const StdSettingsDB* settings = GetSettings();
    UcBarSize bar = GetVertBar(face);
    const int lap = settings ? settings->GetBarLapLength(MemberKind::Wall, bar, GetFck()) : 0;
    WallBarEnd end;
    end.param2 = bar.diameter;
    end.param1 = GetVertSpacing(face);
    end.extEnd = lap;
    if (choice == 1) {
        end.shape = static_cast<int>(WallBarShape::I);
        end.extStart = settings ? settings->GetBarDevLength(MemberKind::Wall, bar, GetFck()) : 0;
        end.legStart = 0;
    } else if (choice == 2) {
        end.shape = static_cast<int>(WallBarShape::L);
        end.extStart = upperSlabThickness - horzTopGap;
        end.legStart = settings ? settings->GetMainBarHookLength(bar.diameter) : 0;
    } else {
        // Starting from a blank record also clears the diameter, spacing and lap filled in above,
        // so no stale bar data goes with shape 0.
        end = WallBarEnd{};
        end.shape = 0;
    }
    SetTopAddedBar(face, end);
}

// Derives a face's two splice lengths from its code, overwriting what was there. When no special
// case applies, 10 splits into 1 below and 0 above: the nonzero part gets the coupler work height
// as splice offset, and the zero part gets the lap length. A special wall counts as code 0, so
// both are laps.
void RbWall::UpdateSpliceLengths(int face)
{
    const int code = IsSpecialWall() ? 0 : SpliceCode(face);
    const int lower = code >= kLapToCoupler ? 0 : code == kGasWeldSplice ? -1 : code / 10;
    const int upper = code % 10 == kCouplerToLap ? 0 : code == kGasWeldSplice ? -1 : code % 10;
    const StdSettingsDB* settings = GetSettings();
    const int work = settings ? settings->Get(ColumnOption::ColumnCouplerWorkHeight) : 0;
    const int lap = GetFaceVertLapLength(face);
    (face != 0 ? spliceOffset1 : spliceOffset0) = lower != 0 ? work : lap;
    LapLength(face) = upper != 0 ? work : lap;
}

void RbWall::SetVertFacesSame(bool on)
{
    if ((vertFacesSame != 0) == on)
        return;
    if (on) {
        // Face 1 is the master. The splice code and the vertical zones of face 0 are brought into
        // line first, and only then do its zones take over the edits, as a later rebuild could
        // undo them. Switching off changes no bars, just the flag.
        spliceCode0 = spliceCode1;
        UpdateSpliceLengths(0);
        RebuildVerticalZones(0, -1, 0);
        for (int i = 0; i < vertZones.GetCount(); ++i) {
            WallBarZone& zone = vertZones[i];
            if (zone.face != 1)
                continue;
            if (WallBarZone* twin = vertZones.FindFaceTwin(zone)) {
                twin->ApplyEdit(zone);
                ApplyEndToTwin(zone);
                FinishVertZones(twin);
            }
        }
    }
    vertFacesSame = on ? 1 : 0;
}

// Compares only the vertical zones of face 1 in slot 0 with their twins. A zone without a twin
// does not count as a difference, so a wall without zones has equal faces.
bool RbWall::AreFacesEqual() const
{
    for (const WallBarZone& zone : vertZones) {
        if (zone.face != 1 || !zone.IsKind(WallBarKind::Vertical) || zone.slot != 0)
            continue;
        const WallBarZone* twin = vertZones.FindFaceTwin(zone);
        if (twin && !zone.IsFaceTwin(twin))
            return false;
    }
    return true;
}

// Puts the wall back to the defaults of its floor class, discarding edited gaps, end shapes, added
// top bars and splice lengths. Without member lines it changes nothing.
void RbWall::ResetForFloorClass()
{
    const UcDblLineArray lines = GetMemberDblLines();
    if (lines.IsEmpty())
        return;
    const bool dowel = GetFloorClass() == static_cast<int>(FloorClass::Foundation);
    const StdSettingsDB* settings = GetSettings();
    SplitTiers(1);
    double length = 0;
    for (const UcDblLine& line : lines)
        length += line.GetCenterCurve().GetLength();
    // The top line's marks are reset to the full length of the centre lines; the beam depth is
    // taken off only outside the foundation class.
    levelMarks[0].Reset(length, dowel ? 0 : -upperBeamDepth);
    SetTopAddedBar(1, WallBarEnd{.shape = 0});
    SetTopAddedBar(0, WallBarEnd{.shape = 0});
    if (dowel) {
        horzBottomGap = settings ? settings->covers[Cover::FootingS2] : 0;
        supportBarPieces = settings ? settings->GetFootingHoopCount(footingHeight) : 0;
        SetFaceEndShape(-1, static_cast<int>(WallBarShape::L), 0, 0);
        for (int face : {1, 0})
            SetFootLength(face, 0, settings ? settings->GetFootingDowelLength(GetVertBar(face)) : 0);
    } else {
        LoadGapsFromSettings();
        supportBarPieces = 0;
        const bool top = GetFloorClass() == static_cast<int>(FloorClass::Top);
        SetFaceEndShape(-1, static_cast<int>(top ? WallBarShape::T : WallBarShape::I), 0, 0);
    }
    // The foundation class gets no end bars and, below, no horizontal zones either.
    const int endBars = dowel || !settings ? 0 : settings->Get(WallOption::WallEndBarCount);
    RebuildEndBarZones(endBars, endBars);
    if (dowel)
        horzZones.RemoveAll();
    else
        LayHorzZones(-1, 0);
    // No splice on one face clears both, and a gas weld on both faces is kept. Anything else
    // becomes the coupler code of the class, so on an ordinary floor a 92 or 39 turns into 32.
    if (spliceCode1 == 0 || spliceCode0 == 0) {
        spliceCode1 = spliceCode0 = 0;
    } else if (!(IsGasWeldedBothFaces())) {
        const int floorClass = GetFloorClass();
        const int code = floorClass == static_cast<int>(FloorClass::Top) || floorClass == kFloorClassDowelTop
                             ? kTopCoupler
                         : floorClass == static_cast<int>(FloorClass::Foundation) ? kDowelCoupler
                                                                                  : kCoupler;
        spliceCode1 = spliceCode0 = code;
    }
    // The lengths come last because they follow from the codes just set.
    UpdateSpliceLengths(1);
    UpdateSpliceLengths(0);
}

// Folds another zone into this one for editing several at once: equal values stay and differing
// ones become kMixedValue. A mixed value stays mixed, so counts of 5, 7 and 5 end as mixed in
// whatever order they are merged.
void WallBarZone::MergeForEdit(const WallBarZone& other)
{
    const auto fold = [](int& mine, int theirs) {
        if (mine != theirs)
            mine = kMixedValue;
    };
    // A field missing from this list is not compared, and the edit would show the first zone's
    // value as if it held for all.
    for (int WallBarEnd::*field :
         {&WallBarEnd::shape, &WallBarEnd::extEnd, &WallBarEnd::extStart, &WallBarEnd::param1,
          &WallBarEnd::param2, &WallBarEnd::legEnd, &WallBarEnd::legStart, &WallBarEnd::spliceCode})
        fold(this->*field, other.*field);
    fold(count, other.count);
    fold(barSize.grade, other.barSize.grade);
    fold(barSize.diameter, other.barSize.diameter);
    for (auto [mine, theirs] :
         {std::pair{&hookEnd, &other.hookEnd}, std::pair{&hookStart, &other.hookStart}}) {
        for (int WallBarHook::*value : {&WallBarHook::on, &WallBarHook::length1, &WallBarHook::length2,
                                        &WallBarHook::length3, &WallBarHook::angle})
            fold(mine->*value, theirs->*value);
    }
    // Layers 0 and 1 together count as mixed, whereas 1 and 2 do not; a layer that is already
    // mixed stays so.
    if (layer != kMixedValue && ((layer == 0 && other.layer == 1) || (layer != 0 && other.layer == 0)))
        layer = kMixedValue;
}

} // namespace kestrane
