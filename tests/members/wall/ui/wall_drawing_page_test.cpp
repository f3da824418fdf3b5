// The walls' drawing sheet "배근도" through the real host: the menu, the page's options, its archive, and OK
// drawing the sheet and regrouping the walls.
#include "members/wall/ui/wall_drawing_page.h"

#include "cadlink/pick_requests.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/ui/wall_tag_dialog.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "model/building_object.h"
#include "records/archive.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/tag_xdata.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Makes a script step that picks `entry` from the popup menu then open. The step casts its window
// to QMenu without a check, so it may stand only where the script meets a menu. With
// `disabledSeen` set, the step also notes whether the entry named `disabled` is greyed out; the
// bool must outlive the script, because the step runs long after this function has returned.
ModalScript::Step ChooseMenuEntry(const QString& entry, bool* disabledSeen = nullptr,
                                  const QString& disabled = {})
{
    // Captured by value: both strings have to live on in the step after the caller's temporaries
    // are gone. The pointer is copied too, so the result still reaches the caller's bool.
    return [=](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        // Looked at before the click, which ends the menu. If no entry bears the text, the bool
        // keeps its initial false, so a test expecting true also notices that the entry is
        // missing.
        for (QAction* action : menu.actions())
            if (disabledSeen && action->text() == disabled)
                *disabledSeen = !action->isEnabled();
        for (QAction* action : menu.actions())
            if (action->text() == entry) {
                // A real click at the middle of the entry's rectangle, so the choice goes through
                // the menu's own mouse handling and not through a direct trigger of the action.
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        // Reached when no entry had the text. The failure is recorded, and the menu is closed so
        // that its modal loop ends and the test goes on to its other checks.
        ADD_FAILURE() << "no entry " << entry.toStdString();
        menu.close();
    };
}

// One wall W1, 4000 long and 200 thick, with the reinforcement made for it. `objects` holds bare
// pointers to what `wall` owns, so `wall` must not be replaced while the list is in use.
struct WallDrawingSheet : testing::Test {
    WallSite fixture;
    TestCad cad;
    ScriptedPrompts prompts;
    MemberList columns;
    std::unique_ptr<RbWall> wall;
    std::vector<RbObject*> objects;

    WallDrawingSheet()
    {
        RegisterWallEditor();
        QoWall& member = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
        wall = WallSite::MakeRebarOf(member);
        objects = {wall.get()};
        cad.LogIn();
    }

    // The page's archive inside the building's settings. The tests open this same path to plant a
    // damaged file or to read back what the page stored.
    QString SettingsPath() { return fixture.site.GetBuilding().GetCfgFilePath(kShopWallSettings.toString()); }

    // Runs the whole command and returns after its last dialog has closed. Dialog steps, drawing
    // clicks and prompt answers must therefore be lined up beforehand. The tests read the result
    // as whether the floor is to be saved.
    bool Open()
    {
        const MemberCommandContext context{.link = cad.link, .floor = WallSite::kFloor};
        return cad.FromCommand([&] { return ShowWallDrawingOptions(context, objects); });
    }
};

// The script meets two windows in turn, the menu and then the page. The checks after Open look at
// three separate results: the regrouped wall, the stored options and the drawn circles.
TEST_F(WallDrawingSheet, TheVerticalBarPageShowsItsControlsAndOkDrawsAndGroupsTheWall)
{
    bool dowelDisabled = false;
    ModalScript script(
        {ChooseMenuEntry(u"수직근 배근도"_s, &dowelDisabled, u"상부 Dowel 배근도"_s), [&](QWidget& window) {
             CheckLooks(window, u"shop_wall_page"_s);
             EXPECT_TRUE(Find<QCheckBox>(window, "spliceOptionOn")->isVisible());
             EXPECT_TRUE(Find(window, "verticalGroup")->isVisible());
             EXPECT_TRUE(Find<QComboBox>(window, "adjustOption")->isVisible());
             EXPECT_FALSE(Find<QCheckBox>(window, "openingPage")->isEnabled());
             QStringList steps;
             auto* rounding = Find<QComboBox>(window, "adjustOption");
             for (int i = 0; i < rounding->count(); ++i)
                 steps << rounding->itemText(i);
             // The whole list is compared in its order, and 357 stands between 500 and 1000, so
             // sorting the steps would fail here.
             EXPECT_EQ(steps, (QStringList{u"0"_s, u"10"_s, u"50"_s, u"100"_s, u"200"_s, u"500"_s, u"357"_s,
                                           u"1000"_s}));
             Click(window, "spliceOptionOn");
             Click(window, "adjustOptionOn");
             Click(window, "ok");
         }});
    // Given before Open, since the drawing's input is taken while the command runs and nothing can
    // be added from here once it has started.
    cad.user.Click({0, 0});
    EXPECT_TRUE(Open()) << "the page changed: the floor is saved";
    EXPECT_TRUE(dowelDisabled);
    // Groups count from 0 and the order within a group from 1, so the single wall ends up as group
    // 0, order 1.
    EXPECT_EQ(wall->group, 0);
    EXPECT_EQ(wall->order, 1);

    // A fresh page loaded from the file shows what really reached the archive, apart from anything
    // the dialog held in memory.
    ShopDrawPage stored;
    stored.settingsPath = SettingsPath();
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.spliceOption, 50) << "ticked at 0";
    // Ticking the box takes the building's own step for vertical wall bars, so the expected value
    // is looked up there and not written as a number.
    EXPECT_EQ(stored.adjustOption,
              fixture.site.GetBuilding().settings.GetRoundingStep(RoundingGroup::WallVertical));
    std::optional<UcEntList> circles = GetEntDataOfKinds(cad.link, {EntKind::Circle}, {kTagApplication});
    ASSERT_TRUE(circles);
    int runs = 0;
    // Adds 1 for a circle that carries the vertical bar key and 0 for another, so circles drawn
    // for other purposes do not disturb the count of runs.
    for (const UcEnt& ent : *circles)
        runs += ent.HasXData(kTagApplication, kWallVBarKey);
    EXPECT_EQ(runs, 1);
}

TEST_F(WallDrawingSheet, ADamagedArchiveOpensWithTheDefaultsAndTheWrittenOneReadsTheSame)
{
    {
        // The inner scope closes the file before the page opens it; otherwise the text could still
        // sit in the write buffer and the page would find an empty archive.
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("SHOP_INFO garbage");
    }
    // Apply stores the options while the page stays open, and Cancel then closes it without
    // drawing. The loads below therefore read an archive that the page wrote over the garbage.
    ModalScript script({ChooseMenuEntry(u"수평근 배근도"_s), [&](QWidget& window) {
                            EXPECT_TRUE(TextOf(window, "scale").contains(u"1/100"_s));
                            EXPECT_FALSE(Find<QCheckBox>(window, "spliceOptionOn")->isVisible());
                            EXPECT_FALSE(Find(window, "verticalGroup")->isVisible())
                                << "no empty box of the vertical bars";
                            CheckLooks(window, u"wall_horizontal_bar_sheet"_s);
                            Click(window, "floorChange");
                            Click(window, "apply");
                            Click(window, "cancel");
                        }});
    Open();
    ShopDrawPage first;
    first.settingsPath = SettingsPath();
    ASSERT_TRUE(first.Load());
    EXPECT_EQ(first.scale, 100);
    EXPECT_EQ(first.textStyle, GetDrawingEnvironment().GetTextStyleName(0));
    EXPECT_EQ(first.startNumber, 100) << "floor changes marked";
    // The baseline is taken after a load and a save by the same code that is used again below, so
    // the two byte arrays compare like with like.
    ASSERT_TRUE(first.Save());
    const auto bytes = [&] {
        QFile file(SettingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray written = bytes();
    ShopDrawPage again;
    again.settingsPath = SettingsPath();
    ASSERT_TRUE(again.Load());
    // The casts compare the options that both pages share through their base; the byte comparison
    // that follows covers whatever else the archive holds.
    EXPECT_EQ(static_cast<const RebarDrawOptions&>(again), static_cast<const RebarDrawOptions&>(first));
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(bytes(), written) << "read and written again, the archive is the same";
}

// The steps are nested, not merely consecutive. Clicking "editGroups" in the second step does not
// return until the third has closed the group dialog, and its "moveTo" click in turn waits for the
// fourth, which chooses B. Groups go from A with item_1 and an empty B to an empty A and B with
// item_1, and after OK to one group.
TEST_F(WallDrawingSheet, TheGroupDialogLettersItsTabsAndAnEntryMovedToANewGroupLeavesOneGroupA)
{
    prompts.WillAnswer(Answer::Yes);
    std::size_t groupsAfter = 0;
    ModalScript script({ChooseMenuEntry(u"수직근 배근도"_s),
                        [&](QWidget& sheet) {
                            Click(sheet, "editGroups");
                            // Read after the group dialog has closed and before the sheet is
                            // cancelled, while the page still exists as a child of the sheet.
                            groupsAfter = sheet.findChild<CVyShopWallDlg*>()->Groups().groups.size();
                            Click(sheet, "cancel");
                        },
                        [](QWidget& dialog) {
                            CheckLooks(dialog, u"wall_batch_dialog"_s);
                            EXPECT_EQ(dialog.windowTitle(), u"벽체 GROUP"_s);
                            auto* tabs = dialog.findChild<QTabBar*>(u"groups"_s);
                            ASSERT_EQ(tabs->count(), 1);
                            EXPECT_EQ(tabs->tabText(0), u"A"_s);
                            auto* tree = dialog.findChild<QTreeWidget*>(u"entries"_s);
                            const QTreeWidgetItem* root = tree->topLevelItem(0);
                            EXPECT_EQ(root->text(0), u"리스트"_s);
                            ASSERT_EQ(root->childCount(), 1);
                            EXPECT_EQ(root->child(0)->text(0), u"item_1"_s);
                            // With a single group there is nowhere to move an entry; adding group
                            // B just below is what makes the later click on this button possible.
                            EXPECT_FALSE(Find<QPushButton>(dialog, "moveTo")->isEnabled()) << "one group";
                            EXPECT_FALSE(dialog.findChild<QPushButton*>(u"reorder"_s))
                                << "walls keep no order";
                            Click(dialog, "newGroup");
                            ASSERT_EQ(tabs->count(), 2);
                            EXPECT_EQ(tabs->tabText(1), u"B"_s);
                            Click(dialog, "moveTo");
                            Click(dialog, "ok");
                        },
                        ChooseMenuEntry(u"B"_s)});
    // Regrouping followed by Cancel leaves the floor with nothing to save, unlike a tag layout
    // that was kept, for which Open returns true.
    EXPECT_FALSE(Open());
    EXPECT_EQ(groupsAfter, 1u) << "group A emptied and gone: the moved wall is group A";
}

TEST_F(WallDrawingSheet, TheTagButtonOpensTheTagDialogOnThePagesGroupsAndAKeptLayoutHasTheFloorSaved)
{
    RegisterWallDrawingPages();
    std::size_t groupsShown = 0;
    int wallsShown = 0;
    RegisterWallTagDialog([&](QWidget*, ShopGroupList& groups, ShopDrawPage& page) {
        groupsShown = groups.groups.size();
        wallsShown = page.rebarObjects.GetCount();
        return true;
    });
    prompts.WillAnswer(Answer::Yes); // the changed page is closed without drawing
    bool tagsEnabled = false;
    ModalScript script({ChooseMenuEntry(u"수직근 배근도"_s), [&](QWidget& sheet) {
                            tagsEnabled = Find<QPushButton>(sheet, "editTags")->isEnabled();
                            Click(sheet, "editTags");
                            Click(sheet, "cancel");
                        }});
    EXPECT_TRUE(Open()) << "the walls keep a new layout: the floor is saved though the sheet was cancelled";
    RegisterWallTagDialog(&RunWallTagDialog);
    EXPECT_TRUE(tagsEnabled);
    EXPECT_EQ(groupsShown, 1u);
    EXPECT_EQ(wallsShown, 1);
}

} // namespace
} // namespace kestrane
