/*
 * Shows the pit's property pages one at a time over a ready-made pit and checks the figures they
 * compute, the input they refuse and what they store. The bar pages write their choices into the
 * shared RbPIT at once, while typed lengths and the member page's fields wait for Apply. The last
 * test puts the pages together in the pit dialog and checks which of them appear.
 */
#include "members/footing/footing_fixture.h"
#include "members/footing/ui/footing_sheets.h"
#include "members/footing/ui/pit_pages.h"
#include "model/object_edit_state.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// The pit is 1500 deep with 400 thick walls and footing slab; the figures expected in the tests
// rest on these sizes. The rebar refers to the pit, so the pit is declared first and outlives it.
struct PitPages : testing::Test {
    FootingSite fixture;
    QoPIT pit;
    RbPIT rebar;

    PitPages()
    {
        pit.Assign(u"P1"_s, FootingSite::Box(0, 0, 2000, 1500), false);
        pit.SetTopLevel(0);
        pit.SetHeight(1500);
        pit.SetThickness(400, 400);
        rebar.AddMember(&pit);
    }
    // The edit state is shared between tests, and one of them leaves it in Creating mode, so it is
    // reset after each.
    ~PitPages() override { GetEditState().Reset(); }
};

TEST_F(PitPages, AChairOrAGivenLengthThatIsNoLengthIsRefused)
{
    CRbPITSub2Dlg slab(rebar);
    Show(slab);
    ScriptedPrompts prompts;
    // The three chair sides must be above 0, so "0" is among the refused texts. The last argument
    // is a valid text that stays in the field and is applied at the end.
    ExpectApplyRefuses(slab, {"chairA", "chairC", "chairE"}, {u"abc"_s, u"-1"_s, u"0"_s}, u"300"_s);
    Click(slab, "chairHeightGiven");
    // Here 0 is valid: it stands for a computed height, so it is used as the good text.
    ExpectApplyRefuses(slab, {"chairHeight"}, {u"abc"_s, u"-1"_s}, u"0"_s);
    CRbPITSub3Dlg horizontal(rebar);
    Show(horizontal);
    Click(horizontal, "shearOn");
    // The length belongs to the shear bars, so these are switched on before their length is set to
    // a given one.
    Click(horizontal, "shearL2Given");
    ExpectApplyRefuses(horizontal, {"shearL2"}, {u"abc"_s, u"-1"_s}, u"300"_s);
    CRbPITSub4Dlg vertical(rebar);
    Show(vertical);
    Click(vertical, "wallBarHeightGiven");
    ExpectApplyRefuses(vertical, {"wallBarHeight"}, {u"abc"_s, u"-1"_s}, u"1600"_s);
    const QStringList told = prompts.Texts();
    // Three chair sides with three bad texts make 9 messages, and three further fields with two
    // bad texts make 6. The messages from the tenth on therefore name a range that includes 0.
    ASSERT_EQ(told.size(), 15);
    EXPECT_EQ(told.first(), u"A: 0보다 크고 100000 이하인 정수를 입력하십시오."_s);
    for (const QString& each : told.sliced(9))
        EXPECT_TRUE(each.endsWith(u": 0~100000 사이의 정수를 입력하십시오."_s)) << each.toStdString();
    // The pages are of different classes, so the element type has to be spelled out for the list.
    for (OptionPage* page : std::initializer_list<OptionPage*>{&slab, &horizontal, &vertical})
        ASSERT_TRUE(page->Apply());
    EXPECT_EQ(rebar.chair.lengthA, 300);
    EXPECT_EQ(rebar.chair.height, 0) << "computed";
    EXPECT_EQ(rebar.wallShear.lengthL2, 300);
    EXPECT_EQ(rebar.innerVertical.height, 1600);
}

TEST_F(PitPages, TheSlabPageShowsTheChairHeightOfTheFootingSlab)
{
    CRbPITSub2Dlg page(rebar);
    Show(page);
    CheckLooks(page, u"pit_slab"_s);
    EXPECT_EQ(TextOf(page, "thickness"), u"400"_s);
    EXPECT_EQ(TextOf(page, "topCover"), u"50"_s);
    EXPECT_EQ(TextOf(page, "bottomCover"), u"80"_s);
    EXPECT_EQ(TextOf(page, "topBar"), u"22"_s);
    EXPECT_EQ(TextOf(page, "bottomBar"), u"19"_s);
    // 400 less the covers 50 and 80 leaves 270. Three bars of 22 and two of 19 take another 104,
    // and the remaining 166 is shown as 160.
    EXPECT_EQ(TextOf(page, "chairHeight"), u"160"_s);
    EXPECT_FALSE(Find<QComboBox>(page, "topHook")->isEnabled());

    // A text that is no number is refused, and Cancel takes the first entry.
    {
        // Three windows in turn: the input box with the bad text, the message refusing it, and the
        // input box again, which is cancelled.
        ModalScript script({[](QWidget& box) {
                                box.findChild<QLineEdit*>()->setText(u"abc"_s);
                                static_cast<QDialog&>(box).accept();
                            },
                            [](QWidget& box) { static_cast<QDialog&>(box).accept(); },
                            [](QWidget& box) { static_cast<QDialog&>(box).reject(); }});
        Choose(page, "bottomHook", u"Other"_s);
    }
    EXPECT_EQ(TextOf(page, "bottomHook"), u"표준후크"_s);
    // A clearance of 0 keeps the cover.
    {
        ModalScript script({[](QWidget& box) {
            box.findChild<QLineEdit*>()->setText(u"0"_s);
            static_cast<QDialog&>(box).accept();
        }});
        Choose(page, "bottomClearance", u"Other"_s);
    }
    // The typed 0 is stored as the code for the cover, not as a length of zero.
    EXPECT_EQ(rebar.footingBottomEnd.endClearance, static_cast<int>(PitLengthCode::BottomCover));
}

TEST_F(PitPages, TheWallShearBarsSwitchOnWithTheirLength)
{
    CRbPITSub3Dlg page(rebar);
    Show(page);
    EXPECT_FALSE(Find<QWidget>(page, "shearDiameter")->isVisible());
    Click(page, "shearOn");
    // The diameter doubles as the switch: turning the bars on sets 13, and turning them off sets 0
    // and hides the fields again.
    EXPECT_EQ(rebar.wallShear.diameter, 13);
    EXPECT_EQ(TextOf(page, "shearDiameter"), u"13"_s);
    EXPECT_EQ(TextOf(page, "shearL2"), u"270"_s);
    CheckLooks(page, u"pit_wall_horizontal"_s);
    Click(page, "shearOn");
    EXPECT_EQ(rebar.wallShear.diameter, 0);
    EXPECT_FALSE(Find<QWidget>(page, "shearDiameter")->isVisible());

    // The outer type takes its hook.
    Click(page, "outerType1");
    EXPECT_EQ(rebar.outerHorizontal.type, 4);
    EXPECT_EQ(TextOf(page, "outerHook"), u"표준후크"_s);
    Click(page, "outerType2");
    // A hook length can be a code instead of a figure; the page shows the code by its name.
    EXPECT_EQ(rebar.outerHorizontal.hookLength, static_cast<int>(PitLengthCode::LapLength));
    EXPECT_EQ(TextOf(page, "outerHook"), u"이음길이"_s);
}

TEST_F(PitPages, TheVerticalBarsShareTheirHooksAndShowTheEstimatedMatBars)
{
    CRbPITSub4Dlg page(rebar);
    Show(page);
    CheckLooks(page, u"pit_wall_vertical"_s);
    // The asterisk marks a bar size that is estimated, and the note explaining it is visible along
    // with it.
    EXPECT_EQ(TextOf(page, "matTopBar"), u"*19"_s);
    EXPECT_TRUE(Find<QWidget>(page, "estimateNote")->isVisible());
    EXPECT_EQ(TextOf(page, "wallBarHeight"), u"1570"_s);
    Choose(page, "topHook", u"400"_s);
    // One box serves both faces of the wall, so a choice has to reach the inner and the outer bars
    // alike.
    EXPECT_EQ(rebar.innerVertical.topHook, 400);
    EXPECT_EQ(rebar.outerVertical.topHook, 400);
    EXPECT_EQ(rebar.outerVertical.type, 7);
}

TEST_F(PitPages, TheFixingBarsShowTheClearanceOrTheUsedLength)
{
    CRbPITSub5Dlg page(rebar);
    Show(page);
    EXPECT_FALSE(Find<QWidget>(page, "anchorDiameter")->isEnabled());
    Click(page, "anchorOn");
    Click(page, "widthOn");
    EXPECT_EQ(rebar.anchorBars.diameter, 13);
    EXPECT_TRUE(Find<QWidget>(page, "anchorClearance")->isVisible());
    EXPECT_EQ(TextOf(page, "widthCount"), u"Auto"_s);
    EXPECT_EQ(TextOf(page, "widthL1"), u"270"_s);
    CheckLooks(page, u"pit_fixing"_s);
    Choose(page, "anchorCount", u"3 Ea"_s);
    EXPECT_EQ(rebar.anchorBars.count, 3);
    // With a fixed count the bars take a used length in place of the clearance, so the two fields
    // change places.
    EXPECT_FALSE(Find<QWidget>(page, "anchorClearance")->isVisible());
    EXPECT_TRUE(Find<QWidget>(page, "anchorLength")->isVisible());
    Choose(page, "anchorLength", u"3000"_s);
    EXPECT_EQ(rebar.anchorBars.usedLength, 3000);
}

TEST_F(PitPages, TheMemberPageCopiesBackAndThePitCommandOnlyEnds)
{
    CRbPITSub0Dlg member(pit);
    Show(member);
    CheckLooks(member, u"pit_member"_s);
    EXPECT_EQ(TextOf(member, "wallThickness"), u"400"_s);
    EXPECT_EQ(TextOf(member, "depth"), u"1500"_s);
    Type(member, "depth", u"1200"_s);
    // Typing alone leaves the pit as it was. Apply then moves the bottom: from a top level of 0, a
    // depth of 1200 gives -1200.
    EXPECT_EQ(pit.GetHeight(), 1500);
    ASSERT_TRUE(member.Apply());
    EXPECT_EQ(pit.GetBottomLevel(), -1200);

    // Imitates the state while the pit command is creating a pit. The click on topOn must then ask
    // for an exit and lift the drawing block, without marking the page as modified.
    GetEditState().mode = EditContext::Creating;
    GetEditState().drawBlocked = true;
    CRbPITSub1Dlg bars(rebar);
    Show(bars);
    CheckLooks(bars, u"pit_opening_bars"_s);
    int exits = 0;
    QObject::connect(&bars, &OptionPage::ExitOnlyRequested, [&] { ++exits; });
    Click(bars, "topOn");
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(GetEditState().drawBlocked);
    EXPECT_FALSE(bars.IsModified());
}

TEST_F(PitPages, ThePitDialogShowsTheOpeningBarsAloneWhileAMemberEditorIsOpen)
{
    // Builds a new sheet for each case, so pages added for one case cannot show up in the next.
    const auto captions = [&](RbPIT* edited, bool editorOpen) {
        COptionMainDlg sheet(u"피트"_s);
        AddPitPages(sheet, pit, edited, editorOpen);
        QStringList shown;
        for (const OptionPageEntry& entry : sheet.Pages())
            shown << entry.caption;
        return shown;
    };
    // Without rebar there are just the two member pages. With it, an open member editor adds the
    // opening bars' pages, and no open editor gives the pit's full set of bar pages.
    EXPECT_EQ(captions(nullptr, false), (QStringList{u"구조물"_s, u"부재속성"_s}));
    EXPECT_EQ(captions(&rebar, true),
              (QStringList{u"구조물"_s, u"부재속성"_s, u"철근배근"_s, u"기초보강"_s}));
    EXPECT_EQ(captions(&rebar, false),
              (QStringList{u"구조물"_s, u"부재속성"_s, u"철근배근"_s, u"슬라브배근"_s, u"벽체수평근"_s,
                           u"벽체수직근"_s, u"시공철근"_s}));
}

} // namespace
} // namespace kestrane
