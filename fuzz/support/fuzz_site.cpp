/*
 * Builds a small project for the fuzzing programs to work in: a building of three floors, types
 * for some of the member kinds and, on request, a floor filled with members and their rebar. The
 * constructor makes the project current, registers the member kinds and fills the building's
 * settings before the building joins the project; the destructor clears the buildings and puts the
 * previous project back. AddMembers names its members after the marks of those types, such as G1
 * and W1, so the two must change together. GetDefaultSettings needs no site.
 */
#include "support/fuzz_site.h"

#include "base/floor_code.h"
#include "members/column/column_kind.h"
#include "members/column/qo_column.h"
#include "members/footing/footing_kinds.h"
#include "members/footing/qo_iso.h"
#include "members/footing/qo_lnf.h"
#include "members/footing/qo_opn.h"
#include "members/footing/qo_pit.h"
#include "members/footing/qo_tow.h"
#include "members/girder/rb_girder.h"
#include "members/girder/span_builder.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/rb_fslab.h"
#include "members/ramp/qo_ramp.h"
#include "members/ramp/ramp_kind.h"
#include "members/ramp/rb_ramp.h"
#include "members/slab/qo_4slab.h"
#include "members/slab/slab_kind.h"
#include "members/stair/qo_stair.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_kind.h"
#include "members/wall/qo_balcony.h"
#include "members/wall/qo_wall.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_kind.h"
#include "model/member_groups.h"
#include "platform/strings.h"
#include "schedule/balcony_type.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"

namespace kestrane::fuzz {
namespace {

constexpr int kFloors[] = {1, 2, 3};
constexpr int kStoreyHeight = 3000;
constexpr int kSupport = 600;
constexpr int kColumnSize = 600;
constexpr int kGirderWidth = 400;
constexpr int kGirderDepth = 700;
/// The members of the other kinds stand in a row beside the girders, each in a square of this side.
constexpr double kPlot = 4000;
// Keeps the row clear of the girders and the column, which lie around y = 0 and reach at most 300
// from it.
constexpr double kPlotRow = 10000;
constexpr int kThickness = 200;
constexpr int kStairSlab = 150;
constexpr int kLandingStep = 150;
constexpr int kLandingStepThickening = 300;
constexpr UcBarSize kSlabBar{kGradeSD400, 13};
constexpr int kSlabSpacing = 200;
// The mat takes this plot and the flat slab the next one. The walls use plots 0 and 1, the
// footings 4 to 8, the stair starts at 9 and the ramp at 11, so a new value must keep both slabs
// off those.
constexpr int kMatPlot = 2;
constexpr int kStepWidth = 1200;
constexpr int kStepStirrupSpacing = 150;
/// The third picture of a face's ends at a step: a hook on the one side, the development on the other.
constexpr int kStepEndHooked = 3;
constexpr int kClosedStirrup = 4405;
constexpr int kCapTie = 2301;

void SetFloors(StdSettingsDB& settings)
{
    // Rows that the defaults may have brought go first, so that the table holds just the floors of
    // kFloors.
    settings.floorTable.RemoveAll();
    for (const int floor : kFloors) {
        FloorTableRow row;
        row.floors.SetSingle(floor);
        row.storeyHeight = kStoreyHeight;
        row.name = FormatFloorName(floor, true);
        settings.floorTable.push_back(row);
    }
}

// Each mark here is the name that a member gets further down. Except for the wall, whose entry has
// a floor range instead, the types are set for all floors, so that they do not depend on which
// floor the site works on.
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

    MbStairType stair;
    stair.mark = u"ST1"_s;
    stair.floors = FloorSet::All();
    stair.slabThickness = kStairSlab;
    stair.diaA.fill(kSlabBar.diameter);
    stair.diaB.fill(kSlabBar.diameter);
    stair.spacingA.fill(kSlabSpacing);
    stair.spacingB.fill(kSlabSpacing);
    GetSchedules(settings).stairs.AddCopy(std::move(stair));

    MbWallType wall;
    wall.Reset(u"W1"_s);
    MbWallRebar entry;
    entry.SetFloorRange(0, 0);
    entry.thickness = kThickness;
    entry.ParseVertText(u"D13@200"_s);
    entry.ParseHorzText(u"D10@200"_s);
    wall.rebars.Add(entry);
    GetSchedules(settings).walls.AddCopy(std::move(wall));

    MbBalconyType balcony;
    balcony.InitDefaults(u"BC1"_s);
    balcony.floors = FloorSet::All();
    GetSchedules(settings).balconies.AddCopy(std::move(balcony));

    // The ramp's type is kept among the slab types and carries kRampLetter; its mark R1 is the
    // name of the ramp in AddStairAndRamp.
    MbSlabType ramp;
    ramp.InitNew(u"R1"_s);
    ramp.letter = kRampLetter;
    ramp.floors = FloorSet::All();
    for (auto* layers : {&ramp.top, &ramp.bottom}) {
        for (SlabLayer& layer : *layers)
            layer = {kSlabBar, 0, kSlabSpacing};
    }
    GetSchedules(settings).slabs.AddCopy(std::move(ramp));
}

// Start and end are the ends of the girder along y = 0, and each face is that line moved by half
// the width, 200, to its side. The floor owns the member; the caller gets a plain pointer to it.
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

/// Counter-clockwise from the lower left corner of the `index`th plot, closed.
PointList Plot(int index, double inset = 0)
{
    const double x0 = index * kPlot + inset;
    // A quarter of the side stays free as a gap to the next plot: index 2 without inset spans x
    // 8000 to 11000 and y 10000 to 13000. An inset has to stay below 1500, half of the 3000 left,
    // or the rectangle collapses.
    const double x1 = (index + 1) * kPlot - kPlot / 4 - inset;
    const double y0 = kPlotRow + inset;
    const double y1 = kPlotRow + kPlot - kPlot / 4 - inset;
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
}

UcDblLine Strip(int index)
{
    const double x0 = index * kPlot;
    const double x1 = x0 + kPlot - kPlot / 4;
    return {UcCurve({x0, kPlotRow, 0}, {x1, kPlotRow, 0}),
            UcCurve({x0, kPlotRow + kThickness, 0}, {x1, kPlotRow + kThickness, 0})};
}

/// Adds the member with the rebar object that its kind makes, where it has one.
QoObject& AddWithRebar(FloorObject& floor, std::unique_ptr<QoObject> member, const QString& name)
{
    member->SetName(name);
    member->SetFloor(FuzzSite::kFloor);
    // The floor takes the member over and `member` is empty from here on, so the rebar object and
    // the caller work with the stored one.
    QoObject& added = *floor.AddMember(std::move(member));
    floor.AddRbObjectFor(&added);
    return added;
}

/// A step line across the mat whose girder's stirrup and cap tie have changed, so that the stored step holds
/// the girder's bar items of its own.
void AddStepGirder(QoFSlab& mat)
{
    const PointList plot = Plot(kMatPlot);
    // The step line crosses the mat from its lower to its upper edge at half its width: x 9500,
    // from y 10000 to 13000 for plot 2.
    const double middle = (plot[0].x + plot[1].x) / 2;
    const UcPoint from(middle, plot[0].y);
    const UcPoint to(middle, plot[2].y);
    // Held by reference, so that the changes below reach the step stored in the mat and not a
    // copy.
    MatStep& step = mat.steps.AppendSegment(from, to, StepForm::Vertical, kStepWidth);
    step.top.SetType(kStepEndHooked, true);
    step.bottom.SetType(kStepEndHooked, false);
    step.girder.enabled = 1;
    step.girder.stirrupSpacing = kStepStirrupSpacing;
    step.girder.bars.Stirrup().shapeCode = kClosedStirrup;
    step.girder.bars.Stirrup().segments = {0, -1100, -1040};
    step.girder.bars.CapTie().shapeCode = kCapTie;
    step.girder.bars.CapTie().segments = {0, -1040, 0};
}

/// A wall and a balcony with their rebar, set up as their commands set them up.
void AddWalls(FloorObject& floor)
{
    auto& wall =
        static_cast<QoWall&>(*floor.AddMember(CreateWallMember(Strip(0), FuzzSite::kFloor, u"W1"_s)));
    auto wallRebar = std::make_unique<RbWall>();
    wallRebar->SetMembers(&wall);
    wallRebar->ResetToFloor(FuzzSite::kFloor);
    // When Refresh fails, the rebar object is dropped with its pointer and the wall stays on the
    // floor without rebar.
    if (wallRebar->Refresh())
        floor.AddRbObject(std::move(wallRebar));

    auto made = std::make_unique<QoBalcony>();
    made->faces = Strip(1);
    made->SetName(u"BC1"_s);
    made->SetFloor(FuzzSite::kFloor);
    QoObject& balcony = *floor.AddMember(std::move(made));
    auto balconyRebar = std::make_unique<RbBalcony>();
    balconyRebar->ResetToFloor(FuzzSite::kFloor);
    MemberGroup chain;
    chain.members.Add(&balcony);
    // Setup works on a group of members, so the single balcony is wrapped in one. The bars are
    // reset after a setup that succeeded; otherwise the balcony is left without rebar.
    if (balconyRebar->SetupFromMembers(chain)) {
        balconyRebar->ResetBalconyBars();
        floor.AddRbObject(std::move(balconyRebar));
    }
}

void AddWallsAndSlabs(FloorObject& floor)
{
    AddWalls(floor);

    // This slab keeps the shape that its constructor gives it. Its name and floor are set on the
    // stored member before the rebar object is made for it.
    auto* slab = static_cast<Qo4Slab*>(floor.AddMember(std::make_unique<Qo4Slab>()));
    slab->SetName(u"S1"_s);
    slab->SetFloor(FuzzSite::kFloor);
    floor.AddRbObjectFor(slab);

    // Both kinds share one class and differ in their plot and the last number of their region: the
    // mat takes plot 2 and 800, the flat slab plot 3 and 250.
    for (const MemberKind kind : {MemberKind::Mat, MemberKind::FlatSlab}) {
        auto made = std::make_unique<QoFSlab>(true, kind);
        const int index = kind == MemberKind::Mat ? kMatPlot : kMatPlot + 1;
        made->CreateRegion(Plot(index), 0, kind == MemberKind::Mat ? 800 : 250).name = u"R1"_s;
        made->AlignRegionVertices();
        // The step is added while the mat is still ours, so the rebar object is made for a mat
        // that already has it.
        if (kind == MemberKind::Mat)
            AddStepGirder(*made);
        auto& mat = static_cast<QoFSlab&>(AddWithRebar(floor, std::move(made), u"MF1"_s));
        // The cast gives null both for no rebar object and for one of another class, and the areas
        // are then left out.
        if (auto* rebar = dynamic_cast<RbFSlab*>(floor.FindRbObject(&mat))) {
            RbShopPoly draft = rebar->MakeRebarAreaDraft(mat.regions[0].outline.points);
            draft.typeMark = u"MF1"_s;
            rebar->AddRebarArea(draft, mat.regions[0].outline.points, 0);
            // The chair area follows the outline of the whole slab, while the rebar area above
            // follows that of its first region.
            rebar->chairAreas.push_back(
                std::make_unique<RbRChPoly>(rebar->MakeChairArea(mat.outline.points)));
        }
    }
}

// Each member gets its shape before AddWithRebar, because that call moves it into the floor and
// makes its rebar object at once.
void AddFootings(FloorObject& floor)
{
    auto iso = std::make_unique<QoISO>();
    iso->SetFromPolygon(Plot(4));
    iso->SetHeight(1000);
    AddWithRebar(floor, std::move(iso), u"F1"_s);

    auto strip = std::make_unique<QoLNF>();
    strip->faces = Strip(5);
    strip->SetHeight(800);
    AddWithRebar(floor, std::move(strip), u"WF1"_s);

    auto pit = std::make_unique<QoPIT>();
    pit->Assign(u"P1"_s, Plot(6), false);
    pit->SetThickness(400, 500);
    pit->SetHeight(1500);
    AddWithRebar(floor, std::move(pit), u"P1"_s);

    auto opening = std::make_unique<QoOPN>();
    opening->Assign(u"#1"_s, Plot(7), true);
    AddWithRebar(floor, std::move(opening), u"#1"_s);

    auto tower = std::make_unique<QoTOW>();
    tower->Assign(u"T1"_s, Plot(8), false);
    tower->SetHeight(2000);
    AddWithRebar(floor, std::move(tower), u"T1"_s);
}

void AddStairAndRamp(FloorObject& floor)
{
    auto stair = std::make_unique<QoStair>();
    // The stair is 5000 long and reaches past its own plot into plot 10, which is why the ramp
    // starts at plot 11.
    const double x = 9 * kPlot;
    const double y = kPlotRow;
    stair->SetStairType(StairType::A);
    // The flights lie side by side, each 1300 wide with 200 between them, and run in opposite
    // directions: the first from x + 1200 to x + 3600, the second back again.
    stair->SetFlightFaces(0, {x + 1200, y}, {x + 1200, y + 1300}, {x + 3600, y}, {x + 3600, y + 1300});
    stair->SetFlightFaces(1, {x + 3600, y + 1500}, {x + 3600, y + 2800}, {x + 1200, y + 1500},
                          {x + 1200, y + 2800});
    // Both landings are closed rectangles over the full 2800 of the two flights and share an edge
    // with them, this one at x + 3600 and the other at x + 1200. Moving a flight's end means
    // moving the landing's edge too.
    stair->landings[1] = {
        {x + 3600, y}, {x + 5000, y}, {x + 5000, y + 2800}, {x + 3600, y + 2800}, {x + 3600, y}};
    stair->landings[0] = {{x, y}, {x + 1200, y}, {x + 1200, y + 2800}, {x, y + 2800}, {x, y}};
    stair->storeyHeight = kStoreyHeight;
    stair->DistributeSteps();
    // A step down along the first flight's foot, thickened below, and one across the landing between flights.
    stair->landingSteps[0].Add({1, 2, kLandingStep, kLandingStepThickening, 0});
    stair->landingSteps[1].Add({1, 2, kLandingStep, 0, 0});
    stair->SetName(u"ST1"_s);
    stair->SetFloor(FuzzSite::kFloor);
    auto& stairMember = static_cast<QoStair&>(*floor.AddMember(std::move(stair)));
    auto stairRebar = std::make_unique<RbStair>();
    // Unlike the wall's, this rebar object is given its member after it has been set up from it.
    // If the setup fails, the stair stays without rebar.
    if (stairRebar->InitFromStairType(stairMember)) {
        stairRebar->SetMembers(&stairMember);
        floor.AddRbObject(std::move(stairRebar));
    }

    auto ramp = std::make_unique<QoRamp>();
    const double rampX = 11 * kPlot;
    const double rampY = kPlotRow;
    // The upper line comes first here, the other way round from Strip.
    ramp->faces = {UcCurve({rampX, rampY + 2500}, {rampX + 4000, rampY + 2500}),
                   UcCurve({rampX, rampY}, {rampX + 4000, rampY})};
    ramp->SetStation(0, 0);
    // Stations 0 and 4000 are the two ends of the faces above, so a change of their length has to
    // be made here too.
    ramp->SetStation(4000, 0);
    ramp->SetName(u"R1"_s);
    ramp->SetFloor(FuzzSite::kFloor);
    auto& rampMember = static_cast<QoRamp&>(*floor.AddMember(std::move(ramp)));
    auto rampRebar = std::make_unique<RbRamp>();
    if (rampRebar->InitFromSlabType(rampMember)) {
        rampRebar->SetMembers(&rampMember);
        floor.AddRbObject(std::move(rampRebar));
    }
}

} // namespace

// Made at the first call and shared from then on. The reference is const, so a caller that wants
// to change settings takes a copy.
const StdSettingsDB& GetDefaultSettings()
{
    static const StdSettingsDB settings = [] {
        StdSettingsDB made;
        made.ResetSection();
        return made;
    }();
    return settings;
}

// The context asks the project for its current building when it is called, so it can be made
// before there is a building. It keeps this object's address, as the bar source below does, so the
// site must stay where it was built.
FuzzSite::FuzzSite()
    : context_([this] { return static_cast<const BuildingView*>(project_.GetCurrentBuilding()); }),
      previous_(SetCurrentProject(&project_))
{
    // The kinds are registered ahead of AddMembers, which has rebar objects made by the kind of
    // the member.
    RegisterGirderKind();
    RegisterColumnKind();
    RegisterWallKind();
    RegisterFourEdgeSlabKind();
    RegisterMatKinds();
    RegisterFootingKinds();
    RegisterStairKind();
    RegisterRampKind();
    bars_.SetBuildingSource([this] {
        BuildingObject* building = project_.GetCurrentBuilding();
        // Null while the project has no building, as after the destructor has cleared them.
        return building ? static_cast<const BuildingBarRules*>(&building->settings) : nullptr;
    });
    project_.folder = folder_.path();
    auto building = std::make_unique<BuildingObject>(folder_.filePath(u"building"_s), &project_);
    // The defaults come first, or they would overwrite the floors and types set next. The floor
    // list is updated after the floor table is filled and before one of its floors is made
    // current.
    building->settings.ResetSection();
    SetFloors(building->settings);
    AddTypes(building->settings);
    building->UpdateFloorList();
    building->SetCurrentFloorNo(kFloor);
    project_.SetCurrentBuilding(project_.AddBuilding(std::move(building)));
}

FuzzSite::~FuzzSite()
{
    // The buildings go while this project is still the current one, so that anything their
    // destruction asks of the current project finds the right one.
    project_.ClearBuildings();
    SetCurrentProject(previous_);
}

// Nothing is cleared first, so a second call adds the same members again in the same places.
void FuzzSite::AddMembers()
{
    FloorObject& floor = GetFloor();
    QoGirderPtrArray chain;
    // The first girder runs from 600 to 6600 and the second from 7200 to 15200, which gives
    // lengths of 6000 and 8000 with a support of 600 between them.
    chain.Add(AddGirder(floor, kSupport, 6000 + kSupport));
    chain.Add(AddGirder(floor, 6000 + 2 * kSupport, 14000 + 2 * kSupport));
    auto girder = std::make_unique<RbGirder>();
    // The test is the other way round from the wall's Refresh: a result that converts to false
    // keeps the rebar object, any other drops it and leaves the two girders alone.
    if (!BuildSpans(*girder, chain, {kSupport, kSupport}))
        floor.AddRbObject(std::move(girder));

    auto column = std::make_unique<QoColumn>();
    column->Init(u"C1"_s, kFloor);
    const double half = kColumnSize / 2.0;
    // A closed square of 600 around the origin, its first corner repeated at the end.
    column->SetOutlineAuto(
        PointList{{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}, {-half, -half, 0}});
    floor.AddRbObjectFor(floor.AddMember(std::move(column)));

    AddWallsAndSlabs(floor);
    AddFootings(floor);
    AddStairAndRamp(floor);
}

} // namespace kestrane::fuzz
