// The sample building's other plans walked as a new user walks them, with clicks and keys on the real windows
// of the host, the plug-in, the main program and the nesting program, each its own process on a virtual
// display: the foundation plan opened as the user's drawing on the floor of its walls, the walls recognised
// in the member manager, their rebar made and the first wall drawn; the slab plan on its floor, its ramp
// picked by its sides and start line, the balcony's parapet taken from its outline, each reinforced and
// drawn; each time the bending schedule of the drawn tags and its workbook, the totals and the cutting plan,
// the files they leave read back by readers that are not the product's, and the bars held against figures
// worked by hand.
#include "roads/sample_site.h"
#include "roads/schedule_road.h"
#include "roads/worked_figures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kWallManagerTitle = u"부재관리 - 벽체 .*"_s;
/// The fourth rebar object that the wall manager lists, the first W1's.
constexpr Spot kFirstW1{94, 155};
const QString kFoundationPlan = u"foundation.dxf"_s;
/// The walls of the foundation plan stand on the first floor.
constexpr int kWallFloor = 1;
/// A window round the foundation plan's walls, as the user types its corners.
const QString kWallsCorner = u"-2000,-2000"_s;
const QString kWallsOtherCorner = u"16000,14000"_s;
const QString kBalconyManagerTitle = u"부재관리 - 발코니 난간 .*"_s;
const QString kSlabPlan = u"slab.dxf"_s;
constexpr int kSlabFloor = 3;
/// "평면 배근도" on the parapet's sheet.
constexpr Spot kBalconyPlanChoice{243, 210};
/// A window round the balcony's parapet in front of the middle bay, as the user types its corners.
const QString kParapetCorner = u"7000,-2100"_s;
const QString kParapetOtherCorner = u"14600,-1500"_s;
const QString kRampManagerTitle = u"부재관리 - 경사로 .*"_s;
/// The ramp of the slab plan: a point on either side, and one on its start line.
const QString kRampSide = u"28200,6000"_s;
const QString kRampOtherSide = u"31700,6000"_s;
const QString kRampStart = u"29000,0"_s;
/// Where the wall's sheet and the schedule go, right of the plan.
const QString kSheetPoint = u"60000,0"_s;
const QString kTablePoint = u"60000,-40000"_s;

class BuildingRoad : public ScheduleRoad {
protected:
    /// The vertical bars of the wall in that row of the manager's rebar objects, drawn on a sheet placed at
    /// `point`: the wall drawing menu that "배근도 작도 .." opens under the pointer offers its title, the
    /// horizontal bars and then the vertical bars; after the placement the tags are shown for a look.
    void DrawWallVerticalBars(Spot row, const QString& point)
    {
        Click(kWallManagerTitle, row);
        Click(kWallManagerTitle, manager::kWallButtons.drawRebar);
        QThread::msleep(kPromptMs);
        ASSERT_TRUE(
            desk_.Xdo({u"key"_s, u"--delay"_s, u"300"_s, u"Down"_s, u"Down"_s, u"Down"_s, u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitShown(kDrawingTitle, kStepLimitMs)) << "the wall's sheet";
        Picture(u"17-wall-sheet-options"_s, kDrawingTitle);
        Confirm(kDrawingTitle);
        AwaitPrompt();
        Type(point);
        ASSERT_TRUE(desk_.AwaitShown(kWallManagerTitle, kStepLimitMs));
    }

    /// The sample building's plan of that name opened as the user's drawing, in place of the framing plan,
    /// with the palette on `floor`.
    void StartOnPlan(const QString& name, int floor)
    {
        const QString drawing = QFileInfo(desk_.Plan()).dir().filePath(name);
        ASSERT_TRUE(QFileInfo::exists(drawing)) << drawing.toStdString();
        ASSERT_TRUE(QFile::remove(desk_.Plan()) && QFile::copy(drawing, desk_.Plan()));
        ASSERT_TRUE(SetStartFloor(floor));
        StartOnSampleSite();
    }

    /// The first parapet's bars drawn in plan on a sheet placed at `point`, its sheet's "평면 배근도" chosen
    /// in place of the elevation it offers.
    void DrawBalconyPlan(const QString& point)
    {
        Click(kBalconyManagerTitle, manager::kFirstRow);
        Click(kBalconyManagerTitle, manager::kDrawRebar);
        ASSERT_TRUE(desk_.AwaitShown(kDrawingTitle, kStepLimitMs)) << "the parapet's sheet";
        Click(kDrawingTitle, kBalconyPlanChoice);
        Picture(u"23-balcony-sheet-options"_s, kDrawingTitle);
        Confirm(kDrawingTitle);
        AwaitPrompt();
        Type(point);
        ASSERT_TRUE(desk_.AwaitShown(kBalconyManagerTitle, kStepLimitMs));
    }

    /// From the manager's OK, which saves the floor, to the files of the cutting plan: the drawing in view
    /// pictured, the bending schedule of every tag placed below the sheets, the totals and the cutting plan,
    /// and every file they leave held against the others.
    RoadReading FromTheManagersOk(const QString& manager, const manager::Buttons& buttons,
                                  const QString& sheet, const QString& schedule)
    {
        CloseManager(manager, buttons);
        if (HasFatalFailure())
            return {};
        Type(u"ZOOM"_s);
        Type(u"E"_s);
        desk_.Picture(sheet);
        const RoadReading read = WalkFromTheTags(kTablePoint, {.table = schedule});
        if (!HasFatalFailure())
            ExpectFilesAgree(read);
        return read;
    }

    void TearDown() override
    {
        ScheduleRoad::TearDown();
        // The road saves the floor and the drawing: the next test copies the sample site afresh.
        QDir(QFileInfo(desk_.Plan()).path()).removeRecursively();
        QDir(SampleSiteFolder()).removeRecursively();
    }
};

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
    DrawWallVerticalBars(kFirstW1, kSheetPoint);
    ASSERT_FALSE(HasFatalFailure());
    const RoadReading read = FromTheManagersOk(kWallManagerTitle, manager::kWallButtons, u"18-wall-sheet"_s,
                                               u"19-wall-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The wall that the road drew, worked by hand: its bars, the schedule's row with the kilograms it
    // prints, the fewest stock bars that cut them, and the totals of its size.
    const std::vector<BarRow> worked = worked::WallVerticalBars();
    EXPECT_EQ(RowSet(read.table), RowSet(worked)) << "the schedule's rows and kilograms worked by hand";
    EXPECT_EQ(RowSet(read.cuttingStock), RowSet(worked::WallStockBars())) << "the stock bars worked by hand";
    const std::map<int, double> totalsKilograms = KilogramsByDiameter(read.totals);
    for (const auto& [diameter, kilograms] : KilogramsByDiameter(worked)) {
        ASSERT_TRUE(totalsKilograms.contains(diameter)) << "the totals of D" << diameter;
        EXPECT_NEAR(totalsKilograms.at(diameter), kilograms, kRowRounding)
            << "the D" << diameter << " worked by hand";
    }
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
    const RoadReading read = FromTheManagersOk(kBalconyManagerTitle, manager::kButtons, u"24-balcony-sheet"_s,
                                               u"25-balcony-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // WB1's D13 at 200 along the parapet's 7,200, between end covers below half a spacing: 36 spaces, 37
    // bars.
    constexpr int kParapetBars = 7200 / 200 + 1;
    constexpr int kParapetDiameter = 13;
    int parapetBars = 0;
    for (const BarRow& row : read.table)
        parapetBars += row.diameter == kParapetDiameter ? row.count : 0;
    EXPECT_EQ(parapetBars, kParapetBars) << "the parapet's bars at a spacing";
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
    // The ramp's rebar object comes without a window of its own.
    Click(kRampManagerTitle, manager::kMakeRebar);
    ASSERT_TRUE(desk_.AwaitShown(kRampManagerTitle, kStepLimitMs));
    Picture(u"27-ramp-rebar"_s, kRampManagerTitle);
    Click(kRampManagerTitle, manager::kFirstRow);
    Click(kRampManagerTitle, manager::kDrawRebar);
    AwaitPrompt();
    Type(kSheetPoint);
    ASSERT_TRUE(desk_.AwaitShown(kRampManagerTitle, kStepLimitMs));
    const RoadReading read =
        FromTheManagersOk(kRampManagerTitle, manager::kButtons, u"28-ramp-sheet"_s, u"29-ramp-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // SR1: D13 at 200 both ways in both layers, 3,500 wide, rising the storey of 3,000 over 12,000. Across
    // its width, between covers of 50: 3,400 / 200 = 17 spaces, 18 bars along the slope; along the slope of
    // sqrt(12,000^2 + 3,000^2) = 12,369 between the same covers: 61.3 spaces, so 62, and 63 bars across.
    // Both layers hold them, so each row of their pieces counts 36 or 126.
    constexpr int kLayers = 2;
    const int alongSlope = (3500 - 2 * 50) / 200 + 1;
    const int acrossSlope = static_cast<int>(std::ceil((std::hypot(12000.0, 3000.0) - 2 * 50) / 200)) + 1;
    std::multiset<int> counts;
    for (const BarRow& row : read.table)
        counts.insert(row.count);
    const int along = kLayers * alongSlope;
    const int across = kLayers * acrossSlope;
    EXPECT_EQ(counts, (std::multiset<int>{along, along, across, across})) << "the ramp's bars worked by hand";
}

} // namespace
} // namespace kestrane::test
