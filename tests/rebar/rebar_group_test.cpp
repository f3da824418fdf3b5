/*
 * Checks how bars are merged, printed as a group, bent to arcs and gathered from the pieces of a
 * long run. A GroupPiece is a bar with its start and end along the run, and a UcRebarGroup turns
 * pieces into bars, using its arc spans to curve those that lie on an arc. The recurring rule is
 * that totals and lengths survive each step: merging keeps the number of bars, and curving keeps
 * the length of a piece.
 */
#include "geometry/angles.h"
#include "rebar/rebar_group.h"
#include "sample_bars.h"

namespace kestrane::test {
namespace {

UcRebar Straight(int length, int count = 1)
{
    return MakeBar(kShapeStraight, {length}, count);
}

GroupPiece MakePiece(int start, int end)
{
    // The factor 1.0 makes the values double, since braces do not allow an int variable to be
    // narrowed to one.
    return {Straight(end - start), 1.0 * start, 1.0 * end, 1.0 * (end - start)};
}

TEST(RebarArray, MergesEqualBarsAndKeepsTheTotal)
{
    // Its total is 4 × 2 = 8. It is as long as the other straight bars but stays an entry of its
    // own, because its multiplier differs.
    UcRebar doubled = Straight(1000, 4);
    doubled.SetMultiplier(2);
    const UcRebarArray bars{Straight(1000, 2), MakeBar(kShapeL, {300, 1200}), doubled, Straight(1000, 3),
                            MakeBar(kShapeL, {1200, 300})};
    UcRebarArray same = bars;
    UcRebarArray duplicates = bars;
    same.MergeSameBars();
    duplicates.MergeDuplicates();
    for (const UcRebarArray& merged : {same, duplicates}) {
        std::vector<int> totals;
        std::ranges::transform(merged, std::back_inserter(totals), &UcRebar::GetTotalCount);
        // In the order of first appearance: straight bars 2 + 3, the two L bars, whose legs match
        // when read from the other end, and the doubled one.
        EXPECT_THAT(totals, testing::ElementsAre(5, 2, 8));
    }
}

TEST(RebarGroup, PrintsItsText)
{
    // A hidden U bar takes no part in the lengths or the count while other bars are there; the
    // last check shows what is printed when it stands alone.
    UcRebar hiddenU = MakeBar(kShapeUBar, {400, 150, 400}, 3);
    hiddenU.head.SetUBarState(UBarState::Hidden);
    UcRebarGroup group{{Straight(1500, 3), Straight(1500, 3), Straight(900, 3), hiddenU}};
    group.bars[0].spacing = 200;
    group.bars[0].memberName = u"W1"_s;
    const auto text = [&](GroupTextForm form) { return group.GetGroupText(form, BarLengthMode::Full); };

    // Takes the counts from the bars. All have 3, so it moves to the front and the two equal
    // lengths become 1500x2; once one bar has 4, each prints its own count. The short form adds
    // them up: 3 + 3 + 4 = 10.
    group.multiplier = UcRebarGroup::kCountsFromBars;
    EXPECT_EQ(text(GroupTextForm::Full), u"W1: 3-HD13@200-(1500x2+900)"_s);
    group.bars[2].count = 4;
    EXPECT_EQ(text(GroupTextForm::Full), u"W1: HD13@200-(1500x3+1500x3+900x4)"_s);
    EXPECT_EQ(text(GroupTextForm::Short), u"10-HD13@200"_s);

    group.bars[2].count = 3;
    group.multiplier = 2;
    // The shared count of 3 goes to the front as before, but the multiplier of 2 is now printed
    // behind the bracket, and equal lengths stay apart.
    EXPECT_TRUE(group.FactorCommonCount());
    EXPECT_EQ(text(GroupTextForm::Full), u"W1: 3-HD13@200-(1500+1500+900)x2"_s);
    group.bars = {hiddenU};
    EXPECT_EQ(text(GroupTextForm::Full), u"3-HD13x2"_s);
}

TEST(RebarGroup, CurvesPiecesAndKeepsTheirLength)
{
    struct Case {
        int start;
        int end;
        int code;
        Ints segments;
    };
    // The arc runs from 2000 to 3000. A piece from 500 to 5000 has 1500 before it, 1000 on it and
    // 2000 after it. From 2500 to 4997 the straight part of 1997 is rounded to 2000 and the arc
    // takes the remaining 497, so the sum is still 2497. The last piece ends before the arc and
    // stays straight.
    const Case cases[] = {{2100, 2900, 6103, {800}},
                          {2500, 4997, 6108, {2000, 497}},
                          {0, 2500, 6108, {2000, 500}},
                          {500, 5000, 6111, {1500, 1000, 2000}},
                          {0, 1500, 2101, {1500}}};
    UcRebarGroup group;
    // The sign gives the side of the curve; the bar shows the radius without it and rounded, 3000.
    group.AddArcSpan(2000, 3000, -3004);
    for (const Case& c : cases) {
        GroupPiece piece = MakePiece(c.start, c.end);
        UcRebar bar = piece.bar;
        group.ApplyArcShape(bar, piece, 0, group.arcSpans[0]);
        EXPECT_EQ(bar.shapeCode, c.code);
        EXPECT_EQ(bar.segments, c.segments);
        EXPECT_EQ(bar.GetRValue(1), c.code == 2101 ? 0 : 3000);

        piece.bar.shapeCode = kShapeL;
        piece.bar.SetSegment(2, 300);
        for (const bool atStart : {true, false}) {
            // Both ends are cleared first, so that just one of them has the bend of 300 in each
            // round.
            piece.startBend = piece.endBend = std::nullopt;
            (atStart ? piece.startBend : piece.endBend) = GroupPiece::Bend{300, kHalfPi};
            for (const bool alt : {true, false}) {
                group.altArcCodes = alt;
                const UcRebar bent = group.MakeBar(0, piece, LegOrder::BuiltIn);
                EXPECT_TRUE(IsCatalogueShapeCode(bent.shapeCode));
                // The leg adds its full 300 to the piece: 2497 becomes 2797, with either set of
                // arc codes.
                EXPECT_EQ(bent.GetLength(), c.end - c.start + 300);
            }
        }
    }
}

TEST(RebarGroup, CountsEveryPieceOfBarsLaidSideBySide)
{
    // 17 bars of 15,446 in stock of 8,000 lapped by 662: 8,000 + 8,000 + 800 each, in two layers.
    std::vector pieces{MakePiece(0, 8000), MakePiece(7338, 15338), MakePiece(14646, 15446)};
    for (GroupPiece& piece : pieces) {
        piece.bar.count = 17;
        piece.bar.spacing = 200;
        piece.bar.SetMultiplier(2);
    }
    UcRebarGroup group;
    ASSERT_EQ(group.BuildFromPieces(0, pieces), 2);
    group.multiplier = UcRebarGroup::kCountsFromBars;
    // Each piece stands for 17 × 2 = 34 bars. The two pieces of 8000 become one bar with 68, the
    // piece of 800 keeps 34, and the text prints the multiplier once at the end.
    EXPECT_EQ(group.bars[0].GetTotalCount(), 68);
    EXPECT_EQ(group.bars[1].GetTotalCount(), 34);
    EXPECT_EQ(group.GetGroupText(GroupTextForm::Full, BarLengthMode::Full, false), u"HD13@200-(8000x34+800x17)x2"_s);

    UcRebarGroup added;
    added.AddFromPieces(pieces, true, LegOrder::BuiltIn);
    // Here the count is 17 + 17, without the multiplier.
    EXPECT_EQ(added.bars[0].count, 34);
}

TEST(RebarGroup, IsBuiltFromThePiecesOfOneLevel)
{
    std::vector pieces{MakePiece(0, 8000), MakePiece(7400, 15400), MakePiece(14800, 16000),
                       MakePiece(0, 8000)};
    // On another level, so building level 0 must leave it out; otherwise the count of the merged
    // 8000 bars below would be 3 and not 2.
    pieces.back().startLevel = 11;
    UcRebarGroup group;
    EXPECT_EQ(group.BuildFromPieces(0, pieces), 3);
    // With 0.0 as the last argument the two pieces of 8000 become one bar, where the call before
    // kept them apart.
    EXPECT_EQ(group.BuildFromPieces(0, pieces, 0.0), 2);
    EXPECT_EQ(group.bars[0].count, 2);

    group.AddArcSpansFromPath(PointList{{0, 0}, {1000, 0}, {1000, 2000}}, BulgeList{0, -1}, 100);
    ASSERT_EQ(group.arcSpans.GetCount(), 1);
    // A bulge of -1 is a half circle: its chord of 2000 gives a radius of 1000 and a length of
    // 1000π. It starts at 1000 - 100 = 900, as the last argument shifts the run's start, and the
    // radius takes the sign of the bulge.
    EXPECT_NEAR(group.arcSpans[0].end, 900 + 1000 * kPi, 0.01);
    EXPECT_EQ(group.arcSpans[0].radius, -1000);
}

} // namespace
} // namespace kestrane::test
