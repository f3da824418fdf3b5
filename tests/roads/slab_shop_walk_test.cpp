// The opening bars of a slab drawing as a detailer draws them on a virtual display, with keys on the real
// windows of the host, the plug-in and the main program, each its own process: the command chosen on the
// palette, the opening's corners typed beside the plan, the dialog confirmed; then the bending schedule of
// every tag drawn below it, and the saved drawing read back by a reader that is not the product's.
#include "roads/road_files.h"
#include "roads/road_user.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kOpeningBarTitle = u"개구부 보강근"_s;
const QString kScheduleTitle = u"철근 집계표"_s;
/// "표 작성" of the schedule dialog.
constexpr Spot kMakeTable{797, 561};
const QString kTablePoint = u"-40000,-20000"_s;
/// D13 of 0.995 kg/m: 4 x 1.8 m, 4 x 2.2 m and 8 x 1.2 m.
constexpr double kD13 = 0.995;

class SlabShopWalk : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }
};

TEST_F(SlabShopWalk, TheOpeningBarsOfAnOpeningReachTheDrawnSchedule)
{
    Choose(kOpeningBarTitle);
    Type(u"-40000,0"_s);
    Type(u"-39000,600"_s);
    // Enter alone ends the outlines.
    Type(QString());
    ASSERT_TRUE(desk_.AwaitShown(kOpeningBarTitle, kStepLimitMs));
    Picture(u"walk-opening-bar-dialog"_s, kOpeningBarTitle);
    ASSERT_TRUE(desk_.Keys(kOpeningBarTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kOpeningBarTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
    Type(u"ZOOM"_s);
    Type(u"W"_s);
    Type(u"-42000,-2000"_s);
    Type(u"-36000,3000"_s);
    desk_.Picture(u"walk-opening-bars-drawn"_s);

    Choose(u"집계표"_s);
    Type(u"ALL"_s);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kScheduleTitle, kStepLimitMs));
    Picture(u"walk-opening-bar-schedule"_s, kScheduleTitle);
    Click(kScheduleTitle, kMakeTable);
    ASSERT_TRUE(desk_.AwaitGone(kScheduleTitle, kStepLimitMs));
    AwaitPrompt();
    Type(kTablePoint);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"ctrl+s"_s}));
    ASSERT_TRUE(desk_.AwaitShown(u"plan.dxf - Drafter"_s, kStepLimitMs)) << "the drawing is saved";

    const RoadReading read = ReadRoadFiles(desk_.Plan());
    ASSERT_TRUE(read.read) << read.said.toStdString();
    const BarCounts drawn{{{13, 1200}, 8}, {{13, 1800}, 4}, {{13, 2200}, 4}};
    EXPECT_EQ(CountByBar(read.tags), drawn) << "the tags";
    EXPECT_EQ(CountByBar(read.table), drawn) << "the drawn schedule";
    for (const BarRow& row : read.table)
        EXPECT_NEAR(row.kilograms, row.count * row.length / 1000.0 * kD13, 0.5 + 1e-6) << row.length;
}

} // namespace
} // namespace kestrane::test
