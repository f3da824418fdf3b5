// The sample building's slab plan walked as a new user walks it, with clicks and keys on the real windows of
// the host, the plug-in, the main program and the nesting program, each its own process on a virtual
// display: the plan's columns and girders recognised as the slabs' supports, the four-edge slab panels
// found between them in the slab window and their bars drawn in plan; each time the bending schedule of
// the drawn tags and its workbook, the totals and the cutting plan, the files they leave read back by
// readers that are not the product's, and the bars held against figures worked by hand.
#include "roads/building_foundation_road.h"
#include "roads/worked_figures.h"

#include <gtest/gtest.h>

#include <set>


namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// A window round the slab plan's frame, its columns, girders and slab marks, as the user types its corners.
const QString kFrameCorner = u"-1000,-1000"_s;
const QString kFrameOtherCorner = u"22600,13000"_s;
/// The bottom bars' plans go below the top bars'.
const QString kBottomSheetPoint = u"60000,-20000"_s;

/// The flat-slab bay of the slab plan, as the user types its corners.
const QStringList kFlatSlabCorners{u"14400,6000"_s, u"21600,6000"_s, u"21600,12000"_s, u"14400,12000"_s};
/// The middle strip's type, by the first letter of its mark.
const QString kMiddleStripType = u"M"_s;

class BuildingSlabRoad : public BuildingFoundationRoad {
protected:
    /// The frame's columns and then its girders, each recognised in its manager and saved with the floor.
    void RecogniseSupports()
    {
        for (const auto& [command, title] : {std::pair{u"기둥 관리"_s, kColumnManagerTitle},
                                             {u"보 관리"_s, kGirderManagerTitle}}) {
            Choose(command, title);
            ScanPlan(title, kFrameCorner, kFrameOtherCorner);
            ASSERT_FALSE(HasFatalFailure());
            CloseManager(title);
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    /// From the sheets drawn, pictured as `sheets`, to the files of the cutting plan, held against each other.
    /// The panels of one slab type between equal bays, and a flat slab's faces of the same bars, repeat their
    /// tags at one offset: the bending schedule does not take them for a sheet drawn again.
    RoadReading FromTheDrawnSheets(const QString& sheets, const QString& schedule)
    {
        Type(u"ZOOM"_s);
        Type(u"E"_s);
        desk_.Picture(sheets);
        const RoadReading read = WalkFromTheTags(ScheduleKind::Slab, kTablePoint, {.table = schedule});
        if (!HasFatalFailure())
            ExpectFilesAgree(read);
        return read;
    }
};

TEST_F(BuildingSlabRoad, TheSlabPlansFourEdgeSlabsFromThePlanToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kSlabPlan, kSlabFloor));
    TurnOnQuantityFile();
    RecogniseSupports();
    ASSERT_FALSE(HasFatalFailure());
    ScanSlabPanels(kFrameCorner, kFrameOtherCorner, u"30-slab-regions"_s);
    ASSERT_FALSE(HasFatalFailure());
    DrawSlabPlan(slab::kTopPlan, kSheetPoint, u"31-slab-sheet"_s);
    ASSERT_FALSE(HasFatalFailure());
    DrawSlabPlan(slab::kBottomPlan, kBottomSheetPoint, u"32-slab-bottom-sheet"_s);
    ASSERT_FALSE(HasFatalFailure());
    EndSlabWindow();
    ASSERT_FALSE(HasFatalFailure());
    const RoadReading read = FromTheDrawnSheets(u"32-slab-plans"_s, u"33-slab-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The plans tag each strip of a panel with the bars it holds: the middle and the side strips of the S1
    // panels, worked by hand, stand among them in both directions.
    const worked::SlabMiddleZone middle = worked::SlabPanelMiddleZone();
    std::multiset<int> tagCounts;
    for (const BarRow& tag : read.tags)
        tagCounts.insert(tag.count);
    EXPECT_TRUE(tagCounts.contains(middle.shortSpanBars)) << "S1's middle short-span bars";
    EXPECT_TRUE(tagCounts.contains(middle.longSpanBars)) << "S1's middle long-span bars";
    EXPECT_TRUE(tagCounts.contains(middle.sideBars)) << "S1's side strips";
    EXPECT_FALSE(tagCounts.contains(middle.sideBars + 1)) << "a side strip laying a zone line's bar again";
    ExpectAsWorked(read, worked::SlabRows());
}

TEST_F(BuildingSlabRoad, TheSlabPlansStairFromThePlanToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kSlabPlan, kSlabFloor));
    TurnOnQuantityFile();
    Choose(u"계단 관리"_s, kStairManagerTitle);
    Picture(u"34-stair-manager"_s, kStairManagerTitle);
    PickSlabPlanStair(kStairManagerTitle);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"35-stair"_s, kStairManagerTitle);
    MakeRebarAndDrawFirst(kStairManagerTitle, u"36-stair-rebar"_s, kSheetPoint);
    ASSERT_FALSE(HasFatalFailure());
    const RoadReading read = FromTheManagersOk(kStairManagerTitle, manager::kButtons, ScheduleKind::Stair,
                                               u"37-stair-sheet"_s, u"38-stair-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The flights worked by hand: each tag of a flight's bars counts its bars on both faces, in either
    // flight; and every row of the stair as worked by hand.
    const int flightBars = worked::StairFlightBars();
    int flightTags = 0;
    for (const BarRow& tag : read.tags)
        flightTags += tag.count == flightBars ? 1 : 0;
    EXPECT_GT(flightTags, 0) << "tags of " << flightBars << " flight bars";
    EXPECT_EQ(flightTags % worked::kStairFlights, 0) << "a tag for each flight";
    ExpectAsWorked(read, worked::StairRows());
}

TEST_F(BuildingSlabRoad, TheSlabPlansFlatSlabBayFromThePlanToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kSlabPlan, kSlabFloor));
    TurnOnQuantityFile();
    OpenFlatSlabWindow();
    ASSERT_FALSE(HasFatalFailure());
    AddFlatSlabRegionByCorners(kFlatSlabCorners, u"40-flat-slab-region"_s);
    ASSERT_FALSE(HasFatalFailure());
    AddFlatSlabRebarArea(kMiddleStripType, u"41-flat-slab-area"_s);
    ASSERT_FALSE(HasFatalFailure());
    // Applied, which saves the floor, then drawn from the pour-area page.
    ApplyFlatSlab();
    DrawFlatSlabFace(1, kSheetPoint, u"42-flat-slab-top-sheet"_s);
    ASSERT_FALSE(HasFatalFailure());
    DrawFlatSlabFace(2, kBottomSheetPoint, u"43-flat-slab-bottom-sheet"_s);
    ASSERT_FALSE(HasFatalFailure());
    EndFlatSlabWindow();
    ASSERT_FALSE(HasFatalFailure());
    const RoadReading read = FromTheDrawnSheets(u"44-flat-slab-sheets"_s, u"45-flat-slab-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    ExpectAsWorked(read, worked::FlatSlabBayRows());
}

} // namespace
} // namespace kestrane::test
