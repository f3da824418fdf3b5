// The sample building's isolated footing walked as a new user walks it, with clicks and keys on the real
// windows of the host, the plug-in, the main program and the nesting program, each its own process on a
// virtual display: the mat window docked in the palette, its region taken from the mat's drawn outline, the
// footing F1 under the mat's middle column recognised on the isolated footings' page from its drawn box and
// mark and attached to the mat, the mat's rebar area over it, and both faces' sheets drawn, whose footing
// pages hold the footing's bars; then the bending schedule of the drawn tags and its workbook, the totals and
// the cutting plan, the files they leave read back by readers that are not the product's, and the footing's
// bars held against figures worked by hand.
#include "roads/building_foundation_road.h"
#include "roads/sample_site.h"
#include "roads/sample_site_in_host.h"
#include "roads/worked_figures.h"

#include "base/floor_code.h"
#include "model/building_object.h"
#include "model/floor_object.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <vector>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// A window round the footing F1 of the foundation plan, 2,000 square about (7,200, 6,000), with its mark.
const QString kFootingCorner = u"5800,4600"_s;
const QString kFootingOtherCorner = u"8600,7400"_s;
/// The mat's bars; the footing's are D19 and its chairs D13.
constexpr int kMatDiameter = 25;
/// Where the mat's top sheet goes, right of its bottom sheet with its footing and chair pages.
const QString kTopSheetPoint = u"240000,0"_s;
/// A window round the bottom sheet's first footing page, the third page from the sheet's place at 60,000.
const QString kFootingPageCorner = u"112000,-24000"_s;
const QString kFootingPageOtherCorner = u"135000,0"_s;

const QString kFootingManagerTitle = u"부재관리 - 독립기초 .*"_s;
/// A window over the whole foundation plan.
const QString kPlanCorner = u"-5000,-12000"_s;
const QString kPlanOtherCorner = u"26000,16000"_s;

class BuildingFootingRoad : public BuildingFoundationRoad {
protected:
    /// The marks of the isolated footings on the floor that the walk saved, in the floor's order.
    QStringList SavedFootingMarks() const
    {
        RegisterFeaturesOnce();
        const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(desk_.Site());
        FloorObject* floor = building ? building->GetOrLoadFloor(kFoundationFloor) : nullptr;
        if (!floor)
            return {};
        MemberList footings;
        floor->GetMembersOfKind(footings, MemberKind::IsolatedFooting);
        QStringList marks;
        for (const QoObject* footing : footings)
            marks << footing->GetName();
        return marks;
    }
};

TEST_F(BuildingFootingRoad, TheFoundationPlansIsolatedFootingFromThePaletteToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();
    ASSERT_NO_FATAL_FAILURE(OpenMatWindow());
    ASSERT_NO_FATAL_FAILURE(AddRegion());
    ASSERT_NO_FATAL_FAILURE(AttachFootingsByScan(kFootingCorner, kFootingOtherCorner, {}, u"44-mat-footing-scan"_s,
                                                 u"45-mat-footing-attached"_s));
    ASSERT_NO_FATAL_FAILURE(AddRebarArea(QString()));
    ASSERT_NO_FATAL_FAILURE(ApplyAndDrawBothFaces(QString(), kTopSheetPoint));
    ZoomTo(kFootingPageCorner, kFootingPageOtherCorner);
    desk_.Picture(u"46-mat-footing-page"_s);
    // The mat and the footing in it are both footings: one schedule books their steel.
    const RoadReading read =
        FromTheDrawing(ScheduleKind::Footing, u"47-mat-footing-sheets"_s, u"48-mat-footing-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // Worked by hand: the mat's bars, those that the footing cuts in two on the bottom face ending in it, and
    // the footing's own bars and chairs, with the kilograms of each row; and the stock bars that the footing's
    // bars and chairs take.
    std::vector<BarRow> worked = worked::MatRowsAroundIsolatedFooting();
    std::ranges::copy(worked::IsolatedFootingBars(), std::back_inserter(worked));
    ExpectAsWorked(read, worked);
    std::vector<BarRow> footingStock;
    std::ranges::remove_copy_if(read.cuttingStock, std::back_inserter(footingStock),
                                [](const BarRow& row) { return row.diameter == kMatDiameter; });
    EXPECT_EQ(RowSet(footingStock), RowSet(worked::IsolatedFootingStockBars())) << "the footing's stock bars";
}

// F1 made first by the footing manager's scan over the whole plan, before the mat had a region over it, and
// then recognised again on the mat's footing page: the mat takes the footing already on the floor, so that the
// floor holds it once and its bars are booked once.
TEST_F(BuildingFootingRoad, AFootingTheFootingManagerMadeInTheMatIsOnTheFloorOnceAfterTheMatsScan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();
    Choose(u"독립기초 관리"_s, kFootingManagerTitle);
    ASSERT_FALSE(HasFatalFailure());
    ScanPlan(kFootingManagerTitle, kPlanCorner, kPlanOtherCorner);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"49-footing-manager-whole-plan"_s, kFootingManagerTitle);
    CloseManager(kFootingManagerTitle);
    ASSERT_FALSE(HasFatalFailure());
    QStringList made = SavedFootingMarks();
    made.sort();
    ASSERT_EQ(made, (QStringList{u"F1"_s, u"F2"_s, u"F3"_s})) << "the manager's scan over the whole plan";

    ASSERT_NO_FATAL_FAILURE(OpenMatWindow());
    ASSERT_NO_FATAL_FAILURE(AddRegion());
    ASSERT_NO_FATAL_FAILURE(AttachFootingsByScan(kFootingCorner, kFootingOtherCorner, {}, {},
                                                 u"50-mat-footing-on-floor-attached"_s));
    ASSERT_NO_FATAL_FAILURE(AddRebarArea(QString()));
    ASSERT_NO_FATAL_FAILURE(ApplyAndDrawBothFaces(QString(), kTopSheetPoint));
    QStringList saved = SavedFootingMarks();
    saved.sort();
    EXPECT_EQ(saved, (QStringList{u"F1"_s, u"F2"_s, u"F3"_s})) << "each footing once on the floor";

    const RoadReading read = FromTheDrawing(ScheduleKind::Footing, u"51-mat-footing-on-floor-sheets"_s,
                                            u"52-mat-footing-on-floor-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // F1's bars once, beside the mat's, as when the mat's page made it.
    std::vector<BarRow> worked = worked::MatRowsAroundIsolatedFooting();
    std::ranges::copy(worked::IsolatedFootingBars(), std::back_inserter(worked));
    ExpectAsWorked(read, worked);
}

} // namespace
} // namespace kestrane::test
