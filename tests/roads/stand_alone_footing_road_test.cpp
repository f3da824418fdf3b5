// The isolated footings F2 and F3 of the foundation plan, which stand outside the mat, walked as a new user
// walks them: "독립기초 관리" from the palette, its automatic scan over a window round them, their rebar, their
// sheet placed in the drawing, and the bending schedule of its tags, held against figures worked by hand.
#include "roads/building_road.h"

#include "base/floor_code.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kFootingManagerTitle = u"부재관리 - 독립기초 .*"_s;
/// A window round F2, 2,500 square about (21,600, 6,000), and F3, 3,000 square about (21,600, 12,000), with
/// their marks and nothing of the mat.
const QString kFootingsCorner = u"19000,3500"_s;
const QString kFootingsOtherCorner = u"24500,14500"_s;

// Both types are the sample schedule's, new isolated-footing types of their sizes: 1000 thick, bars on the
// bottom face only, D19 at 200 each way. A new rebar object hooks the bars at both ends with D19's standard
// hook, 310, each end the side cover, 80, short of the footing's edge; each footing page lays one
// direction's bars between the two faces that run that way, one on either face and the rest at the spacing,
// a remainder earning one more:
//   F2: 2500 holds 12 spaces of 200 and 100 over, 14 bars a direction; each 2500 - 2 x 80 + 2 x 310 = 2960.
//       28 x 2.960 m x 2.25 kg/m = 186.5, so 186 kg.
//   F3: 3000 holds 15 spaces, 16 bars a direction; each 3460. 32 x 3.460 x 2.25 = 249.1, so 249 kg.
// The chairs: a new footing's are D13 at 1200 each way, legs of 400, 200 and 150, on the footing's own grid
// from half a spacing inside its edges: over 2500 - 1200 = 1300, 3 each way, and over 1800, 3 as well: 9
// for each footing. Their height is the footing's 1000 less the covers, 50 on top and 80 below (no mat's
// region, so no piles), three times a top bar, none without a mat above, and twice the footing's own D19:
// 1000 - 50 - 80 - 0 - 38 = 832, rounded down to the 10 mm, 830; each chair 400 + 830 + 200 + 830 + 150 =
// 2410 long. The schedule books bars of one shape, size and length in one row: 18 x 2.410 m x 0.995 kg/m =
// 43.2, so 43 kg.
constexpr int kFootingDiameter = 19;
constexpr int kChairDiameter = 13;
/// Windows round F2 and F3 with their tags on the sheet's X page and on its Y page, 28,000 further on.
const QString kXPageCorner = u"55000,-16000"_s;
const QString kXPageOtherCorner = u"70000,2000"_s;
const QString kYPageCorner = u"83000,-16000"_s;
const QString kYPageOtherCorner = u"98000,2000"_s;
const std::vector<BarRow> kWorked{{kFootingDiameter, 2960, 28, 186}, {kFootingDiameter, 3460, 32, 249},
                                  {kChairDiameter, 2410, 18, 43}};

class StandAloneFootingRoad : public BuildingRoad {};

TEST_F(StandAloneFootingRoad, FootingsOutsideTheMatGetTheirBarsAndSchedule)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();
    Choose(u"독립기초 관리"_s, kFootingManagerTitle);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"60-stand-alone-footing-manager"_s, kFootingManagerTitle);
    ScanPlan(kFootingManagerTitle, kFootingsCorner, kFootingsOtherCorner, manager::kButtons);
    ASSERT_FALSE(HasFatalFailure());
    Picture(u"61-stand-alone-footings"_s, kFootingManagerTitle);
    Click(kFootingManagerTitle, manager::kMakeRebar);
    AwaitAnswering(kFootingManagerTitle, manager::kOk);
    Picture(u"62-stand-alone-footing-rebar"_s, kFootingManagerTitle);
    Click(kFootingManagerTitle, manager::kDrawRebar);
    AwaitPrompt();
    Type(kSheetPoint);
    AwaitAnswering(kFootingManagerTitle, manager::kOk);
    ASSERT_FALSE(HasFatalFailure());
    const RoadReading read = FromTheManagersOk(kFootingManagerTitle, manager::kButtons, ScheduleKind::Footing,
                                               u"63-stand-alone-footing-sheet"_s,
                                               u"64-stand-alone-footing-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // Each page's arrow spreads over its footing's bars, beside a tag longer than they are.
    ZoomTo(kXPageCorner, kXPageOtherCorner);
    desk_.Picture(u"65-stand-alone-footing-x-page"_s);
    ZoomTo(kYPageCorner, kYPageOtherCorner);
    desk_.Picture(u"66-stand-alone-footing-y-page"_s);
    ExpectAsWorked(read, kWorked);
    // Each footing's bars under its own mark; the chairs of both share one row.
    const auto markOf = [](const BarRow& row) -> std::optional<QString> {
        if (row.diameter != kFootingDiameter)
            return std::nullopt;
        return row.length == kWorked[0].length ? u"F2"_s : u"F3"_s;
    };
    ASSERT_TRUE(read.quantityFile.has_value());
    ExpectBookedUnderTheirMembers(read.scheduleBook, "the schedule's workbook", markOf);
    ExpectBookedUnderTheirMembers(*read.quantityFile, "the quantity file", markOf);
}

} // namespace
} // namespace kestrane::test
