#include "dialogs/schedule-scan/drawn_table_selection.h"

#include "base/messages.h"
#include "records/grid_table.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

constexpr double kCellWidth = 1000;
constexpr double kCellHeight = 400;

/// Two rows of two cells, from the origin down and to the right.
void DrawTable(test::TestCad& cad)
{
    for (int row = 0; row <= 2; ++row)
        cad.Add(drafter::Line{{0, -row * kCellHeight}, {2 * kCellWidth, -row * kCellHeight}});
    for (int column = 0; column <= 2; ++column)
        cad.Add(drafter::Line{{column * kCellWidth, 0}, {column * kCellWidth, -2 * kCellHeight}});
    const QString texts[2][2] = {{u"부호"_s, u"G1"_s}, {u"크기"_s, u"400X700"_s}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            cad.Add(drafter::Text{.text = texts[row][column],
                                  .position = {(column + 0.5) * kCellWidth, -(row + 0.5) * kCellHeight, 0},
                                  .height = 100});
        }
    }
}

void DrawBlockBeside(test::TestCad& cad)
{
    cad.Db().AddBlock(u"NOTE"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {50, 50}}}});
    cad.Add(drafter::Insert{.block = u"NOTE"_s, .position = {2 * kCellWidth + 100, -kCellHeight}});
}

struct Selected {
    DrawnTableSelection selection;
    UcGridTable table;
};

Selected SelectAroundTable(test::TestCad& cad)
{
    cad.user.Click({-200, 200}).Click({2 * kCellWidth + 300, -2 * kCellHeight - 200});
    Selected selected;
    selected.selection = cad.FromCommand([&] { return SelectDrawnTable(cad.link, selected.table); });
    return selected;
}

TEST(DrawnTableSelection, TheMarkedWindowIsReadOnEnterAndNotOnEscapeAndTheMarkGoesEitherWay)
{
    for (const bool enter : {true, false}) {
        SCOPED_TRACE(enter ? "Enter" : "Escape");
        test::TestCad cad;
        DrawTable(cad);
        const std::size_t drawn = cad.Db().EntityCount();
        cad.user.Click({-200, 200}).Click({2 * kCellWidth + 300, -2 * kCellHeight - 200});
        enter ? cad.user.Enter() : cad.user.Escape();
        UcGridTable table;
        const DrawnTableSelection selection =
            cad.FromCommand([&] { return SelectDrawnTable(cad.link, table); });

        EXPECT_EQ(selection.read, enter);
        EXPECT_EQ(selection.warning, QString());
        EXPECT_EQ(table.Cells().empty(), !enter);
        EXPECT_EQ(cad.Db().EntityCount(), drawn);
    }
}

TEST(DrawnTableSelection, BlocksInTheWindowAreNamedAndATableBesideThemIsReadOnlyWhenTheUserGoesOn)
{
    const QString blocks = GetMessageText(Message::ExplodeBlocksFirst);
    {
        SCOPED_TRACE("a block and no table");
        test::TestCad cad;
        DrawBlockBeside(cad);
        const Selected selected = SelectAroundTable(cad);
        EXPECT_FALSE(selected.selection.read);
        EXPECT_EQ(selected.selection.warning, blocks);
    }
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "going on" : "stopping");
        test::TestCad cad;
        DrawTable(cad);
        DrawBlockBeside(cad);
        ScriptedPrompts prompts;
        prompts.WillAnswer(answer);
        cad.user.Click({-200, 200}).Click({2 * kCellWidth + 300, -2 * kCellHeight - 200}).Enter();
        UcGridTable table;
        const DrawnTableSelection selection =
            cad.FromCommand([&] { return SelectDrawnTable(cad.link, table); });

        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].text, blocks + u"\n\n"_s + GetMessageText(Message::AskContinue));
        EXPECT_EQ(selection.read, answer == Answer::Yes);
        EXPECT_EQ(table.Cells().empty(), answer == Answer::No);
    }
}

TEST(DrawnTableSelection, TextsOfManyLinesAreNamedAndReadNothing)
{
    test::TestCad cad;
    cad.Add(drafter::MText{.text = u"G1\\P400X700"_s, .position = {500, -200, 0}, .height = 100});
    const Selected selected = SelectAroundTable(cad);
    EXPECT_FALSE(selected.selection.read);
    EXPECT_EQ(selected.selection.warning, GetMessageText(Message::ExplodeMTextFirst));
    EXPECT_TRUE(selected.table.Cells().empty());
}

} // namespace
} // namespace kestrane
