/*
 * Checks that a dimension broken into loose lines and a text can be put together again. The pieces
 * are built from an entity list, and a restore starts from the index of a text, finds the lines
 * around it and marks what it took as used. That marking is the shared state: a later restore on
 * the same pieces cannot take those entities again.
 */
#include "utilities/dimension_restore.h"

#include "records/ent_list.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

// `text` is the index of the dimension text in `list`, the form in which Restore takes it.
struct Drawn {
    UcEntList list;
    int text = 0;
};

/// The exploded dimension of the drawings: "1500" over its line, with extension lines from y -500 up to
/// -20, each line drawn either way.
Drawn ExplodedDimension(bool lineLeftward, bool firstDownward, bool secondDownward)
{
    Drawn drawn;
    const auto line = [&](UcPoint a, UcPoint b, bool reversed) {
        return reversed ? drawn.list.AddLine(b, a) : drawn.list.AddLine(a, b);
    };
    line({0, 0}, {1500, 0}, lineLeftward);
    // Taken before the text is added, so it is the text's own index: 1, after the dimension line
    // at 0. The extension lines follow at 2 and 3.
    drawn.text = drawn.list.GetCount();
    UcEnt* text = drawn.list.NewEnt(EntKind::Text);
    text->text = QStringLiteral("1500");
    // The box is centred on x 750, the middle of the line, and its bottom edge is 50 above it.
    text->points = {{650, 50}, {850, 50}, {850, 300}, {650, 300}};
    line({0, -500}, {0, -20}, firstDownward);
    line({1500, -500}, {1500, -20}, secondDownward);
    return drawn;
}

TEST(DimensionRestore, TheExtensionLinesStartWhereTheyWereDrawnFromWhicheverWayEachLineRuns)
{
    for (const bool lineLeftward : {false, true}) {
        for (const bool firstDownward : {false, true}) {
            for (const bool secondDownward : {false, true}) {
                SCOPED_TRACE(testing::Message() << lineLeftward << firstDownward << secondDownward);
                Drawn drawn = ExplodedDimension(lineLeftward, firstDownward, secondDownward);
                // This becomes entity 4, which must stay unused.
                drawn.list.AddLine({3000, 0}, {3000, 500});
                DimensionPieces pieces(drawn.list);
                const std::optional<RestoredDimension> restored = pieces.Restore(drawn.text);
                ASSERT_TRUE(restored);
                // The first extension line is the one at the dimension line's start.
                const double firstX = lineLeftward ? 1500 : 0;
                // A leftward line starts at x 1500, so the extension line drawn second becomes the
                // first and the flags swap. With `lineLeftward` and `secondDownward` both true,
                // the first point is (1500, -20), where that line was started.
                const bool firstFromBelow = lineLeftward ? !secondDownward : !firstDownward;
                const bool secondFromBelow = lineLeftward ? !firstDownward : !secondDownward;
                EXPECT_EQ(restored->first.x, firstX);
                EXPECT_EQ(restored->first.y, firstFromBelow ? -500 : -20);
                EXPECT_EQ(restored->second.x, 1500 - firstX);
                EXPECT_EQ(restored->second.y, secondFromBelow ? -500 : -20);
                EXPECT_NEAR(restored->linePoint.x, 750, 1e-9);
                EXPECT_NEAR(restored->linePoint.y, 0, 1e-9);
                EXPECT_EQ(restored->text, u"1500");
                for (int i = 0; i < 4; ++i)
                    EXPECT_TRUE(pieces.IsUsed(i)) << i;
                EXPECT_FALSE(pieces.IsUsed(4)) << "a line away from the dimension stays";
            }
        }
    }
}

TEST(DimensionRestore, ArrowsAndTicksOnTheLineGoWithTheDimensionAndAUsedLineIsNotTakenTwice)
{
    Drawn drawn = ExplodedDimension(false, false, false);
    const int firstArrow = drawn.list.GetCount();
    const auto arrowAt = [&](const UcPoint& at) { drawn.list.NewEnt(EntKind::Insert)->points = {at}; };
    // An arrow block 0.05 off the line's end still counts as being on it.
    arrowAt({0, 0.05});
    // A short line from the other end, nearly along the dimension line, goes as an arrow too.
    drawn.list.AddLine({1500, 0}, {1420, 0.05});
    arrowAt({750, 0});
    UcEnt* second = drawn.list.NewEnt(EntKind::Text);
    second->text = QStringLiteral("1500");
    // Same box as the first text, so nothing but the used lines can make its restore fail.
    second->points = {{650, 50}, {850, 50}, {850, 300}, {650, 300}};
    DimensionPieces pieces(drawn.list);
    ASSERT_TRUE(pieces.Restore(drawn.text));
    EXPECT_TRUE(pieces.IsUsed(firstArrow));
    EXPECT_TRUE(pieces.IsUsed(firstArrow + 1));
    EXPECT_FALSE(pieces.IsUsed(firstArrow + 2)) << "a block between the ends is no arrow";
    EXPECT_FALSE(pieces.Restore(drawn.list.GetCount() - 1)) << "its lines are taken";
}

TEST(DimensionRestore, EachTextOfTheSelectionIsTriedInItsOrder)
{
    Drawn drawn = ExplodedDimension(false, false, false);
    UcEnt* stray = drawn.list.NewEnt(EntKind::Text);
    stray->text = QStringLiteral("no line");
    // Far to the right of both dimensions, so this text yields no call and does not stop the ones
    // after it.
    stray->points = {{9650, 50}, {9850, 50}, {9850, 300}, {9650, 300}};
    Drawn second = ExplodedDimension(true, true, false);
    second.list.Move({0, 5000});
    drawn.list.Append(second.list);
    DimensionPieces pieces(drawn.list);
    std::vector<double> restored;
    pieces.RestoreEach([&](const RestoredDimension& dimension) { restored.push_back(dimension.first.y); });
    // The second dimension runs leftward, so its first extension line is the one at x 1500, drawn
    // up from -500; moved by 5000 it starts at 4500.
    EXPECT_EQ(restored, (std::vector<double>{-500, 4500}));
}

} // namespace
} // namespace kestrane
