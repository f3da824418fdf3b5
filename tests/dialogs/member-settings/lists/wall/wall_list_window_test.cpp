/*
 * Takes the wall list page of the building settings window from a click to the building file and
 * back. A test queues one step for each window that will open, runs the modal window, then reads
 * the walls from the live building or from a second building object loaded from the same folder.
 * The fixture registers the page before a test and unregisters it afterwards.
 */
#include "base/messages.h"
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/lists/wall/wall_list_pages.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

struct WallListWindow : testing::Test {
    TestSite site{{1, 2, 3, 4, 5, 6, 7}};
    ScriptedPrompts prompts;

    WallListWindow() { RegisterWallListPages(); }
    ~WallListWindow() override { UnregisterSettingsPage(SettingsPageId::WallList); }

    BuildingObject& Building() { return site.GetBuilding(); }

    /// The list as a restarted program reads it from the building file.
    MbWallList StoredWalls()
    {
        // A separate object shares no memory with the building under test, so an edit that was
        // never saved cannot show up in the result.
        BuildingObject reread(Building().GetFolder());
        EXPECT_TRUE(reread.Load());
        return GetSchedules(reread.settings).walls;
    }
};

TEST_F(WallListWindow, AddedWallIsInTheBuildingFileAfterOk)
{
    // The second step runs inside the first one's click on addButton, which opens the entry
    // dialog. The look check and the window's OK follow once that dialog has closed.
    ModalScript script({[](QWidget& window) {
                            Click(window, "addButton");
                            CheckLooks(window, u"wall_list_window"_s);
                            Click(window, "ok");
                        },
                        [](QWidget& dialog) {
                            EXPECT_EQ(TextOf(dialog, "markEdit"), u"W1"_s);
                            EXPECT_EQ(TextOf(dialog, "thicknessList"), u"200"_s);
                            Type(dialog, "floorEdit", u"1~7"_s);
                            CheckLooks(dialog, u"wall_rebar_dialog"_s);
                            Click(dialog, "ok");
                        }});
    int told = 0;
    // The watch is held in a local so that it lasts through the modal call.
    const ScheduleWatch watch = Building().WatchSchedules([&told] { ++told; });
    EXPECT_TRUE(EditBuildingSettingsAndSave(Building(), SettingsGroup::MemberLists, nullptr));
    EXPECT_EQ(told, 1) << "whoever holds a wall type finds it again after OK, as after Apply";

    const MbWallList walls = StoredWalls();
    ASSERT_EQ(walls.GetCount(), 1);
    EXPECT_EQ(walls[0].mark, u"W1"_s);
    ASSERT_EQ(walls[0].rebars.GetCount(), 1);
    EXPECT_EQ(walls[0].rebars[0].GetFloorRange(), std::make_pair(1, 7));
    EXPECT_EQ(walls[0].rebars[0].thickness, 200);
}

TEST_F(WallListWindow, CancelAnsweredNoChangesNothing)
{
    // StoredWalls needs a file that loads, and a cancelled window writes none, so the building is
    // saved beforehand.
    ASSERT_TRUE(Building().Save());
    // The question comes up inside the modal call, so its answer must be queued before that call.
    prompts.WillAnswer(Answer::No);
    ModalScript script({[](QWidget& window) {
                            Click(window, "addButton");
                            Click(window, "cancel");
                        },
                        [](QWidget& dialog) { Click(dialog, "ok"); }});
    EXPECT_FALSE(EditBuildingSettingsAndSave(Building(), SettingsGroup::MemberLists, nullptr));
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::AskSaveChanges)});
    EXPECT_TRUE(GetSchedules(Building().settings).walls.IsEmpty());
    EXPECT_TRUE(StoredWalls().IsEmpty());
}

} // namespace
} // namespace kestrane
