/*
 * Drives the tag dialog as a user does, typing into grid cells and clicking buttons, and checks
 * what reaches the bars behind it. A dialog gets its bar or its group before it is shown. Edits of
 * a single bar go to editor.editBar first, and OK writes them to the caller's bar. ScriptedPrompts
 * stands in for the message boxes: it gives the answers set beforehand and keeps the messages for
 * the checks.
 */
#include "tags/ui/rebar_tag_dialog.h"

#include "cadlink/cad_link.h"
#include "platform/strings.h"
#include "support/building/test_building.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/property_grid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

UcRebar Bar(int diameter, int length, int count, const QString& mark)
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, diameter), kShapeStraight, count);
    bar.SetSegment(1, length);
    bar.SetMark(mark);
    return bar;
}

class RebarTagDialog : public testing::Test {
protected:
    bool Edit(CSetRebarTagDlg& dialog, TagRow row, const QString& text)
    {
        KtPropertyGridCtrl& grid = *dialog.BarGrid();
        // Rows are found by key, not by position, and a missing row gives false rather than an
        // edit of another cell.
        const int at = grid.RowOfKey(static_cast<int>(row));
        return at >= 0 && EditGridCell(grid, at, KtPropertyGridCtrl::kValueColumn, text);
    }

    TestBuilding building;
    ScriptedPrompts prompts;
    UcCadLink link;
};

TEST_F(RebarTagDialog, AModalEditOfOneBarWritesTheCallersBarOnOk)
{
    UcRebar bar = Bar(13, 6000, 4, u"1"_s);
    CSetRebarTagDlg dialog(link, nullptr, false);
    dialog.SetSingleBar(&bar);
    Show(dialog);
    ASSERT_TRUE(Edit(dialog, TagRow::Mark, QString()));
    ASSERT_TRUE(Edit(dialog, TagRow::Size, u"16"_s));
    Click(dialog, "ok");
    // A mark left empty is stored as "-".
    EXPECT_EQ(bar.mark, u"-"_s);
    EXPECT_EQ(bar.barSize.diameter, 16);
    EXPECT_EQ(bar.count, 4);
}

TEST_F(RebarTagDialog, ACountAboveTheWarningIsKeptOnlyWhenTheUserAgrees)
{
    UcRebar bar = Bar(13, 6000, 4, u"1"_s);
    CSetRebarTagDlg dialog(link, nullptr, false);
    dialog.SetSingleBar(&bar);
    Show(dialog);
    // The answer is set before the edit, which asks at once. 1500 is above the limit of 1000: No
    // leaves the count at 4, Yes takes it.
    prompts.WillAnswer(Answer::No);
    ASSERT_TRUE(Edit(dialog, TagRow::Count, u"1500"_s));
    EXPECT_EQ(dialog.editor.editBar.count, 4);
    prompts.WillAnswer(Answer::Yes);
    ASSERT_TRUE(Edit(dialog, TagRow::Count, u"1500"_s));
    EXPECT_EQ(dialog.editor.editBar.count, 1500);
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(prompts.Messages()[0].text.contains(u"1000"_s));
}

TEST_F(RebarTagDialog, ANumberRowRefusesWhatItCannotHoldAndKeepsTheBar)
{
    constexpr auto kLegA = static_cast<TagRow>(200); // the row of the leg "A"
    struct Case {
        TagRow row;
        QString typed;
        QString told;
    };
    const Case cases[] = {
        {TagRow::Count, u"-3"_s, u"수량: 0보다 큰 정수를 입력하십시오."_s},
        {TagRow::Count, u"x"_s, u"수량: 0보다 큰 정수를 입력하십시오."_s},
        {kLegA, u"abc"_s, u"A: -100000~100000 사이의 정수를 입력하십시오."_s},
        {kLegA, u""_s, u"A: -100000~100000 사이의 정수를 입력하십시오."_s},
        {kLegA, u"150000"_s, u"A: -100000~100000 사이의 정수를 입력하십시오."_s},
    };
    UcRebar bar = Bar(13, 6000, 4, u"1"_s);
    CSetRebarTagDlg dialog(link, nullptr, false);
    dialog.SetSingleBar(&bar);
    Show(dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const std::size_t told = prompts.Messages().size();
        // Edit is true although the value is refused; it says only that the cell was typed into.
        ASSERT_TRUE(Edit(dialog, c.row, c.typed));
        QApplication::processEvents(); // the refusal, which opens the cell again
        // Escape closes the reopened cell, so that the next case starts from a closed one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_EQ(prompts.Messages().size(), told + 1);
        EXPECT_EQ(prompts.Messages().back().text, c.told);
        EXPECT_EQ(dialog.editor.editBar.count, 4);
        EXPECT_EQ(dialog.editor.editBar.GetLength(), 6000);
    }
}

TEST_F(RebarTagDialog, AGroupListsItsBarsAndMovesAndDeletesThem)
{
    CSetRebarTagDlg dialog(link, nullptr, false);
    UcRebarArray& bars = dialog.editor.multiTag.bars.bars;
    bars.Add(Bar(13, 6000, 4, u"1"_s));
    bars.Add(Bar(16, 3000, 2, u"2"_s));
    dialog.SetBarGroup();
    Show(dialog);
    KtGridCtrl& list = *dialog.BarListGrid();
    // A header and two bars: row n of the list shows bars[n - 1].
    ASSERT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 1), u"1"_s);

    list.SelectRow(1);
    Click(dialog, "moveDown");
    EXPECT_EQ(bars[0].mark, u"2"_s);
    EXPECT_EQ(list.GetItemText(2, 1), u"1"_s);

    prompts.WillAnswer(Answer::Yes);
    // After the move row 1 shows mark 2; selecting it replaces the selection, so mark 1 is the bar
    // that stays.
    list.SelectRow(1, true, false);
    Click(dialog, "deleteBars");
    ASSERT_EQ(bars.GetCount(), 1);
    EXPECT_EQ(bars[0].mark, u"1"_s);
    // The last bar of a group stays.
    list.SelectRow(1);
    Click(dialog, "deleteBars");
    EXPECT_EQ(bars.GetCount(), 1);
    CheckLooks(dialog, u"rebar_tag_dialog_group"_s);
}

} // namespace
} // namespace kestrane
