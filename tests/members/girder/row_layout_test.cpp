/*
 * Checks how the bars of one row are laid out over the spans of a girder: the columns across the
 * width, the layers the bar counts are split into, and which columns are already taken in the
 * left, centre and right zone of a span. The tests set the bar counts on type G1 first, then add
 * the girder, then build a GirderRowLayout from it. Taken columns belong to that layout object, so
 * a second layout of the same girder starts with free ones.
 */
#include "members/girder/row_layout.h"
#include "platform/strings.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using Positions = std::vector<double>;

Positions ToVector(const UcArrayTemplate<double>& values)
{
    return {values.begin(), values.end()};
}

struct RowLayout : testing::Test {
    TestGirders site;
    MbGirderType& type = site.GetType(u"G1"_s);
};

TEST_F(RowLayout, ColumnsSpreadBetweenTheEdgeDistances)
{
    // Half the width less the edge distance puts the outer columns at 200 - 50 = 150; the 300
    // between them make three gaps of 100.
    EXPECT_EQ(ToVector(SpreadColumns(4, 400, 50, 0)), (Positions{150, 50, -50, -150}));
    EXPECT_EQ(ToVector(SpreadColumns(2, 400, 50, 0)), (Positions{150, -150}));
    EXPECT_EQ(ToVector(SpreadColumns(3, 400, 50, 0)), (Positions{150, 0, -150}));
    // A single bar has no edge to keep to and goes to the position given last.
    EXPECT_EQ(ToVector(SpreadColumns(1, 400, 50, 30)), (Positions{30}));
    EXPECT_TRUE(SpreadColumns(0, 400, 50, 0).IsEmpty());
}

TEST_F(RowLayout, CountsPeelIntoLayersOfEqualSize)
{
    type.SetKind(GirderArrangement::EndsAndCentre, false);
    for (int position = 0; position < 3; ++position)
        type.SetBarCount(position, kTopRow1, position == 1 ? 2 : 4);
    const RbGirder& girder = site.AddGirder({.spans = {6000, 6000}});
    GirderRowLayout row(girder, kTopRow1);
    // The counts 4, 2, 4 peel into 2, 2, 2 and the remaining 2, 0, 2.
    ASSERT_EQ(row.BuildLayers(), 2);
    EXPECT_EQ(row[0].layers[0], (ZoneCounts{2, 2, 2}));
    EXPECT_EQ(row[0].layers[1], (ZoneCounts{2, 0, 2}));
    // The counts run zone by zone through the first span and then through the second. A layer past
    // the last one gives nothing instead of zeros.
    EXPECT_EQ(row.GetLayerCounts(1), (UcArrayTemplate<int>{2, 0, 2, 2, 0, 2}));
    EXPECT_FALSE(row.GetLayerCounts(2));
    // Asks for five layers where two exist; the sum stops at 2 + 2.
    EXPECT_EQ(row[0].SumLayers(kLeftZone, 5), 4);
    EXPECT_EQ(row[0].columns.GetCount(), 4);

    GirderRowLayout empty(girder, kTopRow2);
    EXPECT_FALSE(empty.HasBars());
    // A row without bars still yields one layer, but no columns.
    EXPECT_EQ(empty.BuildLayers(), 1);
    EXPECT_TRUE(empty[0].columns.IsEmpty());
    EXPECT_FALSE(RowHasBars(girder, kTopRow3));
    EXPECT_TRUE(RowHasBars(girder, kBottomRow1));
}

TEST_F(RowLayout, ABarRunsOnIntoTheNearestFreeColumnWithinReach)
{
    type.SetBarCount(0, kTopRow1, 4);
    const RbGirder& girder = site.AddGirder();
    SpanRowLayout& span = GirderRowLayout(girder, kTopRow1)[0];
    GirderRowLayout row(girder, kTopRow1);
    SpanRowLayout& layout = row[0];
    // The columns stand at 150, 50, -50 and -150. From 120 the first is 30 away; from 260 it is
    // 110 away and out of reach. Once it is taken, the next at 50 is still within reach, 70 away.
    EXPECT_EQ(layout.FindFreeColumn(kLeftZone, 120), 0);
    EXPECT_EQ(layout.FindFreeColumn(kLeftZone, 260), std::nullopt);
    layout.SetColumnTaken(kLeftZone, 0);
    EXPECT_EQ(layout.FindFreeColumn(kLeftZone, 120), 1);
    EXPECT_EQ(layout.CountTaken(kLeftZone), 1);
    // A zone past the three of a span counts as not taken.
    EXPECT_FALSE(layout.IsColumnTaken(3, 0));
    EXPECT_EQ(layout.FindColumn(-49.95, true), 2);
    EXPECT_EQ(layout.FindColumn(-70, false), 2);
    (void)span;
}

TEST_F(RowLayout, OfThreeColumnsTheMiddleOneIsAlwaysInReach)
{
    site.GetSettings().Set(GirderOption::GirderMainBarContinuitySpacing, 10);
    const RbGirder& girder = site.AddGirder();
    GirderRowLayout row(girder, kTopRow1);
    // The reach is 10 and the columns stand at 150, 0 and -150. From 60 the middle one is nearest
    // and is taken although 60 away. From 100 the outer one is nearest, 50 away, and the middle
    // one does not step in for it.
    EXPECT_EQ(row[0].FindFreeColumn(kCentreZone, 60), 1);
    EXPECT_EQ(row[0].FindFreeColumn(kCentreZone, 140), 0);
    EXPECT_EQ(row[0].FindFreeColumn(kCentreZone, 100), std::nullopt);
}

TEST_F(RowLayout, PickedColumnsIncludeBothOuterOnes)
{
    type.SetBarCount(0, kTopRow1, 6);
    const RbGirder& girder = site.AddGirder();
    GirderRowLayout row(girder, kTopRow1);
    const UcArrayTemplate<double>& columns = row[0].columns;
    EXPECT_EQ(ToVector(row[0].PickColumns(3)), (Positions{columns[0], columns[3], columns[5]}));
    // Steps of 5/3 rounded to the nearest would give column 3 in third place; column 4 is
    // expected.
    EXPECT_EQ(ToVector(row[0].PickColumns(4)), (Positions{columns[0], columns[2], columns[4], columns[5]}));
    EXPECT_EQ(row[0].PickColumns(6).GetCount(), 6);
}

TEST_F(RowLayout, ABarFitsANarrowerSpanOnlyWithinItsFaces)
{
    site.AddType(u"G2"_s).SetSize(300, 700, 0);
    const RbGirder& girder = site.AddGirder({.spans = {6000, 6000}, .marks = {u"G1"_s, u"G2"_s}});
    GirderRowLayout row(girder, kTopRow1);
    // The outer column of the wide span on either side does not fit the narrow one.
    EXPECT_FALSE(row[1].FitsBarOf(girder.spans[0], 150, false));
    EXPECT_TRUE(row[0].FitsBarOf(girder.spans[1], 100, false));
    EXPECT_TRUE(row[1].FitsBarOf(girder.spans[0], 0, false));
    EXPECT_FALSE(row[1].FitsBarOf(girder.spans[0], -160, false));
}

TEST_F(RowLayout, MarkedColumnsAreTakenInTheZonesTheBarCrosses)
{
    const RbGirder& girder = site.AddGirder({.spans = {6000, 6000}});
    GirderRowLayout row(girder, kTopRow1);
    const int columns[] = {0, 2};
    // 13200 is the inner face of the last support: 600 + 6000 + 600 + 6000. The bar thus crosses
    // both spans in full.
    row.MarkColumns(0, 13200, columns);
    for (int zone = 0; zone < kSpanZoneCount; ++zone) {
        EXPECT_TRUE(row[0].IsColumnTaken(zone, 0)) << zone;
        EXPECT_TRUE(row[1].IsColumnTaken(zone, 2)) << zone;
    }
    GirderRowLayout partial(girder, kTopRow1);
    const int first[] = {1};
    partial.MarkColumns(0, 3000, first);
    EXPECT_TRUE(partial[0].IsColumnTaken(kLeftZone, 1));
    EXPECT_FALSE(partial[0].IsColumnTaken(kRightZone, 1));
    EXPECT_EQ(partial[1].CountTaken(kLeftZone), 0);
}

TEST_F(RowLayout, ASmallGirdersTopBarsStopAtTheSmallerEndRatio)
{
    site.GetSettings().Set(GirderOption::GirderMinorTopEndRatio, 20);
    QoGirder* member = site.AddMember(UcCurve({300, 0, 0}, {5300, 0, 0}));
    const RbGirder& small = site.AddGirder({member}, {-300, -300});
    // The clear span runs from 300 to 5300, and a fifth of its 5000 is 1000, giving the stations
    // 1300 and 4300.
    EXPECT_EQ(GetCutoffPoint(small, 0, kTopRow1, GirderSide::Left), 300 + 0.20 * 5000);
    EXPECT_EQ(GetCutoffPoint(small, 0, kTopRow1, GirderSide::Right), 5300 - 0.20 * 5000);
}

} // namespace
} // namespace kestrane
