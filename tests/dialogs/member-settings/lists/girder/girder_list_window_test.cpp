/*
 * Drives the girder list through real windows: the building settings window, opened modally and
 * operated by a script, and the member information dialog, shown directly. The script and any
 * queued answers must exist before the call that opens a modal window, because the test reads the
 * outcome only after that call returns. Where saving matters, the result is read back from the
 * building's folder into a separate object, so that values left in memory cannot satisfy the
 * check.
 */
#include "base/messages.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "dialogs/member-settings/lists/girder/girder_list_pages.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

struct GirderListWindow : testing::Test {
    TestSite site{{1, 2, 3, 4, 5, 6, 7}};
    ScriptedPrompts prompts;

    GirderListWindow() { RegisterGirderListPages(); }
    ~GirderListWindow() override
    {
        // Both registrations are removed again, so a later test does not find pages it has not
        // registered itself.
        UnregisterSettingsPage(SettingsPageId::GirderList);
        UnregisterMemberInfoPage(MemberKind::Lintel);
    }

    BuildingObject& Building() { return site.GetBuilding(); }

    // The mark is always G1, so two calls with overlapping floors clash. Nothing is checked here;
    // a refused type leaves the edit open for the caller to deal with.
    static void AddType(QWidget& window, const QString& floors)
    {
        Click(window, "newButton");
        Type(window, "markEdit", u"G1"_s);
        Type(window, "floorEdit", floors);
        Click(window, "acceptButton");
    }

    /// The list as a restarted program reads it from the building file.
    MbGirderList StoredGirders()
    {
        BuildingObject reread(Building().GetFolder());
        EXPECT_TRUE(reread.Load());
        return GetSchedules(reread.settings).girders;
    }
};

TEST_F(GirderListWindow, TypesConfirmedWithOkAreInTheBuildingFile)
{
    ModalScript script({[](QWidget& window) {
        Click(window, "newButton");
        EXPECT_EQ(TextOf(window, "markEdit"), u"G1"_s);
        EXPECT_EQ(TextOf(window, "widthEdit"), u"500"_s);
        EXPECT_EQ(TextOf(window, "depthEdit"), u"700"_s);
        Type(window, "floorEdit", u"3~5"_s);
        Click(window, "acceptButton");
        // G1 on 5~7 meets the accepted G1 on 3~5 at floor 5, so it is refused with one prompt. The
        // edit stays open, and "cancelButton" leaves it before "ok" closes the window itself.
        AddType(window, u"5~7"_s);
        Click(window, "cancelButton");
        CheckLooks(window, u"girder_list_window"_s);
        Click(window, "ok");
    }});
    EXPECT_TRUE(EditBuildingSettingsAndSave(Building(), SettingsGroup::MemberLists, nullptr));
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::DuplicateFloor)});

    // Width 500 and depth 700 were never typed; they are the proposed values of a new type and
    // must be stored like typed ones.
    const MbGirderList girders = StoredGirders();
    ASSERT_EQ(girders.GetCount(), 1);
    EXPECT_EQ(girders[0].mark, u"G1"_s);
    EXPECT_EQ(girders[0].floors.Format(), u"3~5"_s);
    EXPECT_EQ(girders[0].width, 500);
    EXPECT_EQ(girders[0].depth, 700);
}

TEST_F(GirderListWindow, CancelAnsweredNoChangesNothing)
{
    // Gives the final reread a file to load, since the cancelled window must not write one.
    ASSERT_TRUE(Building().Save());
    prompts.WillAnswer(Answer::No);
    ModalScript script({[](QWidget& window) {
        AddType(window, u"1"_s);
        Click(window, "cancel");
    }});
    EXPECT_FALSE(EditBuildingSettingsAndSave(Building(), SettingsGroup::MemberLists, nullptr));
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::AskSaveChanges)});
    EXPECT_TRUE(GetSchedules(Building().settings).girders.IsEmpty());
    EXPECT_TRUE(StoredGirders().IsEmpty());
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(GirderListWindow, MemberInformationShowsTheLintelTypeReadOnly)
{
    MbGirderType lintel;
    lintel.Reset(u"LB3"_s, kAllFloors, static_cast<int>(GirderArrangement::Lintel));
    GetSchedules(Building().settings).lintels.AddCopy(lintel);
    CSetMbDataDlg dialog(MemberKind::Lintel, &GetSchedules(Building().settings).lintels[0]);
    Show(dialog);
    CheckLooks(dialog, u"member_information"_s);
    ASSERT_NE(dialog.GetPage(), nullptr);
    EXPECT_EQ(dialog.GetPage()->Grid().GetRowCount(), 2);
    EXPECT_EQ(dialog.GetPage()->Grid().GetItemText(1, 1), u"LB3"_s);
    for (const char* command : {"newButton", "addButton", "editButton", "deleteButton", "copyFromButton"})
        EXPECT_FALSE(Find(dialog, command)->isEnabled()) << command;
    // Calling the method directly, past the disabled buttons, shows that the page itself refuses
    // to leave Browse mode.
    dialog.GetPage()->EditType();
    EXPECT_EQ(dialog.GetPage()->GetEditMode(), MemberListPage::EditMode::Browse);
}

TEST_F(GirderListWindow, MemberInformationOfAKindWithoutAPageOnlyCloses)
{
    // Null is passed for the type because this kind has no page that would show it.
    CSetMbDataDlg dialog(MemberKind::Stair, nullptr);
    Show(dialog);
    EXPECT_EQ(dialog.GetPage(), nullptr);
    Click(dialog, "closeButton");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
} // namespace kestrane
