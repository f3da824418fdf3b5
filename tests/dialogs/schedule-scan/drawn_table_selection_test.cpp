/*
 * Draws a small table, a block or a text into a test drawing, queues the clicks and the key of a
 * user, and runs the table selection as a command that consumes them. The input has to be queued
 * before the command starts. The tests then compare the read flag, the warning and the cells of
 * the grid, and one of them also the number of entities left in the drawing.
 */
#include "dialogs/schedule-scan/drawn_table_selection.h"

#include "base/messages.h"
#include "records/grid_table.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrane {
namespace {

constexpr double kCellWidth = 1000;
constexpr double kCellHeight = 400;

/// Two rows of two cells, from the origin down and to the right.
void DrawTable(test::TestCad& cad)
{
    // Three lines bound two rows, so both loops include 2: y takes 0, -400 and -800, and x takes
    // 0, 1000 and 2000.
    for (int row = 0; row <= 2; ++row)
        cad.Add(drafter::Line{{0, -row * kCellHeight}, {2 * kCellWidth, -row * kCellHeight}});
    for (int column = 0; column <= 2; ++column)
        cad.Add(drafter::Line{{column * kCellWidth, 0}, {column * kCellWidth, -2 * kCellHeight}});
    const QString texts[2][2] = {{u"부호"_s, u"G1"_s}, {u"크기"_s, u"400X700"_s}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            // The position is the middle of the cell: row 1, column 0 gives (500, -600).
            cad.Add(drafter::Text{.text = texts[row][column],
                                  .position = {(column + 0.5) * kCellWidth, -(row + 0.5) * kCellHeight, 0},
                                  .height = 100});
        }
    }
}

// The block goes 100 to the right of the table, at (2100, -400), and its line reaches x 2150. The
// window of SelectAroundTable ends at x 2300 and so takes it in.
void DrawBlockBeside(test::TestCad& cad)
{
    cad.Db().AddBlock(u"NOTE"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {50, 50}}}});
    cad.Add(drafter::Insert{.block = u"NOTE"_s, .position = {2 * kCellWidth + 100, -kCellHeight}});
}

struct Selected {
    DrawnTableSelection selection;
    UcGridTable table;
};

// Nothing queues no key after the second corner, which is how the cases without a table run.
enum class Then { Nothing, Enter, Escape };

/// The user drags a window a little larger than the table, then presses the key.
Selected SelectAroundTable(test::TestCad& cad, Then then = Then::Nothing)
{
    cad.user.Click({-200, 200}).Click({2 * kCellWidth + 300, -2 * kCellHeight - 200});
    if (then == Then::Enter)
        cad.user.Enter();
    else if (then == Then::Escape)
        cad.user.Escape();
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
        // Counted before the selection, so that a mark left behind would show up as one entity too
        // many.
        const std::size_t drawn = cad.Db().EntityCount();
        const Selected selected = SelectAroundTable(cad, enter ? Then::Enter : Then::Escape);

        EXPECT_EQ(selected.selection.read, enter);
        EXPECT_EQ(selected.selection.warning, QString());
        EXPECT_EQ(selected.table.Cells().empty(), !enter);
        EXPECT_EQ(cad.Db().EntityCount(), drawn);
    }
}

TEST(DrawnTableSelection, AWindowWithoutATableNamesWhatItHoldsThatCannotBeRead)
{
    struct Case {
        const char* name;
        std::function<void(test::TestCad&)> draw;
        QString warning;
    };
    const Case cases[] = {
        {"nothing", [](test::TestCad&) {}, {}},
        {"a block", DrawBlockBeside, GetMessageText(Message::ExplodeBlocksFirst)},
        {"a text of many lines",
         [](test::TestCad& cad) {
             // The \P is a paragraph break, so this single entity holds two lines of text.
             cad.Add(drafter::MText{.text = u"G1\\P400X700"_s, .position = {500, -200, 0}, .height = 100});
         },
         GetMessageText(Message::ExplodeMTextFirst)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestCad cad;
        c.draw(cad);
        const Selected selected = SelectAroundTable(cad);
        EXPECT_FALSE(selected.selection.read);
        EXPECT_EQ(selected.selection.warning, c.warning);
        EXPECT_TRUE(selected.table.Cells().empty());
    }
}

TEST(DrawnTableSelection, ATableBesideABlockIsReadOnlyWhenTheUserGoesOn)
{
    // The warning that stands alone when there is no table becomes the first part of a question
    // when there is one.
    const QString question =
        GetMessageText(Message::ExplodeBlocksFirst) + u"\n\n"_s + GetMessageText(Message::AskContinue);
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "going on" : "stopping");
        test::TestCad cad;
        DrawTable(cad);
        DrawBlockBeside(cad);
        ScriptedPrompts prompts;
        prompts.WillAnswer(answer);
        const Selected selected = SelectAroundTable(cad, Then::Enter);

        // Asserted rather than expected, because the next line indexes the list.
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0].text, question);
        EXPECT_EQ(selected.selection.read, answer == Answer::Yes);
        EXPECT_EQ(selected.table.Cells().empty(), answer == Answer::No);
    }
}

} // namespace
} // namespace kestrane
