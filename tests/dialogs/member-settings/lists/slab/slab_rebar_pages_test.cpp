/*
 * Tests the two sub pages that edit the bars of a single slab type: one with bar grids and zone
 * ratios, the other for decks with a check box for each row. A page is bound to a type by pointer,
 * then made editable and shown, and from then on edits go straight into that type, where the tests
 * read them. In the other direction the page does not follow by itself: after a change to the type
 * from outside, Refresh has to be called.
 */
#include "dialogs/member-settings/lists/slab/slab_deck_page.h"
#include "dialogs/member-settings/lists/slab/slab_rebar_page.h"
#include "platform/strings.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// Columns of the bar grid. Column 0 holds the row's label, and grid row n edits layer n - 1, since
// row 0 is the header.
constexpr int kFirst = 1;
constexpr int kSecond = 2;
constexpr int kSpacing = 3;

class SlabRebarPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests build on the values this gives: first diameter 10, no second diameter, spacing
        // 200.
        type.InitNew(u"S1"_s);
        page.BindSubPage(&type, &letters);
        page.SetEditable(true);
        Show(page);
    }

    KtGridCtrl& ShortBars() { return *Find<KtGridCtrl>(page, "shortBars"); }

    // The letters and the type come before the page because it keeps pointers to them; members are
    // destroyed in reverse order, so the page goes first.
    SlabLetterTable letters = SlabLetterTable::BuiltIn();
    MbSlabType type;
    CSetMbSlabSub1Dlg page;
};

TEST_F(SlabRebarPageTest, TheFirstDiameterOfTheFirstRowGoesToAllRowsOfItsSpan)
{
    CheckLooks(page, u"slab_rebar_page"_s);
    QSignalSpy changed(&page, &CSetMbSlabSub1Dlg::Changed);
    // Row 1 passes its first diameter on to all top layers, while the bottom stays at 10. Row 3
    // changes only its own layer, so 16 there leaves the fourth layer at 13.
    ASSERT_TRUE(EditGridCell(ShortBars(), 1, kFirst, u"13"_s));
    for (const SlabLayer& layer : type.top)
        EXPECT_EQ(layer.bar.diameter, 13);
    EXPECT_EQ(type.bottom[0].bar.diameter, 10);
    ASSERT_TRUE(EditGridCell(ShortBars(), 3, kFirst, u"16"_s));
    EXPECT_EQ(type.top[2].bar.diameter, 16);
    EXPECT_EQ(type.top[3].bar.diameter, 13);
    // One signal for each edit, however many layers it changed.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SlabRebarPageTest, ACellKeepsItsValueForTextThatIsNoBarOrSpacing)
{
    struct Case {
        int col;
        QString typed;
        int diameter, second, spacing;
        QString shown;
    };
    // The cases run in order on the same row and build on each other: spacing 1000 and 0 are
    // refused and 200 stays, then 150 is taken and holds to the end. A diameter of 11 is refused
    // and 10 comes back, while "abc" in the second column clears the bar and shows a dash. In the
    // last case there is no first bar, so 13 is shown but not stored.
    const Case cases[] = {
        {kSpacing, u"1000"_s, 10, 0, 200, u"200"_s},  {kSpacing, u"0"_s, 10, 0, 200, u"200"_s},
        {kSpacing, u"150"_s, 10, 0, 150, u"150"_s},   {kFirst, u"11"_s, 10, 0, 150, u"10"_s},
        {kSecond, u"13"_s, 10, 13, 150, u"13"_s},     {kSecond, u"abc"_s, 10, 0, 150, u"-"_s},
        {kFirst, u"0"_s, 0, 0, 150, u"-"_s},          {kSecond, u"13"_s, 0, 0, 150, u"13"_s},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(EditGridCell(ShortBars(), 2, each.col, each.typed)) << each.typed.toStdString();
        EXPECT_EQ(type.top[1].bar.diameter, each.diameter) << each.typed.toStdString();
        EXPECT_EQ(type.top[1].secondDiameter, each.second) << each.typed.toStdString();
        EXPECT_EQ(type.top[1].spacing, each.spacing) << each.typed.toStdString();
        EXPECT_EQ(ShortBars().GetItemText(2, each.col), each.shown) << each.typed.toStdString();
    }
}

TEST_F(SlabRebarPageTest, OtherAsksForARatioBetweenZeroAndOne)
{
    ScriptedPrompts prompts;
    // One step for each time the box opens. The ends of the range are excluded, so 1 is refused
    // with a prompt and the box comes up again for 0.4.
    ModalScript script({[](QWidget& box) {
                            Type(box, "value", u"1"_s);
                            Click(box, "ok");
                        },
                        [](QWidget& box) {
                            Type(box, "value", u"0.4"_s);
                            Click(box, "ok");
                        }});
    Choose(page, "dy", u"Other"_s);
    EXPECT_EQ(prompts.Texts(), QStringList{u"Be valid input range!"_s});
    EXPECT_EQ(Find<QComboBox>(page, "dy")->currentText(), u"0.4ℓ"_s);
    EXPECT_DOUBLE_EQ(type.zones.dy, 0.4);
}

TEST_F(SlabRebarPageTest, UncheckingTheShortSpanBasisClearsTheOneWayRule)
{
    Click(page, "oneWay");
    EXPECT_EQ(type.zones.flags, SlabZoneRatios::kOneWay);
    // The flags are compared whole: this click sets kOfLongSpan and drops kOneWay in the same
    // step. The one-way check box is then disabled as well, so the rule cannot be switched on
    // while the long span is the basis.
    Click(page, "ofShortSpan");
    EXPECT_EQ(type.zones.flags, SlabZoneRatios::kOfLongSpan);
    EXPECT_FALSE(Find<QCheckBox>(page, "oneWay")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(page, "oneWay")->isEnabled());
}

TEST_F(SlabRebarPageTest, ARampHasNoZonesAndTwoRowsOfBars)
{
    type.letter = kRampLetter;
    page.Refresh();
    EXPECT_TRUE(Find<QComboBox>(page, "dx")->currentText().isEmpty());
    EXPECT_FALSE(Find<QComboBox>(page, "dx")->isEnabled());
    // Row 2 still has its label and row 3 has none, which marks the end of a ramp's two rows.
    EXPECT_EQ(ShortBars().GetItemText(2, 0), u"X2"_s);
    EXPECT_TRUE(ShortBars().GetItemText(3, 0).isEmpty());
}

TEST(SlabDeckPage, CheckingARowGivesItTheFirstRowsBarAndTheSpacingAbove)
{
    MbSlabType type;
    type.InitNew(u"D1"_s);
    type.letter = kDeckLetter;
    // Emptying the other layers leaves the first row as the only source for values that a newly
    // checked row can take.
    for (int layer = 1; layer < MbSlabType::kLayerCount; ++layer)
        type.top[layer] = {};
    type.top[0] = {{0, 13}, 0, 250};
    CSetMbSlabSub2Dlg page;
    page.BindSubPage(&type);
    page.SetEditable(true);
    Show(page);
    CheckLooks(page, u"slab_deck_page"_s);
    EXPECT_FALSE(Find<QComboBox>(page, "X3first")->isEnabled());
    // X3 takes diameter 13 from the first row. The row directly above it, X2, is unused, so the
    // spacing of 250 comes from X1, and X2 itself must stay empty.
    Click(page, "X3used");
    EXPECT_EQ(type.top[2].bar.diameter, 13);
    EXPECT_EQ(type.top[2].spacing, 250);
    EXPECT_EQ(type.top[1].bar.diameter, 0);
    Choose(page, "X1first", u"16"_s);
    EXPECT_EQ(type.top[0].bar.diameter, 16);
    // The first row of a pair proposes its bar to the second, which is still unchecked.
    EXPECT_EQ(type.top[1].bar.diameter, 0);
}

} // namespace
} // namespace kestrane
