// What the floor and the member manager ask of every wall rebar object: refresh, the edit of a selection,
// and the move to another floor.

#include "base/floor_code.h"
#include "base/mixed_value.h"
#include "members/wall/rb_wall.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

// CopyToEditBuffer and ApplyEditBuffer both walk this table, so a field must stand here to be
// merged into the edit buffer and to be written back from it. A field that also drives bars needs
// its place in ApplyEditChanges.
constexpr std::array kMultiEditFields{
    &RbWallData::footingHeight,      &RbWallData::storeyHeight,    &RbWallData::upperBeamDepth,
    &RbWallData::upperSlabThickness, &RbWallData::horzTopGap,      &RbWallData::horzBottomGap,
    &RbWallData::faceCover1,         &RbWallData::faceCover0,      &RbWallData::endCoverStart,
    &RbWallData::endCoverEnd,        &RbWallData::horzOrderLength, &RbWallData::horzShortLength,
    &RbWallData::horzExtraRows,      &RbWallData::sameBothFaces,   &RbWallData::spliceCode1,
    &RbWallData::spliceCode0,        &RbWallData::lapLength1,      &RbWallData::lapLength0,
    &RbWallData::spliceOffset1,      &RbWallData::spliceOffset0,
};

} // namespace

// The fields that one edit really changed, kept as member pointers so that ApplyEditChanges can
// ask about them by name.
struct RbWall::EditChanges {
    std::vector<int RbWallData::*> fields;

    // True as soon as one of the given fields was changed; an edit that changed nothing answers
    // false to every question.
    bool Any(std::initializer_list<int RbWallData::*> any) const
    {
        return std::ranges::any_of(
            any, [this](int RbWallData::*field) { return std::ranges::find(fields, field) != fields.end(); });
    }
};

// Empties the paths inside the zones but keeps the zones with their bars, ends and counts, so that
// RebuildGeometry can fill the paths again.
void RbWall::ClearGeometry()
{
    wallPath.RemoveAll();
    wallLines = {};
    barLines = {};
    for (WallBarZoneList* zones : {&vertZones, &horzZones}) {
        for (WallBarZone& zone : *zones)
            zone.path.RemoveAll();
    }
}

// Derives the wall path, the face lines, the bar lines and the zone paths from the walls and the
// zone data. It runs again after the zones themselves are rebuilt, as OnFloorChanged does.
bool RbWall::RebuildGeometry()
{
    // The path is built in a local list, so when BuildWallPath fails the old path, lines and zones
    // stay as they were.
    PointList path;
    if (!BuildWallPath(path))
        return false;
    wallPath = std::move(path);
    wallLines = GetChainDblLine();
    // The bar lines start as a copy of the wall faces and are then moved by the covers; wallLines
    // must stay uncovered, as CollectCountBarGroups is given it later.
    barLines = wallLines;
    OffsetByCovers(barLines);
    for (int i = 0; i < vertZones.GetCount(); ++i) {
        WallBarZone& zone = vertZones[i];
        zone.barSize.spare = 0;
        FinishVertZones(&zone);
        if (zone.face == 1)
            ApplyEndToTwin(zone);
    }
    for (int i = 0; i < horzZones.GetCount(); ++i) {
        WallBarZone& zone = horzZones[i];
        zone.barSize.spare = 0;
        MakeHorzPath(zone);
        if (zone.face == 1)
            CopyHorzEndToOverlap(zone);
    }
    return true;
}

// Drops the cached types, loads them again from the first wall's name and floor, and rebuilds the
// geometry. Without a wall there is nothing to load from, and the refresh fails before anything is
// touched.
RefreshResult RbWall::Refresh()
{
    const QoWall* first = GetFirstWall();
    if (!first)
        return RefreshResult::Failed({});
    wallType = nullptr;
    scheduleRebar = nullptr;
    // A balcony type that points at the object's own ownBalconyType is kept, for it does not come
    // from the schedule; any other pointer is dropped with the rest.
    if (balconyType != &ownBalconyType)
        balconyType = nullptr;
    // The order matters: when the type cannot be loaded, the geometry is not rebuilt at all.
    if (!LoadScheduleType(first->GetName(), first->GetFloor()) || !RebuildGeometry())
        return RefreshResult::Failed({});
    CollectCountBarGroups(wallLines, FindNeighbourWalls());
    return {};
}

// Called for each object of a selection in turn, with `first` passed on to the merge. The buffer
// is changed, never this wall; one that is not an RbWall receives the base class part only.
void RbWall::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    RbObject::CopyToEditBuffer(buffer, first);
    auto* wall = dynamic_cast<RbWall*>(&buffer);
    if (!wall)
        return;
    wall->editBufferMark = kMixedValue;
    // The buffer carries plain field values, not zones, so none may linger in it from an earlier
    // use.
    wall->vertZones.RemoveAll();
    wall->horzZones.RemoveAll();
    wall->shearZones.RemoveAll();
    for (int RbWallData::*field : kMultiEditFields)
        MergeMixed(wall->*field, this->*field, first);
}

// Writes back the fields that hold one definite value and differ from this wall's. With faceCover1
// at 20 here and 25 in the buffer, 25 is stored and the field noted; at kMixedValue the wall keeps
// its 20.
void RbWall::ApplyEditBuffer(const RbObject& buffer)
{
    RbObject::ApplyEditBuffer(buffer);
    const auto* wall = dynamic_cast<const RbWall*>(&buffer);
    if (!wall)
        return;
    EditChanges changes;
    for (int RbWallData::*field : kMultiEditFields) {
        const int value = wall->*field;
        if (value != kMixedValue && value != this->*field) {
            this->*field = value;
            changes.fields.push_back(field);
        }
    }
    ApplyEditChanges(changes);
}

// Rebuilds only what the changed fields bear on. Level marks come before tiers and tiers before
// zones in each branch, and several branches may run for one edit. Fields that no branch names,
// such as horzExtraRows, are stored and rebuild nothing here.
void RbWall::ApplyEditChanges(const EditChanges& changes)
{
    using D = RbWallData;
    constexpr int kOrdinaryGroup = 0;
    if (changes.Any({&D::spliceCode1, &D::lapLength1}))
        RebuildVerticalZones(1, kOrdinaryGroup, 0);
    if (changes.Any({&D::spliceCode0, &D::lapLength0}))
        RebuildVerticalZones(0, kOrdinaryGroup, 0);
    if (changes.Any({&D::footingHeight, &D::storeyHeight, &D::upperBeamDepth})) {
        // A change of upperBeamDepth decides the argument even when a height changed with it: both
        // together give 0, a height alone gives 1.
        ResetLevelMarks(changes.Any({&D::upperBeamDepth}) ? 0 : 1);
        SplitTiers(1);
        RebuildZones(-1);
    }
    if (changes.Any({&D::horzBottomGap, &D::horzTopGap, &D::upperSlabThickness})) {
        // A change of horzBottomGap alone goes straight to the zones; only the slab thickness and
        // the top gap touch the level marks and tiers.
        if (changes.Any({&D::upperSlabThickness, &D::horzTopGap})) {
            ResetLevelMarks(0);
            SplitTiers(1);
        }
        RebuildZones(0);
    }
    if (changes.Any({&D::faceCover1, &D::faceCover0, &D::endCoverStart, &D::endCoverEnd})) {
        SplitTiers(1);
        RebuildZones(-1);
    }
    // This looks at the present splice codes, not at the changes, so an edit of any other field
    // clears spliceReset too when a code is set.
    if (spliceCode1 != 0 || spliceCode0 != 0)
        spliceReset = 0;
}

// Takes the wall to its new floor in a fixed order: heights, refresh, marks and tiers, junctions,
// zones, geometry, and last the edited ends from the old floor. False when the floor stays the
// same, there is no wall, or a rebuild fails.
bool RbWall::OnFloorChanged(int oldFloor, int newFloor)
{
    const QoWall* first = GetFirstWall();
    if (newFloor == kCurrentFloor)
        newFloor = first ? first->GetFloor() : kFloorWithoutMembers;
    if (newFloor == oldFloor || !first)
        return false;
    BuildingObject* building = GetCurrentBuilding();
    const StdSettingsDB* settings = GetSettings();
    if (UpdateFloorClass(newFloor) == FloorClass::Foundation) {
        // A bottom level other than 0 wins; with 0 the foundation storey height of the building is
        // used, and without a building the old value stays. A level of 0 and a storey of 3000 give
        // 3000.
        footingHeight = first->GetBottomLevel() != 0 ? first->GetBottomLevel()
                        : building                   ? building->GetStoreyHeight(kFoundationFloor)
                                                     : footingHeight;
        upperBeamDepth = upperSlabThickness = 0;
    } else {
        storeyHeight = first->GetMemberStoreyHeight();
        // The girders and slab over the wall are those of the floor above its new floor.
        const int upper = building ? building->StepFloor(newFloor, 1) : newFloor;
        upperBeamDepth = settings ? settings->GetBeamDepth(upper) : 0;
        upperSlabThickness = settings ? settings->GetSlabThickness(upper) : 0;
    }
    if (!Refresh())
        return false;
    ResetLapLengths();
    ResetLevelMarks(-1);
    ResetLevelMarks(0);
    ResetLevelMarks(1);
    SplitTiers(1);
    const FloorObject* from = building ? building->FindFloor(oldFloor) : nullptr;
    // The ids name walls of the old floor, so the bars are taken from those walls while they can
    // still be found there. Then every id is cleared, also where no wall was found.
    for (WallJunction& junction : junctions) {
        if (from && !junction.crossWallId.IsNone()) {
            if (auto* other = dynamic_cast<QoWall*>(from->FindMember(junction.crossWallId)))
                SetGroupBarFromWall(junction, other);
        }
        junction.crossWallId = {};
    }
    // A balcony's slabs are those of its own floor and the next, and its part types follow its heights.
    if (IsSpecialWall())
        ResetBalconyParts();
    // The copy must be taken before RebuildZones, which makes the zones anew; AdaptZonesFromFloor
    // reads the edited ends from it.
    const WallBarZoneList horzCopy = horzZones;
    RebuildZones(-1);
    ResetWidthBars();
    ResetSupportBars(-1, -1);
    // Refresh built the geometry for the zones of that moment; the rebuilt ones need their paths
    // made again before the bars are counted.
    if (!RebuildGeometry())
        return false;
    CollectCountBarGroups(wallLines, FindNeighbourWalls());
    AdaptZonesFromFloor(oldFloor, newFloor, horzCopy);
    return true;
}

// Fits the rebuilt zones to the new floor and carries over the horizontal ends held in `horzCopy`.
// When the type is not found on the old floor, the zones stay as rebuilt.
void RbWall::AdaptZonesFromFloor(int oldFloor, int newFloor, const WallBarZoneList& horzCopy)
{
    const QoWall* first = GetFirstWall();
    // A temporary object with the same first wall loads the old floor's type, so that the old
    // horizontal bar can be compared with the new one.
    RbWall source;
    source.AddMember(const_cast<QoWall*>(first));
    if (!source.LoadScheduleType(GetTypeMark(), oldFloor) || !source.scheduleRebar)
        return;
    for (WallBarZone& zone : vertZones) {
        zone.count = CountVertBars(zone);
        if (zone.shape == static_cast<int>(WallBarShape::T) ||
            zone.shape == static_cast<int>(WallBarShape::S))
            zone.shape = static_cast<int>(WallBarShape::I);
        SetVertZoneEnd(zone);
    }
    SetTopAddedBar(1, WallBarEnd{.shape = 0});
    SetTopAddedBar(0, WallBarEnd{.shape = 0});
    if (newFloor == kFoundationFloor)
        return;
    // The horizontal zones keep the ends that were edited on the other floor; another bar takes its hooks.
    const UcBarSize bar = GetHorzBar(1);
    const UcBarSize sourceBar = source.GetHorzBar(1);
    const bool otherBar = bar.grade != sourceBar.grade || bar.diameter != sourceBar.diameter;
    // Zones are matched by index up to the shorter list: with 6 new and 4 kept zones, the last 2
    // keep their rebuilt ends.
    for (int i = 0; i < horzZones.GetCount() && i < horzCopy.GetCount(); ++i) {
        WallBarZone& zone = horzZones[i];
        const WallBarZone& kept = horzCopy[i];
        for (int WallBarZone::*field :
             {&WallBarZone::shape, &WallBarZone::extEnd, &WallBarZone::extStart, &WallBarZone::param1,
              &WallBarZone::param2, &WallBarZone::legEnd, &WallBarZone::legStart, &WallBarZone::spliceCode})
            TakeUnlessMixed(zone.*field, kept.*field);
        for (auto [hook, from] :
             {std::pair{&zone.hookEnd, &kept.hookEnd}, std::pair{&zone.hookStart, &kept.hookStart}}) {
            for (int WallBarHook::*value : {&WallBarHook::on, &WallBarHook::length1, &WallBarHook::length2,
                                            &WallBarHook::length3, &WallBarHook::angle})
                TakeUnlessMixed(hook->*value, from->*value);
        }
        // The count is set after the shape and extensions have been copied, and the hooks of
        // another bar come last, since they must replace those just copied. A bar of diameter 12
        // in place of 10 is such a case, and so is another grade.
        SetHorzZoneCount(zone);
        if (otherBar)
            SetHorzHooks(zone, -1);
    }
}

} // namespace kestrane
