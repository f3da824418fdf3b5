/*
 * Runs the lap and development length page inside the real settings window. OnGirderTab opens the
 * modal window, selects the page by its caption, switches to the girder tab and hands the window,
 * page and grid to a step, which edits cells and closes the window with ok or cancel. The tests
 * then follow an entered length through the working list, the building's settings, the saved
 * folder and an exported file, and tell entered lengths from formula lengths by their bold font.
 */
#include "core/commands.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/settings_commands.h"
#include "dialogs/member-settings/tables/lap_page.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <QFile>
#include <QTabBar>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// The same index selects the girder tab in the tab bar and its grid in the page.
constexpr int kGirderTab = 4;
constexpr int kDevelopmentColumn = 2;

QStringList RowTexts(const KtGridCtrl& grid, int row)
{
    QStringList texts;
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        texts << grid.GetItemText(row, col);
    return texts;
}

bool IsBold(const KtGridCtrl& grid, int row, int col)
{
    // A missing cell, or one without a font of its own, counts as not bold.
    const GridCell* cell = grid.GetCell(row, col);
    return cell && cell->decoration && cell->decoration->hasFont && cell->decoration->font.bold();
}

int FindDiameterRow(const KtGridCtrl& grid, const QString& diameter)
{
    // Row 0 is the header, so a found row is at least 1; the diameter stands in column 1 and is
    // compared as text.
    for (int row = 1; row < grid.GetRowCount(); ++row) {
        if (grid.GetItemText(row, 1) == diameter)
            return row;
    }
    return -1;
}

struct LapPage : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;

    LapPage() { RegisterBuildingSettingsCommands(GetCommandTable()); }

    static CSetFxLapDlg& Page(QWidget& window)
    {
        return dynamic_cast<CSetFxLapDlg&>(*dynamic_cast<COptionMainDlg&>(window).CurrentPage());
    }

    /// Opens the page on the girder tab.
    void OnGirderTab(BuildingObject& building, std::function<void(QWidget&, CSetFxLapDlg&, KtGridCtrl&)> step)
    {
        // The script has to exist before the window opens: the window is modal, so the call below
        // returns only after the step has closed it.
        ModalScript script({[&](QWidget& window) {
            auto& sheet = dynamic_cast<COptionMainDlg&>(window);
            sheet.SelectPage(
                std::ranges::find(sheet.Pages(), u"이음/정착"_s, &OptionPageEntry::caption)->treeItem);
            CSetFxLapDlg& page = Page(window);
            Find<QTabBar>(page, "lapTabs")->setCurrentIndex(kGirderTab);
            step(window, page, page.Grid(kGirderTab));
        }});
        ShowBuildingSettingsWindow(building, nullptr, SettingsGroup::StandardTables, 13, true);
    }
};

TEST_F(LapPage, ShowsTheFormulaLengthsAndKeepsWhatTheUserEnteredAfterARestart)
{
    OnGirderTab(site.GetBuilding(), [](QWidget& window, CSetFxLapDlg& page, KtGridCtrl& grid) {
        CheckLooks(page, u"lap_page"_s);
        const int row = FindDiameterRow(grid, u"19"_s);
        ASSERT_GT(row, 0);
        // Columns 2 to 6 hold the five lengths. The first of them, 744, is the development length
        // that refused entries fall back to in the next test.
        EXPECT_EQ(RowTexts(grid, row).mid(2, 5),
                  (QStringList{u"744"_s, u"968"_s, u"967"_s, u"1258"_s, u"475"_s}))
            << RowTexts(grid, row).join(u" "_s).toStdString() << " fck " << page.SelectedFck();
        EXPECT_TRUE(EditGridCell(grid, row, kDevelopmentColumn, u"1500"_s));
        EXPECT_EQ(grid.GetItemText(row, kDevelopmentColumn), u"1500"_s);
        Click(window, "ok");
    });
    ASSERT_TRUE(site.GetBuilding().SaveWithNotice());

    // A second object over the same folder sees what was saved to disk, not what the first one
    // holds in memory.
    BuildingObject restarted(site.GetBuilding().GetFolder(), &site.project);
    ASSERT_TRUE(restarted.Load());
    ASSERT_EQ(restarted.settings.lapTables.GetCount(), 1) << "only the rows with the user's lengths are kept";
    UcBarSize bar{0, 19};
    EXPECT_EQ(restarted.settings.GetDevLength(MemberKind::Girder, LapPosition::General, bar, 24), 1500);
    OnGirderTab(restarted, [](QWidget& window, CSetFxLapDlg&, KtGridCtrl& grid) {
        const int row = FindDiameterRow(grid, u"19"_s);
        EXPECT_EQ(grid.GetItemText(row, kDevelopmentColumn), u"1500"_s);
        EXPECT_TRUE(IsBold(grid, row, kDevelopmentColumn));
        // The neighbouring length was not entered, so the bold mark belongs to the single cell and
        // not to the row.
        EXPECT_FALSE(IsBold(grid, row, kDevelopmentColumn + 1));
        Click(window, "cancel");
    });
}

TEST_F(LapPage, RefusesALengthThatIsNoWholeNumberOfZeroOrMore)
{
    OnGirderTab(site.GetBuilding(), [](QWidget& window, CSetFxLapDlg& page, KtGridCtrl& grid) {
        const int row = FindDiameterRow(grid, u"19"_s);
        // The four texts go into the same cell one after another, so each refusal must put back
        // the formula's 744, and the page must still count as unmodified after the last one.
        for (const QString& text : {u"abc"_s, u"-5"_s, u""_s, u"12.5"_s}) {
            EditGridCell(grid, row, kDevelopmentColumn, text);
            EXPECT_EQ(grid.GetItemText(row, kDevelopmentColumn), u"744"_s) << text.toStdString();
        }
        EXPECT_FALSE(page.IsModified());
        EditGridCell(grid, row, kDevelopmentColumn, u"0"_s);
        EXPECT_EQ(grid.GetItemText(row, kDevelopmentColumn), u"0"_s);
        EXPECT_TRUE(page.IsModified());
        Click(window, "ok");
    });
}

TEST_F(LapPage, ExportThenImportGivesTheSameTableAndAnotherPagesFileIsRefused)
{
    const QString lapFile = site.GetFolder() + u"/data.stp"_s;
    const QString otherFile = site.GetFolder() + u"/data.stc"_s;
    {
        UcTypedBuffer covers;
        covers.WriteString(u"STDCOV_V2");
        site.GetBuilding().settings.covers.Write(covers);
        ASSERT_TRUE(covers.SaveToFile(otherFile));
    }
    // The answers are used in the order of the clicks: the export takes a path and the folder
    // question, each of the two imports takes a path and a confirmation, and the last No belongs
    // to closing the window with changes. An added or dropped prompt shifts all the answers after
    // it.
    prompts.WillChoose(lapFile);
    prompts.WillAnswer(Answer::No); // do not open the folder
    prompts.WillChoose(otherFile);
    prompts.WillAnswer(Answer::Yes); // change the page
    prompts.WillChoose(lapFile);
    prompts.WillAnswer(Answer::Yes);
    prompts.WillAnswer(Answer::No); // Cancel: do not keep the changes
    OnGirderTab(site.GetBuilding(), [&](QWidget& window, CSetFxLapDlg& page, KtGridCtrl& grid) {
        const int row = FindDiameterRow(grid, u"19"_s);
        EditGridCell(grid, row, kDevelopmentColumn, u"1500"_s);
        // Kept as a copy, because the working list goes on changing with the edits and imports
        // below.
        const LapTableList exported = page.WorkingLaps();
        Click(page, "exportFile");
        EXPECT_TRUE(QFile::exists(lapFile));
        // A length other than the exported 1500 lets the list show both that the refused import
        // changes nothing and that the accepted one brings the old value back.
        EditGridCell(grid, row, kDevelopmentColumn, u"1600"_s);
        const LapTableList edited = page.WorkingLaps();

        Click(page, "importFile");
        EXPECT_TRUE(prompts.Texts().contains(u"File Read에 실패했습니다."_s));
        EXPECT_EQ(page.WorkingLaps(), edited);

        Click(page, "importFile");
        EXPECT_EQ(page.WorkingLaps(), exported);
        Click(window, "cancel");
    });
}

} // namespace
} // namespace kestrane
