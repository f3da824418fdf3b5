/*
 * Tests the page of bar order lengths and rounding steps through its two grids, its buttons and
 * its files. The fixture fills the building's tables first and loads the page afterwards, since
 * the page edits a working copy that reaches the building on Apply. Tests then compare the grid
 * text with that copy. Menus and value boxes are modal, so their steps are queued in a script
 * before the click that opens them.
 */
#include "dialogs/member-settings/tables/order_length_page.h"
#include "model/building_object.h"
#include "page_file_steps.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

constexpr int kValueColumn = 2;
const QString kRangeWarning = u"Be valid input range! (3000~1,6000)"_s;

// The text is captured by value because the step runs when the box opens, after this function has
// returned.
ModalScript::Step Enter(const QString& text)
{
    return [text](QWidget& box) {
        Type(box, "value", text);
        Click(box, "ok");
    };
}

// Picks the entry with a real mouse click at its place in the menu, so the menu closes and reports
// the choice by itself. The step must stand in the script where a QMenu opens, as the cast is not
// checked.
ModalScript::Step ChooseMenuEntry(const QString& entry)
{
    return [entry](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions()) {
            if (action->text() == entry) {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        }
        // An open menu would go on waiting for a choice, so it is closed once the failure is
        // recorded.
        ADD_FAILURE() << "no entry " << entry.toStdString();
        menu.close();
    };
}

struct OrderLengthPage : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetBarLenDlg page;

    OrderLengthPage()
    {
        SteelTable& steel = Building().settings.steelTable;
        steel.RemoveAll();
        // The diameters are unsorted, 13 occurs twice and 500 is no size the page lists. The grid
        // is expected to show 10, 13 and 16.
        for (const int diameter : {16, 10, 13, 13, 500})
            steel.Add(SteelTableRow{.diameter = diameter});
        // 8000 is the default for diameters without a row of their own. So 10 shows 8000, while 13
        // and 16 show their own 9000 and 10000.
        Building().settings.orderLengths = BarSizeTable{8000};
        Building().settings.orderLengths.Set(13, 9000);
        Building().settings.orderLengths.Set(16, 10000);
        page.Load(&Building(), 0);
        Show(page);
    }

    BuildingObject& Building() { return site.GetBuilding(); }
    KtGridCtrl& Grid() { return page.LengthGrid(); }
    QStringList Column(KtGridCtrl& grid, int col)
    {
        QStringList texts;
        // Row 0 is the header, so the data starts at row 1 and diameter 13 stands in row 2 of the
        // length grid.
        for (int row = 1; row < grid.GetRowCount(); ++row)
            texts << grid.GetItemText(row, col);
        return texts;
    }
};

TEST_F(OrderLengthPage, ListsEachBarDiameterOnceWithItsLength)
{
    CheckLooks(page, u"order_length_page"_s);
    EXPECT_EQ(Column(Grid(), 1), (QStringList{u"10"_s, u"13"_s, u"16"_s}));
    EXPECT_EQ(Column(Grid(), kValueColumn), (QStringList{u"8000"_s, u"9000"_s, u"10000"_s}));
    EXPECT_EQ(Column(page.RoundingGrid(), 1).size(), 9);
}

TEST_F(OrderLengthPage, OtherTakesLengthsFrom3000To16000Only)
{
    struct Case {
        QString typed;
        QString shown;
        bool refused;
    };
    // The cases build on one another in the same cell. The two refused values come first and leave
    // the fixture's 9000, then each accepted value replaces the one before. Both limits are
    // allowed, and the comma in 12,500 is dropped.
    const std::vector<Case> cases = {{u"16001"_s, u"9000"_s, true},
                                     {u"2999"_s, u"9000"_s, true},
                                     {u"16000"_s, u"16000"_s, false},
                                     {u"3000"_s, u"3000"_s, false},
                                     {u"12,500"_s, u"12500"_s, false}};
    for (const Case& each : cases) {
        // The prompts keep their texts across the cases, so the check is on the increase: the
        // second refusal takes the count from 1 to 2.
        const int warnings = static_cast<int>(prompts.Texts().count(kRangeWarning));
        {
            ModalScript script({Enter(each.typed)});
            ClickGridCell(Grid(), 1, 0); // else the next click makes a double click
            EXPECT_TRUE(EditGridCell(Grid(), 2, kValueColumn, u"Other"_s));
        }
        EXPECT_EQ(Grid().GetItemText(2, kValueColumn), each.shown) << each.typed.toStdString();
        EXPECT_EQ(prompts.Texts().count(kRangeWarning), warnings + (each.refused ? 1 : 0));
        if (!each.refused) {
            EXPECT_EQ(page.WorkingCopy().orderLengths.Lookup(13), each.shown.toInt());
        }
    }
    EXPECT_TRUE(page.LengthChoices().contains(u"12500"_s)) << "a length entered once is offered again";

    {
        ModalScript cancel({[](QWidget& box) { Click(box, "cancel"); }});
        ClickGridCell(Grid(), 1, 0);
        EditGridCell(Grid(), 2, kValueColumn, u"Other"_s);
    }
    EXPECT_EQ(page.WorkingCopy().orderLengths.Lookup(13), 12500) << "Cancel keeps the length";
}

TEST_F(OrderLengthPage, ChoosingTheDefaultRemovesTheRowAndSetAllLeavesOnlyTheDefault)
{
    // 8000 equals the default, so the row for 13 is removed and not stored as a copy. The grid
    // still shows 8000, now by way of the default.
    EditGridCell(Grid(), 2, kValueColumn, u"8000"_s);
    EXPECT_FALSE(page.WorkingCopy().orderLengths.Find(13));
    EXPECT_EQ(Grid().GetItemText(2, kValueColumn), u"8000"_s);

    {
        ModalScript script({ChooseMenuEntry(u"12000"_s)});
        Click(page, "lengthSetAll");
    }
    // Setting all changes the default and empties the rows, which is why all three diameters read
    // 12000 afterwards.
    EXPECT_TRUE(page.WorkingCopy().orderLengths.rows.IsEmpty());
    EXPECT_EQ(page.WorkingCopy().orderLengths.defaultValue, 12000);
    EXPECT_EQ(Column(Grid(), kValueColumn), (QStringList{u"12000"_s, u"12000"_s, u"12000"_s}));

    {
        // Choosing Other in the menu opens the value box, hence two steps. 16001 is over the
        // limit, so the default stays 12000.
        ModalScript script({ChooseMenuEntry(u"Other"_s), Enter(u"16001"_s)});
        Click(page, "lengthSetAll");
    }
    EXPECT_EQ(page.WorkingCopy().orderLengths.defaultValue, 12000);
}

TEST_F(OrderLengthPage, ApplyKeepsARoundingRowThatThePageDoesNotShow)
{
    Building().settings.rounding.SetValue(3, 77);
    // The fixture's page took its copy before row 3 was set, so a page loaded now is needed to
    // carry the 77 through Apply.
    CSetBarLenDlg fresh;
    fresh.Load(&Building(), 0);
    EditGridCell(fresh.RoundingGrid(), 1, kValueColumn, u"500"_s);
    ASSERT_TRUE(fresh.Apply());
    EXPECT_EQ(Building().settings.rounding.Lookup(3), 77);
    EXPECT_EQ(Building().settings.GetRoundingStep(RoundingGroup::Footing), 500);
}

TEST_F(OrderLengthPage, TheRoundingResetGivesTheDefaultsBack)
{
    StdSettingsDB defaults;
    defaults.ResetSection(SettingsSection::Rounding);
    // Moves one step away from its default so that the reset has something to undo.
    EditGridCell(page.RoundingGrid(), 1, kValueColumn, u"357"_s);
    prompts.WillAnswer(Answer::Yes);
    Click(page, "roundingReset");
    EXPECT_EQ(page.WorkingCopy().rounding, defaults.rounding);
}

TEST_F(OrderLengthPage, EachTableTravelsInItsOwnFile)
{
    const QString lengths = site.GetFolder() + u"/data.stl"_s;
    ExportPageTo(prompts, page, lengths, "lengthExport");
    // This is a copy, not a reference, so it keeps the exported lengths while the page is set to
    // 6000 below.
    const BarSizeTable exported = page.WorkingCopy().orderLengths;
    {
        ModalScript script({ChooseMenuEntry(u"6000"_s)});
        Click(page, "lengthSetAll");
    }

    prompts.WillChoose(lengths); // the rounding pair expects "STDRND_V"
    prompts.WillAnswer(Answer::Yes);
    const BarSizeTable rounding = page.WorkingCopy().rounding;
    Click(page, "roundingImport");
    EXPECT_EQ(prompts.Texts().back(), u"File Read에 실패했습니다."_s);
    EXPECT_EQ(page.WorkingCopy().rounding, rounding);

    // The lengths all read 6000 by now, so getting 8000, 9000 and 10000 back shows that the file
    // restores both the default and the rows.
    ImportPageFrom(prompts, page, lengths, "lengthImport");
    EXPECT_EQ(page.WorkingCopy().orderLengths, exported);
    EXPECT_EQ(Column(Grid(), kValueColumn), (QStringList{u"8000"_s, u"9000"_s, u"10000"_s}));
}

} // namespace
} // namespace kestrane
