// The sample building's foundation plan walked as a new user walks it, with clicks and keys on the real
// windows of the host, the plug-in, the main program and the nesting program, each its own process on a
// virtual display: the mat window docked in the palette, a region taken from the mat's drawn outline, its
// rebar area of the mat type over it and both faces' sheets drawn, alone and around the tower-crane footing
// attached from its drawn box; the pit given in the host and its sheet drawn; each time the bending schedule
// of the drawn tags and its workbook, the totals and the cutting plan, the files they leave read back by
// readers that are not the product's, and the bars held against figures worked by hand.
#include "roads/building_foundation_road.h"
#include "roads/worked_figures.h"

#include "base/floor_code.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The pit box of the foundation plan, 2,400 by 1,800 about (3,600, 3,000), by two corners.
const QString kPitCorner = u"2400,2100"_s;
const QString kPitOtherCorner = u"4800,3900"_s;
const QString kPitMark = u"PIT1"_s;

TEST_F(BuildingFoundationRoad, TheFoundationPlansMatRegionFromThePaletteToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();
    ASSERT_NO_FATAL_FAILURE(OpenMatWindow());
    Picture(u"34-mat-window"_s, kHostTitle);
    ASSERT_NO_FATAL_FAILURE(AddRegion());
    ASSERT_NO_FATAL_FAILURE(AddRebarArea(u"36-mat-rebar-area"_s));
    ASSERT_NO_FATAL_FAILURE(ApplyAndDrawBothFaces(u"37-mat-sheet-options"_s));
    const RoadReading read = FromTheDrawing(ScheduleKind::Footing, u"38-mat-sheets"_s, u"39-mat-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The mat's bars worked by hand: every piece of every bar of both faces and directions, and the kilograms
    // that each row prints.
    ExpectAsWorked(read, worked::MatRows());
}

TEST_F(BuildingFoundationRoad, TheFoundationPlansMatAroundItsTowerCraneFootingFromThePaletteToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();
    ASSERT_NO_FATAL_FAILURE(OpenMatWindow());
    ASSERT_NO_FATAL_FAILURE(AddRegion());
    ASSERT_NO_FATAL_FAILURE(AttachTowerFooting());
    ASSERT_NO_FATAL_FAILURE(AddRebarArea(QString()));
    ASSERT_NO_FATAL_FAILURE(ApplyAndDrawBothFaces(QString()));
    const RoadReading read =
        FromTheDrawing(ScheduleKind::Footing, u"41-mat-tower-sheets"_s, u"42-mat-tower-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The bars that the footing cuts in two, and those that run past it whole, worked by hand with their
    // kilograms.
    ExpectAsWorked(read, worked::MatRowsAroundTowerFooting());
}

TEST_F(BuildingRoad, TheFoundationPlansPitFromItsSheetToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();

    DrawPit(kPitCorner, kPitOtherCorner, kPitMark, kSheetPoint, u"30-pit-sheet-options"_s, u"31-pit-slab-bars"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The schedule of the whole sheet is the pit's alone: it proposes the pit as its member attribute.
    const RoadReading read =
        FromTheDrawing(ScheduleKind::Pit, u"32-pit-sheet"_s, u"33-pit-schedule"_s, {.proposedKind = true});
    ASSERT_FALSE(HasFatalFailure());
    // The pit worked by hand: its slab's bars, its walls' on both faces, its chairs, and their kilograms.
    ExpectAsWorked(read, worked::PitRows());
}

} // namespace
} // namespace kestrane::test
