/*
 * Drives the chair dialog through its named controls and compares what it shows with the settings
 * it holds. A click on a radio or check box changes the settings and then refreshes the fields, so
 * the tests look at both sides after each click. Messages go to scripted prompts, where refusals
 * of typed values and of too large a grid can be read back.
 */
#include "shop/slab/ui/chair_bar_dialog.h"
#include "support/building/test_building.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Click;
using test::Find;
using test::TextOf;

class ChairBarDialog : public testing::Test {
protected:
    TestBuilding building;
    ScriptedPrompts prompts;
    // Declared after the building and the prompts, so both exist before the dialog is constructed
    // and are still there when it is destroyed.
    CShopDrawWoomaDlg dialog;

    void SetUp() override { test::Show(dialog); }
};

TEST_F(ChairBarDialog, OpensOnChairOneAndItsThreeDimensions)
{
    EXPECT_TRUE(Find<QRadioButton>(dialog, "chairOne")->isChecked());
    EXPECT_EQ(TextOf(dialog, "dimA"), u"100"_s);
    EXPECT_EQ(TextOf(dialog, "dimC"), u"300"_s);
    // D and E belong to chair 2 alone, and openings can be marked only with the inner region on,
    // so both controls start disabled.
    EXPECT_FALSE(Find<QLineEdit>(dialog, "dimD")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "markOpenings")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "shapePicture")->icon().isNull());
    test::CheckLooks(dialog, u"chair_bar_dialog"_s);
}

TEST_F(ChairBarDialog, ChairTwoAddsDAndEAndTheWidthBarCutsThemAgain)
{
    test::Type(dialog, "dimA", u"120"_s);
    Click(dialog, "chairTwo");
    // The radio takes the fields, not what was typed before it.
    EXPECT_EQ(TextOf(dialog, "dimA"), u"100"_s);
    EXPECT_EQ(TextOf(dialog, "dimD"), u"200"_s);
    EXPECT_EQ(TextOf(dialog, "dimE"), u"100"_s);
    EXPECT_TRUE(Find<QLineEdit>(dialog, "dimE")->isEnabled());
    Click(dialog, "widthBar");
    EXPECT_EQ(dialog.GetSettings().bar.shapeCode, kWidthFixingShape);
    // The cut goes through to the stored bar: the fourth and fifth dimensions are removed from it,
    // not just hidden in the dialog.
    EXPECT_EQ(dialog.GetSettings().bar.segments.GetCount(), 3);
    test::CheckLooks(dialog, u"chair_bar_dialog_width_bar"_s);
}

TEST_F(ChairBarDialog, TheClearanceBoxBlanksItsListsAndKeepsTheirValues)
{
    test::Type(dialog, "clearanceX", u"800"_s);
    Click(dialog, "clearanceOn");
    EXPECT_FALSE(Find<QComboBox>(dialog, "clearanceX")->isEnabled());
    EXPECT_EQ(Find<QComboBox>(dialog, "clearanceX")->currentText(), QString());
    // The blank list is only what is shown. The typed 800 was taken into the settings by the click
    // and comes back when the box is ticked again.
    EXPECT_EQ(dialog.GetSettings().endClearanceX, 800);
    Click(dialog, "clearanceOn");
    EXPECT_EQ(Find<QComboBox>(dialog, "clearanceX")->currentText(), u"800"_s);
}

TEST_F(ChairBarDialog, TheMethodAndTheInnerRegionFollowTheirControls)
{
    Click(dialog, "byPolyline");
    EXPECT_EQ(dialog.GetSettings().drawMethod, ChairArea::Polyline);
    Click(dialog, "innerRegion");
    EXPECT_TRUE(Find<QPushButton>(dialog, "markOpenings")->isEnabled());
    // A symbol scale of 0 means no scale. After the click it is held as the special code, and the
    // list shows it as blank rather than as 0 or the code itself.
    test::Type(dialog, "chairScale", u"0"_s);
    Click(dialog, "byBox");
    EXPECT_EQ(dialog.GetSettings().chairScaleCode, kNoChairScale);
    EXPECT_EQ(Find<QComboBox>(dialog, "chairScale")->currentText(), QString());
}

TEST_F(ChairBarDialog, ASpacingOrClearanceIsRefusedByItsOwnNameAndRange)
{
    ASSERT_TRUE(Find<QComboBox>(dialog, "clearanceX")->isEnabled());
    const struct {
        const char* field;
        QString typed;
        QString told;
    } cases[] = {
        {"spacingAlong", u"0"_s, u"배근간격: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"spacingAcross", u"200000"_s, u"배근간격: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"clearanceX", u"-1"_s, u"단부이격: 0~100000 사이의 정수를 입력하십시오."_s},
    };
    for (const auto& each : cases) {
        // The accepted value is put back after each case. Otherwise the first bad spacing would
        // still be there and would be reported in place of the next field.
        const QString kept = Find<QComboBox>(dialog, each.field)->currentText();
        test::Type(dialog, each.field, each.typed);
        dialog.accept();
        ASSERT_FALSE(prompts.Texts().isEmpty()) << each.field;
        // Messages add up over the loop, so the last one is the one that belongs to this case.
        EXPECT_EQ(prompts.Texts().back(), each.told);
        test::Type(dialog, each.field, kept);
    }
}

TEST_F(ChairBarDialog, AGridOfTooManyPointsIsRefusedWithItsMessage)
{
    test::Type(dialog, "spacingAlong", u"1"_s);
    test::Type(dialog, "spacingAcross", u"1"_s);
    Click(dialog, "byBox");
    const ChairAreaFrame frame = MakeCornerArea({0, 0}, {6000, 4000});
    // One unit between points over 6000 by 4000 means millions of points, far above the limit of
    // ten thousand. The dialog returns false and tells the user once, not once for each point or
    // direction.
    EXPECT_FALSE(dialog.LayChairs(frame.origin, frame.direction, frame.area));
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts()[0], u"엔티티 개수가 너무 많습니다."_s);
}

} // namespace
} // namespace kestrane
