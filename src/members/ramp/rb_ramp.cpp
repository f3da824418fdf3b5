/*
 * Keeps a ramp's reinforcement settings, stores and restores them, and resolves them into bar
 * sizes and lengths. Refresh links the slab type by the first member's mark and then has
 * Regenerate lay the bars. GetBarSpec reads through that link, and the hook, anchor, lap and order
 * lengths build on its result, so they rest on a fallback bar while no type is linked. Settings
 * holding a length code or 0 for automatic stay as stored; the getters resolve them at each call
 * against the current building.
 */
#include "members/ramp/rb_ramp.h"

#include "base/floor_code.h"
#include "base/names.h"
#include "members/ramp/ramp_slab_type.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"
#include "records/typed_reader.h"
#include "schedule/slab_type.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

/// The defaults of a new ramp rebar object.
constexpr int kDefaultWallEndClearance = 100;
constexpr int kDefaultCover = 50;
constexpr int kDefaultShortBarLength = 2000;
constexpr int kDefaultGroupCount = 10;
/// The short-bar adjustment without a building.
constexpr int kDefaultShortAdjust = 100;

/// The slab type's layer of a ramp's bars: position 1 the top, 2 the bottom.
int TypeLayer(int layer)
{
    // Turns the numbering round: this class counts the top as 1 and the bottom as 0, while the
    // slab type is asked for 0 at the top and 1 at the bottom.
    return layer == 1 ? 0 : 1;
}

} // namespace

RbRamp::RbRamp()
{
    ResetHeader();
    const BuildingObject* building = GetCurrentBuilding();
    Init(building ? building->GetCurrentFloorNo() : kFloorWithoutMembers);
}

// Sets only the floor, the kind and the link. The settings keep their values until
// InitFromSlabType or Read fills them.
void RbRamp::Init(int floor)
{
    UpdateFloorClass(floor);
    SetKind(MemberKind::Ramp);
    slabType = nullptr;
}

const MbSlabType* RbRamp::LinkSlabType(const QString& mark, int floor)
{
    // The result is stored even when null, so a failed search also drops the previous link.
    slabType = FindRampSlabType(mark, floor);
    return slabType;
}

bool RbRamp::InitFromSlabType(const QoRamp& member)
{
    // Linking comes before any default is written, which is what leaves the settings alone on
    // failure; the type link is null by then.
    if (!LinkSlabType(member.GetName(), member.GetFloor()))
        return false;
    wallThickness.fill(0);
    wallEndClearance.fill(kDefaultWallEndClearance);
    wallEndAnchor.fill(static_cast<int>(WallEndAnchor::Hook));
    // A code rather than a length: it is stored as it is and resolved later for the diameter in
    // use.
    projectLength.fill(kNormalLapCode);
    rampCover = kDefaultCover;
    shortLapLength = kNormalLapCode;
    shortBarLength = kDefaultShortBarLength;
    groupCount = kDefaultGroupCount;
    arcAsStraight = 0;
    longOrderLength = 0;
    shortAdjustLength = 0;
    return true;
}

UcBarSize RbRamp::GetBarSpec(RampDirection direction, int layer, int* spacing) const
{
    UcBarSize bar;
    int barSpacing = kSpacingWithoutType;
    bar.diameter = kDiameterWithoutType;
    const BuildingObject* building = GetCurrentBuilding();
    // The building is needed as well as the type, since its slab letters are passed on to pick the
    // layer. If either is missing, the fallback diameter and spacing set above stand.
    if (slabType && building) {
        const auto span = direction == RampDirection::Short ? SlabSpan::Short : SlabSpan::Long;
        const SlabLayer entry = slabType->GetLayer(building->settings.slabLetters, span, TypeLayer(layer));
        bar = entry.bar;
        barSpacing = entry.spacing;
    }
    // Runs after the diameter is settled and covers the fallback bar too, so the grade goes with
    // the bar that is returned.
    if (building)
        building->settings.AssignSteelGrade(bar, MemberKind::Ramp, 0);
    if (spacing)
        *spacing = barSpacing;
    return bar;
}

bool RbRamp::IsTopSameAsBottom(RampDirection direction, bool withDiameter) const
{
    // Without a type both layers would get the same fallback bar.
    if (!slabType)
        return true;
    int topSpacing = 0;
    int bottomSpacing = 0;
    const UcBarSize top = GetBarSpec(direction, 1, &topSpacing);
    const UcBarSize bottom = GetBarSpec(direction, 0, &bottomSpacing);
    // Spacing has to agree in either case; the diameter counts only on request.
    return topSpacing == bottomSpacing && (!withDiameter || top.diameter == bottom.diameter);
}

UcArrayTemplate<int> RbRamp::GetDiameterList() const
{
    UcArrayTemplate<int> diameters;
    if (!slabType)
        return diameters;
    for (const RampDirection direction : {RampDirection::Short, RampDirection::Long}) {
        // Bottom before top gives the list its documented order, and AddUnique keeps the first
        // occurrence of a repeated diameter.
        for (const int layer : {0, 1})
            diameters.AddUnique(GetBarSpec(direction, layer).diameter);
    }
    return diameters;
}

int RbRamp::GetWallEmbedment(int side, int clearance) const
{
    // A negative side stands for an end without a wall. The test also keeps it from being used as
    // an array index.
    return ends.GetEmbedment(side >= 0, side >= 0 ? wallThickness[side] : 0, clearance);
}

int RbRamp::GetBarHookLength(int layer) const
{
    return GetHookLength(GetBarSpec(RampDirection::Short, layer).diameter);
}

int RbRamp::GetBarNeckAnchorLength(int layer) const
{
    return GetNeckAnchorLength(GetBarSpec(RampDirection::Short, layer).diameter);
}

namespace {

// Null without a current building; each caller has its own fallback for that.
const StdSettingsDB* CurrentSettings()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? &building->settings : nullptr;
}

} // namespace

int RbRamp::GetShortLapLength(int layer) const
{
    UcBarSize bar = GetBarSpec(RampDirection::Short, layer);
    const StdSettingsDB* settings = CurrentSettings();
    const int resolved = settings ? settings->GetLengthByCode(shortLapLength, MemberKind::Ramp, bar, GetFck()) : 0;
    // A result of 0 means that the lookup gave no length, and the stored value is then returned
    // unchanged.
    return resolved != 0 ? resolved : shortLapLength;
}

int RbRamp::ResolveLongLength(int layer, int value) const
{
    UcBarSize bar = GetBarSpec(RampDirection::Long, layer);
    const StdSettingsDB* settings = CurrentSettings();
    const int resolved = settings ? settings->GetLengthByCode(value, MemberKind::Ramp, bar, GetFck()) : 0;
    return resolved != 0 ? resolved : value;
}

int RbRamp::GetOrderLength(RampDirection direction, int layer) const
{
    // The object's own order length overrides the standard one for long bars only; short bars go
    // by their diameter.
    if (direction == RampDirection::Long && longOrderLength != 0)
        return longOrderLength;
    const StdSettingsDB* settings = CurrentSettings();
    return settings ? settings->GetOrderLength(GetBarSpec(direction, layer).diameter) : StairBarSpec::kStairOrderLength;
}

int RbRamp::GetLongLapLength(bool longBar, int layer) const
{
    const StdSettingsDB* settings = CurrentSettings();
    // For a short bar this is the raw setting, which may still be a length code; GetShortLapLength
    // is the resolving counterpart.
    if (!longBar || !settings)
        return shortLapLength;
    return settings->SelectBarLapLength(MemberKind::Ramp, GetBarSpec(RampDirection::Long, layer), false, GetFck());
}

int RbRamp::GetShortAdjustLength(bool useSetting) const
{
    // A stored 0 means automatic. Passing false skips the setting and gives the automatic value
    // even when one is stored.
    if (useSetting && shortAdjustLength != 0)
        return shortAdjustLength;
    const StdSettingsDB* settings = CurrentSettings();
    return settings ? settings->GetRoundingStep(RoundingGroup::Slab) : kDefaultShortAdjust;
}

void RbRamp::ClearBarGroups()
{
    for (auto& layer : barGroups) {
        for (StairBarGroupList& groups : layer)
            groups.RemoveAll();
    }
}

void RbRamp::ClearGirderLists()
{
    // Only the first list of each group is in use, and the lists do not own their girders, so
    // emptying them leaves the members alone.
    for (GirderGroup& group : girderGroups)
        group.lists[0].RemoveAll();
}

// The order of the values is the storage format and must stay in step with Read. Read takes the
// member references unconditionally, so it expects data written with withMembers set.
void RbRamp::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    for (int side = 0; side < kSides; ++side)
        out.Write(wallThickness[side], wallEndClearance[side], wallEndAnchor[side], projectLength[side]);
    out.Write(rampCover, shortLapLength, shortBarLength, groupCount, arcAsStraight, longOrderLength,
              shortAdjustLength);
    out.WriteIntArray(ends.hookLengths.pairs, ArrayForm::OneItem);
    out.WriteIntArray(ends.neckAnchorLengths.pairs, ArrayForm::OneItem);
}

void RbRamp::Read(TypedReader& in)
{
    // The value is not used, but it has to be consumed to bring the reader to the member
    // references.
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    for (int side = 0; side < kSides; ++side)
        in.Read(wallThickness[side], wallEndClearance[side], wallEndAnchor[side], projectLength[side]);
    in.Read(rampCover, shortLapLength, shortBarLength, groupCount, arcAsStraight, longOrderLength,
            shortAdjustLength);
    ends.hookLengths.pairs = in.ReadIntArray(ArrayForm::OneItem);
    ends.neckAnchorLengths.pairs = in.ReadIntArray(ArrayForm::OneItem);
}

RefreshResult RbRamp::Refresh()
{
    const QoObject* first = GetFirstMember();
    // With no member there is no mark to search by, and the failure carries an empty notice.
    if (!first)
        return RefreshResult::Failed({});
    int floor = GetFloor(0);
    const BuildingObject* building = GetCurrentBuilding();
    // The foundation floor is exchanged for the building's lowest floor before the type is looked
    // up, and a missing-type notice names that floor too.
    if (floor == kFoundationFloor && building)
        floor = building->GetLowestFloor();
    // The link must be renewed before the bars are laid, as their sizes come from the type. On
    // failure the method returns before Regenerate, so groups from an earlier run stay in place.
    if (!LinkSlabType(first->GetName(), floor))
        return RefreshResult::Failed(FormatMissingTypeNotice(floor, first->GetName()));
    Regenerate();
    return {};
}

// Drops what Refresh can make again; the settings and the type link stay.
void RbRamp::ClearGeometry()
{
    ClearBarGroups();
    ClearGirderLists();
    drawing.Clear();
}

} // namespace kestrane
