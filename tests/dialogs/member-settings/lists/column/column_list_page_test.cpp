/*
 * Tests the column list page as a whole: marks, sections and floors, the tabs with the detail
 * pages, and the way of a type from the edit buffer through the page's list into the building and
 * its saved files. Open loads the fixture's building into a page that each test creates itself, so
 * anything that must precede loading can be done before it. New or edit starts an edit and the
 * accept button puts it into the page's list, while the building changes on Apply. Prompts are
 * scripted, and modal menus and editors are handled by a ModalScript made before they open.
 */
#include "base/messages.h"
#include "dialogs/member-settings/lists/column/column_list_page.h"
#include "dialogs/member-settings/lists/column/column_main_bar_page.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

void ChooseMenuItem(QWidget& window, int item)
{
    auto& menu = static_cast<QMenu&>(window);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[item]).center());
}

class ColumnListPageTest : public ::testing::Test {
protected:
    // Seven floors, so that the range 1~7 typed in one of the tests covers the building.
    ColumnListPageTest() : site({1, 2, 3, 4, 5, 6, 7}) {}

    BuildingObject& Building() { return site.GetBuilding(); }

    void Open(CSetMbColumnDlg& page)
    {
        page.Load(&Building(), 0);
        page.resize(900, 640);
        Show(page);
    }

    TestSite site;
    ScriptedPrompts prompts;
};

TEST_F(ColumnListPageTest, TheScanWizardShowsTheBarTabsWithoutTheStirrups)
{
    CSetMbColumnDlg page;
    // Wizard mode is entered before the page is loaded and shown; it leaves two detail tabs
    // instead of three.
    page.EnterWizard(0);
    Open(page);
    const auto* tabs = Find<QTabBar>(page, "detailTabs");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), u"표면근 정보"_s);
}

TEST_F(ColumnListPageTest, NewOkAndDeleteGoBackToTheMainBarTab)
{
    CSetMbColumnDlg page;
    Open(page);
    auto* tabs = Find<QTabBar>(page, "detailTabs");
    // Each action starts from a tab other than the first, since otherwise the return to index 0
    // would show nothing.
    tabs->setCurrentIndex(2);
    Click(page, "newButton");
    EXPECT_EQ(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(1);
    Click(page, "acceptButton");
    EXPECT_EQ(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(2);
    // Queued before the click, because deleting asks for a confirmation.
    prompts.WillAnswer(Answer::Yes);
    Click(page, "deleteButton");
    EXPECT_TRUE(page.GetList().IsEmpty());
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(ColumnListPageTest, ClosingThePageWhileACountIsTypedStoresIntoNoGoneType)
{
    // The count edit loses the focus only as the page goes, after the type that it edits.
    auto page = std::make_unique<CSetMbColumnDlg>();
    Open(*page);
    Click(*page, "newButton");
    auto* count = Find<QLineEdit>(*page, "countX");
    int storedWhileOpen = 0;
    int storedWhileClosing = 0;
    // The page's pointer is cleared before the page is destroyed: a store that it meets then is one
    // into the gone type.
    QObject::connect(page->findChild<CSetMbColumnSub1Dlg*>(u"mainBarPage"_s), &CSetMbColumnSub1Dlg::Redraw,
                     [&] { ++(page ? storedWhileOpen : storedWhileClosing); });
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, u"6"_s);
    // Moving the focus to another field ends the edit, which is what stores the typed count.
    Find<QLineEdit>(*page, "markEdit")->setFocus();
    EXPECT_EQ(storedWhileOpen, 1) << "leaving the count while the page stays stores it";
    EXPECT_EQ(TextOf(*page, "countX"), u"6"_s);

    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, u"8"_s);
    // The count still has the focus and holds an unstored 8 at this point, so the destruction
    // itself takes the focus away.
    page.reset();
    EXPECT_EQ(storedWhileClosing, 0);
    EXPECT_EQ(prompts.Texts(), QStringList{});
}

TEST_F(ColumnListPageTest, NewProposesABoxOf800UnderAFreeMarkAndTheBuildingKeepsIt)
{
    CSetMbColumnDlg page;
    Open(page);
    Click(page, "newButton");
    EXPECT_EQ(TextOf(page, "markEdit"), u"C1"_s);
    EXPECT_EQ(TextOf(page, "sizeXEdit"), u"800"_s);
    EXPECT_EQ(TextOf(page, "sizeYEdit"), u"800"_s);
    EXPECT_TRUE(Find<QRadioButton>(page, "boxRadio")->isChecked());
    EXPECT_EQ(TextOf(page, "countX"), u"4"_s);
    Type(page, "floorEdit", u"1~7"_s);
    CheckLooks(page, u"column_list_page_new"_s);
    Click(page, "acceptButton");
    ASSERT_EQ(page.GetList().GetCount(), 1);
    Click(page, "newButton");
    EXPECT_EQ(TextOf(page, "markEdit"), u"C2"_s);
    // Drops the second proposal, so that C1 stays the only type to be applied and saved.
    Click(page, "cancelButton");

    // Apply moves the page's list into the building and Save writes the building to its folder.
    // Both are needed before the second object can read the type back.
    ASSERT_TRUE(page.Apply());
    ASSERT_TRUE(Building().Save());
    BuildingObject reread(Building().GetFolder());
    ASSERT_TRUE(reread.Load());
    const MbColumnList& columns = GetSchedules(reread.settings).columns;
    ASSERT_EQ(columns.GetCount(), 1);
    EXPECT_EQ(columns[0].mark, u"C1"_s);
    EXPECT_EQ(columns[0].floors.Format(), u"1~7"_s);
    EXPECT_EQ(columns[0].sizeX, 800);
    EXPECT_EQ(columns[0].sizeY, 800);
    // Four bars on each of the four sides, with the corner bars shared by two sides: 4 * 4 - 4 =
    // 12.
    EXPECT_EQ(columns[0].GetTotalBarCount(), 12);
}

TEST_F(ColumnListPageTest, AnEditedSectionIsStoredSquareWithBarsOnEverySide)
{
    CSetMbColumnDlg page;
    Open(page);
    Click(page, "newButton");
    Type(page, "sizeXEdit", u"600"_s);
    // A height of 0 is replaced by the width on accepting, so 600 by 0 becomes 600 by 600, and a
    // bar count of 0 goes back to 4.
    Type(page, "sizeYEdit", u"0"_s);
    Type(page, "countX", u"0"_s);
    Click(page, "acceptButton");
    ASSERT_EQ(page.GetList().GetCount(), 1);
    const MbColumnType& box = page.GetList()[0];
    EXPECT_EQ(box.sizeY, 600);
    EXPECT_EQ(box.GetBarCount(kColumnSideX), 4);

    Click(page, "editButton");
    Click(page, "roundRadio");
    Click(page, "acceptButton");
    // Taken from the list again, because the second edit has been stored since the first reference
    // was made.
    const MbColumnType& round = page.GetList()[0];
    EXPECT_TRUE(round.IsRound());
    EXPECT_EQ(round.sizeY, round.sizeX);
    // The change to a round section must leave the type with stirrup items.
    EXPECT_FALSE(round.barItems.IsEmpty());
    CheckLooks(page, u"column_list_page_round"_s);
}

TEST_F(ColumnListPageTest, AnOddShapedTypeIsChosenWhileEditingAndTakesItsOutlineFromTheDrawing)
{
    CSetMbColumnDlg page;
    Open(page);
    // The shape can be chosen only in an edit, so the button is disabled while the page is just
    // browsing.
    EXPECT_FALSE(Find<QRadioButton>(page, "polygonRadio")->isEnabled());
    Click(page, "newButton");
    ASSERT_TRUE(Find<QRadioButton>(page, "polygonRadio")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(page, "pickOutline")->isVisible());
    Click(page, "polygonRadio");
    EXPECT_TRUE(Find<QPushButton>(page, "pickOutline")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(page, "pickOutline")->isEnabled());
    // An odd shape has an outline in place of two sizes, so the size fields give way to the pick
    // button, and come back with the box.
    EXPECT_FALSE(Find<QWidget>(page, "sizeXEdit")->isVisible());
    CheckLooks(page, u"column_list_page_odd_shaped"_s);
    Click(page, "pickOutline"); // no drawing to pick from: nothing happens
    {
        // The editor is cancelled, so this checks only that it opens and that the page is visible
        // again afterwards.
        ModalScript script({[](QWidget& editor) {
            EXPECT_EQ(editor.windowTitle(), u"기둥형상 정의"_s);
            Click(editor, "cancel");
        }});
        Click(page, "shapeDetail");
    }
    EXPECT_TRUE(page.isVisible()) << "the page is back after the editor";
    Click(page, "boxRadio");
    EXPECT_FALSE(Find<QPushButton>(page, "pickOutline")->isVisible());
    EXPECT_TRUE(Find<QWidget>(page, "sizeXEdit")->isVisible());
    Click(page, "cancelButton");
}

TEST_F(ColumnListPageTest, TheGradeMenuMakesEveryBarAuto)
{
    CSetMbColumnDlg page;
    Open(page);
    Click(page, "newButton");
    Click(page, "acceptButton");
    // Written past the controls into the working list, to give the type a fixed grade that the
    // menu command has to replace.
    page.WorkingList()[0].mainBar.grade = 4;
    // The steps run in the order in which the windows open: first the button's menu, then the box
    // in which the second choice is confirmed.
    ModalScript script({[](QWidget& menu) { ChooseMenuItem(menu, 1); },
                        [](QWidget& box) {
                            Click(box, "second");
                            Click(box, "ok");
                        }});
    page.PressExtraButton(ExtraButton::First);
    EXPECT_EQ(page.GetList()[0].mainBar.grade, kGradeAuto);
    // The command changes the list without an edit, so the page's state has to show the change as
    // well.
    EXPECT_EQ(page.GetState(), 1);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(ColumnListPageTest, ConfirmingWithoutAnEditKeepsEveryValue)
{
    // The types are put straight into the building with values that an edit could easily disturb:
    // a wall side with its own bar count, separate main hoop and end spacings, and a round section
    // with 10 bars.
    MbColumnList& columns = GetSchedules(Building().settings).columns;
    MbColumnType wall;
    wall.Reset(u"C2"_s, 2);
    wall.SetSize(600, 900);
    wall.wallSide = kColumnSideY;
    wall.wallBarCount = 8;
    wall.hoopEndSpacing = 100;
    wall.mainHoopSpacing = 300;
    wall.mainHoopEndSpacing = 150;
    columns.AddCopy(wall);
    MbColumnType round;
    round.Reset(u"C3"_s, 3);
    round.shape = SectionKind::Circle;
    round.SetBarCount(0, 10);
    columns.AddCopy(round);
    // Serializes the building's list, not the page's, so the result can change only once the page
    // is applied.
    const auto written = [&] {
        UcTypedBuffer out;
        columns.Write(out);
        return out.Serialize();
    };
    const QByteArray before = written();
    CSetMbColumnDlg page;
    Open(page);
    // Rows 1 and 2 are the two types below the header. Opening and accepting each one runs all its
    // values through the controls and back.
    for (const int row : {1, 2}) {
        ClickGridCell(page.Grid(), row, 1);
        Click(page, "editButton");
        Click(page, "acceptButton");
    }
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(written(), before);

    // The page's export, read back into this page only, gives the same list.
    const QString file = site.GetFolder() + u"/lists.lkm"_s;
    prompts.WillChoose(file);
    // Answers the question that follows the export.
    prompts.WillAnswer(Answer::No);
    page.Export();
    ASSERT_TRUE(QFile::exists(file));
    prompts.WillChoose(file);
    ModalScript script({[](QWidget& box) {
        // The second choice in the box limits the import to this page.
        box.findChildren<QRadioButton*>().at(1)->click();
        static_cast<QDialog&>(box).accept();
    }});
    page.Import(false);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(written(), before);
}

} // namespace
} // namespace kestrane
