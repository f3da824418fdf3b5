/*
 * Drives the schedule dialog through its grid, fields and buttons, with scripted answers in place
 * of message boxes. Bars are written into tags, collected into the dialog's list, distributed and
 * shown in the grid; the tests then delete, add, edit and check them before a table is made. A
 * test that changes the list directly must distribute it and fill the grid again itself. The last
 * tests run the commands that open the dialog and look up their registration.
 */
#include "barlist/ui/bar_list_commands.h"
#include "barlist/ui/bar_list_dialog.h"
#include "barlist/ui/grid_texts.h"
#include "core/commands.h"
#include "platform/strings.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/rebar_tag.h"
#include "tags/tag_edit_bar.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

// A bar's count is multiplied by its places, so 5 bars in two places are counted as 10.
UcRebar Straight(int length, int count, int diameter = 13, int places = 1)
{
    UcRebar bar({}, {kGradeSD400, diameter}, kShapeStraight, count);
    bar.segments = {length};
    bar.SetMultiplier(places);
    return bar;
}

/// The dialog's list, collected from a tag for each bar, and the dialog shown with it.
void ScheduleTags(CShopBarListDlg& dialog, const std::vector<UcRebar>& bars)
{
    // Handles run from 101 upwards, so that each tag has one of its own.
    int handle = 100;
    for (const UcRebar& bar : bars) {
        UcEnt tag;
        tag.kind = EntKind::Insert;
        tag.handle = UcEntId(++handle);
        UcSRebarTag(bar).WriteXData(tag);
        dialog.List().selection.Add(std::move(tag));
    }
    // The order matters: the tags are collected into bars, the bars are distributed, and only then
    // does Init show them.
    dialog.List().CollectSelection(MergeMode::Like, 1);
    dialog.List().Distribute(true);
    dialog.Init();
}

// The four tags become three rows, longest bar first within a diameter: D13 9000 x 2, D13 6000 x
// 10 from two merged tags, and D16 3000 x 10.
class BarListDialog : public testing::Test {
protected:
    BarListDialog()
    {
        // The must-show tags: D13 6000 x 4, D13 6000 x 6, D13 9000 x 2, D16 3000 x 5 in two places.
        ScheduleTags(dialog,
                     {Straight(6000, 4), Straight(6000, 6), Straight(9000, 2), Straight(3000, 5, 16, 2)});
    }

    QStringList Row(int row) const { return GridRowTexts(dialog.Grid(), row); }

    // Members are built in this order and destroyed in reverse, so the building and the prompts
    // are there for the dialog's whole life.
    TestBuilding building;
    ScriptedPrompts prompts;
    QTemporaryDir folder;
    CShopBarListDlg dialog{CShopBarListDlg::Mode::NewSchedule};
};

TEST_F(BarListDialog, ShowsTheRowsTheirWeightsAndTheTotal)
{
    // Row 0 holds the headers, rows 1 to 3 the bars and row 4 the total.
    ASSERT_EQ(dialog.Grid().GetRowCount(), 5);
    EXPECT_EQ(Row(1), (QStringList{u"1"_s,
                                   u"1"_s,
                                   {},
                                   u"SD400"_s,
                                   u"13"_s,
                                   u"G1001"_s,
                                   {},
                                   u"9000"_s,
                                   u"2"_s,
                                   u"18.00"_s,
                                   u"18"_s}));
    EXPECT_EQ(Row(2)[1], u"2"_s);
    // Tags of 4 and 6 like bars merge into 10, which are 60 m and, at 0.995 kg/m, 59.7 kg, shown
    // as 60.
    EXPECT_EQ(Row(2)[8], u"10"_s);
    EXPECT_EQ(Row(2)[10], u"60"_s);
    EXPECT_EQ(Row(3)[4], u"16"_s);
    EXPECT_EQ(Row(3)[10], u"47"_s);
    // The total agrees with the rounded weights of the rows: 18 + 60 + 47.
    EXPECT_EQ(Row(4)[1], u"Total = 125 kg"_s);
    EXPECT_EQ(Row(4)[10], u"125"_s);
    Show(dialog);
    CheckLooks(dialog, u"bar_list_dialog"_s);

    const QString workbook = folder.filePath(u"schedule.xlsx"_s);
    dialog.OnExcel(workbook);
    const QString printed = ReadWorkbookRows(workbook);
    // The workbook keeps numbers as numbers, so they print without quotes and the length of 18.00
    // m reads 18.
    for (const QString& expected :
         {u"'SD400', 13, 'G1001', 9000, 2, 18, 18"_s, u"'SD400', 13, 'G1001', 6000, 10, 60, 60"_s,
          u"'SD400', 16, 'G1001', 3000, 10, 30, 47"_s, u"'Total = 125 kg', 125"_s})
        EXPECT_TRUE(printed.contains(expected)) << printed.toStdString();
}

TEST_F(BarListDialog, RecollectsWhenMergingIsSwitchedAndForgetsTheDeletedBars)
{
    dialog.Grid().SelectRow(1);
    // The answer is queued first, because OnDelete asks before it removes the row.
    prompts.WillAnswer(Answer::Yes);
    dialog.OnDelete();
    EXPECT_EQ(dialog.Grid().GetRowCount(), 4);
    EXPECT_EQ(dialog.DeletedBars().GetCount(), 1);
    // The total moves up to row 3 and loses the 18 kg of the deleted bar: 125 - 18 = 107.
    EXPECT_EQ(dialog.Grid().GetItemText(3, 10), u"107"_s);

    // The deleted bar comes back with the tags; the tag update must not erase its tag.
    Click(dialog, "merge");
    // With merging off, each of the four tags has its own row; with the headers and the total that
    // makes six.
    EXPECT_EQ(dialog.Grid().GetRowCount(), 6);
    EXPECT_EQ(dialog.DeletedBars().GetCount(), 0);
    EXPECT_EQ(dialog.Grid().GetItemText(5, 10), u"125"_s);
}

TEST_F(BarListDialog, RefusesToDrawBarsThatNoTableCanShow)
{
    UcRebar odd = Straight(3000, 2, 14);
    dialog.List().AddRebar(odd, MergeMode::Separate);
    dialog.List().Distribute(true);
    // The list was changed behind the dialog's back, so the grid is filled again before the check.
    dialog.FillGrid();
    EXPECT_FALSE(dialog.CheckBeforeMake());
    ASSERT_EQ(prompts.Texts().size(), 1);
    // The refusal names the bar by its length.
    EXPECT_TRUE(prompts.Texts()[0].contains(u"3000"_s));

    // Wire among bars leaves every bucket empty: the user hears of it before anything is drawn.
    UcBarList& list = dialog.List();
    list.RemoveBar(list.GetItems().back());
    UcRebar wire({}, {kGradeWire, UcBarLapDB::GetWireSizes().front().code}, kShapeStraight, 4);
    wire.segments = {2000};
    list.AddRebar(wire, MergeMode::Separate);
    list.Distribute(true);
    dialog.FillGrid();
    EXPECT_FALSE(dialog.CheckBeforeMake());
    // The prompts keep earlier texts, so the second refusal is found at index 1.
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(prompts.Texts()[1], u"철선과 철근이 섞여 있어 집계표를 작성할 수 없습니다."_s);
}

TEST_F(BarListDialog, NumbersFromAnyStartOfNoneOrMoreAndRefusesTheRestByItsRange)
{
    Show(dialog);
    for (const QString& start : {u"0"_s, u"7"_s}) {
        Type(dialog, "startNumber", start);
        EXPECT_TRUE(CheckNumberFields(&dialog)) << start.toStdString();
        // The typed number reaches the list's settings through ReadOptions, here after the field
        // has passed its check.
        dialog.ReadOptions();
        EXPECT_EQ(dialog.List().settings.startNumber, start.toInt());
    }
    // Below the range, empty, not a number, and above 99999; each gets the same message with the
    // field's name and range.
    for (const QString& wrong : {u"-1"_s, u""_s, u"abc"_s, u"1000000"_s}) {
        Type(dialog, "startNumber", wrong);
        EXPECT_FALSE(CheckNumberFields(&dialog)) << wrong.toStdString();
        EXPECT_EQ(prompts.Texts().back(), u"시작번호: 0~99999 사이의 정수를 입력하십시오."_s);
    }
}

TEST_F(BarListDialog, AsksTheStandardQuestionOfAnUnregisteredGradeWhileItsOptionIsOn)
{
    UcRebar odd = Straight(3000, 2);
    odd.barSize.grade = kGradeSD600;
    // The test rests on this: if the building allowed SD600 at this size, there would be nothing
    // to ask about.
    ASSERT_FALSE(building.settings.IsGradeAllowed(odd.barSize, MemberKind::Any, 0));
    dialog.List().AddRebar(odd, MergeMode::Separate);
    dialog.List().Distribute(true);
    dialog.FillGrid();

    DrawingEnvironment& environment = GetDrawingEnvironment();
    environment.SetInt(DrawingOption::AskUnknownGrade, 1);
    prompts.WillAnswer(Answer::No);
    // No stops the table, while Yes below lets the same bars through.
    EXPECT_FALSE(dialog.CheckBeforeMake());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"등록되지 않은 강종/규격이 있습니다. 배근을 계속하겠습니까?"_s);
    EXPECT_EQ(prompts.Messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.Messages()[0].buttons, MessageButtons::YesNo);

    prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(dialog.CheckBeforeMake());
    environment.SetInt(DrawingOption::AskUnknownGrade, 0);
    EXPECT_TRUE(dialog.CheckBeforeMake());
    // Three checks were made but only two asked, so the count stays at 2.
    EXPECT_EQ(prompts.Messages().size(), 2u) << "with the option off nobody is asked";
}

TEST_F(BarListDialog, AddsABarByHandAndEditsSelectedRowsTogether)
{
    // Stands in for the tag editor: it changes the bar in place, and true accepts the change.
    dialog.editBar = [](UcRebar& bar, const TagEditOptions&) {
        bar.segments = {4500};
        bar.count = 3;
        return true;
    };
    dialog.OnAdd();
    // The new bar takes row 4 and pushes the total down to row 5.
    ASSERT_EQ(dialog.Grid().GetRowCount(), 6);
    EXPECT_EQ(dialog.Grid().GetItemText(4, 1), u"4"_s);
    EXPECT_EQ(dialog.Grid().GetItemText(4, 7), u"4500"_s);
    EXPECT_EQ(dialog.Grid().GetItemText(5, 10), u"138"_s); // 125 + 13.5 m at 0.995 kg/m

    // Stays empty unless the editor is called, so the later assertion also shows that OnModify
    // opened it.
    std::optional<int> lockedCount;
    dialog.editBar = [&](UcRebar& bar, const TagEditOptions& locks) {
        lockedCount = locks.lockCount;
        bar.barSize.grade = kGradeSD500;
        return true;
    };
    dialog.Grid().SelectRow(1);
    // Adds row 2 to the selection and keeps row 1, so one edit reaches both rows.
    dialog.Grid().SelectRow(2, true, true);
    dialog.OnModify();
    ASSERT_TRUE(lockedCount);
    EXPECT_EQ(*lockedCount, 1); // merged rows keep the counts of their tags
    EXPECT_EQ(dialog.Grid().GetItemText(1, 3), u"SD500"_s);
    EXPECT_EQ(dialog.Grid().GetItemText(2, 3), u"SD500"_s);
    // Row 3 was not selected and keeps its grade, and the merged row 2 keeps its count of 4 + 6.
    EXPECT_EQ(dialog.Grid().GetItemText(3, 3), u"SD400"_s);
    EXPECT_EQ(dialog.Grid().GetItemText(2, 8), u"10"_s);
}

/// A new schedule's member attribute follows the members that its bars belong to, whatever the last one
/// chose; bars of two members leave it unchosen, and the table is drawn only once it is chosen.
TEST(BarListMemberAttribute, FollowsTheMembersOfTheBarsOrIsAskedFor)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    DrawingEnvironment& environment = GetDrawingEnvironment();
    environment.SetInt(DrawingOption::ScheduleMemberAttribute, 1);
    struct Case {
        std::vector<MemberKind> members;
        int attribute;
        QString refusal = {};
    };
    constexpr int kGirderAttribute = 5;
    // An attribute of -1 means that none is chosen, and the refusal is then the start of the
    // message expected. Two kinds of member may still agree: an isolated footing and a mat both
    // give 1.
    const Case cases[] = {
        {{MemberKind::Pit, MemberKind::Pit}, 9},
        {{MemberKind::Wall}, 4},
        {{MemberKind::IsolatedFooting, MemberKind::Mat}, 1},
        {{MemberKind::Pit, MemberKind::Wall}, -1, u"집계표의 철근이 여러 부재에 속합니다."_s},
        // A ramp's bars are of one member, which has no attribute of its own: the user chooses, told why.
        {{MemberKind::Ramp, MemberKind::Ramp}, -1, u"경사로의 철근은 정해진 부재속성이 없습니다."_s},
        {{MemberKind::Ramp, MemberKind::Wall}, -1, u"집계표의 철근이 여러 부재에 속합니다."_s},
        // Bars that name no member keep the last choice.
        {{MemberKind::Any}, kGirderAttribute},
    };
    for (const Case& each : cases) {
        CShopBarListDlg dialog{CShopBarListDlg::Mode::NewSchedule};
        // The last schedule was the girders'.
        dialog.List().settings.colorMemberKind = kGirderAttribute;
        std::vector<UcRebar> bars;
        for (const MemberKind member : each.members) {
            // The size is read before the bar is added, giving lengths of 6000, then 6100, so that
            // like bars do not merge and each member kind keeps its own bar.
            UcRebar& bar = bars.emplace_back(Straight(6000 + 100 * static_cast<int>(bars.size()), 4));
            bar.head.memberKind = member;
        }
        ScheduleTags(dialog, bars);
        const auto* attribute = Find<QComboBox>(dialog, "colorMemberKind");
        if (each.attribute < 0) {
            EXPECT_EQ(attribute->currentIndex(), -1);
            EXPECT_EQ(attribute->placeholderText(), u"부재를 고르십시오"_s);
            EXPECT_FALSE(dialog.OnMakeTable());
            ASSERT_FALSE(prompts.Texts().isEmpty());
            // One set of prompts serves all the cases, so only the last text belongs to this one.
            EXPECT_TRUE(prompts.Texts().last().startsWith(each.refusal))
                << prompts.Texts().join(u" | "_s).toStdString();
            EXPECT_TRUE(prompts.Texts().last().contains(u"부재속성을 고른 뒤"_s));
        } else {
            // The attribute is read from the item's data, as its place in the box need not be the
            // same number.
            EXPECT_EQ(attribute->currentData().toInt(), each.attribute)
                << attribute->currentText().toStdString();
        }
    }
    // Switches the option off again, so that it does not outlast this test.
    environment.SetInt(DrawingOption::ScheduleMemberAttribute, 0);
}

TEST(BarListDialogWithoutTags, SaysThatNoTagWasSelected)
{
    TestBuilding building;
    ScriptedPrompts prompts;
    // Enter alone, or a window round no tag, at the selection of the tags.
    CShopBarListDlg empty{CShopBarListDlg::Mode::NewSchedule};
    empty.List().directInput = true;
    ScheduleTags(empty, {});
    // A widget counts as visible only once its window is shown, so both dialogs are shown before
    // the note is checked.
    Show(empty);
    EXPECT_TRUE(Find(empty, "noTagsNote")->isVisible());
    EXPECT_TRUE(TextOf(empty, "noTagsNote").startsWith(u"선택한 철근태그가 없습니다."_s));
    CheckLooks(empty, u"bar_list_without_tags"_s);

    CShopBarListDlg tagged{CShopBarListDlg::Mode::NewSchedule};
    ScheduleTags(tagged, {Straight(6000, 4)});
    Show(tagged);
    EXPECT_FALSE(Find(tagged, "noTagsNote")->isVisible());
}

TEST(BarListCommands, TheirCommandBarGoesWhenTheSelectionEnds)
{
    TestBuilding building;
    TestCad cad;
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // Escape is queued before the command starts, ready to end its selection of tags.
        cad.user.Escape();
        const BarListStart start =
            cad.FromCommand([&] { return OpenBarListDialog(mode, nullptr, nullptr).second; });
        // Lets the host finish what is pending before the command bar is looked at.
        cad.Settle();
        EXPECT_EQ(start, BarListStart::Cancelled);
        EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr) << "[철근 집계표] is closed";
    }
}

TEST(BarListCommands, RegisterTheScheduleAndTotalCommands)
{
    CommandTable table;
    RegisterBarListCommands(table);
    for (const int number : {400, 401, 402, 403, 404, 405, 406, 409, 410})
        EXPECT_TRUE(table.Find(number)) << number;
    EXPECT_EQ(table.GetName(401), u"집계표 작도"_s);
    EXPECT_EQ(table.GetName(409), u"총물량 집계"_s);
}

} // namespace
} // namespace kestrane::test
