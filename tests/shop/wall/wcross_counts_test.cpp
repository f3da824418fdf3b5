/*
 * Checks how the bar counts of a wall crossing are offered, typed in, applied and stored. The
 * `kind` of the crossing picks its standard pairs and the name of its user list; a parsed answer
 * is applied to the crossing, and the result tells whether the pair is one to keep in that list. A
 * list read back from its file is merged into the standard pairs. The later tests cover the
 * corners of a box, the limit of the single mode and the settings file. Tests that write files do
 * so in their own temporary folder.
 */
#include "shop/wall/wcross_counts.h"

#include "geometry/bar_count.h"
#include "shop/wall/vy_shop_wcross.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// A crossing box of `width` by `height` from the origin.
void SetBox(VyShopWCross& cross, double width, double height)
{
    cross.face1 = UcCurve({0, 0}, {width, 0});
    cross.face2 = UcCurve({0, height}, {width, height});
}

TEST(WallCrossCounts, TheListOfEachKindHoldsItsStandardPairsInOrder)
{
    VyShopWCross cross;
    cross.kind = static_cast<int>(WallCrossKind::Box);
    EXPECT_EQ(GetStandardCountPairs(cross), (std::vector<CountPair>{{2, 2}, {2, 3}, {3, 2}, {3, 3}}));
    EXPECT_EQ(GetCountListName(cross), kCrossingCountList);
    cross.kind = static_cast<int>(WallCrossKind::Box) + kSingleModeStep;
    EXPECT_EQ(GetStandardCountPairs(cross), (std::vector<CountPair>{{1, 1}, {1, 2}, {2, 1}}));
    EXPECT_EQ(GetCountListName(cross), kSingleModeCountList);
    // The step is added to the single-mode step that `kind` still holds. This combination has
    // standard pairs but an empty list name.
    cross.kind += kThresholdStep;
    EXPECT_EQ(GetStandardCountPairs(cross), (std::vector<CountPair>{{2, 1}, {1, 1}}));
    EXPECT_TRUE(GetCountListName(cross).isEmpty());
    cross.kind = static_cast<int>(WallCrossKind::EndBars);
    EXPECT_EQ(GetStandardCountPairs(cross), (std::vector<CountPair>{{2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    EXPECT_EQ(GetCountListName(cross), kEndBarCountList);
}

TEST(WallCrossCounts, AUserPairIsKeptInItsFileAndComesBackInItsPlace)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(kCrossingCountList + u".cfg"_s);
    VyShopWCross cross;
    SetBox(cross, 1000, 400);
    // A capital X with spaces round it separates the counts as well as the plain "1x1" below does.
    const auto answer = ParseCountAnswer(u"4 X 4"_s);
    ASSERT_TRUE(answer);
    ASSERT_TRUE(ApplyCountAnswer(cross, *answer));
    EXPECT_EQ(cross.countBottom, 4);
    EXPECT_EQ(cross.countLeft, 4);
    // The file does not exist yet, so the list starts out empty.
    std::vector<CountPair> kept = ReadCountList(path);
    InsertCountPair(kept, {4, 4});
    // The second insert of the same pair must change nothing: the merged list below holds {4, 4}
    // once, after the standard pairs.
    InsertCountPair(kept, {4, 4});
    ASSERT_TRUE(WriteCountList(path, kept));

    std::vector<CountPair> pairs = GetStandardCountPairs(cross);
    for (const CountPair& pair : ReadCountList(path))
        InsertCountPair(pairs, pair);
    EXPECT_EQ(pairs, (std::vector<CountPair>{{2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 4}}));
}

TEST(WallCrossCounts, AUserListThatDoesNotReadGivesNoPairs)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"spnArray3.cfg"_s);
    EXPECT_TRUE(ReadCountList(path).empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A count of a million pairs in a file of twelve bytes.
    const char damaged[] = {1, 0, 0, 0, 0, 0, 0x10, 0, 2, 0, 0, 0};
    file.write(damaged, sizeof damaged);
    // Closing flushes what QFile has buffered. Without it the read below could meet an empty file
    // and pass without seeing the damaged bytes.
    file.close();
    EXPECT_TRUE(ReadCountList(path).empty());
}

TEST(WallCrossCounts, UserAnswersGiveCountsOrSpacingsAndOnlyCountsAreKept)
{
    VyShopWCross cross;
    cross.kind = static_cast<int>(WallCrossKind::Box);
    SetBox(cross, 1000, 400);
    cross.endGapStart = cross.endGapEnd = 50;
    // The "@" makes the first part a spacing, while the second stays a count; spaces at the ends
    // are ignored.
    const auto spaced = ParseCountAnswer(u" @200 x 3 "_s);
    ASSERT_TRUE(spaced);
    // False here means that the answer is not one to keep, not that it failed: both counts are set
    // by it.
    EXPECT_FALSE(ApplyCountAnswer(cross, *spaced));
    // The spacing is laid over the width less both end gaps: 1000 - 50 - 50 = 900.
    EXPECT_EQ(cross.countBottom, GetBarCountBetween(900, 200, true, true));
    EXPECT_EQ(cross.countLeft, 3);

    // Outside the single mode a side has at least two bars; in it one.
    ASSERT_TRUE(ApplyCountAnswer(cross, *ParseCountAnswer(u"1x1"_s)));
    EXPECT_EQ(cross.countBottom, 2);
    EXPECT_EQ(cross.countLeft, 2);
    // Switching the mode sets counts of its own, 2 by 1 for a box wider than deep, so the answer
    // is applied again after it.
    cross.SetSingleMode(true);
    ASSERT_TRUE(ApplyCountAnswer(cross, *ParseCountAnswer(u"1x1"_s)));
    EXPECT_EQ(cross.countBottom, 1);

    // Both parts have to be there and be numbers: a lone count, a letter, a missing second part
    // and an empty answer give no value.
    for (const QString& refused : {u"5"_s, u"a x 3"_s, u"3 x"_s, u""_s})
        EXPECT_FALSE(ParseCountAnswer(refused)) << refused.toStdString();
}

TEST(WallCrossCounts, EndBarsTakeAtMostTwoRows)
{
    VyShopWCross cross;
    cross.kind = static_cast<int>(WallCrossKind::EndBars);
    SetBox(cross, 1000, 0);
    const struct {
        const char16_t* answer;
        int count;
        int rows;
    } cases[] = {{u"3 x 5", 3, 2}, {u"4 x 0", 4, 1}, {u"2 x 1", 2, 1}};
    // The first number is the bars in a row and the second the rows, held between 1 and 2: 5 rows
    // become 2, and 0 become 1. The result is false although the values are set.
    for (const auto& c : cases) {
        EXPECT_FALSE(ApplyCountAnswer(cross, *ParseCountAnswer(QString::fromUtf16(c.answer))));
        EXPECT_EQ(cross.endCount, c.count);
        EXPECT_EQ(cross.endRows, c.rows);
    }
    // Counts of zero are shown as the pair 2 x 1 instead of as they stand.
    cross.endCount = 0;
    cross.endRows = 0;
    EXPECT_EQ(FormatCurrentCounts(cross), u"2 x 1"_s);
}

TEST(WallCrossCounts, BoxCornersFollowTheAxesAndThreePointsMakeARectangle)
{
    // Either order of two opposite corners gives the same box. The corners go a, b along the lower
    // side and c, d along the upper, so c lies above a and not next to b on the way round.
    const CrossingBox box = BoxFromCorners({200, 200}, {0, 0});
    const CrossingBox same = BoxFromCorners({0, 0}, {200, 200});
    for (const CrossingBox& b : {box, same}) {
        EXPECT_EQ(b.a, UcPoint(0, 0));
        EXPECT_EQ(b.b, UcPoint(200, 0));
        EXPECT_EQ(b.c, UcPoint(0, 200));
        EXPECT_EQ(b.d, UcPoint(200, 200));
    }
    // Of the third point just the distance from a-b counts: its x of 200 is dropped, and the upper
    // side lies at y = 400 straight above a and b.
    const CrossingBox three = BoxFromPoints({0, 0}, {1000, 0}, {200, 400}, std::nullopt);
    EXPECT_EQ(three.d, UcPoint(1000, 400));
    EXPECT_EQ(three.c, UcPoint(0, 400));
    // With a fourth point nothing is squared: the third point becomes d and the fourth c, as
    // given.
    const CrossingBox four = BoxFromPoints({0, 0}, {1000, 0}, {1100, 400}, UcPoint(-50, 380));
    EXPECT_EQ(four.d, UcPoint(1100, 400));
    EXPECT_EQ(four.c, UcPoint(-50, 380));
}

TEST(WallCrossCounts, TheSingleModeIsDroppedOnlyForALargeNearlySquareBox)
{
    // Both conditions are needed to drop the mode: 600 by 605 is large and nearly square, 600 by
    // 300 is too long, and 100 by 100 is too small.
    EXPECT_FALSE(KeepsSingleMode(600, 605));
    EXPECT_TRUE(KeepsSingleMode(600, 300));
    EXPECT_TRUE(KeepsSingleMode(100, 100));
}

TEST(WallCrossSettings, TheSettingsComeBackAndADamagedFileChangesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"wcorner.cfg"_s);
    VyShopWCross saved;
    saved.kind = static_cast<int>(WallCrossKind::Box) + kSingleModeStep;
    saved.mark = u"W7"_s;
    saved.countBottom = 3;
    // Bottom and top differ on purpose, to show which one a load keeps: both come back as 4, the
    // top's count.
    saved.countTop = 4;
    saved.countLeft = 2;
    saved.coverTop = 45;
    saved.endBend = 1;
    saved.bar.diameter = 22;
    saved.shape.tl = 1234;
    ASSERT_TRUE(saved.SaveSettings(path, kWallCrossSettingsTag));

    VyShopWCross read;
    ASSERT_TRUE(read.LoadSettings(path, kWallCrossSettingsTag));
    EXPECT_EQ(read.mark, u"W7"_s);
    EXPECT_EQ(read.kind, saved.kind);
    EXPECT_EQ(read.countBottom, 4);
    EXPECT_EQ(read.countTop, 4);
    EXPECT_EQ(read.countRight, 2);
    EXPECT_EQ(read.coverTop, 45);
    EXPECT_EQ(read.endBend, 1);
    EXPECT_EQ(read.bar.diameter, 22);
    EXPECT_EQ(read.shape.tl, 1234);

    // Count bars keep no bar size.
    saved.kind = static_cast<int>(WallCrossKind::CountBars);
    ASSERT_TRUE(saved.SaveSettings(path, kWallCrossSettingsTag));
    VyShopWCross counted;
    // A diameter other than the saved 22 shows that the load leaves the size alone, while the
    // shape is still read.
    counted.bar.diameter = 10;
    ASSERT_TRUE(counted.LoadSettings(path, kWallCrossSettingsTag));
    EXPECT_EQ(counted.bar.diameter, 10);
    EXPECT_EQ(counted.shape.tl, 1234);

    QFile file(path);
    // ReadWrite keeps the content; WriteOnly alone would empty the file before it could be cut in
    // half.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
    file.close();
    VyShopWCross untouched;
    const QString mark = untouched.mark;
    EXPECT_FALSE(untouched.LoadSettings(path, kWallCrossSettingsTag));
    EXPECT_EQ(untouched.mark, mark);
    EXPECT_EQ(untouched.kind, 1);
    EXPECT_EQ(GetWallCrossSettingsName(3), u"nvbar"_s);
    EXPECT_EQ(GetWallCrossSettingsName(11), u"wcorner"_s);
    EXPECT_EQ(GetWallCrossSettingsName(0), u"wedge"_s);
}

} // namespace
} // namespace kestrane
