// The sample building's other plans walked as a new user walks them, with clicks and keys on the real windows
// of the host, the plug-in, the main program and the nesting program, each its own process on a virtual
// display: the foundation plan opened as the user's drawing on the floor of its walls, the walls recognised
// in the member manager, their rebar made and the first wall drawn; the basement plan on the basement floor,
// its exterior wall recognised, reinforced and drawn; the slab plan on its floor, its ramp picked by its sides
// and start line, the balcony's parapet taken from its outline, each reinforced and drawn; each time the
// bending schedule of the drawn tags and its workbook, the totals and the cutting plan, the files they leave
// read back by readers that are not the product's, and the bars held against figures worked by hand.
#include "roads/building_road.h"
#include "roads/sample_site.h"
#include "roads/worked_figures.h"

#include "members/wall/wall_kind.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "schedule/member_schedules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The fourth rebar object that the wall manager lists on the foundation plan, the first W1's.
constexpr Spot kFirstW1{94, 155};
/// The only rebar object of the basement plan's walls, the basement exterior wall BW1's.
constexpr Spot kBasementWall{94, 95};
const QString kBasementWallMark = u"BW1"_s;
/// A window round the foundation plan's walls, and the basement plan's, as the user types its corners.
const QString kWallsCorner = u"-2000,-2000"_s;
const QString kWallsOtherCorner = u"16000,14000"_s;
/// A window round the balcony's parapet in front of the middle bay, as the user types its corners.
const QString kParapetCorner = u"7000,-2100"_s;
const QString kParapetOtherCorner = u"14600,-1500"_s;
/// The ramp of the slab plan: a point on either side, and one on its start line.
const QString kRampSide = u"28200,6000"_s;
const QString kRampOtherSide = u"31700,6000"_s;
const QString kRampStart = u"29000,0"_s;

TEST_F(BuildingRoad, TheFoundationPlansWallsFromThePlanToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kWallFloor));
    desk_.Picture(u"14-foundation-plan"_s);
    TurnOnQuantityFile();

    Choose(u"벽체 관리"_s, kWallManagerTitle);
    ScanPlan(kWallManagerTitle, kWallsCorner, kWallsOtherCorner, manager::kWallButtons);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"15-walls"_s, kWallManagerTitle);
    MakeRebar(kWallManagerTitle, manager::kWallButtons);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"16-wall-rebar"_s, kWallManagerTitle);
    DrawWallVerticalBars(kFirstW1, kSheetPoint, u"17-wall-sheet-options"_s);
    ASSERT_FALSE(HasFatalFailure());
    const RoadReading read = FromTheManagersOk(kWallManagerTitle, manager::kWallButtons, ScheduleKind::Wall,
                                               u"18-wall-sheet"_s, u"19-wall-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The wall that the road drew, worked by hand: its bars, the schedule's row with the kilograms it
    // prints, the fewest stock bars that cut them, and the totals of its size.
    ExpectAsWorked(read, worked::WallVerticalBars());
    EXPECT_EQ(RowSet(read.cuttingStock), RowSet(worked::WallStockBars())) << "the stock bars worked by hand";
}

TEST_F(BuildingRoad, TheBasementPlansExteriorWallFromThePlanToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kBasementPlan, kBasementFloor));
    TurnOnQuantityFile();

    Choose(u"벽체 관리"_s, kWallManagerTitle);
    ScanPlan(kWallManagerTitle, kWallsCorner, kWallsOtherCorner, manager::kWallButtons);
    ASSERT_FALSE(HasFatalFailure());
    MakeRebar(kWallManagerTitle, manager::kWallButtons);
    ASSERT_FALSE(HasFatalFailure());
    DrawWallVerticalBars(kBasementWall, kSheetPoint);
    ASSERT_FALSE(HasFatalFailure());
    const RoadReading read = FromTheManagersOk(kWallManagerTitle, manager::kWallButtons, ScheduleKind::Wall,
                                               u"19-basement-wall-sheet"_s, u"19-basement-wall-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The basement exterior wall, worked by hand: its bars, the schedule's row with the kilograms it prints,
    // the fewest stock bars that cut them, and the totals of its size.
    ExpectAsWorked(read, worked::BasementWallVerticalBars());
    EXPECT_EQ(RowSet(read.cuttingStock), RowSet(worked::BasementWallStockBars()))
        << "the stock bars worked by hand";

    // The saved basement floor holds BW1 in a rebar object of its own, and the saved building lists its mark
    // among the outer walls, which is what makes it a basement exterior wall.
    RegisterWallKind();
    const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(SampleSiteFolder());
    ASSERT_NE(building, nullptr);
    EXPECT_NE(GetSchedules(building->settings).outerWalls.FindMark(kBasementWallMark), nullptr);
    FloorObject* floor = building->GetOrLoadFloor(kBasementFloor);
    ASSERT_NE(floor, nullptr);
    if (floor->GetMemberCount() == 0) {
        ASSERT_TRUE(floor->Load().IsOk());
    }
    MemberList walls;
    floor->GetMembersOfKind(walls, MemberKind::Wall);
    const auto basement = std::ranges::find(walls, kBasementWallMark, &QoObject::GetName);
    ASSERT_NE(basement, walls.end()) << "the basement floor holds the basement exterior wall";
    std::vector<int> holding;
    for (int i = 0; i < floor->GetRbObjectCount(); ++i) {
        const UcArrayTemplate<QoObject*> members = floor->GetRbObject(i)->GetMembers();
        if (std::ranges::find(members, *basement) != members.end())
            holding.push_back(members.GetCount());
    }
    EXPECT_EQ(holding, std::vector<int>{1}) << "one rebar object holds it, alone: it chains with no other wall";
}

TEST_F(BuildingRoad, TheSlabPlansBalconyFromThePlanToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kSlabPlan, kSlabFloor));
    desk_.Picture(u"20-slab-plan"_s);
    TurnOnQuantityFile();

    Choose(u"발코니 난간 관리"_s, kBalconyManagerTitle);
    TakeFromOutlines(kBalconyManagerTitle, kParapetCorner, kParapetOtherCorner);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"21-balcony"_s, kBalconyManagerTitle);
    MakeRebar(kBalconyManagerTitle);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"22-balcony-rebar"_s, kBalconyManagerTitle);
    DrawBalconyPlan(kSheetPoint);
    ASSERT_FALSE(HasFatalFailure());
    // The parapet is a low wall on the slab's edge: its steel is booked with the walls'.
    const RoadReading read = FromTheManagersOk(kBalconyManagerTitle, manager::kButtons, ScheduleKind::Wall,
                                               u"24-balcony-sheet"_s, u"25-balcony-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The parapet that the road drew, worked by hand: the rows of its hoops and horizontal bars with the
    // kilograms they print, the totals of each size, and the fewest stock bars that cut them.
    ExpectAsWorked(read, worked::BalconyRows());
    // Every row under the parapet's mark: its tags show the member's name, as the balcony sheet's tag
    // options have it, so that the schedule and the quantity file both book them under WB1.
    ASSERT_TRUE(read.quantityFile.has_value());
    const auto underTheParapet = [](const BarRow&) { return std::optional(u"WB1"_s); };
    ExpectBookedUnderTheirMembers(read.scheduleBook, "the schedule's workbook", underTheParapet);
    ExpectBookedUnderTheirMembers(*read.quantityFile, "the quantity file", underTheParapet);
    EXPECT_EQ(RowSet(read.cuttingStock), RowSet(worked::BalconyStockBars())) << "the stock bars worked by hand";
}

TEST_F(BuildingRoad, TheSlabPlansRampFromThePlanToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kSlabPlan, kSlabFloor));
    TurnOnQuantityFile();

    Choose(u"경사로 관리"_s, kRampManagerTitle);
    // A point on either side and one on its start line.
    PickByPoints(kRampManagerTitle, {kRampSide, kRampOtherSide, kRampStart});
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"26-ramp"_s, kRampManagerTitle);
    MakeRebarAndDrawFirst(kRampManagerTitle, u"27-ramp-rebar"_s, kSheetPoint);
    ASSERT_FALSE(HasFatalFailure());
    // A ramp is a sloping slab: its steel is booked with the slabs'.
    const RoadReading read = FromTheManagersOk(kRampManagerTitle, manager::kButtons, ScheduleKind::Slab,
                                               u"28-ramp-sheet"_s, u"29-ramp-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The ramp that the road drew, worked by hand: the rows of its pieces with the kilograms they print,
    // the totals of its size, and the fewest stock bars that cut them.
    ExpectAsWorked(read, worked::RampRows());
    // Every row under the ramp's mark and the layers that its bars stand for.
    ASSERT_TRUE(read.quantityFile.has_value());
    for (const auto& [rows, file] : {std::pair{&read.scheduleBook, "the schedule's workbook"},
                                     std::pair{&*read.quantityFile, "the quantity file"}})
        ExpectBookedUnderTheirMembers(*rows, file, [](const BarRow&) { return std::optional(u"SR1(T&B)"_s); });
    EXPECT_EQ(RowSet(read.cuttingStock), RowSet(worked::RampStockBars())) << "the stock bars worked by hand";
}

} // namespace
} // namespace kestrane::test
