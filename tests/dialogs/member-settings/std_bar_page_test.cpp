/*
 * Tests the standard bar page, which one class serves for columns and for girders depending on the
 * member kind it is given. Open builds, loads and shows a page, and tests change the building's
 * settings before calling it because the page works on a copy. Edits, resets and imports are then
 * checked in that copy or, after Apply, in the building. The girder page also carries the placing
 * of the width bar.
 */
#include "dialogs/member-settings/tables/std_bar_page.h"
#include "model/building_object.h"
#include "page_file_steps.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// The table mixes rows of several member kinds, so its total size says nothing about a single
// page.
int CountOfKind(const StdBarTypeTable& table, MemberKind kind)
{
    return static_cast<int>(std::ranges::count(table, kind, &StdBarTypeRow::kind));
}

struct StdBarPage : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;

    BuildingObject& Building() { return site.GetBuilding(); }

    // The kind goes in twice, to the constructor and as the number given to Load. The caller owns
    // the page, so two pages can be open side by side.
    std::unique_ptr<CSetStdBarDlg> Open(MemberKind kind)
    {
        auto page = std::make_unique<CSetStdBarDlg>(kind);
        page->Load(&Building(), static_cast<int>(kind));
        Show(*page);
        return page;
    }
};

TEST_F(StdBarPage, AResetShowsTheDefaultPartsOfItsKind)
{
    Building().settings.stdBarTypes.RemoveAll();
    // Neither round applies its page, so the girder page also starts from the emptied table, with
    // its header row alone. After the reset the column grid has 1 + 7 = 8 rows and the girder grid
    // 1 + 5 = 6.
    for (const auto& [kind, rows] : {std::pair{MemberKind::Column, 7}, std::pair{MemberKind::Girder, 5}}) {
        const auto page = Open(kind);
        EXPECT_EQ(page->Grid().GetRowCount(), 1);
        prompts.WillAnswer(Answer::Yes);
        Click(*page, "reset");
        EXPECT_EQ(page->Grid().GetRowCount(), 1 + rows);
        EXPECT_TRUE(page->IsModified());
        if (kind == MemberKind::Column)
            CheckLooks(*page, u"std_bar_page_column"_s);
    }
}

TEST_F(StdBarPage, ApplyOnTheGirderPageLeavesTheColumnRowsAndStoresTheWidthBar)
{
    Building().settings.stdBarTypes.RemoveKind(MemberKind::Girder);
    const StdBarTypeTable columnsBefore = Building().settings.stdBarTypes;
    // 999 stands for a value the user changed, so the default appearing after Apply shows that the
    // width bar was stored too.
    Building().settings.Set(GirderOption::GirderWidthBarHeight, 999);
    const auto page = Open(MemberKind::Girder);
    EXPECT_EQ(page->WidthBar().height, 999);
    prompts.WillAnswer(Answer::Yes);
    Click(*page, "reset");
    ASSERT_TRUE(page->Apply());

    // The expected height comes from settings that are reset here, so the test does not depend on
    // the default number.
    StdSettingsDB defaults;
    defaults.ResetSection();
    defaults.ResetOptionGroup(MemberKind::Girder);
    EXPECT_EQ(CountOfKind(Building().settings.stdBarTypes, MemberKind::Girder), 5);
    EXPECT_EQ(CountOfKind(Building().settings.stdBarTypes, MemberKind::Column),
              CountOfKind(columnsBefore, MemberKind::Column));
    EXPECT_EQ(Building().settings.Get(GirderOption::GirderWidthBarHeight),
              defaults.Get(GirderOption::GirderWidthBarHeight));
}

TEST_F(StdBarPage, DoubleClickChoosesAnAllowedShape)
{
    const auto page = Open(MemberKind::Column);
    // The grid row carries the index of its table row as item data. Row numbers would not do,
    // because the table also holds rows of other kinds.
    const int index = page->Grid().GetItemData(1, 0).toInt();
    const StdBarTypeRow before = page->WorkingCopy().stdBarTypes[index];
    const UcArrayTemplate<int> allowed = before.ListAllowedTypes();
    // The test picks the second shape, so there must be at least two.
    ASSERT_GT(allowed.GetCount(), 1);
    {
        ModalScript script({[](QWidget& picker) { Click(picker, "picture1"); }});
        // The signal is emitted directly in place of a mouse double click. The pictures count from
        // 0, so picture1 stands for allowed[1].
        emit page->Grid().CellDoubleClicked(1, 2);
    }
    EXPECT_EQ(page->WorkingCopy().stdBarTypes[index].shapeCode, allowed[1]);
    EXPECT_TRUE(page->IsModified());
}

TEST_F(StdBarPage, TheGirderFileGivesBackItsRowsAndTheWidthBarPlacing)
{
    // Three different numbers, so that fields mixed up in the file would be noticed.
    Building().settings.Set(GirderOption::GirderWidthBarHeight, 999);
    Building().settings.Set(GirderOption::GirderWidthBarClearance, 45);
    Building().settings.Set(GirderOption::GirderWidthBarSpacing, 1500);
    const auto exporting = Open(MemberKind::Girder);
    const StdBarTypeTable rows = exporting->WorkingCopy().stdBarTypes;
    const WidthBarDefaults placing = exporting->WidthBar();
    const QString path = site.GetFolder() + u"/data.sbm"_s;
    ExportPageTo(prompts, *exporting, path);

    // The rows and options are cleared in the building before the second page loads, so what that
    // page shows after the import must come from the file.
    Building().settings.stdBarTypes.RemoveKind(MemberKind::Girder);
    Building().settings.ResetOptionGroup(MemberKind::Girder);
    const auto importing = Open(MemberKind::Girder);
    ImportPageFrom(prompts, *importing, path);
    EXPECT_EQ(importing->WorkingCopy().stdBarTypes, rows);
    EXPECT_EQ(importing->WidthBar().height, 999);
    EXPECT_EQ(importing->WidthBar().clearance, 45);
    EXPECT_EQ(importing->WidthBar().spacing, placing.spacing);
    EXPECT_TRUE(importing->IsModified());
}

TEST_F(StdBarPage, TheGirderPageRefusesAColumnFile)
{
    const QString path = site.GetFolder() + u"/data.sco"_s;
    const auto columns = Open(MemberKind::Column);
    ExportPageTo(prompts, *columns, path);

    const auto girders = Open(MemberKind::Girder);
    // Copies the whole table, so the check after the refusal covers the column rows as well as the
    // girder rows.
    const StdBarTypeTable before = girders->WorkingCopy().stdBarTypes;
    ImportPageFrom(prompts, *girders, path);
    EXPECT_EQ(prompts.Texts().back(), u"File Read에 실패했습니다."_s);
    EXPECT_EQ(girders->WorkingCopy().stdBarTypes, before);

    // The same file goes into the column page without a change to the rows, so the girder page
    // refused it for its kind and not because it was damaged.
    ImportPageFrom(prompts, *columns, path);
    EXPECT_EQ(columns->WorkingCopy().stdBarTypes, before);
}

} // namespace
} // namespace kestrane
