// The prefabricated walls' dialog through the real host: a drawn wall read into modules, shown in the grid
// and edited, then drawn as a plan and module sheets, or nothing when the placement is cancelled.
#include "shop/wall/ui/prefab_wall_dialog.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/wall/ui/wall_tag_groups.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/wall/test_walls.h"
#include "support/widgets/driver.h"
#include "tag_schedule.h"
#include "tags/tag_xdata.h"
#include "widgets/grid/grid.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

using Dialog = std::unique_ptr<CVyPrefabWallDlg>;

/// The 6000 wall W1 on 1F, linked, vertical D16@200 and horizontal D13@250, end gaps 100.
class PrefabWallDialogTest : public testing::Test {
protected:
    TestSite site;
    TestCad cad;

    // Enters W1 in the building's settings and then draws 6000 of it, so every test starts with
    // one wall whose tag can be picked.
    PrefabWallDialogTest()
    {
        site.GetBuilding().SetCurrentFloorNo(1);
        RegisterWallShopTagGroups();
        AddW1(site.GetBuilding().settings);
        DrawW1(cad, 6000);
    }

    // Queues the pick of the wall's tag and Enter first, because Open takes them while its command
    // runs. The raw pointer it returns becomes the caller's to delete; it may be null, so the
    // tests assert on it.
    Dialog OpenOnTag()
    {
        cad.user.Click(WallTagPoint(cad)).Enter();
        return Dialog(cad.FromCommand([&] { return CVyPrefabWallDlg::Open(cad.link, nullptr); }));
    }

    // Leaves the preview out, so a count taken while the dialog is open can be compared with one
    // taken after it has closed.
    int CountDrawn() { return static_cast<int>(cad.Db().Entities().size()) - cad.CountOnLayer(kTemporaryLayer); }

    // Reads the texts of column 2 as the user sees them. The loop starts at row 1 because row 0 is
    // no module, so row n shows module n.
    std::vector<QString> Lengths(const CVyPrefabWallDlg& dialog)
    {
        std::vector<QString> out;
        KtGridCtrl& grid = *dialog.Grid();
        for (int row = 1; row < grid.GetRowCount(); ++row)
            out.push_back(grid.GetItemText(row, 2));
        return out;
    }

    // Runs the click and the destruction of the window in one command and leaves the caller's
    // pointer null. Answers for the placement prompts must be queued beforehand.
    void PressOk(Dialog& dialog)
    {
        cad.InCommand([&] {
            Click(*dialog, "ok");
            dialog.reset();
        });
    }
};

TEST_F(PrefabWallDialogTest, TheWallsTagGivesThreeModulesThatEditsKeepOnBars)
{
    Dialog dialog = OpenOnTag();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Lengths(*dialog), (std::vector<QString>{u"2400"_s, u"2400"_s, u"600"_s}));
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0) << "the modules are previewed";
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "right")->isChecked());
    EXPECT_FALSE(Find<QPushButton>(*dialog, "lengthPlus")->isEnabled()) << "no row selected";

    ClickGridCell(*dialog->Grid(), 1, 0);
    cad.Settle();
    CheckLooks(*dialog, u"prefab_wall_dialog"_s);
    // "+" at the end of module 1 would make 2600.
    Click(*dialog, "lengthPlus");
    cad.Settle();
    // The edit is refused and not cut down to a limit: the length stays 2400.
    EXPECT_EQ(Lengths(*dialog).front(), u"2400"_s);
    Click(*dialog, "lengthMinus");
    cad.Settle();
    // One step is 200, the same as the spacing of the vertical bars, so 2400 becomes 2200 and the
    // joint stays on a bar.
    EXPECT_EQ(Lengths(*dialog).front(), u"2200"_s);

    Choose(*dialog, "maxLength", u"2000"_s);
    cad.Settle();
    // A new maximum divides the wall afresh, so the 2200 from the edit is gone. Both divisions add
    // up to 5400: 2400 + 2400 + 600 before, 2000 + 2000 + 1400 now.
    EXPECT_EQ(Lengths(*dialog), (std::vector<QString>{u"2000"_s, u"2000"_s, u"1400"_s}));

    // A cancelled placement draws nothing and leaves no preview.
    const int before = CountDrawn();
    cad.user.Escape();
    PressOk(dialog);
    EXPECT_EQ(CountDrawn(), before);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(PrefabWallDialogTest, RenumberingByPicksPutsThePickedFirstAndDeletingLeavesAGapThatAnAddedModuleFills)
{
    ScriptedPrompts prompts;
    Dialog dialog = OpenOnTag();
    ASSERT_TRUE(dialog);
    // The centre of the label is copied before the renumbering changes the order of the modules.
    const UcPoint third = dialog->Wall().modules[2]->labelCircle;
    cad.user.Click({third.x, third.y}).Escape();
    Click(*dialog, "renumber");
    cad.Settle();
    // One pick and Escape are enough: the picked module moves to the front and the two others
    // follow in their old order.
    EXPECT_EQ(Lengths(*dialog), (std::vector<QString>{u"600"_s, u"2400"_s, u"2400"_s}));
    std::vector<int> numbers;
    for (const auto& module : dialog->Wall().modules)
        numbers.push_back(module->number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

    // Deleting the first of the long ones leaves numbers 1 and 3; adding at its free end takes 4.
    ClickGridCell(*dialog->Grid(), 2, 0);
    // The answer has to be waiting before the click, since deleting asks for confirmation during
    // it.
    prompts.WillAnswer(Answer::Yes);
    Click(*dialog, "delete");
    cad.Settle();
    ASSERT_EQ(dialog->Wall().modules.size(), 2u);
    // Selects the 600 module, whose neighbour has just gone, so there is room at its end.
    ClickGridCell(*dialog->Grid(), 1, 0);
    Click(*dialog, "addAtEnd");
    cad.Settle();
    ASSERT_EQ(dialog->Wall().modules.size(), 3u);
    // The new number is one above the highest in use, 3, and not the free 2.
    EXPECT_EQ(dialog->Wall().modules.back()->number, 4);
    EXPECT_EQ(Lengths(*dialog).back(), u"2400"_s);
    // Cancels the placement that OK starts, as this test is about the modules and not the sheets.
    cad.user.Escape();
    PressOk(dialog);
}

TEST_F(PrefabWallDialogTest, OkDrawsThePlanAndOneSheetPerModule)
{
    Dialog dialog = OpenOnTag();
    ASSERT_TRUE(dialog);
    const int before = CountDrawn();
    // Both placement points must be queued before OK, because PressOk returns only after the
    // drawing is done.
    cad.user.Click({0, -3000}).Click({0, -9000});
    PressOk(dialog);
    EXPECT_GT(CountDrawn(), before);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr);
    EXPECT_TRUE(
        drafter::test::SaveDrawingPicture(cad.Db(), u"prefab_module_sheets"_s, {1800, 1000}, 0.03, true));
}

TEST_F(PrefabWallDialogTest,
       TheWallAndItsModuleSheetsReadBackWithTheirScheduleAfterTheDrawingIsSavedAndOpenedAgain)
{
    // Reads the drawing again at each call, so the same expression serves before and after it is
    // reopened.
    const auto tags = [&] { return DrawnTags(cad); };
    Dialog dialog = OpenOnTag();
    ASSERT_TRUE(dialog);
    const std::vector<QString> modules = Lengths(*dialog);
    cad.user.Click({0, -3000}).Click({0, -9000});
    PressOk(dialog);
    // The sheets are drawn without records of their own: their tags are what the schedule reads.
    const TagSchedule scheduled = ScheduleOfTags(tags());
    // Guards the comparison below: two empty schedules would be equal without showing anything.
    ASSERT_FALSE(scheduled.first.empty());
    EXPECT_GT(scheduled.second, 0);

    // No dialog is open on the old drawing at this point, because PressOk has already destroyed
    // it.
    cad.SaveAndReopen();
    EXPECT_EQ(ScheduleOfTags(tags()), scheduled);
    dialog = OpenOnTag();
    ASSERT_TRUE(dialog);
    // Opening on the reloaded tag and getting the same lengths shows that the wall itself can be
    // read back, not just the tags of its sheets.
    EXPECT_EQ(Lengths(*dialog), modules);
    dialog.reset();
}

TEST_F(PrefabWallDialogTest, EscapeAtTheSelectionOpensNothing)
{
    const int before = CountDrawn();
    // Takes the place of the click on the tag that OpenOnTag would queue, so the very first prompt
    // is cancelled.
    cad.user.Escape();
    Dialog dialog(cad.FromCommand([&] { return CVyPrefabWallDlg::Open(cad.link, nullptr); }));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(CountDrawn(), before);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr) << "the command bar stays up";
}

} // namespace
} // namespace kestrane
