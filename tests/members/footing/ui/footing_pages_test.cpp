/*
 * Drives the option pages of isolated and strip footings through their widgets, then compares the
 * texts shown with the values stored in the footing, its bars or the project's settings. The
 * fixture ties together a footing, its bars, the schedule type F1 and a mat with an area type, and
 * tests change these before they build the page that reads them. Typed and chosen bar values reach
 * the bars' object at once, while Apply refuses wrong text. Edits of several footings go through a
 * buffer that is merged from them and then applied back to each.
 */
#include "dialogs/object-manager/member_scan_options_page.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/mat_site.h"
#include "members/footing/ui/footing_bars_page.h"
#include "members/footing/ui/footing_flags_page.h"
#include "members/footing/ui/footing_member_page.h"
#include "members/footing/ui/footing_sheets.h"
#include "members/footing/ui/iso_shear_page.h"
#include "schedule/footing_type.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// Plays the mat under the footing: the region is 1000 thick at any point, and the rebar area is
// whatever a test leaves in areaType, with empty meaning no area.
class AreaSite : public MatSite {
public:
    std::optional<MbFootType> areaType;

    std::optional<MatRegionFacts> FindRegionAt(const UcPoint&, double) const override
    {
        return MatRegionFacts{1000, MatFoundation::Bearing};
    }
    const MbFootType* FindRebarAreaAt(const UcPoint&, double) const override
    {
        // Points into the optional itself, so resetting areaType ends the life of the type; the
        // test without an area resets it before building its page.
        return areaType ? &*areaType : nullptr;
    }
};

struct FootingPages : testing::Test {
    FootingSite fixture;
    QoISO footing;
    RbISO rebar;
    AreaSite mat;

    // The top bars D25 come from the mat area MF1 and the bottom bars D22 from F1 in the schedule,
    // so the sizes on a page tell which source it read.
    FootingPages()
    {
        RegisterFootingEditor();
        footing.SetName(u"F1"_s);
        footing.SetTopLevel(0);
        footing.SetHeight(1000);
        footing.SetFromPolygon(FootingSite::Box(-750, -1000, 750, 1000));
        rebar.AddMember(&footing);
        F1().bottomBarLx = F1().bottomBarLy = {kGradeSD400, 22};
        MbFootType area = FootingSite::MakeFooting(FootingKind::Isolated, u"MF1"_s, 0, 0, 1000);
        area.layers = FootingLayers::TopAndBottom;
        area.topBarLx = area.topBarLy = {kGradeSD400, 25};
        mat.areaType = area;
    }

    // A reference into the project's schedule, so a change made through it is seen wherever the
    // type is looked up. The mark has to exist there, as the result of FindMark is dereferenced.
    MbFootType& F1() { return *GetSchedules(fixture.GetSettings()).isolatedFootings.FindMark(u"F1"); }

    void SetShearBars()
    {
        MbFootShearBars bars;
        bars.diameter = 13;
        bars.lx = bars.ly = 2000;
        F1().shearBars = bars;
    }
};

TEST_F(FootingPages, TheBarsPageShowsTheChairHeightAndStoresAGivenOne)
{
    CRbISOSub2Dlg page(rebar, &mat);
    Show(page);
    CheckLooks(page, u"iso_footing_bars"_s);
    // The computed height is 751, by the same sum as in the shear test below, but the field offers
    // 750. It stays read-only until the box beside it is ticked.
    EXPECT_EQ(TextOf(page, "chairHeight"), u"750"_s);
    EXPECT_EQ(TextOf(page, "computedHeight"), u"계산값=751"_s);
    EXPECT_EQ(TextOf(page, "topBar"), u"25"_s);
    EXPECT_EQ(TextOf(page, "bottomBar"), u"22"_s);
    EXPECT_TRUE(Find<QLineEdit>(page, "chairHeight")->isReadOnly());
    // The type has no top bars: the top row is empty and off; the bottom hook is on for hooked ends.
    EXPECT_FALSE(Find<QComboBox>(page, "topClearance")->isEnabled());
    EXPECT_EQ(TextOf(page, "topClearance"), QString());
    EXPECT_TRUE(Find<QComboBox>(page, "bottomHook")->isEnabled());
    EXPECT_EQ(TextOf(page, "bottomClearance"), u"표준피복"_s);

    // Ticking the box stores the height on show. A stored 0 stands for the computed height, which
    // is what unticking brings back at the end.
    Click(page, "chairHeightGiven");
    EXPECT_EQ(rebar.chair.height, 750);
    Type(page, "chairHeight", u"700"_s);
    EXPECT_EQ(rebar.chair.height, 700);
    EXPECT_TRUE(page.IsModified());
    // A pasted height that is no size is not taken; it stays as pasted for Apply to refuse.
    for (const QString& wrong : {u"-100"_s, u"12abc"_s}) {
        SCOPED_TRACE(wrong.toStdString());
        auto* edit = Find<QLineEdit>(page, "chairHeight");
        QApplication::clipboard()->setText(wrong);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(rebar.chair.height, 700);
        EXPECT_EQ(edit->text(), wrong);
        EXPECT_FALSE(page.Apply());
    }
    // A valid height goes back in first, so that unticking does not start from the refused text.
    Type(page, "chairHeight", u"700"_s);
    Click(page, "chairHeightGiven");
    EXPECT_EQ(rebar.chair.height, 0);

    Choose(page, "chairSpacingX", u"800"_s);
    EXPECT_EQ(rebar.chair.spacingX, 800);
    EXPECT_EQ(rebar.chair.spacingY, 800);
}

TEST_F(FootingPages, AChairLegThatIsNoLengthIsRefusedAsOnThePitPage)
{
    CRbISOSub2Dlg page(rebar, &mat);
    Show(page);
    const RbChairSpec before = rebar.chair;
    ScriptedPrompts prompts;
    ExpectApplyRefuses(page, {"chairA", "chairC", "chairE"}, {u"abc"_s, u"-1"_s, u"0"_s}, u"450"_s);
    // Three fields times three wrong texts make nine prompts, and the first one names A.
    EXPECT_EQ(prompts.Texts().size(), 9);
    EXPECT_EQ(prompts.Texts().front(), u"A: 0보다 크고 100000 이하인 정수를 입력하십시오."_s);
    Type(page, "chairA", u"-1"_s);
    EXPECT_EQ(rebar.chair.lengthA, 450) << "nothing typed after a wrong key is added to the old value";
    EXPECT_EQ(TextOf(page, "chairA"), u"-1"_s);
    Type(page, "chairA", u"450"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(rebar.chair.lengthC, 450);
    EXPECT_NE(rebar.chair.lengthE, before.lengthE);
}

TEST_F(FootingPages, WithoutAMatAreaTheTopBarsAndTheHeightStayEmpty)
{
    mat.areaType.reset();
    // F1 itself is given top layers, so the empty top bars below are due to the missing mat area
    // and not to the type.
    F1().layers = FootingLayers::TopAndBottom;
    rebar.topEnd.type = static_cast<int>(BarEndType::Straight);
    CRbISOSub2Dlg page(rebar, &mat);
    Show(page);
    EXPECT_FALSE(Find<QWidget>(page, "topBar")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(page, "topLayers")->isEnabled());
    EXPECT_EQ(TextOf(page, "chairHeight"), QString());
    // A straight top face has no hook to give; the stored one stays.
    EXPECT_TRUE(Find<QComboBox>(page, "topClearance")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(page, "topHook")->isEnabled());
    EXPECT_EQ(rebar.topEnd.hookLength, static_cast<int>(BarEndCode::StandardHook));
}

TEST_F(FootingPages, OtherAsksForANumberAndCancelTakesTheFirstEntry)
{
    CRbISOSub2Dlg page(rebar, &mat);
    Show(page);
    {
        // The script has to exist before Choose, which does not return until the boxes are closed.
        // It answers three in turn: "abc" is entered, the box that follows is accepted as it is,
        // and then 175 is entered and stored. The braces end this script before the next one
        // starts.
        ModalScript script({[](QWidget& box) {
                                box.findChild<QLineEdit*>()->setText(u"abc"_s);
                                static_cast<QDialog&>(box).accept();
                            },
                            [](QWidget& box) { static_cast<QDialog&>(box).accept(); },
                            [](QWidget& box) {
                                box.findChild<QLineEdit*>()->setText(u"175"_s);
                                static_cast<QDialog&>(box).accept();
                            }});
        Choose(page, "bottomClearance", u"Other"_s);
    }
    EXPECT_EQ(rebar.bottomEnd.endClearance, 175);
    {
        ModalScript script({[](QWidget& box) { static_cast<QDialog&>(box).reject(); }});
        Choose(page, "bottomHook", u"Other"_s);
    }
    EXPECT_EQ(TextOf(page, "bottomHook"), u"표준후크"_s);
    EXPECT_EQ(rebar.bottomEnd.hookLength, static_cast<int>(BarEndCode::StandardHook));
}

TEST_F(FootingPages, AMixedSpacingStaysAsItWasUnlessTouched)
{
    QoISO other = footing;
    RbISO second;
    second.AddMember(&other);
    second.chair.spacingX = 900;
    RbISO buffer;
    // The first copy, with true, starts the buffer and the second, with false, merges into it. The
    // spacings 1200 and 900 differ, so the box has no entry chosen (index -1) and applying the
    // buffer leaves both as they were, while the typed length A reaches both footings.
    rebar.CopyToEditBuffer(buffer, true);
    second.CopyToEditBuffer(buffer, false);
    CRbISOSub2Dlg page(buffer, &mat);
    Show(page);
    EXPECT_EQ(Find<QComboBox>(page, "chairSpacingX")->currentIndex(), -1);
    Type(page, "chairA", u"450"_s);
    ASSERT_TRUE(page.Apply());
    rebar.ApplyEditBuffer(buffer);
    second.ApplyEditBuffer(buffer);
    EXPECT_EQ(rebar.chair.spacingX, 1200);
    EXPECT_EQ(second.chair.spacingX, 900);
    EXPECT_EQ(second.chair.lengthA, 450);
}

TEST_F(FootingPages, TheShearPageComesOnlyForATypeWithShearBars)
{
    // Builds a fresh sheet for each count, so pages from an earlier call never add up. Without
    // bars to edit there are 2 pages, with them 5, and 6 once F1 has shear bars.
    const auto pageCount = [&](RbISO* edited) {
        COptionMainDlg sheet(u"독립기초"_s);
        AddIsoFootingPages(sheet, footing, edited, &mat);
        return sheet.Pages().size();
    };
    EXPECT_EQ(pageCount(nullptr), 2u);
    EXPECT_EQ(pageCount(&rebar), 5u);
    SetShearBars();
    EXPECT_EQ(pageCount(&rebar), 6u);
    // A buffer of several footings has none to ask.
    RbISO buffer;
    rebar.CopyToEditBuffer(buffer, true);
    EXPECT_EQ(pageCount(&buffer), 5u);

    CRbISOSub3Dlg page(rebar, &mat);
    Show(page);
    CheckLooks(page, u"iso_footing_shear"_s);
    // 1000 - 25*3 - 22*2 - 0 - 80 - 50 = 751.
    EXPECT_EQ(TextOf(page, "lowerHeight"), u"750"_s);
    EXPECT_FALSE(Find<QComboBox>(page, "lowerHookC")->isEnabled());
    Click(page, "lowerHeightGiven");
    Type(page, "lowerHeight", u"600"_s);
    EXPECT_EQ(rebar.shear.lowerHeight, 600);
    Choose(page, "capLegA", u"이음길이"_s);
    // The chosen text is stored as a code in the field, not as a length worked out from the bar.
    EXPECT_EQ(rebar.shear.capLegA, static_cast<int>(ShearLegCode::LapLength));
}

TEST_F(FootingPages, TheFlagsPageShowsItsPictureAndStoresAtOnce)
{
    CRbISOSub1Dlg page(rebar);
    Show(page);
    CheckLooks(page, u"iso_footing_flags"_s);
    // Compared with its former value, so the test does not depend on the default. Apply is not
    // called: the click alone has to store the flag.
    const int before = rebar.bottomStraight;
    Click(page, "bottomStraight");
    EXPECT_NE(rebar.bottomStraight, before);
    Click(page, "shortBarException");
    EXPECT_EQ(rebar.shortBarException, 1);
}

TEST_F(FootingPages, TheMemberPageSetsTheTypesThicknessAndShowsItsFoundation)
{
    F1().groundType = 1;
    QoISO picked;
    picked.SetTopLevel(0);
    CRbISOSub0Dlg page(picked, nullptr, false);
    Show(page);
    CheckLooks(page, u"iso_footing_member"_s);
    Choose(page, "mark", u"F1"_s);
    EXPECT_EQ(picked.GetName(), u"F1"_s);
    // Choosing the mark brought in the type's depth: top level 0 less 1000. Choosing Auto further
    // down stores the height as 0 instead.
    EXPECT_EQ(picked.GetBottomLevel(), -1000);
    EXPECT_EQ(TextOf(page, "foundation"), u"파일기초"_s);
    EXPECT_EQ(TextOf(page, "thickness"), u"1000"_s);
    Choose(page, "thickness", u"Auto"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(picked.GetHeight(), 0);
}

TEST_F(FootingPages, TheScanSheetShowsTheOptionsOfTheFootings)
{
    QoISO templateFooting;
    CRbScanOptDlg options(fixture.site.GetBuilding(), MemberKind::IsolatedFooting);
    // Given the scan options, the page hides the list of marks and takes the template's name from
    // scanMark. It holds their address, so options is declared first and outlives it.
    CRbISOSub0Dlg page(templateFooting, &options, false);
    Show(page);
    CheckLooks(page, u"iso_footing_scan"_s);
    EXPECT_EQ(TextOf(page, "keywords"), u" F"_s);
    EXPECT_FALSE(Find<QWidget>(page, "mark")->isVisible());
    Type(page, "scanMark", u"F2"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(templateFooting.GetName(), u"F2"_s);

    Show(options);
    CheckLooks(options, u"iso_footing_scan_options"_s);
    Type(options, "range", u"1600"_s);
    ASSERT_TRUE(options.Apply());
    EXPECT_EQ(fixture.GetSettings().footingScan.searchRange, 1600);
}

TEST_F(FootingPages, StripPagesTakeATypedHeightForEveryFootingOfAMixedEdit)
{
    QoLNF strip;
    strip.SetName(u"W1"_s);
    strip.SetTopLevel(0);
    strip.SetHeight(800);
    strip.faces.SetFaces(UcCurve({0, -300, 0}, {4000, -300, 0}), UcCurve({0, 300, 0}, {4000, 300, 0}));
    RbLNF first;
    first.AddMember(&strip);
    // A copy of first, so both work on the same strip and differ just in the chair height set
    // next.
    RbLNF second = first;
    second.chair.height = 500;
    RbLNF buffer;
    first.CopyToEditBuffer(buffer, true);
    second.CopyToEditBuffer(buffer, false);
    CRbLNFSub2Dlg page(buffer, &mat);
    Show(page);
    CheckLooks(page, u"strip_footing_bars"_s);
    // Half checked because the two heights differ. Typing needs no click on the box first, and 640
    // then replaces the height of both.
    EXPECT_EQ(Find<QCheckBox>(page, "chairHeightGiven")->checkState(), Qt::PartiallyChecked);
    Type(page, "chairHeight", u"640"_s);
    ASSERT_TRUE(page.Apply());
    first.ApplyEditBuffer(buffer);
    second.ApplyEditBuffer(buffer);
    EXPECT_EQ(first.chair.height, 640);
    EXPECT_EQ(second.chair.height, 640);

    CRbLNFSub0Dlg member(strip, true);
    Show(member);
    CheckLooks(member, u"strip_footing_member"_s);
    EXPECT_FALSE(Find<QWidget>(member, "mark")->isEnabled());
    CRbLNFSub1Dlg flags(first);
    Show(flags);
    CheckLooks(flags, u"strip_footing_flags"_s);
}

} // namespace
} // namespace kestrane
