/*
 * Checks the records of chairs, bar ends and rebars in three ways: the order of the numbers they
 * write to a typed buffer and read back, the merging of several records through one edit buffer,
 * and the grid on which chairs are laid. The expected streams are written out in full, because a
 * reader takes the items by position and a changed order would misread stored data. The tests need
 * no site and use FootingSite just for its static box outlines.
 */
#include "members/footing/footing_fixture.h"
#include "members/footing/footing_records.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"

#include "geometry/angles.h"
#include "geometry/point_list.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Collects integers until the stream ends or an item cannot be read as one, so a text ends the
// list without an error. The reader is asked after the read and before the push, which keeps the
// value of a failed read out.
std::vector<int> ReadInts(const UcTypedBuffer& buffer, int from = 0)
{
    TypedReader reader(buffer, from);
    std::vector<int> values;
    while (reader.GetItemsLeft() > 0) {
        const int value = reader.ReadInt();
        if (!reader.IsOk())
            break;
        values.push_back(value);
    }
    return values;
}

TEST(FootingRecords, TheChairCountFollowsTheSpacingsInTheStream)
{
    RbChairSpec chair;
    chair.count = 7;
    chair.spacingX = 1000;
    chair.spacingY = 900;
    chair.text = u"MAT"_s;
    UcTypedBuffer buffer;
    chair.Write(buffer);
    // The spacings 1000 and 900 stand directly before the count of 7. The text is absent because
    // ReadInts stops there; the read below covers it.
    EXPECT_EQ(ReadInts(buffer), std::vector<int>({1, 3505, 13, 0, 0, 3, 2, 1000, 900, 7, 400, 0, 200, 150}));

    RbChairSpec read;
    TypedReader reader(buffer);
    read.Read(reader);
    ASSERT_TRUE(reader.IsOk());
    EXPECT_EQ(read, chair);
}

TEST(FootingRecords, TheBarEndStoresItsHookBeforeItsClearance)
{
    // The members are given as type, clearance and hook, while the stream holds the hook of 250
    // before the clearance of 60. Reader and writer have to keep that exchange alike.
    RbBarEndSpec end{static_cast<int>(BarEndType::Hooked), 60, 250};
    UcTypedBuffer buffer;
    WriteBarEnd(buffer, end);
    EXPECT_EQ(ReadInts(buffer), std::vector<int>({1, 4, 250, 60}));
    // Starts from the preset of a top end, so the equality rests on what ReadBarEnd stores.
    RbBarEndSpec read = RbBarEndSpec::Top();
    TypedReader reader(buffer);
    ReadBarEnd(reader, read);
    EXPECT_EQ(read, end);
}

TEST(FootingRecords, AnEditOfSeveralChairsKeepsWhatDiffersAndIgnoresTheText)
{
    RbChairSpec a;
    a.height = 700;
    a.text = u"one"_s;
    RbChairSpec b;
    b.height = 650;
    b.text = u"two"_s;
    RbChairSpec buffer;
    // The first copy fills the buffer and the second marks the differing heights of 700 and 650.
    // The diameter is 13 in both and stays.
    a.CopyToEditBuffer(buffer, true);
    b.CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.height, kMixedValue);
    EXPECT_EQ(buffer.diameter, 13);
    EXPECT_TRUE(buffer.text.isEmpty());

    buffer.diameter = 16;
    a.ApplyEditBuffer(buffer);
    b.ApplyEditBuffer(buffer);
    EXPECT_EQ(std::pair(a.height, b.height), std::pair(700, 650));
    EXPECT_EQ(std::pair(a.diameter, b.diameter), std::pair(16, 16));
    // Texts are left out of the merge in both directions: the buffer's text is empty, yet applying
    // it clears neither chair's.
    EXPECT_EQ(std::pair(a.text, b.text), std::pair(u"one"_s, u"two"_s));

    // A height of 0 in the buffer makes every chair's height computed again.
    buffer.height = 0;
    // Zero is a value like others here, not the mark for mixed, so it replaces the 700.
    a.ApplyEditBuffer(buffer);
    EXPECT_EQ(a.height, 0);
}

TEST(FootingRecords, ChairsLieOnAGridHalfASpacingInsideTheBox)
{
    RbChairSpec chair;
    // With the default spacing of 1200, 12000 / 1200 gives 10 positions along and 8400 / 1200
    // gives 7 across, the first 600 from the corner and the last at 11400 and 7800.
    const std::optional<ChairGrid> grid = chair.GetGrid(FootingSite::Box(0, 0, 12000, 8400));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->rowX.size(), 10u);
    EXPECT_EQ(grid->rowY.size(), 7u);
    // The points run along x first: index 9 ends the first row, and index 69 is the last of the
    // seventh.
    const PointList points = grid->GetPoints();
    ASSERT_EQ(points.size(), 70u);
    EXPECT_TRUE(IsSamePoint(points[0], {600, 600, 0}));
    EXPECT_TRUE(IsSamePoint(points[9], {11400, 600, 0}));
    EXPECT_TRUE(IsSamePoint(points[69], {11400, 7800, 0}));

    const std::optional<ChairGrid> small = chair.GetGrid(FootingSite::Box(0, 0, 3000, 2000));
    ASSERT_TRUE(small);
    EXPECT_TRUE(IsSamePoint(small->rowX.GetFirst(), {600, 600, 0}));
    EXPECT_TRUE(IsSamePoint(small->rowY.GetFirst(), {600, 600, 0}));

    // Over 2,700 by 1,900: from 600 to 2,100 along, a spacing and a rest, 3; from 600 to 1,300 across, 2.
    const std::optional<ChairGrid> rest = chair.GetGrid(FootingSite::Box(0, 0, 2700, 1900));
    ASSERT_TRUE(rest);
    EXPECT_TRUE(IsSamePointList(rest->GetPoints(), PointList{{600, 600, 0},
                                                             {1800, 600, 0},
                                                             {2100, 600, 0},
                                                             {600, 1300, 0},
                                                             {1800, 1300, 0},
                                                             {2100, 1300, 0}}));

    // A spacing of 0 cannot divide the box, so there is no grid at all, and callers have to test
    // the result.
    chair.spacingY = 0;
    EXPECT_FALSE(chair.GetGrid(FootingSite::Box(0, 0, 3000, 2000)));
}

TEST(FootingRecords, AFramesFourDirectionsLayOneGrid)
{
    RbChairSpec chair;
    // Two unequal spacings, so that a frame that exchanged the axes would change the points.
    chair.spacingX = 500;
    chair.spacingY = 400;
    PointList box = FootingSite::Box(0, 0, 2000, 1500);
    RotatePointList(box, {0, 0, 0}, 30 * kDegree);
    const PointList along = chair.GetGrid(box, {{0, 0, 0}, 30 * kDegree})->GetPoints();
    ASSERT_FALSE(along.IsEmpty());
    // A member names its frame by any of its edges: the grid's x stays along 30° from the drawing's x.
    for (const double degrees : {120.0, 210.0, -60.0, 390.0}) {
        // The frame's origin moves too and must not matter: the grid takes its start from the box.
        const UcPoint elsewhere{700, -300, 0};
        const PointList points = chair.GetGrid(box, {elsewhere, degrees * kDegree})->GetPoints();
        ASSERT_EQ(points.size(), along.size()) << degrees;
        // Compares index by index, so the order of the points has to match as well as their
        // places; the tolerance takes up the rounding of the rotation.
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_TRUE(IsSamePoint(points[i], along[i], 1e-6)) << degrees << " " << i;
    }
    // Within 0.1° of the drawing's axes, the drawing's.
    const PointList square = FootingSite::Box(0, 0, 2000, 1500);
    // At 90.05° the frame is 0.05° from the drawing's y axis and is taken as square to it, which
    // gives the same points as a call without a frame.
    EXPECT_TRUE(IsSamePointList(chair.GetGrid(square, {{0, 0, 0}, 90.05 * kDegree})->GetPoints(),
                                chair.GetGrid(square)->GetPoints()));
}

TEST(FootingRecords, ANewOpeningRebarWritesBothBarSetsOff)
{
    RbOPN rebar;
    UcTypedBuffer buffer;
    rebar.Write(buffer, true);
    // After the first two numbers come two groups of seven, one for each bar set. Each begins with
    // 0 for off, and they differ just in their last pair.
    EXPECT_EQ(ReadInts(buffer),
              std::vector<int>({1, 0, 0, 13, 13, 1, 1, 99996, 99996, 0, 13, 13, 1, 1, 99995, 99995}));
}

TEST(FootingRecords, ANewPitRebarReadsBackWithEveryDefault)
{
    RbPIT rebar;
    rebar.wallShear.diameter = 13;
    rebar.chair.text = u"P1"_s;
    UcTypedBuffer buffer;
    rebar.Write(buffer, true);
    RbPIT read;
    // Cleared first, because a new record already holds the defaults and a field that was never
    // read would pass unnoticed.
    read.wallShear = {};
    read.innerHorizontal = {};
    TypedReader reader(buffer);
    read.Read(reader);
    ASSERT_TRUE(reader.IsOk());
    // The read has to consume exactly what was written; an item left over would shift whatever is
    // read next.
    EXPECT_EQ(reader.GetItemsLeft(), 0);
    EXPECT_EQ(read.wallShear, rebar.wallShear);
    EXPECT_EQ(read.innerHorizontal, RbPitHorzSpec::Inner());
    EXPECT_EQ(read.outerHorizontal, RbPitHorzSpec::Outer());
    EXPECT_EQ(read.topOpeningBars, ReinforcingBarSet::Top());
    EXPECT_EQ(read.chair, rebar.chair);
    EXPECT_EQ(read.anchorBars.usedLength, 8000);

    // A stream that stops early fails the reader.
    UcTypedBuffer shortened;
    // Holds the start of a record and one bar set, then ends. Read signals this through the
    // reader, so IsOk has to be asked before the record is used.
    shortened.Write(RbPIT::kVersion, 0);
    ReinforcingBarSet::Bottom().Write(shortened);
    TypedReader shortReader(shortened);
    RbPIT partial;
    partial.Read(shortReader);
    EXPECT_FALSE(shortReader.IsOk());
}

TEST(FootingRecords, AnEditOfTwoPitRebarsMarksTheirDifferences)
{
    RbPIT a;
    RbPIT b;
    b.innerVertical.allowance = 50;
    RbPIT buffer;
    // The merge goes down into the nested specs: the inner allowance differs, 100 against 50, and
    // is marked, while the outer one agrees at 100.
    a.CopyToEditBuffer(buffer, true);
    b.CopyToEditBuffer(buffer, false);
    EXPECT_EQ(buffer.innerVertical.allowance, kMixedValue);
    EXPECT_EQ(buffer.outerVertical.allowance, 100);
    buffer.wallShear.diameter = 16;
    a.ApplyEditBuffer(buffer);
    b.ApplyEditBuffer(buffer);
    // The marked allowance is skipped, and each rebar keeps its own.
    EXPECT_EQ(std::pair(a.innerVertical.allowance, b.innerVertical.allowance), std::pair(100, 50));
    EXPECT_EQ(b.wallShear.diameter, 16);
}

} // namespace
} // namespace kestrane
