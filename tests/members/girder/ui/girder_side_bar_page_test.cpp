/*
 * Checks the side bar tab of a girder: which controls are enabled, how an end's kind sets its
 * length, and how lap, order length and start length limit one another. The fixture gives the mark
 * G1 side bars first; each test then adds a girder and works the page through EditInManager.
 * Refused input shows up as a message in prompts and as the old text back in the field. The stored
 * values are checked on the returned girder once the sheet is done.
 */
#include "members/girder/ui/girder_side_bar_page.h"

#include "girder_tab_fixture.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_standards.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// The type is prepared in the constructor, ahead of any girder, so the girders that the tests add
// find side bars in their mark.
struct GirderSideBarPage : testing::Test, GirderTabFixture {
    GirderSideBarPage()
    {
        MbGirderType& type = site.GetType(u"G1"_s);
        // Takes the grade of the main bars, so the side bars differ from them only in the size,
        // 13.
        type.sideBar = {type.mainBar.grade, 13};
        type.sideBarCount = 2;
    }
};

TEST_F(GirderSideBarPage, AGirderWithoutSideBarsDisablesEveryControl)
{
    // Overrides the fixture's two bars and has to come before the girder is added and its page
    // opened.
    site.GetType(u"G1"_s).sideBarCount = 0;
    site.AddGirder({{6000}, 600});
    EditInManager(GirderDetailTab::SideBars, u"girder_side_bar_none"_s, [](CRbGirderSub1Dlg&, QWidget& page) {
        // The name is streamed into each check, as the loop would otherwise not tell which control
        // was left enabled.
        for (const char* name : {"leftSideKind", "rightSideKind", "leftSideLength", "sideLap", "userSideLap",
                                 "sideOrderLength", "sideStartLength", "sideRounding", "leftSideUserHook"})
            EXPECT_FALSE(Find(page, name)->isEnabled()) << name;
    });
}

TEST_F(GirderSideBarPage, FromTheManagerAHookedEndTakesTheHookedDevelopmentLengthAndChangesTheSideBars)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
    // Starts from the straight kind, so that choosing the hooked one on the page is a real change.
    girder.GetEndAnchorage(GirderBarKind::Side, GirderSide::Left).kind = GirderEndMode::StraightAnchorage;
    const QStringList before = DescribeBars(girder);
    // Read before the edit, as the expected hooked length below is worked out from this bar size
    // and the girder's concrete strength.
    const UcBarSize size = girder.GetSpanSideBarSize(0);
    RbGirder& edited = EditInManager(GirderDetailTab::SideBars, u"girder_side_bar_page"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         EXPECT_TRUE(Find(page, "sideLap")->isEnabled());
                                         Choose(page, "leftSideKind", u"후크정착"_s);
                                     });
    const RbGirderEndAnchorage& left = edited.GetEndAnchorage(GirderBarKind::Side, GirderSide::Left);
    EXPECT_EQ(left.kind, GirderEndMode::HookAnchorage);
    EXPECT_EQ(left.length, GetGirderHookDevLength(size, edited.GetFck()));
    const QString sideRow = QString::number(kSideBarRow) + u": "_s;
    // Narrowed to the side bar row, so a change in other bars alone would not satisfy the check.
    EXPECT_NE(DescribeBars(edited).filter(sideRow), before.filter(sideRow));
}

TEST_F(GirderSideBarPage, ALapNotShorterThanTheOrderLengthIsReportedAndTheOldLapKept)
{
    site.AddGirder({{6000, 5000}, 600});
    RbGirder& edited = EditInManager(GirderDetailTab::SideBars, u"girder_side_bar_lap"_s,
                                     [this](CRbGirderSub1Dlg&, QWidget& page) {
                                         Click(page, "userSideLap");
                                         Type(page, "sideLap", u"650"_s);
                                         FinishEdit(page, "sideLap");
                                         Type(page, "sideLap", u"8000"_s);
                                         FinishEdit(page, "sideLap");
                                         // Two laps have been entered but there is just one
                                         // message: 650 was taken, while 8000 is refused because
                                         // it equals the order length of 8000 and must be shorter.
                                         ASSERT_EQ(prompts.Messages().size(), 1u);
                                         EXPECT_TRUE(prompts.Texts()[0].startsWith(u"측면근"_s));
                                         EXPECT_EQ(TextOf(page, "sideLap"), u"650"_s);
                                         // A shorter order length is refused as well, and takes nothing.
                                         Type(page, "sideLap", u"6500"_s);
                                         FinishEdit(page, "sideLap");
                                         // The lap is now 6500, which is allowed under 8000. An
                                         // order length of 6000 would fall below it, so the choice
                                         // is turned down and both lengths stay at 8000.
                                         Choose(page, "sideOrderLength", u"6000"_s);
                                         ASSERT_EQ(prompts.Messages().size(), 2u);
                                         EXPECT_EQ(TextOf(page, "sideOrderLength"), u"8000"_s);
                                         EXPECT_EQ(TextOf(page, "sideStartLength"), u"8000"_s);
                                     });
    EXPECT_EQ(edited.sideLapLength, 6500);
    EXPECT_EQ(edited.sideOrderLength, 8000);
    EXPECT_EQ(edited.sideStartLength, 8000);
}

TEST_F(GirderSideBarPage, OtherTakesAnOrderLengthFromTwoToSixteenMetresAndTheStartFollows)
{
    site.AddGirder({{6000}, 600});
    // Builds the step that fills in one input box. The text is captured by value because the step
    // runs later, when the temporary string passed in is gone.
    const auto answer = [](const QString& text) {
        return [text](QWidget& box) {
            Type(box, "value", text);
            Click(box, "ok");
        };
    };
    RbGirder& edited = EditInManager(
        GirderDetailTab::SideBars, u"girder_side_bar_order"_s,
        [this](CRbGirderSub1Dlg&, QWidget& page) {
            // This choice opens the input box, whose answers are the two steps at the end of the
            // call. 1999 is just under the 2000 limit and brings the message; the box is then
            // asked again and takes 16000, the upper limit itself.
            Choose(page, "sideOrderLength", u"Other"_s);
            // Comparing the whole list also proves that 16000 raised no second message.
            EXPECT_EQ(prompts.Texts(), QStringList{u"Be valid input range! (2M~16M)"_s});
            EXPECT_EQ(TextOf(page, "sideStartLength"), u"16000"_s);
        },
        {answer(u"1999"_s), answer(u"16000"_s)});
    EXPECT_EQ(edited.sideOrderLength, 16000);
    EXPECT_EQ(edited.sideStartLength, 16000);
}

} // namespace
} // namespace kestrane
