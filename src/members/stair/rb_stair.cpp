/*
 * Holds the settings of one stair's reinforcement, fills them with defaults, links them to a
 * schedule type, and stores and reloads them with the bars. The link in `stairType` is the state
 * that the lookups share: bar diameters and spacings come through it, and hook and anchor lengths
 * are then found by diameter. Linking therefore comes before the default laps are worked out and
 * before the bars are generated. Reading restores settings and bars but leaves the link alone; a
 * refresh looks the type up again by mark and floor.
 */
#include "members/stair/rb_stair.h"

#include "base/floor_code.h"
#include "geometry/rounding.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

/// The defaults of a new stair rebar object.
constexpr int kDefaultWallEndClearance = 100;
constexpr int kDefaultCover = 50;
constexpr int kDefaultBottomClearance = 200;
constexpr int kDefaultStepLeg1 = 500;
constexpr int kDefaultStepLeg2 = 300;

/// The place of a group's layer in the type's arrays: group 1 top is 2, group 1 bottom 3.
int TypePosition(int group, bool top)
{
    return 2 * group + (top ? 0 : 1);
}

/// Lap and hook lengths are ordered in lengths that end in 000, 300, 500 or 700.
int RoundUpToModule(int length)
{
    // For example, 610 becomes 700 and 710 becomes 1000.
    return RoundToModule(length, kModule357, RoundDirection::Up);
}

const BuildingObject* Building()
{
    return GetCurrentBuilding();
}

} // namespace

RbStair::RbStair()
{
    ResetHeader();
    const BuildingObject* building = Building();
    Init(building ? building->GetCurrentFloorNo() : kFloorWithoutMembers);
}

void RbStair::Init(int floor)
{
    UpdateFloorClass(floor);
    SetKind(MemberKind::Stair);
    // Until a type is linked, the bar lookups answer with the fixed 13 at 200.
    stairType = nullptr;
}

// The result is stored even when it is null, so a failed lookup also drops the link held before.
const MbStairType* RbStair::LinkStairType(const QString& mark, int floor)
{
    const BuildingObject* building = Building();
    stairType = building ? GetSchedules(building->settings).stairs.FindByMarkAndFloor(mark, floor) : nullptr;
    return stairType;
}

bool RbStair::InitFromStairType(const QoStair& member)
{
    if (!LinkStairType(member.GetName(), member.GetFloor()))
        return false;
    wallThickness.fill(kAutoWallThickness);
    wallEndClearance.fill(kDefaultWallEndClearance);
    wallEndAnchor.fill(static_cast<int>(WallEndAnchor::Hook));
    stairCover = kDefaultCover;
    bottomClearance = kDefaultBottomClearance;
    stepLegLength1 = kDefaultStepLeg1;
    stepLegLength2 = kDefaultStepLeg2;

    const BuildingObject* building = Building();
    if (!building)
        return true;
    const StdSettingsDB& settings = building->settings;
    UcBarSize bar;
    // The thicker of the two layers decides, so that one lap length serves both: 13 over 10 is
    // lapped as 13. This needs the type linked above.
    bar.diameter = std::max(GetBarSpec(StairBarSet::Second, 1, true).diameter,
                            GetBarSpec(StairBarSet::Second, 1, false).diameter);
    // The grade has to be in `bar` before the lap lengths are selected; further down only the
    // diameter is replaced.
    settings.AssignSteelGrade(bar, MemberKind::Stair, member.GetFloor());
    const int fck = member.GetFck();
    lapLength1 = RoundUpToModule(settings.SelectBarLapLength(MemberKind::Stair, bar, false, fck));
    // Unlike the other two laps, this one comes from the main bar hook length and does not depend
    // on `fck`.
    lapLength2 = RoundUpToModule(settings.GetMainBarHookLength(bar.diameter));
    // The landing bars lap by their own diameter, in the grade of the flight bars.
    bar.diameter = std::max(GetBarSpec(StairBarSet::First, 0, true).diameter,
                            GetBarSpec(StairBarSet::First, 0, false).diameter);
    lapLength3 = RoundUpToModule(settings.SelectBarLapLength(MemberKind::Stair, bar, false, fck));
    return true;
}

// Group 1, bottom layer, is position 3, so the second set answers with `diaB[3]` and
// `spacingB[3]`.
StairBarSize RbStair::GetBarSpec(StairBarSet set, int group, bool top) const
{
    if (!stairType)
        return kBarWithoutType;
    const int position = TypePosition(group, top);
    return set == StairBarSet::First ? StairBarSize{stairType->diaA[position], stairType->spacingA[position]}
                                     : StairBarSize{stairType->diaB[position], stairType->spacingB[position]};
}

// Diameters that repeat are listed once: 13, 10, 13, 10 over the four positions gives two entries.
// Without a type the list is empty.
UcArrayTemplate<int> RbStair::GetHookDiameters() const
{
    UcArrayTemplate<int> diameters;
    if (!stairType)
        return diameters;
    for (const int group : {0, 1}) {
        for (const bool top : {true, false})
            diameters.AddUnique(GetBarSpec(StairBarSet::First, group, top).diameter);
    }
    return diameters;
}

bool RbStair::AreSetsEqualInGroup1(int top) const
{
    if (!stairType)
        return false;
    return top < 0 ? stairType->IsGroupsEqual() : stairType->IsGroupsEqual(top == 0 ? 0 : 1);
}

bool RbStair::IsTopSameAsBottom(int section, bool withDiameter) const
{
    // Without a type both layers have the same default bar, so they agree.
    if (!stairType)
        return true;
    // Spacing must match in either case. 13 at 200 over 10 at 200 agrees without `withDiameter`
    // and differs with it.
    const auto layersAgree = [&](StairBarSet set, int group) {
        const StairBarSize topBar = GetBarSpec(set, group, true);
        const StairBarSize bottomBar = GetBarSpec(set, group, false);
        return topBar.spacing == bottomBar.spacing &&
               (!withDiameter || topBar.diameter == bottomBar.diameter);
    };
    if (section == 0 || section == 2)
        return layersAgree(StairBarSet::First, 1) && layersAgree(StairBarSet::Second, 1);
    // The end walls hold the flight's cross bars, the second set's group 0.
    if (section == kEndWallsSection)
        return layersAgree(StairBarSet::Second, 0);
    // The landings carry the landing bars, the first set's group 0.
    return layersAgree(StairBarSet::First, 0);
}

bool RbStair::HasLandingSteps() const
{
    // Only the first member is asked, and only once the list is known to hold one.
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    return stair && stair->HasLandingSteps();
}

int RbStair::GetWallThickness(int wall) const
{
    return ends.GetThickness(wallThickness[wall]);
}

int RbStair::GetWallEmbedment(int wall) const
{
    // `kNoWall` is negative and must not reach the arrays.
    if (wall < 0)
        return 0;
    return ends.GetEmbedment(true, wallThickness[wall], wallEndClearance[wall]);
}

int RbStair::GetBarHookLength(int group, bool top) const
{
    return GetHookLength(GetBarSpec(StairBarSet::First, group, top).diameter);
}

int RbStair::GetBarNeckAnchorLength(int group, bool top) const
{
    return GetNeckAnchorLength(GetBarSpec(StairBarSet::First, group, top).diameter);
}

int RbStair::GetWallHookLength(int wall, bool top) const
{
    // A negative clearance is itself the embedment, so such an end gets no hook length, just like
    // one with clearance 0. The wall is tested first because it is the index.
    if (wall < 0 || wallEndClearance[wall] <= 0)
        return 0;
    return GetBarHookLength(wall == 0 || wall == 2 ? 1 : 0, top);
}

int RbStair::GetWallNeckAnchorLength(int wall, bool top) const
{
    // Neither the wall nor its clearance is tested here: any position other than 0 and 2,
    // `kNoWall` included, gives the length for group 0.
    return GetBarNeckAnchorLength(wall == 0 || wall == 2 ? 1 : 0, top);
}

// The order of the fields is the format: `Read` takes them back in the same sequence, so a change
// here needs the same change there. The section solids and the drawing are not written.
void RbStair::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    for (int i = 0; i < kWallCount; ++i)
        out.Write(wallThickness[i], wallEndClearance[i], wallEndAnchor[i]);
    out.Write(stairCover, bottomClearance, lapLength1, lapLength2, lapLength3, stepLegLength1,
              stepLegLength2);
    out.WriteIntArray(ends.hookLengths.pairs, ArrayForm::OneItem);
    out.WriteIntArray(ends.neckAnchorLengths.pairs, ArrayForm::OneItem);
    for (const auto& layer : barGroups) {
        for (const StairBarGroupList& groups : layer)
            WriteStairBarGroups(groups, out);
    }
}

void RbStair::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    for (int i = 0; i < kWallCount; ++i)
        in.Read(wallThickness[i], wallEndClearance[i], wallEndAnchor[i]);
    in.Read(stairCover, bottomClearance, lapLength1, lapLength2, lapLength3, stepLegLength1, stepLegLength2);
    ends.hookLengths.pairs = in.ReadIntArray(ArrayForm::OneItem);
    ends.neckAnchorLengths.pairs = in.ReadIntArray(ArrayForm::OneItem);
    for (auto& layer : barGroups) {
        for (StairBarGroupList& groups : layer) {
            // Emptied first, so that reading into an object already in use does not keep its
            // former groups.
            groups.RemoveAll();
            ReadStairBarGroups(groups, in);
        }
    }
}

RefreshResult RbStair::Refresh()
{
    const QoObject* first = GetFirstMember();
    if (!first)
        return RefreshResult::Failed({});
    int floor = GetFloor(0);
    const BuildingObject* building = Building();
    // Members on the foundation floor take their type from the building's lowest floor; the notice
    // below then names that floor too.
    if (floor == kFoundationFloor && building)
        floor = building->GetLowestFloor();
    // Must precede the generation, which needs the type. On failure the bars already there stay as
    // they were.
    if (!LinkStairType(first->GetName(), floor))
        return RefreshResult::Failed(FormatMissingTypeNotice(floor, first->GetName()));
    GenerateBars();
    return {};
}

// Groups and bars stay in their lists with their other data; only the points go, so the list
// structure survives.
void RbStair::ClearGeometry()
{
    for (auto& layer : barGroups) {
        for (const StairBarGroupList& groups : layer) {
            for (const auto& group : groups) {
                for (StairBar& bar : group->bars)
                    bar.points.RemoveAll();
            }
        }
    }
    drawing.Clear();
    for (UcPolyFace& face : sectionFaces)
        face = UcPolyFace();
}

} // namespace kestrane
