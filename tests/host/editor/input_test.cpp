/*
 * Plays a user's clicks, typed text, keys and cursor moves to the editor's prompts and checks the
 * replies, then checks the selection functions that need no user. The steps on `user` are lined up
 * before the prompt that takes them and are used in order; one prompt may use several, as when a
 * text is refused or a selection runs on until Enter. System variables set in a test hold for its
 * later prompts, so the order of the blocks matters.
 */
#include "host/database/hatch.h"
#include "host/database/transform.h"
#include "host/display/snapping.h"
#include "host/editor/selection.h"
#include "support/host/test_host.h"

namespace drafter::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Input : ::testing::Test, TestHost {};

TEST_F(Input, PointsAreTypedInEveryFormAndNonsenseIsAskedAgain)
{
    editor.Variables().Set(variable::kOrthoMode, 1);
    // "1,nan" is the one refusal. "@5,-5" counts from the last point, (10,20,5), and keeps its
    // height, while "@10<90" counts from the base point (1,1). The bare 50 is a distance towards
    // the cursor: with ortho on, (3,-80) means straight down, giving (0,-50).
    user.Type(u"1,nan"_s).Type(u"10,20,5"_s).Type(u"@5,-5"_s).Type(u"@10<90"_s).Hover({3, -80}).Type(u"50"_s);
    EXPECT_EQ(AskPoint(editor, QString()).value, UcPoint(10, 20, 5));
    EXPECT_EQ(AskPoint(editor, QString()).value, UcPoint(15, 15, 5));
    EXPECT_EQ(AskPointFrom(editor, {}, {1, 1}).value, UcPoint(1, 11));
    EXPECT_EQ(AskPointFrom(editor, {}, {0, 0}).value, UcPoint(0, -50));
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(Input, AnEntityPromptEndsInFiveWays)
{
    const ObjectId line = Add(Line{{0, 0}, {100, 0}});
    // A click 4 units off the line picks it and one 6 units off misses. The reply holds the
    // clicked point itself, not the nearest point of the line.
    user.Click({30, 4}).Click({30, 6}).Enter().Escape().Type(u"c"_s);
    const auto ask = [&] { return AskEntity(editor, {}, {u"Undo"_s, u"Close"_s}); };
    const Reply<PickedEntity> picked = ask();
    EXPECT_EQ(picked.value.id, line);
    EXPECT_EQ(picked.value.point, UcPoint(30, 4));
    EXPECT_EQ(ask().status, InputStatus::NothingPicked);
    EXPECT_EQ(ask().status, InputStatus::Enter);
    EXPECT_EQ(ask().status, InputStatus::Cancelled);
    EXPECT_EQ(ask().keyword, u"Close");
}

TEST_F(Input, EachSnapFindsItsPoint)
{
    Add(Line{{0, 0}, {200, 0}});
    Add(Polyline{{{{40, -50}}, {{40, 70}}, {{-60, 70}}}});
    Add(Circle{{500, 0}, 60});
    Add(Point{{300, 300}});
    Db().AddBlock(u"B"_s, {}, {{Line{{50, 0}, {100, 0}}}});
    // The scale of -1 mirrors the block's line, so that it runs from (-50,300) to (-100,300).
    Add(Insert{.block = u"B"_s, .position = {0, 300}, .scale = {-1, 1, 1}});
    // Each click lies a little off the point it should find. From the base (600,0) the tangent
    // touches the circle at 500 + 60²/100 = 536 and a height of √(60² - 36²) = 48. In the last row
    // the nearest end is 50 units away, so the click stays as it is.
    const struct {
        SnapMode mode;
        UcPoint click, expected;
    } cases[] = {
        {SnapMode::Endpoint, {196, 3}, {200, 0}},     {SnapMode::Endpoint, {-97, 302}, {-100, 300}},
        {SnapMode::Midpoint, {-8, 72}, {-10, 70}},    {SnapMode::Center, {562, 1}, {500, 0}},
        {SnapMode::Node, {303, 303}, {300, 300}},     {SnapMode::Quadrant, {503, 58}, {500, 60}},
        {SnapMode::Intersection, {43, 3}, {40, 0}},   {SnapMode::Insertion, {-70, 301}, {0, 300}},
        {SnapMode::Perpendicular, {41, 50}, {40, 0}}, {SnapMode::Tangent, {540, 45}, {536, 48}},
        {SnapMode::Nearest, {150, 4}, {150, 0}},      {SnapMode::Endpoint, {150, 4}, {150, 4}},
    };
    for (const auto& [mode, click, expected] : cases) {
        editor.Variables().Set(variable::kOsMode, static_cast<int>(mode));
        user.Click(click);
        EXPECT_EQ(AskPointFrom(editor, {}, {600, 0}).value, expected) << static_cast<int>(mode);
    }
    // The click that snapped to (200,0) in the first case now stays where it was made.
    editor.Variables().Set(variable::kOsMode, kSnapsOff + 1);
    user.Click({196, 3});
    EXPECT_EQ(AskCorner(editor, {}, {}).value, UcPoint(196, 3));
}

TEST_F(Input, ADragSamplesTheCursorAndLeavesTheDrawingAlone)
{
    const ObjectId line = Add(Line{{0, 0}, {100, 0}});
    // The hover makes the sampler run with the cursor at (0,50); the escape then ends the drag,
    // and the line must still start at the origin.
    user.Hover({0, 50}).Escape();
    const auto sampler = [](const UcPoint& cursor) { return DragPicture{Translation(cursor)}; };
    EXPECT_EQ(AskDrag(editor, {}, {line}, sampler).status, InputStatus::Cancelled);
    EXPECT_EQ(user.LastDragPicture().transform.TransformPoint({}), UcPoint(0, 50));
    EXPECT_EQ(Db().FindShape<Line>(line)->start, UcPoint());
}

TEST_F(Input, RegionsSelectByTheTrueShapeNotByItsBox)
{
    const ObjectId slanted = Add(Line{{0, 0}, {100, 100}}, u"BEAM"_s);
    const ObjectId ring = Add(Circle{{300, 0}, 50});
    const ObjectId tiny = Add(Line{{80, 10}, {80.01, 10}});
    const ObjectId slab = Add(*MakeHatch({{{0, 200}}, {{100, 200}}, {{100, 300}}, {{0, 300}}}, u"SOLID"_s));
    // The hidden line lies inside the first box below and must not be found there, yet
    // SelectAllEntities counts it as the fifth entity.
    Db().Append({Line{{70, 5}, {90, 5}}, {.visible = false}});

    // The box overlaps the bounds of `slanted`, but the line passes above it, at (70,70). The next
    // box lies wholly inside the ring and touches no outline, while the one inside the solid hatch
    // does select it, as its area is filled.
    EXPECT_THAT(SelectCrossing(editor, {70, 0}, {100, 20}), ElementsAre(tiny));
    EXPECT_THAT(SelectCrossing(editor, {290, -10}, {310, 10}), IsEmpty());
    EXPECT_THAT(SelectCrossing(editor, {40, 240}, {60, 260}), ElementsAre(slab));
    // The corners may come in either order, and a line that ends exactly on them is inside.
    EXPECT_THAT(SelectWindow(editor, {100, 100}, {0, 0}), ElementsAre(slanted, tiny));
    EXPECT_THAT(SelectWindow(editor, {1, 0}, {340, 100}), ElementsAre(tiny));
    EXPECT_THAT(SelectFence(editor, std::vector<UcPoint>{{0, 30}, {300, 30}}), ElementsAre(slanted, ring));
    // The polygon's left edge, y = x - 20, runs parallel to `slanted` and never meets it. Its
    // lower edge reaches x = 270, past the ring's leftmost point at 250.
    EXPECT_THAT(SelectCrossingPolygon(editor, std::vector<UcPoint>{{20, 0}, {270, 0}, {100, 80}}),
                ElementsAre(ring, tiny));
    // A filter lists types, then layers, and compares names without regard to case. An empty list,
    // as for the types further down, lets everything through.
    EXPECT_THAT(SelectAllEntities(editor, {{u"LINE"_s, u"ARC"_s}, {u"beam"_s}}), ElementsAre(slanted));
    EXPECT_EQ(SelectAllEntities(editor).size(), 5U);

    // A filter keeps the order of drawing and takes only what the shape alone would find too.
    EXPECT_THAT(SelectCrossing(editor, {-10, -10}, {120, 320}, {{u"hatch"_s}}), ElementsAre(slab));
    EXPECT_THAT(SelectCrossing(editor, {-10, -10}, {120, 320}, {{u"LINE"_s}}), ElementsAre(slanted, tiny));
    EXPECT_THAT(SelectCrossing(editor, {290, 60}, {310, 70}, {{u"CIRCLE"_s}}), IsEmpty());
    EXPECT_THAT(SelectWindow(editor, {100, 100}, {0, 0}, {{}, {u"BEAM"_s}}), ElementsAre(slanted));
    EXPECT_THAT(SelectFence(editor, std::vector<UcPoint>{{0, 30}, {300, 30}}, {{u"CIRCLE"_s}}),
                ElementsAre(ring));
    EXPECT_THAT(
        SelectCrossingPolygon(editor, std::vector<UcPoint>{{20, 0}, {270, 0}, {100, 80}}, {{u"LINE"_s}}),
        ElementsAre(tiny));
}

TEST_F(Input, InteractiveSelectionKnowsGroupsShiftBoxesAndKeywords)
{
    const ObjectId a = Add(Line{{0, 0}, {100, 0}});
    const ObjectId b = Add(Line{{0, 50}, {100, 50}});
    const ObjectId c = Add(Circle{{300, 0}, 20});
    Db().AddAnonymousGroup(ObjectIds{a, b});

    // Clicking `a` brings `b` through their group. The next click hits nothing and opens a box;
    // drawn leftwards, it takes what it merely touches, here the circle's edge between 310 and
    // 320.
    user.Click({50, 0}).Click({350, 50}).Click({310, -50}).Enter();
    EXPECT_THAT(AskSelection(editor).value, ElementsAre(a, b, c));
    editor.Variables().Set(variable::kPickStyle, 0);
    // "p" recalls all three, the Shift click takes out `b` alone because groups are now off, and
    // the filter drops the circle.
    user.Type(u"p"_s).Click({50, 50}, Qt::ShiftModifier).Enter();
    EXPECT_THAT(AskSelection(editor, {{u"LINE"_s}}).value, ElementsAre(a));
    // The same box drawn rightwards takes only what lies wholly inside, so the circle is left out.
    user.Click({310, -50}).Click({350, 50}).Enter();
    EXPECT_EQ(AskSelection(editor).status, InputStatus::NothingPicked);
    user.Type(u"c"_s);
    EXPECT_EQ(AskSelection(editor, {}, {u"C"_s}).keyword, u"C");
}

TEST_F(Input, WhatIsSelectedAgainIsKeptOnceWhereItWasFirstSelected)
{
    editor.Variables().Set(variable::kPickStyle, 0);
    const ObjectId a = Add(Line{{0, 0}, {100, 0}});
    const ObjectId b = Add(Line{{0, 50}, {100, 50}});
    const ObjectId c = Add(Circle{{300, 0}, 20});

    // The box covers all three, but `b` keeps its first place and the last click on `a` adds
    // nothing.
    user.Click({50, 50}).Click({-50, -50}).Click({350, 80}).Click({50, 0}).Enter();
    EXPECT_THAT(AskSelection(editor).value, ElementsAre(b, a, c));
    // Shift at the second corner makes the box remove what it covers, so only the `b` clicked
    // afterwards remains.
    user.Type(u"ALL"_s).Click({-50, -50}).Click({350, 80}, Qt::ShiftModifier).Click({50, 50}).Enter();
    EXPECT_THAT(AskSelection(editor).value, ElementsAre(b));
}

TEST_F(Input, AWindowOfManyBringsTheirGroupsAndTheGroupsOfThoseInTheOrderMet)
{
    constexpr int kInWindow = 80;
    ObjectIds lines;
    for (int i = 0; i < kInWindow; ++i) {
        lines.push_back(Add(Line{{i * 10.0, 0}, {i * 10.0 + 5, 0}}));
    }
    const ObjectId far = Add(Line{{0, 500}, {100, 500}});
    const ObjectId beyondFar = Add(Circle{{1000, 1000}, 20});
    const ObjectId above = Add(Line{{0, 600}, {100, 600}});
    const ObjectId erased = Add(Line{{0, 700}, {100, 700}});
    Db().AddAnonymousGroup(ObjectIds{lines[5], erased});
    Db().AddAnonymousGroup(ObjectIds{above, lines[10]});
    const ObjectId locked = Db().AddAnonymousGroup(ObjectIds{lines[20], beyondFar});
    Db().ModifyGroup(locked, [](Group& group) { group.selectable = false; });
    Db().AddAnonymousGroup(ObjectIds{lines[70], far});
    Db().AddAnonymousGroup(ObjectIds{far, beyondFar});
    Db().Erase(erased);

    user.Click({-50, -50}).Click({850, 20}).Enter();
    ObjectIds expected = lines;
    // The order is that in which the groups are met, not that of drawing: lines[10] brings
    // `above`, then lines[70] brings `far`, whose other group brings `beyondFar`. The unselectable
    // group of lines[20] and the erased member add nothing.
    expected.insert(expected.end(), {above, far, beyondFar});
    EXPECT_EQ(AskSelection(editor).value, expected);
}

} // namespace
} // namespace drafter::test
