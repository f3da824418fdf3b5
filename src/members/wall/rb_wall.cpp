/*
 * Ties a run of walls to its schedule entry and answers from it which bars, spacings, laps and
 * covers apply. ResetToFloor puts the defaults in place and clears the schedule pointers;
 * LoadScheduleType then sets them by the kind of the first wall, which speaks for the whole run.
 * The getters read those pointers, so before a successful load they give the default bar, 0 or a
 * value from the wall itself. Some pointers lead into the object's own parts, and each copy has to
 * turn them to its own.
 */
#include "members/wall/rb_wall.h"

#include "base/floor_code.h"
#include "geometry/rounding.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

constexpr int kFaceOne = 1;
constexpr int kFaceZero = 0;
/// `GetVertBar` with this `alt` gives the larger of the two faces' main bars.
constexpr int kLargerOfFaces = 2;
/// Wall option 29: 1 takes the larger lap, above it the larger of the lap and the upper bar's anchorage.
constexpr int kUpperLap = 1;

// Face 1 takes the inner bars of the entry and face 0 the outer ones, here as in the spacing
// getters.
UcBarSize VertSize(const MbWallRebar& entry, int face, bool alternate)
{
    return face != 0 ? entry.GetVertInnerSize(false, alternate) : entry.GetVertOuterSize(false, alternate);
}

UcBarSize HorzSize(const MbWallRebar& entry, int face, bool alternate)
{
    return face != 0 ? entry.GetHorzInnerSize(false, alternate) : entry.GetHorzOuterSize(false, alternate);
}

} // namespace

// The body of `ResetToFloor` does not set the two wall pointers, so they are cleared here.
RbWall::RbWall()
{
    const BuildingObject* building = GetCurrentBuilding();
    ResetToFloor(building ? building->GetCurrentFloorNo() : kFloorWithoutMembers);
    startWall = nullptr;
    endWall = nullptr;
}

// The base copies take the pointers as they are, so they still lead into `other` until the
// relinking, which needs the junctions already copied.
RbWall::RbWall(const RbWall& other) : RbObjectOf(other), RbWallData(other)
{
    RelinkFrom(other);
}

RbWall& RbWall::operator=(const RbWall& other)
{
    // Assigning an object to itself leaves everything as it was, with nothing to relink.
    if (this != &other) {
        RbObjectOf::operator=(other);
        RbWallData::operator=(other);
        RelinkFrom(other);
    }
    return *this;
}

RbWall::~RbWall() = default;

// Turns pointers into the source into pointers to the same place in this object. A zone on the
// source's `junctions[2].group` is first changed to the reference 2 and then to this object's
// `junctions[2].group`. Without this, bars would be changed in the wrong object, or the pointer
// would outlive its target.
void RbWall::RelinkFrom(const RbWall& source)
{
    for (WallBarZoneList* zones : {&vertZones, &horzZones, &shearZones}) {
        for (WallBarZone& zone : *zones) {
            if (zone.group)
                zone.group = ResolveGroupRef(source.GetGroupRef(zone.group));
        }
    }
    // A balcony type that the page logic made of its own ("$WB...") is the copy's own too.
    if (source.balconyType == &source.ownBalconyType ||
        (balconyType && ownBalconyType.mark.startsWith(u"$WB")))
        balconyType = &ownBalconyType;
    // A pointer to an entry of the schedule itself stays as it is, and the copy shares that entry
    // with the source.
    if (source.scheduleRebar == &source.ownRebar)
        scheduleRebar = &ownRebar;
}

// Finds the group by its address, not by its content, so a copy of a group has no reference here.
// The two end groups are recognised just when `withEnds` is set.
int RbWall::GetGroupRef(const WallBarGroup* group, bool withEnds) const
{
    if (!group)
        return kNoGroupRef;
    for (int i = 0; i < junctions.GetCount(); ++i) {
        if (&junctions[i].group == group)
            return i;
    }
    if (withEnds && group == &endBarsStart)
        return kStartGroupRef;
    if (withEnds && group == &endBarsEnd)
        return kEndGroupRef;
    return kNoGroupRef;
}

// The inverse of `GetGroupRef`. The end references are compared whole, before the remainder is
// taken; a stored 3002 then leads to junction 2. An index outside the list gives null.
WallBarGroup* RbWall::ResolveGroupRef(int ref, bool withEnds)
{
    if (withEnds && ref == kStartGroupRef)
        return &endBarsStart;
    if (withEnds && ref == kEndGroupRef)
        return &endBarsEnd;
    // Stored references may carry thousands of their own.
    const int index = ref % 1000;
    return junctions.IsValidIndex(index) ? &junctions[index].group : nullptr;
}

const StdSettingsDB* RbWall::GetSettings() const
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? &building->settings : nullptr;
}

// Safe to call without a building: the sizes and options then become 0. Members are not consulted,
// so a schedule type has to be loaded again afterwards. Returns the option it has just stored in
// `wallOption22`.
int RbWall::ResetToFloor(int floor)
{
    // A balcony stays one.
    const MemberKind kind = GetKind() == MemberKind::Balcony ? MemberKind::Balcony : MemberKind::Wall;
    // The kind is read before this reset and set again after it, or a balcony would not keep its
    // kind.
    ResetHeader();
    UpdateFloorClass(floor);
    SetKind(kind);
    const BuildingObject* building = GetCurrentBuilding();
    const StdSettingsDB* settings = GetSettings();
    if (building) {
        // The storey height is that of the floor itself, but the beam and the slab are those of
        // the floor one step up.
        const int upper = building->StepFloor(floor, 1);
        storeyHeight = building->GetStoreyHeight(floor);
        footingHeight = building->GetStoreyHeight(kFoundationFloor);
        upperBeamDepth = settings->GetBeamDepth(upper);
        upperSlabThickness = settings->GetSlabThickness(upper);
    } else {
        storeyHeight = footingHeight = upperBeamDepth = upperSlabThickness = 0;
    }
    const auto option = [settings](WallOption key) { return settings ? settings->Get(key) : 0; };
    wallType = nullptr;
    scheduleRebar = nullptr;
    balconyType = nullptr;
    horzTopGap = horzBottomGap = 40;
    vertStartOffset = vertEndOffset = 100;
    // Marks the face covers as open, so that `GetFaceCover` works them out on first use, when the
    // walls and their kind can be known. The end covers are filled at once from the settings.
    faceCover1 = faceCover0 = kNotComputed;
    endCoverStart = endCoverEnd = settings ? settings->covers[Cover::WallS2] : 0;
    horzOrderLength = 8000;
    horzShortLength = settings ? settings->GetRoundingStep(RoundingGroup::WallHorizontal) : 0;
    horzExtraRows = 0;
    widthBarSpacingX = widthBarSpacingY = option(WallOption::WallWidthBarSpacing);
    widthBarLeg1 = widthBarLeg2 = widthBarLeg3 = 0;
    widthBarSize = {kGradeAuto, 13};
    lapLength1 = lapLength0 = kNotComputed;
    spliceCode1 = spliceCode0 = spliceOffset1 = spliceOffset0 = levelOffset = 0;
    supportBarPieces = supportBarRows = 0;
    supportBarLength = 8000;
    supportBarRest = 0;
    supportBarSize = {kGradeAuto, 10};
    startEndType = endEndType = static_cast<int>(WallEndType::Free);
    currentTier = 0;
    barsReady = 0;
    editBufferMark = 0;
    sameBothFaces = vertFacesSame = horzFacesSame = horzRowOption = 1;
    wallOption22 = option(WallOption::WallArcStraight);
    spliceReset = 0;
    return wallOption22;
}

// The members are touched after the entry has been found complete, so a failed match leaves the
// earlier type and entry in place. The wall list comes before the outer-wall list, as in
// `QoWall::FindWallType`.
bool RbWall::MatchWallType(const QString& mark, int floor)
{
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return false;
    MemberSchedules& schedules = GetSchedules(building->settings);
    MbWallType* type = schedules.walls.FindMark(mark.trimmed());
    if (!type)
        type = schedules.outerWalls.FindMark(mark.trimmed());
    if (!type)
        return false;
    // Completing an entry also gives a face that is the same as the other its bars.
    MbWallRebar* entry = type->FindRebarForFloor(floor, true);
    if (!entry || !entry->IsComplete())
        return false;
    wallType = type;
    scheduleRebar = entry;
    const StdSettingsDB& settings = building->settings;
    // `GetHorzBar` reads `scheduleRebar`, so the entry must be set before this line; otherwise the
    // order length would follow the earlier entry or the default bar.
    horzOrderLength = settings.GetOrderLength(GetHorzBar(kFaceOne).diameter);
    // This asks the first member wall by its own name, not by `mark`. Without a member the
    // ordinary wall step is taken.
    horzShortLength = settings.GetRoundingStep(
        IsBasementExteriorWall() ? RoundingGroup::BasementWallHorizontal : RoundingGroup::WallHorizontal);
    return true;
}

// False without a member wall, since the kind of the first one decides where to look.
bool RbWall::LoadScheduleType(const QString& mark, int floor)
{
    const QoWall* first = GetFirstWall();
    if (!first)
        return false;
    if (first->IsBalconyKind())
        return SetBalconyTypeByMark(mark, floor) != 0;
    // A lintel wall takes its bars from the lintel, or from a wall type of its mark.
    if (first->IsType9()) {
        // The result is held in a variable so that both lookups run. The match comes second, so
        // its entry stands where both find one, and the lintel still counts as success when the
        // match fails.
        const bool lintel = TakeBalconyTypeFromWallType(mark, floor) != 0;
        return MatchWallType(mark, floor) || lintel;
    }
    return MatchWallType(mark, floor);
}

QoWall* RbWall::GetFirstWall() const
{
    return GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
}

// Without walls the answer is 2, so an empty object counts as an ordinary double-layered wall.
int RbWall::GetFirstWallType() const
{
    const QoWall* first = GetFirstWall();
    return first ? first->wallType : WallTypeValue::kDoubleLayer;
}

QString RbWall::GetTypeMark() const
{
    if (wallType)
        return wallType->mark;
    return balconyType ? balconyType->mark : QString();
}

bool RbWall::IsBasementExteriorWall() const
{
    const QoWall* first = GetFirstWall();
    return first && first->IsBasementExteriorWall();
}

// Types 9 and 12 are special, 1 and 2 are not.
bool RbWall::IsSpecialWall() const
{
    const int type = GetFirstWallType();
    return type > WallTypeValue::kLastWall || type == WallTypeValue::kSpecial;
}

bool RbWall::IsBalcony() const
{
    return GetFirstWallType() > WallTypeValue::kLastWall;
}

bool RbWall::IsWallType9() const
{
    return GetFirstWallType() == WallTypeValue::kSpecial;
}

// The loaded type outranks the digit on the wall. Without one, 12 counts as double by its units
// digit, while 9 is neither double nor single.
bool RbWall::IsDoubleLayer() const
{
    if (wallType)
        return wallType->layerKind != kSingleLayerWall;
    return GetFirstWallType() % 10 == WallTypeValue::kDoubleLayer;
}

bool RbWall::IsSingleLayer() const
{
    if (wallType)
        return wallType->layerKind == kSingleLayerWall;
    return GetFirstWallType() % 10 == WallTypeValue::kSingleLayer;
}

bool RbWall::HasExtendedEnds() const
{
    const QoWall* first = GetFirstWall();
    return first && first->GetExtendedEnds() != 0;
}

bool RbWall::ScheduleVertSame() const
{
    return scheduleRebar && scheduleRebar->vertSameFaces != 0;
}

bool RbWall::ScheduleHorzSame() const
{
    return scheduleRebar && scheduleRebar->horzSameFaces != 0;
}

// Gives the count itself, which callers can also use as a yes or no; 0 stands for no entry or for
// bars placed by spacing.
int RbWall::IsCountPlaced() const
{
    return scheduleRebar && scheduleRebar->vertCount > 0 ? scheduleRebar->vertCount : 0;
}

// Searches anew by floor instead of using `scheduleRebar`, and does not ask whether the entry is
// complete. Null when no wall type is loaded, as for a balcony type alone.
const MbWallRebar* RbWall::GetRebarForStep(bool upper) const
{
    return wallType ? wallType->FindRebarForFloor(GetFloor(upper ? 1 : 0), true) : nullptr;
}

// The entry outranks the drawing: a wall drawn 205 wide with an entry of 200 gives 200. The drawn
// width serves when there is no entry.
int RbWall::GetThickness() const
{
    if (scheduleRebar)
        return scheduleRebar->thickness;
    const QoWall* first = GetFirstWall();
    return first ? RoundToInt(first->faces.GetWidth()) : 0;
}

// Not const, because asking for a face cover may store it. A thickness of 200 with covers of 40
// and 30 leaves 130.
int RbWall::GetCoreWidth()
{
    return GetThickness() - GetFaceCover(kFaceOne) - GetFaceCover(kFaceZero);
}

// Without an entry, also for the floor above, the default bar is used. The steel grade is then
// assigned for the floor on which the bar stands, so equal diameters can still differ in grade
// between floors.
UcBarSize RbWall::GetVertBar(int face, int alt, bool upper) const
{
    const MbWallRebar* entry = upper ? GetRebarForStep(true) : scheduleRebar;
    UcBarSize bar = GetDefaultBar();
    if (entry) {
        // `face` plays no part in this case. With 13 on face 1 and 16 on face 0 the answer is 16;
        // a tie goes to face 1.
        if (alt == kLargerOfFaces) {
            const UcBarSize one = VertSize(*entry, kFaceOne, false);
            const UcBarSize zero = VertSize(*entry, kFaceZero, false);
            bar = one.diameter >= zero.diameter ? one : zero;
        } else {
            bar = VertSize(*entry, face, alt != 0);
        }
    }
    if (const StdSettingsDB* settings = GetSettings())
        settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor(upper ? 1 : 0));
    return bar;
}

// Here each `alt` other than 0 means the alternate bar; there is no choice of the larger face as
// in `GetVertBar`.
UcBarSize RbWall::GetHorzBar(int face, int alt) const
{
    UcBarSize bar = scheduleRebar ? HorzSize(*scheduleRebar, face, alt != 0) : GetDefaultBar();
    if (const StdSettingsDB* settings = GetSettings())
        settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor());
    return bar;
}

// An alternate bar counts when it has a diameter of its own: 13 with 10 is true, 13 with 13 or
// with 0 is false.
bool RbWall::HasAlternateBars(int face) const
{
    if (!scheduleRebar)
        return false;
    const int main = VertSize(*scheduleRebar, face, false).diameter;
    const int alternate = VertSize(*scheduleRebar, face, true).diameter;
    return alternate > 0 && alternate != main;
}

bool RbWall::HasAlternateHorzBars(int face) const
{
    if (!scheduleRebar)
        return false;
    const int main = HorzSize(*scheduleRebar, face, false).diameter;
    const int alternate = HorzSize(*scheduleRebar, face, true).diameter;
    return alternate > 0 && alternate != main;
}

// 0 also for bars placed by count, so a caller must not divide by it untested. Doubled, a spacing
// of 150 gives 300, the distance from a bar to the next but one.
int RbWall::GetVertSpacing(int face, bool doubled) const
{
    if (!scheduleRebar || scheduleRebar->vertCount > 0)
        return 0;
    const int spacing = face != 0 ? scheduleRebar->vertInnerSpacing : scheduleRebar->vertOuterSpacing;
    return doubled ? 2 * spacing : spacing;
}

// Horizontal bars keep their spacing even when the vertical ones are placed by count.
int RbWall::GetHorzSpacing(int face, bool doubled) const
{
    if (!scheduleRebar)
        return 0;
    const int spacing = face != 0 ? scheduleRebar->horzInnerSpacing : scheduleRebar->horzOuterSpacing;
    return doubled ? 2 * spacing : spacing;
}

int RbWall::GetHorzLapLength(int face, int alt) const
{
    return GetBarLapLength(GetHorzBar(face, alt));
}

int RbWall::GetBarLapLength(UcBarSize bar) const
{
    const StdSettingsDB* settings = GetSettings();
    return settings ? settings->GetLapLength(MemberKind::Wall, LapPosition::General, bar, GetFck()) : 0;
}

// The bar is a copy, so the grade assigned here does not reach the caller. A type 9 wall is
// anchored by the girder rules.
int RbWall::GetVertDevLength(UcBarSize bar) const
{
    const StdSettingsDB* settings = GetSettings();
    if (!settings)
        return 0;
    settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor());
    const MemberKind kind = IsBalcony()     ? MemberKind::Balcony
                            : IsWallType9() ? MemberKind::Girder
                                            : MemberKind::Wall;
    return settings->GetBarDevLength(kind, bar, GetFck());
}

// The bar's own lap, raised where a thicker bar follows above. With laps of 520 for a lower 13 and
// 640 for an upper 16, option 1 gives 640; an option above 1 compares 520 with the anchorage of
// the 16 instead. An upper bar of the same size or thinner leaves 520.
int RbWall::ComputeVertLap(int face, int alt) const
{
    const StdSettingsDB* settings = GetSettings();
    if (!settings)
        return 0;
    const int upperOption = settings->Get(WallOption::WallVertBarUpperFloor);
    UcBarSize lower = GetVertBar(face, alt, false);
    // With the option on, the concrete of the floor above counts for the lower bar's lap as well,
    // even when no entry is found there.
    const int fck = GetFck(upperOption > 0 ? 1 : 0);
    const int lap = settings->GetLapLength(MemberKind::Wall, LapPosition::WallVertical, lower, fck);
    // Without an entry above there is no upper bar to lap with: the wall's own lap holds.
    if (upperOption <= 0 || !GetRebarForStep(true))
        return lap;
    UcBarSize higher = GetVertBar(face, alt, true);
    if (lower.diameter >= higher.diameter)
        return lap;
    const int other = upperOption == kUpperLap
                          ? settings->GetLapLength(MemberKind::Wall, LapPosition::WallVertical, higher, fck)
                          : settings->GetBarDevLength(MemberKind::Wall, higher, fck);
    return std::max(lap, other);
}

// Has three sources: a splice code on an ordinary wall gives the stored length, with the coupler
// offset added for alternate bars; the wall's own bar gives its stored or computed lap; another
// bar is looked up in the settings. In that last case the caller's `bar` receives its steel grade.
int RbWall::GetVertLap(int face, int alt, UcBarSize& bar) const
{
    const StdSettingsDB* settings = GetSettings();
    if (!IsSpecialWall() && SpliceCode(face) != 0) {
        const int clearance =
            settings && alt != 0 ? settings->Get(ColumnOption::ColumnCouplerOffsetHeight) : 0;
        return LapLength(face) + clearance;
    }
    const UcBarSize own = GetVertBar(face, alt, false);
    // A bar without a valid grade or diameter is not taken for the wall's own. The stored length
    // belongs to the main bar, so the alternate one is computed each time.
    if (bar.grade >= 0 && bar.diameter > 0 && bar == own)
        return alt != 0 ? ComputeVertLap(face, alt) : LapLength(face);
    if (!settings)
        return 0;
    settings->AssignSteelGrade(bar, MemberKind::Wall, GetFloor());
    return settings->GetLapLength(MemberKind::Wall, LapPosition::WallVertical, bar, GetFck());
}

int RbWall::GetSpliceOffset(int face, bool withClearance) const
{
    const int offset = face != 0 ? spliceOffset1 : spliceOffset0;
    const StdSettingsDB* settings = GetSettings();
    if (!withClearance || !settings)
        return offset;
    return offset + settings->Get(ColumnOption::ColumnCouplerOffsetHeight);
}

// Storing `kNotComputed` makes the next `GetFaceCover` work the cover out again.
void RbWall::SetFaceCover(int face, int value)
{
    (face != 0 ? faceCover1 : faceCover0) = value;
}

// Any side other than -1 sets the end cover, 0 included.
void RbWall::SetEndCover(int side, int value)
{
    (side == -1 ? endCoverStart : endCoverEnd) = value;
}

int RbWall::GetFaceCover(int face)
{
    // The reference lets the computed cover be stored in the field. It then stays, even if the
    // walls change, until it is set or the object is reset.
    int& cover = face != 0 ? faceCover1 : faceCover0;
    if (cover == kNotComputed)
        cover = GetDefaultFaceCover(face);
    return cover;
}

// The order matters: balcony and type 9 are settled by the wall's type number before the mark is
// looked up among the outer walls. Only balconies and basement exterior walls have different
// covers for their two faces.
int RbWall::GetDefaultFaceCover(int face) const
{
    const StdSettingsDB* settings = GetSettings();
    if (!settings)
        return 0;
    const CoverTable& covers = settings->covers;
    if (IsBalcony())
        return covers[face != 0 ? Cover::Wall13 : Cover::Wall14];
    if (IsWallType9())
        return covers[Cover::GirderS1];
    if (IsBasementExteriorWall())
        return covers[face != 0 ? Cover::Wall9 : Cover::Wall10];
    return covers[Cover::WallS1];
}

// Side 0 asks for the cover of the settings, whatever has been set for the two ends.
int RbWall::GetEndCover(int side) const
{
    if (side == 0) {
        const StdSettingsDB* settings = GetSettings();
        return settings ? settings->covers[Cover::WallS2] : 0;
    }
    return side == -1 ? endCoverStart : endCoverEnd;
}

RbBalcony::RbBalcony()
{
    InitBalconyFloor(0);
}

// The bars are cleared on the copy alone; this object keeps its own.
std::unique_ptr<RbObject> RbBalcony::Clone() const
{
    auto copy = std::make_unique<RbBalcony>(*this);
    copy->ClearBars();
    return copy;
}

// Copying from itself answers true and keeps the bars. A source of another class answers false and
// changes nothing.
bool RbBalcony::CopyFrom(const RbObject& source)
{
    const auto* same = dynamic_cast<const RbBalcony*>(&source);
    if (same && same != this) {
        *this = *same;
        ClearBars();
    }
    return same != nullptr;
}

} // namespace kestrane
