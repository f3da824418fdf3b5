/*
 * Works the dialog for one wall rebar entry through its widgets, then reads back the entry, the
 * mark and the dialog result. A test builds its own dialog from a mode, a mark, an optional source
 * entry and list, and the fixture's building. Flags such as detailed and shearShown are set after
 * construction and before Show. The dialog is shown without a modal loop, so the test goes on
 * clicking and checking in plain sequence.
 */
#include "base/messages.h"
#include "dialogs/member-settings/lists/wall/wall_rebar_dialog.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

struct WallRebarDialogTest : testing::Test {
    // Basement floors have negative numbers and there is no floor 0: B3 is -3, B1 is -1 and the
    // next floor up is 1.
    TestSite site{{-3, -2, -1, 1, 2, 3}};
    ScriptedPrompts prompts;

    BuildingObject& Building() { return site.GetBuilding(); }
};

TEST_F(WallRebarDialogTest, ANewEntryWithoutSourceIsTheDefaultOne)
{
    WallRebarDialog dialog(WallEntryMode::New, u"W1"_s, nullptr, nullptr, &Building());
    Show(dialog);
    EXPECT_EQ(TextOf(dialog, "floorEdit"), u"1"_s);
    EXPECT_EQ(TextOf(dialog, "thicknessList"), u"200"_s);
    // The diameter comes from the bar table in force, so the expected text follows its sizes. With
    // a 13 in the table it reads D13@200.
    const QString bars = u"D%1@200"_s.arg(GetBarTable().GetNearestDiameter(13));
    EXPECT_EQ(TextOf(dialog, "vertText"), bars);
    EXPECT_EQ(TextOf(dialog, "horzText"), bars);
    Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetEntry().GetFloorRange(), std::make_pair(1, 1));
    EXPECT_EQ(dialog.GetMark(), u"W1"_s);
}

TEST_F(WallRebarDialogTest, BasementOuterWallsTakeOneRangeOfBasementFloors)
{
    struct Case {
        QString floors;
        std::optional<Message> refusal;
    };
    // B3~B1 is one range and becomes (-3, -1). B3,B1 lists two separate floors and is refused for
    // its form, while 1~2 is well formed but lies above ground and gets the other message.
    for (const Case& test : {Case{u"B3~B1"_s, {}}, Case{u"B3,B1"_s, Message::BadFloorRange},
                             Case{u"1~2"_s, Message::BasementWallOnlyBelowGround}}) {
        // Prompts of its own for each case keep an earlier refusal out of the list, which is
        // compared as a whole.
        ScriptedPrompts answers;
        WallRebarDialog dialog(WallEntryMode::New, u"BW1"_s, nullptr, nullptr, &Building());
        dialog.basementOuterWall = true;
        Show(dialog);
        Type(dialog, "floorEdit", test.floors);
        Click(dialog, "ok");
        if (test.refusal) {
            EXPECT_EQ(answers.Texts(), QStringList{GetMessageText(*test.refusal)}) << test.floors.toStdString();
            // A refused OK leaves the dialog open, so the user can correct the floors.
            EXPECT_TRUE(dialog.isVisible());
        } else {
            EXPECT_EQ(answers.Texts(), QStringList{});
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.GetEntry().GetFloorRange(), std::make_pair(-3, -1));
        }
    }
}

TEST_F(WallRebarDialogTest, PlacementByCountStartsFromTenOrTwentyEachTimeItIsChecked)
{
    WallRebarDialog dialog(WallEntryMode::New, u"W1"_s, nullptr, nullptr, &Building());
    Show(dialog);
    Click(dialog, "vertByCount");
    EXPECT_EQ(dialog.GetEntry().vertCount, 10);
    EXPECT_TRUE(Find<QComboBox>(dialog, "vertCount")->isVisible());
    EXPECT_FALSE(Find<QWidget>(dialog, "vertText")->isVisible());
    Click(dialog, "vertByCount");
    // Unchecked, the entry holds no positive count. The next click must bring back 10 and not this
    // leftover value.
    EXPECT_LE(dialog.GetEntry().vertCount, 0);
    Click(dialog, "vertByCount");
    EXPECT_EQ(dialog.GetEntry().vertCount, 10);
    Click(dialog, "horzByCount");
    EXPECT_EQ(dialog.GetEntry().horzCount, 20);
}

TEST_F(WallRebarDialogTest, EqualFacesStoreTheInnerBarsForTheOuterFace)
{
    WallRebarDialog dialog(WallEntryMode::New, u"W1"_s, nullptr, nullptr, &Building());
    dialog.detailed = true;
    dialog.shearShown = true;
    Show(dialog);
    CheckLooks(dialog, u"wall_rebar_dialog_detailed"_s);
    EXPECT_TRUE(Find<QCheckBox>(dialog, "vertSame")->isChecked());
    EXPECT_FALSE(Find<QComboBox>(dialog, "vertOuterDiameter")->isEnabled());
    // Clearing the box unlocks the outer face, which until then follows the inner one.
    Click(dialog, "vertSame");
    ASSERT_TRUE(Find<QComboBox>(dialog, "vertOuterDiameter")->isEnabled());
    Choose(dialog, "vertOuterDiameter", u"22"_s);
    EXPECT_EQ(dialog.GetEntry().vertOuterDia, 22);
    // At this point the faces differ, with 22 outside and 16 inside. Checking the box again must
    // discard the 22 by the time OK has closed the dialog.
    Choose(dialog, "vertInnerDiameter", u"16"_s);
    Click(dialog, "vertSame");
    Click(dialog, "ok");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetEntry().vertInnerDia, 16);
    EXPECT_EQ(dialog.GetEntry().vertOuterDia, 16);
    EXPECT_EQ(dialog.GetEntry().vertOuterSpacing, dialog.GetEntry().vertInnerSpacing);
}

TEST_F(WallRebarDialogTest, ASingleWallTypeKeepsBothFacesEqual)
{
    MbWallRebar entry;
    entry.InitDefault();
    // The entry asks for different faces with 16 outside, while its wall type has a single layer.
    // The layer kind has to win, so OK sets both flags back to 1.
    entry.vertSameFaces = entry.horzSameFaces = 0;
    entry.vertOuterDia = entry.horzOuterDia = 16;
    MbWallList list;
    MbWallType type;
    type.Reset(u"W1"_s);
    type.layerKind = kSingleLayerWall;
    type.rebars.Add(entry);
    // The layer kind is set on the type and not on the entry, so the dialog is given the list as
    // well.
    list.AddCopy(type);
    WallRebarDialog dialog(WallEntryMode::OnlyEntry, u"W1"_s, &entry, &list, &Building());
    dialog.detailed = true;
    Show(dialog);
    EXPECT_FALSE(Find<QCheckBox>(dialog, "vertSame")->isEnabled());
    Click(dialog, "ok");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetEntry().vertSameFaces, 1);
    EXPECT_EQ(dialog.GetEntry().horzSameFaces, 1);
    EXPECT_EQ(dialog.GetEntry().vertOuterDia, dialog.GetEntry().vertInnerDia);
}

TEST_F(WallRebarDialogTest, ShearRatioNoneClearsTheShearBars)
{
    MbWallRebar entry;
    entry.InitDefault();
    // The leading digits are the diameter: 1302 appears as 13 in the diameter list below.
    entry.shearBar = 1302;
    WallRebarDialog dialog(WallEntryMode::OnlyEntry, u"W1"_s, &entry, nullptr, &Building());
    dialog.detailed = true;
    dialog.shearShown = true;
    Show(dialog);
    EXPECT_EQ(TextOf(dialog, "shearDiameterList"), u"13"_s);
    Choose(dialog, "shearRatioList", u"NONE"_s);
    EXPECT_FALSE(Find<QComboBox>(dialog, "shearDiameterList")->isEnabled());
    Click(dialog, "ok");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // NONE stores a plain 0, with nothing left of the diameter that was there before.
    EXPECT_EQ(dialog.GetEntry().shearBar, 0);
}

} // namespace
} // namespace kestrane
