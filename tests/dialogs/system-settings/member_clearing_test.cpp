/*
 * Clears members from a range of floors, first through the functions that check and carry out a
 * choice and then through the dialog that collects it. Each floor of the test building starts with
 * one saved member, so both the model and the floor's file can be checked. A floor goes through an
 * optional read from the drawing, the clearing and the save, and it is reported as cleared or as
 * failed with a reason. The drawing itself is replaced by callbacks that record floor numbers.
 */
#include "dialogs/system-settings/member_clearing_dialog.h"
#include "model/floor_object.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// The floors are -1, 1, 2 and 3, with no floor 0, so ranges that cross the ground can be tested.
struct MemberClearingTest : testing::Test {
    TestSite site{{-1, 1, 2, 3}};
    BuildingObject& building = site.GetBuilding();

    MemberClearingTest()
    {
        for (const int floor : {-1, 1, 2, 3})
            site.AddMember(floor, u"C%1"_s.arg(floor), {0, 0, 0}, true);
        // Saving makes the floors' files exist; a later test removes one of them and requires the
        // removal to succeed.
        for (const int floor : {-1, 1, 2, 3})
            EXPECT_TRUE(site.GetFloor(floor).Save());
    }
};

TEST_F(MemberClearingTest, ChoicesThatNameNoRangeAreRefused)
{
    // A start and end of 0 together are a valid choice, but 0 at one end only is incomplete, as is
    // an empty list of kinds. From 3 to 1 is refused for its order, while -1 to 2 is ready.
    const std::pair<MemberClearing, ClearingCheck> cases[] = {
        {{0, 0, {MemberKind::Any}}, ClearingCheck::Ready},
        {{1, 0, {MemberKind::Any}}, ClearingCheck::Incomplete},
        {{1, 2, {}}, ClearingCheck::Incomplete},
        {{kNoFloorChosen, 2, {MemberKind::Wall}}, ClearingCheck::Incomplete},
        {{3, 1, {MemberKind::Wall}}, ClearingCheck::StartAboveEnd},
        {{-1, 2, {MemberKind::Wall, MemberKind::Slab}}, ClearingCheck::Ready},
    };
    for (const auto& [clearing, check] : cases)
        EXPECT_EQ(CheckClearing(building, clearing), check) << clearing.startFloor << "~" << clearing.endFloor;
    // The range -1 to 2 gives three floors, because number 0 between them names no floor.
    EXPECT_EQ(CollectClearingFloors(building, {-1, 2}), (std::vector<int>{-1, 1, 2}));
}

TEST_F(MemberClearingTest, ClearsTheRangeAndReportsAFloorThatCouldNotBeSaved)
{
    // Gives floor 3 something besides its member, so that the clearing of pour areas shows.
    site.GetFloor(3).pourAreas.AddArea(std::vector<UcPoint>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    // A folder where the floor's file should go lets no save succeed.
    const QString blocked = site.GetFloor(2).GetDbfPath();
    ASSERT_TRUE(QFile::remove(blocked));
    ASSERT_TRUE(QDir().mkpath(blocked));
    std::vector<int> linked;
    // The second callback records a floor once it has been cleared and saved; the failing floor 2
    // must not appear in it.
    const FloorDrawingLink link{{}, [&](FloorObject& floor) { linked.push_back(floor.GetNumber()); }};

    const ClearingResult result = ClearMembers(building, {1, 3, {MemberKind::Any}, true}, link);
    EXPECT_EQ(result.cleared, (std::vector<int>{1, 3}));
    ASSERT_EQ(result.failed.size(), 1u);
    // A failed save does not end the run: floor 3 comes after floor 2 and is still cleared.
    EXPECT_EQ(result.failed[0].first, 2);
    EXPECT_FALSE(result.failed[0].second.isEmpty());
    EXPECT_EQ(linked, (std::vector<int>{1, 3}));
    EXPECT_EQ(site.GetFloor(3).GetMemberCount(), 0);
    EXPECT_EQ(site.GetFloor(3).GetRbObjectCount(), 0);
    EXPECT_TRUE(site.GetFloor(3).pourAreas.IsEmpty());
    // Below the chosen range, so its member must remain.
    EXPECT_EQ(site.GetFloor(-1).GetMemberCount(), 1);
}

TEST_F(MemberClearingTest, AFloorWithoutMembersIsFirstReadFromTheDrawing)
{
    // Empties the floor in memory. The first callback only records the request and brings nothing
    // back, so the floor is still empty when clearing starts and is not listed as cleared.
    site.GetFloor(1).DeleteMemberKinds(std::vector{MemberKind::Any});
    std::vector<int> restored;
    const FloorDrawingLink link{[&](FloorObject& floor) { restored.push_back(floor.GetNumber()); }, {}};
    const ClearingResult result = ClearMembers(building, {1, 1, {MemberKind::Any}, false}, link);
    EXPECT_EQ(restored, (std::vector<int>{1}));
    EXPECT_TRUE(result.cleared.empty()) << "nothing was there to clear";
}

TEST_F(MemberClearingTest, TheDialogChoosesFloorsAndKinds)
{
    ScriptedPrompts prompts;
    CSetSysXClearDlg dialog(building);
    Show(dialog);
    CheckLooks(dialog, u"member_clearing_dialog"_s);
    EXPECT_FALSE(Find<QCheckBox>(dialog, "wall")->isEnabled()) << "all kinds at first";
    // The box for all kinds starts ticked and keeps the single kinds disabled, so it has to be
    // switched off before the others can be clicked.
    Click(dialog, "all");
    Click(dialog, "wall");
    Click(dialog, "slab");
    Choose(dialog, "startFloor", building.GetFloorName(3));
    // Choosing a start also sets the end, so a single floor takes one choice.
    EXPECT_EQ(TextOf(dialog, "endFloor"), building.GetFloorName(3));
    Choose(dialog, "endFloor", building.GetFloorName(1));
    Click(dialog, "ok");
    // The choice is already stored in `clearing` when the order of the floors is refused, so a
    // filled `clearing` does not mean the dialog was accepted.
    EXPECT_EQ(dialog.clearing.kinds, (std::vector{MemberKind::Wall, MemberKind::Slab}));
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(prompts.Messages().size(), 1u) << "start above end";

    Click(dialog, "all");
    // "All" as the start covers the whole building, which is why the last prompt speaks of four
    // floors.
    Choose(dialog, "startFloor", u"All"_s);
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.Texts().last().startsWith(u"4개층"_s)) << prompts.Texts().last().toStdString();
    EXPECT_EQ(site.GetFloor(2).GetMemberCount(), 0);
}

} // namespace
} // namespace kestrane
