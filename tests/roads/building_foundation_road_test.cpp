// The sample building's foundation plan walked as a new user walks it, with clicks and keys on the real
// windows of the host, the plug-in, the main program and the nesting program, each its own process on a
// virtual display: the pit given in the host and its sheet drawn; each time the bending schedule of the
// drawn tags and its workbook, the totals and the cutting plan, the files they leave read back by readers
// that are not the product's, and the bars held against figures worked by hand.
#include "roads/building_road.h"
#include "roads/worked_figures.h"

#include "base/floor_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kPitCommand = u"피트 배근도"_s;
const QString kPitSheetTitle = u"피트"_s;
/// The pit box of the foundation plan, 2,400 by 1,800 about (3,600, 3,000), by two corners.
const QString kPitCorner = u"2400,2100"_s;
const QString kPitOtherCorner = u"4800,3900"_s;
const QString kPitMark = u"PIT1"_s;
/// On the pit's sheet: "슬라브배근" in its tree of pages, and "배근도 (D)".
constexpr Spot kPitSlabBarsPage{104, 76};
constexpr Spot kPitDrawButton{380, 577};

TEST_F(BuildingRoad, TheFoundationPlansPitFromItsSheetToTheCuttingPlan)
{
    ASSERT_NO_FATAL_FAILURE(StartOnPlan(kFoundationPlan, kFoundationFloor));
    TurnOnQuantityFile();

    Choose(kPitCommand);
    AwaitPrompt();
    Type(kPitCorner);
    Type(kPitOtherCorner);
    // The mark typed, as no text of the drawing is picked for it.
    Type(u"i"_s);
    Type(kPitMark);
    // The depth and the footing's thickness that the host proposes.
    Type(QString());
    Type(QString());
    ASSERT_TRUE(desk_.AwaitShown(kPitSheetTitle, kStepLimitMs)) << desk_.Account().toStdString();
    Picture(u"30-pit-sheet-options"_s, kPitSheetTitle);
    // The drawing button waits for a page of the pit's bars.
    Click(kPitSheetTitle, kPitSlabBarsPage);
    Picture(u"31-pit-slab-bars"_s, kPitSheetTitle);
    Click(kPitSheetTitle, kPitDrawButton);
    AwaitPrompt();
    Type(kSheetPoint);
    ASSERT_TRUE(desk_.AwaitGone(kPitSheetTitle, kStepLimitMs)) << "the pit's sheet ends with its drawing";
    const RoadReading read = FromTheDrawing(u"32-pit-sheet"_s, u"33-pit-schedule"_s);
    ASSERT_FALSE(HasFatalFailure());
    // The pit worked by hand: the rows worked whole, and the count of every other row.
    const std::vector<BarRow> worked = worked::PitRows();
    std::multiset<std::pair<int, int>> counts;
    std::vector<BarRow> rows;
    for (const BarRow& row : read.table) {
        const bool whole = std::ranges::any_of(
            worked, [&](const BarRow& w) { return w.diameter == row.diameter && w.length == row.length; });
        if (whole)
            rows.push_back(row);
        else
            counts.insert({row.diameter, row.count});
    }
    EXPECT_EQ(RowSet(rows), RowSet(worked)) << "the inner face's horizontal bars and the chairs worked by hand";
    const std::multiset<std::pair<int, int>> workedCounts = worked::PitCounts();
    EXPECT_TRUE(std::ranges::includes(counts, workedCounts))
        << "the outer face's horizontal bars and the slab's bars counted by hand";
}

} // namespace
} // namespace kestrane::test
