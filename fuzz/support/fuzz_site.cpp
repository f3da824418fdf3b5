#include "support/fuzz_site.h"

#include "base/floor_code.h"
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/girder/rb_girder.h"
#include "members/girder/span_builder.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"

namespace kestrane::fuzz {
namespace {

constexpr int kFloors[] = {1, 2, 3};
constexpr int kStoreyHeight = 3000;
constexpr int kSupport = 600;
constexpr int kColumnSize = 600;
constexpr int kGirderWidth = 400;
constexpr int kGirderDepth = 700;

void SetFloors(StdSettingsDB& settings)
{
    settings.floorTable.RemoveAll();
    for (const int floor : kFloors) {
        FloorTableRow row;
        row.floors.SetSingle(floor);
        row.storeyHeight = kStoreyHeight;
        row.name = FormatFloorName(floor, true);
        settings.floorTable.push_back(row);
    }
}

void AddTypes(StdSettingsDB& settings)
{
    MbGirderType girder;
    girder.Reset(u"G1"_s, FuzzSite::kFloor);
    girder.floors = FloorSet::All();
    girder.SetSize(kGirderWidth, kGirderDepth, 0);
    girder.SetCountsFromText(0, u"3,0,0,0,0,3");
    girder.mainBar = {kGradeSD400, 22};
    girder.stirrupBar = {kGradeSD400, 10};
    girder.stirrupSpacing.fill(200);
    girder.UpdateStirrupItems(settings, false, true);
    GetSchedules(settings).girders.AddCopy(std::move(girder));

    MbColumnType column;
    column.Reset(u"C1"_s, FuzzSite::kFloor);
    column.floors = FloorSet::All();
    column.shape = SectionKind::Rectangle;
    column.sizeX = kColumnSize;
    column.sizeY = kColumnSize;
    GetSchedules(settings).columns.AddCopy(std::move(column));
}

QoGirder* AddGirder(FloorObject& floor, double start, double end)
{
    auto member = std::make_unique<QoGirder>();
    UcCurve left({start, 0, 0}, {end, 0, 0});
    UcCurve right = left;
    left.Offset(kGirderWidth / 2.0);
    right.Offset(-kGirderWidth / 2.0);
    member->faces.SetFaces(right, left);
    member->faces.Normalize();
    member->SetName(u"G1"_s);
    return static_cast<QoGirder*>(floor.AddMember(std::move(member)));
}

} // namespace

const StdSettingsDB& GetDefaultSettings()
{
    static const StdSettingsDB settings = [] {
        StdSettingsDB made;
        made.ResetSection();
        return made;
    }();
    return settings;
}

FuzzSite::FuzzSite()
    : context_([this] { return static_cast<const BuildingView*>(project_.GetCurrentBuilding()); }),
      previous_(SetCurrentProject(&project_))
{
    RegisterGirderKind();
    RegisterColumnKind();
    bars_.SetBuildingSource([this] {
        BuildingObject* building = project_.GetCurrentBuilding();
        return building ? static_cast<const BuildingBarRules*>(&building->settings) : nullptr;
    });
    project_.folder = folder_.path();
    auto building = std::make_unique<BuildingObject>(folder_.filePath(u"building"_s), &project_);
    building->settings.ResetSection();
    SetFloors(building->settings);
    AddTypes(building->settings);
    building->UpdateFloorList();
    building->SetCurrentFloorNo(kFloor);
    project_.SetCurrentBuilding(project_.AddBuilding(std::move(building)));
}

FuzzSite::~FuzzSite()
{
    project_.ClearBuildings();
    SetCurrentProject(previous_);
}

void FuzzSite::AddMembers()
{
    FloorObject& floor = GetFloor();
    QoGirderPtrArray chain;
    chain.Add(AddGirder(floor, kSupport, 6000 + kSupport));
    chain.Add(AddGirder(floor, 6000 + 2 * kSupport, 14000 + 2 * kSupport));
    auto girder = std::make_unique<RbGirder>();
    if (!BuildSpans(*girder, chain, {kSupport, kSupport}))
        floor.AddRbObject(std::move(girder));

    auto column = std::make_unique<QoColumn>();
    column->Init(u"C1"_s, kFloor);
    const double half = kColumnSize / 2.0;
    column->SetOutlineAuto(PointList{{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0},
                                     {-half, -half, 0}});
    floor.AddRbObjectFor(floor.AddMember(std::move(column)));
}

} // namespace kestrane::fuzz
