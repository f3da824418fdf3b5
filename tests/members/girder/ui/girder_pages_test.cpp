/*
 * Tests the girder pages used outside the bar detail dialog: the scan options, the single member,
 * and the groups of girders that form chains. The pages are built directly on objects from the
 * test site, shown, worked through named widgets, and then compared with those objects. The member
 * page has two forms, chosen by whether it is given a scan options page. For the group page, the
 * girders first go through the chain builder, and the page works on the resulting lists, which
 * must outlive it.
 */
#include "core/app_core.h"
#include "members/column/qo_column.h"
#include "members/girder/chain_builder.h"
#include "members/girder/girder_chain.h"
#include "members/girder/ui/girder_group_page.h"
#include "members/girder/ui/girder_member_page.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "members/girder/ui/girder_editor.h"
#include "model/object_edit_state.h"
#include "records/ent_list.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/controls/color_button.h"
#include "widgets/dialogs/option_sheet.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QScopeGuard>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct GirderPages : testing::Test {
    TestGirders site;

    GirderPages() { RegisterGirderEditor(); }

    BuildingObject& Building() { return site.GetBuilding(); }

    // Turns loose girders into the form the group page expects. The builder takes its input from
    // its list of remaining girders and returns chains sorted by direction; merging them, which
    // uses up that list, leaves a single entry, so the tests find every chain under chains[0].
    MemberGroupLists Chains(const QoGirderPtrArray& girders)
    {
        QoGirderChainBuilder builder(5, 1000);
        for (QoGirder* g : girders)
            builder.remaining.push_back(g);
        MemberGroupLists directions;
        builder.BuildChains(directions);
        MemberGroupLists chains;
        chains.push_back(std::move(directions).Merge());
        return chains;
    }
};

TEST_F(GirderPages, TheScanOptionsPageStoresTenthsAndSavesOnlyAChange)
{
    CRbScanOptDlg page(Building(), MemberKind::Girder);
    Show(page);
    CheckLooks(page, u"girder_scan_options"_s);
    EXPECT_EQ(TextOf(page, "pointTolerance"), u"1.0"_s);
    EXPECT_EQ(TextOf(page, "angleTolerance"), u"1.00"_s);
    Type(page, "pointTolerance", u"1.25"_s);
    Type(page, "angleTolerance", u"0.3"_s);
    Type(page, "keywords", u"G,TG"_s);
    ASSERT_TRUE(page.Apply());
    // Tolerances are kept as whole tenths and the rest is cut off: 1.25 is 12.5 tenths, stored as
    // 12, and 0.3 is stored as 3.
    EXPECT_EQ(Building().settings.girderScan.pointTolerance, 12);
    EXPECT_EQ(Building().settings.girderScan.angleTolerance, 3);
    EXPECT_EQ(Building().settings.girderScan.nameKeywords, u"G,TG"_s);
    // Fills the fields from the stored options again, so the page now shows 1.2 instead of the
    // typed 1.25.
    page.ShowOptions();
    EXPECT_EQ(TextOf(page, "pointTolerance"), u"1.2"_s);
    EXPECT_EQ(TextOf(page, "angleTolerance"), u"0.30"_s);

    ScriptedPrompts prompts;
    // The reset asks first, so its Yes has to be waiting before the button is clicked.
    prompts.WillAnswer(Answer::Yes);
    Click(page, "reset");
    EXPECT_EQ(page.Options().pointTolerance, 10);
    // The building keeps its options until the page is applied.
    EXPECT_EQ(Building().settings.girderScan.pointTolerance, 12);
}

TEST_F(GirderPages, TheMemberPageEditsMarkFckAndLevelsAndReverseKeepsTheLevelsShown)
{
    QoGirder* girder = site.AddMember(UcCurve({0, 0}, {6000, 0}));
    girder->SetTopLevel(0);
    girder->SetBottomLevel(300);
    CRbGirderSub0Dlg page(*girder, nullptr);
    Show(page);
    CheckLooks(page, u"girder_member"_s);
    EXPECT_EQ(TextOf(page, "length"), u"6000"_s);
    EXPECT_EQ(TextOf(page, "startLevel"), u"0"_s);
    EXPECT_EQ(TextOf(page, "endLevel"), u"300"_s);
    // A copy, not a reference, since the reversal changes the girder's own points.
    const UcPoint start = girder->faces.first.start;
    Click(page, "reverse");
    EXPECT_EQ(girder->faces.first.end, start);
    // Reversing swaps the ends of the line but not the levels as shown: the start field still
    // reads 0, although the start is now the other end.
    EXPECT_EQ(TextOf(page, "startLevel"), u"0"_s);
    EXPECT_EQ(TextOf(page, "length"), u"6000"_s);
    // The typed level reaches the girder through Apply; the strength chosen further down does so
    // without it.
    Type(page, "endLevel", u"150"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(girder->GetBottomLevel(), 150);
    EXPECT_EQ(girder->GetName(), u"G1"_s);

    // "Other" takes a strength only within 0.1 to 1000 MPa, and says which range it wants.
    const auto typeFck = [](const QString& text) {
        return [text](QWidget& box) {
            // The box is searched by widget type and its first line edit is taken, so no object
            // name is needed.
            box.findChild<QLineEdit*>()->setText(text);
            static_cast<QDialog&>(box).accept();
        };
    };
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Ok);
    // Two boxes are expected: 2000 is above 1000 and brings the one message, after which the
    // second box takes 27.
    const ModalScript script({typeFck(u"2000"_s), typeFck(u"27"_s)});
    Choose(page, "fck", u"Other"_s);
    EXPECT_EQ(girder->GetOwnFck(), 27);
    EXPECT_EQ(TextOf(page, "fck"), u"27"_s);
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_TRUE(prompts.Texts()[0].contains(u"1000"_s)) << prompts.Texts()[0].toStdString();
}

TEST_F(GirderPages, TheMemberPageInScanModeShowsTheScanOptionsAndFollowsTheirColour)
{
    // This girder is only a template for the scan, with a floor and no geometry, which is why a
    // length would mean nothing here.
    QoGirder pattern;
    pattern.SetFloor(TestGirders::kFloor);
    COptionMainDlg sheet(u"자동스캔"_s);
    auto* options = new CRbScanOptDlg(Building(), MemberKind::Girder);
    // Passing the options page, where the test before passes null, puts the member page into scan
    // mode. The options page has to be created first for that.
    auto* member = new CRbGirderSub0Dlg(pattern, options);
    sheet.AddPage(u"1"_s, u"구조물"_s);
    sheet.AddPage(u"11"_s, u"보"_s, member);
    sheet.AddPage(u"12"_s, u"스캔옵션"_s, options);
    Show(sheet);
    CheckLooks(sheet, u"girder_scan_sheet"_s);
    EXPECT_FALSE(Find<QLineEdit>(*member, "length")->isVisible());
    // Each recognised girder takes the mark drawn beside it: the template's mark is an empty, locked box.
    EXPECT_FALSE(Find<QComboBox>(*member, "mark")->isVisible());
    // This also proves that the member page is the one on display; on a covered page the checks
    // for hidden fields would pass whatever its mode.
    EXPECT_TRUE(Find<QLineEdit>(*member, "scanMark")->isVisible());
    EXPECT_TRUE(Find<QLineEdit>(*member, "scanMark")->isReadOnly());
    EXPECT_TRUE(Find<QWidget>(*member, "setColor")->isVisible());
    EXPECT_TRUE(Find<QLineEdit>(*member, "startLevel")->isReadOnly());
    EXPECT_EQ(TextOf(*member, "largeLetters"), u" G"_s);
    EXPECT_EQ(TextOf(*member, "smallLetters"), u" B"_s);

    // "Set" offers the colour dialog and a pick in the drawing; the colour chosen reaches the scan options.
    QStringList offered;
    // The click opens two windows in turn, the menu and then the colour dialog. The menu's texts
    // are collected here and compared after the click, when both windows have closed.
    const ModalScript script({[&](QWidget& window) {
                                  auto& menu = static_cast<QMenu&>(window);
                                  for (const QAction* action : menu.actions())
                                      offered << action->text();
                                  // Making the first entry active and pressing Return picks
                                  // "SetColor" without depending on where the menu appears.
                                  menu.setActiveAction(menu.actions()[0]);
                                  QTest::keyClick(&menu, Qt::Key_Return);
                              },
                              [](QWidget& dialog) {
                                  Type(dialog, "color", u"3"_s);
                                  static_cast<QDialog&>(dialog).accept();
                              }});
    Click(*member, "setColor");
    EXPECT_EQ(offered, (QStringList{u"SetColor"_s, u"Set From Entity ..."_s}));
    EXPECT_EQ(options->Options().markColor, 3);
    // The options page's own button has to follow too, otherwise that page would still show the
    // old colour.
    EXPECT_EQ(Find<CSetColorButton>(*options, "scanColor")->GetColorIndex(), 3);
}

TEST_F(GirderPages, TheGroupPageReversesChainsWithTheirLevelsAndRefusesAMarkWithoutAType)
{
    // The levels rise steadily along the chain, 0 to 100 and on to 200, so each end can be told
    // apart after the reversal.
    QoGirderPtrArray girders = site.AddMembers({.spans = {6000, 6000}});
    girders[0]->SetTopLevel(0);
    girders[0]->SetBottomLevel(100);
    girders[1]->SetTopLevel(100);
    girders[1]->SetBottomLevel(200);
    MemberGroupLists chains = Chains(girders);
    ASSERT_EQ(chains[0].GetCount(), 1);
    // The supports show beside the groups.
    std::vector<std::unique_ptr<QoColumn>> columns;
    // The floor list holds plain pointers into the vector of columns above, which owns them and
    // therefore has to live as long as the page.
    MemberList floor;
    // The columns are 600 wide and 6600 apart, which leaves the clear 6000 of each span between
    // them: the first covers 0 to 600 and the second 6600 to 7200.
    for (const double x : {300.0, 6900.0, 13500.0}) {
        auto& column = columns.emplace_back(std::make_unique<QoColumn>());
        column->Init(u"C1"_s, TestGirders::kFloor);
        column->SetOutline(PointList{{x - 300, -300}, {x + 300, -300}, {x + 300, 300}, {x - 300, 300}}, {x, 0});
        floor.push_back(column.get());
    }
    MemberList none;
    CRbGirderMakeDlg page(chains, floor, none);
    Show(page);
    auto* tree = Find<QTreeWidget>(page, "groupTree");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), u"item_1"_s);
    // The button pressed below acts on the selected groups, so the only group is selected first.
    tree->topLevelItem(0)->setSelected(true);
    CheckLooks(page, u"girder_groups"_s);

    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    prompts.WillAnswer(Answer::Ok);
    page.PressExtraButton(ExtraButton::Second);
    const QoObject* first = page.GetSelectedGroups()[0]->members[0];
    EXPECT_EQ(first, girders[1]);
    // The end that was 200 high is now the start, and stays 200 high.
    EXPECT_EQ(girders[1]->GetTopLevel(), 200);
    // The whole run is turned round, from 0, 100, 200 to 200, 100, 0, so the girder that used to
    // come first now ends at 0.
    EXPECT_EQ(girders[0]->GetBottomLevel(), 0);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(chains[0][0].members[0], girders[1]);

    // The new mark has no type, so Apply returns false and the chains keep the order from the
    // successful Apply before.
    girders[0]->SetName(u"G9"_s);
    prompts.WillAnswer(Answer::Ok);
    EXPECT_FALSE(page.Apply());
    EXPECT_EQ(chains[0][0].members[0], girders[1]);
}

TEST_F(GirderPages, ADoubleClickInTheDrawingSelectsTheGroupsOfTheClickedGirdersWhileTheGroupPageIsOpen)
{
    QoGirderPtrArray row = site.AddMembers({.spans = {6000, 6000}});
    QoGirder* across = site.AddMember(UcCurve({0, 8000}, {5000, 8000}));
    QoGirderPtrArray other{across};
    // Only the second girder of the row gets a handle. A click on it must still select the whole
    // group, which the test recognises by its first member, row[0].
    row[1]->SetEntityHandle(UcEntId(0x2A));
    other[0]->SetEntityHandle(UcEntId(0x2B));
    QoGirderPtrArray all = row;
    all.push_back(other[0]);
    MemberGroupLists chains = Chains(all);
    ASSERT_EQ(chains[0].GetCount(), 2);
    CAppCore core(RunMode::Temporary, 0);
    theCore = &core;
    // Declared after the core, the guard runs before the core is destroyed, also when an assertion
    // ends the test early, so the global pointer never outlives its object.
    const auto detach = qScopeGuard([] { theCore = nullptr; });
    MemberList none;
    // Offers the core a picked line with the given handle, as a double click would, and returns
    // whether anything took the click.
    const auto clicked = [&](std::int64_t handle) {
        UcEntList picked;
        picked.AddLine({0, 0}, {1, 0})->handle = UcEntId(handle);
        return core.OfferDoubleClick(picked);
    };
    const auto selectedFirst = [](const CRbGirderMakeDlg& page) {
        std::vector<const QoObject*> firsts;
        for (const MemberGroup* group : page.GetSelectedGroups())
            firsts.push_back(group->members[0]);
        return firsts;
    };
    {
        // The block limits the life of the page, so that it is gone when the last click is
        // offered.
        CRbGirderMakeDlg page(chains, none, none);
        Show(page);
        ASSERT_TRUE(clicked(0x2A));
        EXPECT_EQ(selectedFirst(page), std::vector<const QoObject*>{row[0]});
        ASSERT_TRUE(clicked(0x2B));
        EXPECT_EQ(selectedFirst(page), std::vector<const QoObject*>{other[0]});
        // A click on something that is no member of a group leaves nothing selected.
        ASSERT_TRUE(clicked(0x99));
        EXPECT_TRUE(page.GetSelectedGroups().empty());
    }
    // Once the page has gone, a double click opens its member again.
    EXPECT_FALSE(clicked(0x2A));
}

} // namespace
} // namespace kestrane
