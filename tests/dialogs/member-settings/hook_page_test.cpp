/*
 * Drives the hook length page on a small building: its grids list bar diameters, an entered length
 * goes into the page's working copy, and Apply hands it to the building's settings. The fixture
 * fills the steel table before it loads and shows the page, so each test starts from an unedited
 * page. The file test writes real files into the site's folder and scripts the answers to the
 * prompts.
 */
#include "dialogs/member-settings/tables/hook_page.h"
#include "model/building_object.h"
#include "page_file_steps.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

struct HookPage : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetHookDlg page;

    HookPage()
    {
        SteelTable& steel = site.GetBuilding().settings.steelTable;
        steel.RemoveAll();
        // Unsorted and with 13 twice, so the keys expected below also show that the page sorts the
        // diameters and lists each one once.
        for (const int diameter : {22, 10, 13, 16, 19, 13})
            steel.Add(SteelTableRow{.diameter = diameter});
        page.Load(&site.GetBuilding(), 0);
        Show(page);
    }

    QStringList Keys(int grid)
    {
        QStringList keys;
        for (int row = 1; row < page.Grid(grid).GetRowCount(); ++row)
            keys << page.Grid(grid).GetItemText(row, 0);
        return keys;
    }
};

TEST_F(HookPage, ListsTheBarDiametersAndOnlyTheFirstThreeForWallEnds)
{
    CheckLooks(page, u"hook_page_1"_s);
    EXPECT_EQ(Keys(0), (QStringList{u"10"_s, u"13"_s, u"16"_s, u"19"_s, u"22"_s}));
    EXPECT_EQ(Keys(3).size(), 5);
    // Wall ends share one row from 16 up, so 16, 19 and 22 all fall under the last key.
    EXPECT_EQ(Keys(4), (QStringList{u"10"_s, u"13"_s, u"16 이상"_s}));
    page.Shown(1);
    EXPECT_EQ(page.CurrentTab(), 1) << "the second lengths node shows the second tab";
    CheckLooks(page, u"hook_page_2"_s);
}

TEST_F(HookPage, AValueEqualToTheFallbackIsStoredAndShownAsEntered)
{
    KtGridCtrl& grid = page.Grid(0);
    // Row 0 holds the headings and row 1 diameter 10, so row 2 is diameter 13, the key that is
    // looked up below.
    const QString fallback = grid.GetItemText(2, 1);
    const GridCell* before = grid.GetCell(2, 1);
    EXPECT_FALSE(before->decoration && before->decoration->font.bold());
    EditGridCell(grid, 2, 1, fallback);
    const BarSizeTable* entered = page.WorkingCopy().lengthTables.FindKind(HookKind::MainBar);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->Find(13), fallback.toInt());
    const GridCell* after = grid.GetCell(2, 1);
    EXPECT_TRUE(after->decoration && after->decoration->font.bold());
    EXPECT_TRUE(page.IsModified());
}

TEST_F(HookPage, ItsFileRoundTripsAndAnotherKindIsRefused)
{
    // Row 1 is diameter 10 and column 2 the 135 degree hook, which is why 123 comes back from
    // GetTieHookLength(10, 135) at the end.
    EditGridCell(page.Grid(1), 1, 2, u"123"_s);
    const LengthTableSet exported = page.WorkingCopy().lengthTables;
    const QString path = site.GetFolder() + u"/data.stn1"_s;
    ExportPageTo(prompts, page, path);
    prompts.WillAnswer(Answer::Yes);
    // With the tables emptied first, the equality after the import can only come from the file.
    Click(page, "resetAll");
    EXPECT_TRUE(page.WorkingCopy().lengthTables.IsEmpty());

    const QString other = site.GetFolder() + u"/data.stn2"_s;
    UcTypedBuffer file;
    file.WriteString(u"STDLN2_V1");
    file.WriteInt(0);
    ASSERT_TRUE(file.SaveToFile(other));
    ImportPageFrom(prompts, page, other);
    EXPECT_EQ(prompts.Texts().back(), u"File Read에 실패했습니다."_s);

    ImportPageFrom(prompts, page, path);
    EXPECT_EQ(page.WorkingCopy().lengthTables, exported);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(site.GetBuilding().settings.GetTieHookLength(10, 135), 123);
}

} // namespace
} // namespace kestrane
