/*
 * Tests the three detail pages of a column type, for main bars, for side and surface bars, and for
 * stirrups, each without the list page around it. A page is bound to a type by pointer and writes
 * the user's changes straight into it, so the tests act on the controls and then read the type.
 * When a test changes the type itself, the page shows it only after the next Fill. Menus, pickers
 * and input boxes are modal, so their ModalScript is set up before the click that opens them.
 */
#include "dialogs/member-settings/lists/column/column_main_bar_page.h"
#include "dialogs/member-settings/lists/column/column_side_bar_page.h"
#include "dialogs/member-settings/lists/column/column_stirrup_page.h"
#include "widgets/grid/grid.h"
#include "base/messages.h"
#include "dialogs/member-settings/lists/column/column_hoop_pictures.h"
#include "dialogs/pickers/shape_pictures.h"
#include "settings/std_bar_type_table.h"
#include "settings/std_settings_db.h"
#include "platform/strings.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

void ChooseMenuItem(QWidget& window, int item)
{
    auto& menu = static_cast<QMenu&>(window);
    // A real click at the entry's place, so the item index counts all of the menu's actions from
    // 0, separators included.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[item]).center());
}

MbColumnType MakeBox(int x = 800, int y = 800)
{
    MbColumnType type;
    type.Reset(u"C1"_s, 1);
    type.SetSize(x, y);
    return type;
}

class ColumnMainBarPageTest : public ::testing::Test {
protected:
    // The page takes its texts from the type as it is here, so tests set up the type before they
    // call this.
    void Open()
    {
        page.BindSubPage(&type, nullptr);
        page.SetEditable(true);
        Show(page);
    }

    // Declared before the page, so that it is destroyed after the page that holds a pointer to it.
    MbColumnType type = MakeBox();
    CSetMbColumnSub1Dlg page;
};

TEST_F(ColumnMainBarPageTest, TheSideOfAWallShowsTwoBarsAndCannotBeChanged)
{
    type.wallSide = kColumnSideX;
    Open();
    CheckLooks(page, u"column_main_bar_page"_s);
    // The wall side shows a fixed 2 in a disabled field, while the other side keeps the usual 4
    // and stays open to changes.
    EXPECT_EQ(TextOf(page, "countX"), u"2"_s);
    EXPECT_FALSE(Find<QLineEdit>(page, "countX")->isEnabled());
    EXPECT_EQ(TextOf(page, "countY"), u"4"_s);
    EXPECT_TRUE(Find<QLineEdit>(page, "countY")->isEnabled());
}

TEST_F(ColumnMainBarPageTest, AnEndZoneStartsAtHalfTheSpacings)
{
    type.hoopSpacing = 150;
    type.mainHoopSpacing = 300;
    Open();
    // Each end spacing starts at half of its own middle spacing: 150 gives 75 and 300 gives 150.
    Click(page, "endZone");
    EXPECT_EQ(type.hoopEndSpacing, 75);
    EXPECT_EQ(type.mainHoopEndSpacing, 150);
    EXPECT_EQ(TextOf(page, "hoopSpacingLabel"), u"중앙부 간격 :"_s);
}

TEST_F(ColumnMainBarPageTest, ASeparateMainHoopDoublesTheSpacingUntilItEqualsTheHoopsAgain)
{
    type.hoopSpacing = type.mainHoopSpacing = 150;
    type.hoopEndSpacing = type.mainHoopEndSpacing = 100;
    Open();
    Click(page, "separateMainHoop");
    // Only the middle spacing is doubled, from 150 to 300; the end spacing stays at 100.
    EXPECT_EQ(type.mainHoopSpacing, 300);
    EXPECT_EQ(type.mainHoopEndSpacing, 100);
    Type(page, "mainHoopSpacing", u"150"_s);
    // Typing 150 makes the main hoop equal to the other hoops again in both zones, so storing it
    // also clears the check box.
    page.Store();
    EXPECT_EQ(type.mainHoopSpacing, 150);
    EXPECT_FALSE(Find<QCheckBox>(page, "separateMainHoop")->isChecked());
}

TEST_F(ColumnMainBarPageTest, SeveralSelectedTypesShowOnlyWhatTheyShare)
{
    MbColumnType other = MakeBox();
    other.mainBar.diameter = 25;
    other.mainBar.grade = type.mainBar.grade;
    // With no single type, the page works on the list of selected types: a value that differs
    // among them is shown blank, and a shared one is shown as it is.
    page.BindSubPage(nullptr, nullptr, {&type, &other});
    page.Fill();
    EXPECT_TRUE(TextOf(page, "mainDiameter").isEmpty());
    EXPECT_EQ(Find<QComboBox>(page, "mainGrade")->currentIndex(), 0);

    // Copies the whole surface bar first, so that the diameter is the only thing that differs
    // later on.
    other.surfaceBar = type.surfaceBar;
    type.surfaceBar.diameter = 16;
    other.surfaceBar.diameter = 16;
    CSetMbColumnSub2Dlg surface;
    surface.BindSubPage(nullptr, nullptr, {&type, &other});
    surface.Fill();
    EXPECT_EQ(TextOf(surface, "surfaceDiameter"), u"16"_s);
    other.surfaceBar.diameter = 19;
    surface.Fill();
    EXPECT_TRUE(TextOf(surface, "surfaceDiameter").isEmpty());
}

TEST(ColumnSideBarPage, AWallCountAtASpacingCountsTheBarsOfBothFaces)
{
    MbColumnType type = MakeBox(600, 800);
    CSetMbColumnSub2Dlg page;
    page.BindSubPage(&type, nullptr);
    page.SetEditable(true);
    Show(page);
    CheckLooks(page, u"column_side_bar_page"_s);
    Click(page, "wall");
    EXPECT_EQ(type.wallSide, kColumnSideY);
    // 600 mm between the ends at 150: 5 bars on each face.
    EXPECT_EQ(type.wallBarCount, 10);
    ScriptedPrompts prompts;
    // The first step enters 3, which is refused because the two faces need an even total. The
    // second enters a spacing: 600 mm at 300 gives 3 bars on each face, so 6 are stored.
    ModalScript script({[](QWidget& box) {
                            Type(box, "value", u"3"_s);
                            Click(box, "ok");
                        },
                        [](QWidget& box) {
                            Type(box, "value", u"@300"_s);
                            Click(box, "ok");
                        }});
    Choose(page, "wallCount", u"Other"_s);
    EXPECT_EQ(prompts.Texts(), QStringList{u"Be valid input number! (0,2,4,6,8,...)"_s});
    EXPECT_EQ(type.wallBarCount, 6);
}

TEST(ColumnSideBarPage, SurfaceBarsNeedEvenCountsOfAtLeastFour)
{
    MbColumnType type = MakeBox();
    // An odd number of main bars on one side rules out surface bars: the click brings the message
    // and leaves the type as it was.
    type.SetBarCount(kColumnSideX, 5);
    CSetMbColumnSub2Dlg page;
    page.BindSubPage(&type, nullptr);
    page.SetEditable(true);
    Show(page);
    ScriptedPrompts prompts;
    Click(page, "surface");
    EXPECT_EQ(prompts.Texts(), QStringList{u"주근개수(홀수) 때문에  유효하지 않습니다."_s});
    EXPECT_FALSE(type.cornerGroups);
    // The count is set on the type behind the page's back, and the page reads it at the click, so
    // no Fill is needed in between.
    type.SetBarCount(kColumnSideX, 6);
    Click(page, "surface");
    EXPECT_TRUE(type.cornerGroups);
    // Of 6 bars on a side, the surface count starts at 4.
    EXPECT_EQ(type.GetSurfaceCount(0), 4);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

using namespace test;

class ColumnStirrupPageTest : public ::testing::Test {
protected:
    void Open()
    {
        // Resets the type, so tests must make their own changes to it after Open and call Fill
        // again.
        type.Reset(u"C1"_s, 1);
        page.BindSubPage(&type, &settings);
        page.SetEditable(true);
        page.Fill();
        Show(page);
    }

    StdSettingsDB settings;
    MbColumnType type;
    CSetMbColumnSub3Dlg page;
};

TEST_F(ColumnStirrupPageTest, ATieIsAddedFromTheMenuAndOnlyTiesCanBeDeleted)
{
    Open();
    CheckLooks(page, u"column_stirrup_page"_s);
    ASSERT_TRUE(type.barItems.FindByType(bar_letter::kMain));
    // The number of items before the click is also the index that the added tie gets at the end of
    // the list.
    const int hoops = type.barItems.GetCount();
    EXPECT_FALSE(Find<QPushButton>(page, "deleteTies")->isEnabled());
    {
        ModalScript script({[](QWidget& menu) { ChooseMenuItem(menu, 1); }});
        Click(page, "addTie");
    }
    ASSERT_EQ(type.barItems.GetCount(), hoops + 1);
    EXPECT_EQ(type.barItems[hoops].letter, bar_letter::kTieX);
    EXPECT_EQ(page.SelectedItems(), std::vector<int>{hoops});
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    Click(page, "deleteTies");
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::DeleteSelectedItems)});
    EXPECT_EQ(type.barItems.GetCount(), hoops);
}

TEST_F(ColumnStirrupPageTest, ATypedLengthChangesTheSegmentOfItsColumn)
{
    Open();
    ASSERT_GE(type.barItems.GetCount(), 1);
    // Column 3 edits segment 1 and column 4 segment 2. Each edit must leave the other segment
    // alone, and the lengths are compared without their sign.
    const int second = type.barItems[0].GetSegment(2);
    auto& grid = *Find<KtGridCtrl>(page, "stirrupGrid");
    ASSERT_TRUE(EditGridCell(grid, 1, 3, u"357"_s));
    EXPECT_EQ(std::abs(type.barItems[0].GetSegment(1)), 357);
    EXPECT_EQ(type.barItems[0].GetSegment(2), second);
    ASSERT_TRUE(EditGridCell(grid, 1, 4, u"468"_s));
    EXPECT_EQ(std::abs(type.barItems[0].GetSegment(1)), 357);
    EXPECT_EQ(std::abs(type.barItems[0].GetSegment(2)), 468);
}

TEST_F(ColumnStirrupPageTest, AChosenTieShapeReplacesItsLengthsWhichAreWorkedOutAgain)
{
    // Comes before Open, because the page is bound to these settings and filled there.
    settings.ResetSection();
    Open();
    {
        ModalScript script({[](QWidget& menu) { ChooseMenuItem(menu, 1); }});
        Click(page, "addTie");
    }
    const int tie = type.barItems.GetCount() - 1;
    ASSERT_EQ(type.barItems[tie].letter, bar_letter::kTieX);
    auto* shape = Find<QPushButton>(page, "stirrupShape");
    EXPECT_TRUE(shape->isEnabled());
    EXPECT_FALSE(shape->icon().isNull());
    // The allowed shapes that have a picture, in table order. Shapes without one are skipped so
    // that an index here matches the number in the picker's button names.
    std::vector<int> offered;
    for (const int code :
         StdBarTypeRow{MemberKind::Column, bar_letter::kTieX, static_cast<int>(SectionKind::Rectangle)}.ListAllowedTypes())
        if (!RenderShapePicture(code, kStirrupPictureSize).isNull())
            offered.push_back(code);
    ASSERT_GE(offered.size(), 2u);
    const int before = type.barItems[tie].shapeCode;
    // Takes a shape that the tie does not have yet, since choosing the current one would prove
    // nothing: the first offered, or the second if the first is in use. The picture's index
    // follows the same condition.
    const int wanted = offered[0] == before ? offered[1] : offered[0];
    const int picture = offered[0] == before ? 1 : 0;
    {
        ModalScript script({[picture](QWidget& picker) {
            Click(picker, ("picture" + std::to_string(picture)).c_str());
        }});
        Click(page, "stirrupShape");
    }
    EXPECT_EQ(type.barItems[tie].shapeCode, wanted);
    EXPECT_GT(type.barItems[tie].segments.GetCount(), 0) << "the lengths of the new shape are worked out";
    EXPECT_EQ(page.SelectedItems(), std::vector<int>{tie});

    // Worked-out lengths are grey, typed ones black.
    auto& grid = *Find<KtGridCtrl>(page, "stirrupGrid");
    // Grid rows start after the header, so the item with index tie stands in row tie + 1.
    ASSERT_TRUE(EditGridCell(grid, tie + 1, 3, u"321"_s));
    EXPECT_EQ(grid.GetItemText(tie + 1, 3), u"321"_s);
    // An invalid colour means that the cell sets none of its own, so a typed length is drawn in
    // the default text colour.
    EXPECT_FALSE(grid.GetCell(tie + 1, 3)->textColor.isValid());
}

TEST_F(ColumnStirrupPageTest, TheMainHoopIsSplitOnlyWithAnEndZone)
{
    Open();
    EXPECT_FALSE(Find<QCheckBox>(page, "splitMainHoop")->isEnabled());
    // The end spacings are what make an end zone. They are set on the type directly, so Fill has
    // to run before the check box can be clicked.
    type.hoopEndSpacing = type.mainHoopEndSpacing = 100;
    page.Fill();
    Click(page, "splitMainHoop");
    EXPECT_TRUE(type.HasTwoMainHoops());
    Click(page, "splitMainHoop");
    EXPECT_FALSE(type.HasTwoMainHoops());
}

} // namespace
} // namespace kestrane
