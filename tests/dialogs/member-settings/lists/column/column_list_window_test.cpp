/*
 * Drives the column list page inside the windows that host it: the building settings window,
 * opened by EditBuildingSettingsAndSave, and the read-only member information dialog. The fixture
 * registers the pages before a test and takes them out after it. A modal window is answered by a
 * ModalScript step, which has to exist before the call that opens the window. Results are read
 * from the settings in memory and from a second BuildingObject loaded from the same folder, so a
 * test can tell an edit from a saved edit.
 */
#include "base/messages.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/lists/column/column_list_page.h"
#include "dialogs/member-settings/lists/column/column_list_pages.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "platform/strings.h"
#include "platform/ui/screen_fit.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/screens.h"
#include "widgets/dialogs/option_sheet.h"

#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

struct ColumnListWindow : testing::Test {
    TestSite site{{1, 2, 3, 4, 5, 6, 7}};
    ScriptedPrompts prompts;

    // The registration lives outside the fixture, so the destructor takes out both pages, the
    // settings page and the member information page, and nothing carries over to the next test.
    ColumnListWindow() { RegisterColumnListPages(); }
    ~ColumnListWindow() override
    {
        UnregisterSettingsPage(SettingsPageId::ColumnList);
        UnregisterMemberInfoPage(MemberKind::Column);
    }

    static CSetMbColumnDlg& ColumnPage(QWidget& window)
    {
        // The cast to a reference throws std::bad_cast for any other window class, and a sheet
        // without the page ends in the runtime_error below, so a caller never gets a null page.
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        for (const OptionPageEntry& entry : sheet.Pages()) {
            if (auto* page = dynamic_cast<CSetMbColumnDlg*>(entry.page.data())) {
                // The page is selected before it is returned, so that clicks and typing go to the
                // page on show.
                sheet.SelectPage(entry.treeItem);
                return *page;
            }
        }
        throw std::runtime_error("no column list page");
    }

    /// Command 103 with the column list, where New and OK add C1 on floors 1 to 7; `finish` closes it.
    void AddColumnThrough(const char* finish)
    {
        ModalScript script({[finish](QWidget& window) {
            CSetMbColumnDlg& page = ColumnPage(window);
            EXPECT_EQ(TextOf(window, "firstExtra"), u"강종 재설정"_s);
            EXPECT_EQ(TextOf(window, "secondExtra"), u"형상/길이"_s);
            Click(page, "newButton");
            Type(page, "floorEdit", u"1~7"_s);
            // This takes the new type into the page's list only; whether the list reaches the
            // building is decided by `finish`.
            Click(page, "acceptButton");
            CheckLooks(window, u"column_list_window"_s);
            Click(window, finish);
        }});
        EditBuildingSettingsAndSave(site.GetBuilding(), SettingsGroup::MemberLists, nullptr);
    }

    MbColumnList StoredAfterRestart()
    {
        // A separate object sees only what was saved in the folder, not what `site` still holds in
        // memory.
        BuildingObject reread(site.GetBuilding().GetFolder());
        EXPECT_TRUE(reread.Load());
        return GetSchedules(reread.settings).columns;
    }
};

TEST_F(ColumnListWindow, ANewColumnIsThereAfterOkAndARestart)
{
    AddColumnThrough("ok");
    const MbColumnList columns = StoredAfterRestart();
    ASSERT_EQ(columns.GetCount(), 1);
    EXPECT_EQ(columns[0].mark, u"C1"_s);
    EXPECT_EQ(columns[0].floors.Format(), u"1~7"_s);
    // No size was typed: 800 by 800 is what a new column starts with.
    EXPECT_EQ(columns[0].sizeX, 800);
    EXPECT_EQ(columns[0].sizeY, 800);
}

TEST_F(ColumnListWindow, CancelAnsweredNoChangesNothing)
{
    // This gives StoredAfterRestart a building to load, since the cancelled window is expected to
    // save nothing.
    ASSERT_TRUE(site.GetBuilding().Save());
    prompts.WillAnswer(Answer::No);
    AddColumnThrough("cancel");
    EXPECT_EQ(prompts.Texts().value(0), GetMessageText(Message::AskSaveChanges));
    EXPECT_TRUE(GetSchedules(site.GetBuilding().settings).columns.IsEmpty());
    EXPECT_TRUE(StoredAfterRestart().IsEmpty());
}

TEST_F(ColumnListWindow, MemberInformationShowsOneColumnTypeReadOnly)
{
    MbColumnType column;
    column.Reset(u"C7"_s, 3);
    GetSchedules(site.GetBuilding().settings).columns.AddCopy(column);
    // The dialog gets a pointer into the list, so the column is added first and the list stays
    // untouched while the dialog lives.
    CSetMbDataDlg dialog(MemberKind::Column, &GetSchedules(site.GetBuilding().settings).columns[0]);
    Show(dialog);
    CheckLooks(dialog, u"column_member_information"_s);
    ASSERT_NE(dialog.GetPage(), nullptr);
    EXPECT_EQ(dialog.GetPage()->Grid().GetRowCount(), 2);
    EXPECT_EQ(dialog.GetPage()->Grid().GetItemText(1, 1), u"C7"_s);
    EXPECT_FALSE(Find(dialog, "editButton")->isEnabled());
    for (const char* control : {"mainGrade", "hoopSpacing", "surface", "addTie"})
        EXPECT_FALSE(Find(dialog, control)->isEnabled()) << control;
}

TEST_F(ColumnListWindow, TheListAndEveryButtonBelowItShowWithoutScrolling)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    KeepWindowsOnScreen();
    // With the host's schedule commands, which add "일람표 스캔" and "일람표 출력" below the list.
    InstallScheduleServices({.startScan = [](const ScheduleScanRequest&) { return true; },
                             .drawTable = [](UcCadLink&, MemberKind, const ScheduleListPage&) { return true; }});
    ModalScript script({[](QWidget& window) {
        CSetMbColumnDlg& page = ColumnPage(window);
        QApplication::processEvents();
        // The page lies in the widget set on the scroll area; that widget's parent is the viewport
        // and the viewport's parent is the area, hence three steps up.
        auto* area = qobject_cast<QScrollArea*>(page.parentWidget()->parentWidget()->parentWidget());
        ASSERT_TRUE(area);
        EXPECT_EQ(area->verticalScrollBar()->value(), 0);
        const QRect visible = area->viewport()->rect();
        for (const char* name : {"typeGrid", "newButton", "addButton", "editButton", "deleteButton", "clearButton",
                                 "findButton", "copyFromButton", "scanButton", "outputButton"}) {
            QWidget* control = Find<QWidget>(page, name);
            EXPECT_TRUE(control->isVisible()) << name;
            // isVisible() stays true for a control scrolled out of view, so its rectangle is
            // mapped to the viewport and has to lie wholly inside.
            const QRect place(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(visible.contains(place)) << ConfiguredScreen().toStdString() << " " << name;
        }
        CheckLooks(window, u"column_list_window_"_s + ConfiguredScreen());
        Click(window, "cancel");
    }});
    EditBuildingSettingsAndSave(site.GetBuilding(), SettingsGroup::MemberLists, nullptr);
    // The services outlast the test, so they are emptied again.
    InstallScheduleServices({});
}

} // namespace
} // namespace kestrane
