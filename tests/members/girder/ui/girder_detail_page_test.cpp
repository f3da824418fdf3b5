// The girder rebar sheet's detail page, alone and on the road from the member manager into the real host.
#include "cadlink/pick_requests.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/girder/construction_joints.h"
#include "members/girder/ui/girder_detail_page.h"
#include "members/girder/ui/girder_editor.h"
#include "members/girder/ui/girder_member_info_page.h"
#include "girder_tab_fixture.h"
#include "model/object_edit_state.h"
#include "records/canvas/canvas.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/tag_xdata.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/controls/list_control.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

/// A page for one tab, which counts what its host asks of it.
class CountingTabPage : public GirderTabPage {
public:
    using GirderTabPage::GirderTabPage;
    // Only counts and leaves the girder alone, so the numbers tell purely of the host's calls.
    void LoadPage() override { ++loads; }
    void ApplyPage() override { ++applies; }
    int loads = 0;
    int applies = 0;
};

// Puts counting pages in place of the real ones for as long as it lives. The registry belongs to
// the dialog class and not to one sheet, so this has to exist before a test builds its sheet.
struct TabPages {
    TabPages()
    {
        // Only these tabs, whatever an editor registered before.
        for (int i = 0; i < kGirderDetailTabCount; ++i)
            CRbGirderSub1Dlg::RegisterTabPage(static_cast<GirderDetailTab>(i), {});
        // Three tabs get a page; the others stay without one, which is how the sheet's tab bar
        // comes to show three.
        for (GirderDetailTab tab : {GirderDetailTab::MemberInfo, GirderDetailTab::MainBars,
                                    GirderDetailTab::Stirrups}) {
            // The factory keeps a pointer to this object, so no sheet may ask for a page after it
            // has gone.
            CRbGirderSub1Dlg::RegisterTabPage(tab, [this, tab](CRbGirderSub1Dlg&) {
                auto* page = new CountingTabPage;
                // Remembers the page without owning it. A second sheet would replace the entry
                // with its own page.
                pages[static_cast<int>(tab)] = page;
                return page;
            });
        }
    }
    ~TabPages()
    {
        // Takes the factories out again, since they would otherwise point to a destroyed object
        // when a later test opens a sheet.
        for (int i = 0; i < kGirderDetailTabCount; ++i)
            CRbGirderSub1Dlg::RegisterTabPage(static_cast<GirderDetailTab>(i), {});
    }
    // Valid only for one of the three registered tabs, and only once a sheet has made its page;
    // until then the entry is null.
    CountingTabPage& operator[](GirderDetailTab tab) const { return *pages[static_cast<int>(tab)]; }
    std::array<CountingTabPage*, kGirderDetailTabCount> pages{};
};

// Compares whole texts, so a search for "G1" does not count a "G10".
int CountTexts(const KtDrawLib& canvas, const QString& text)
{
    return static_cast<int>(std::ranges::count_if(canvas.figures.texts,
                                                  [&](const CanvasText& each) { return each.text == text; }));
}

// The tabs are registered while the fixture is built, ahead of each test's body and so ahead of
// its sheet.
struct GirderDetailPage : testing::Test {
    TestGirders site;
    TabPages tabs;
};

TEST_F(GirderDetailPage, ListsTheSpansAndTheTabsThatDisableTheListForTheWholeGirder)
{
    site.AddType(u"G2"_s);
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600, {u"G1"_s, u"G2"_s}});
    CRbGirderSub1Dlg page;
    page.resize(900, 620);
    page.LoadGirder(&girder);
    Show(page);
    CheckLooks(page, u"girder_detail_page"_s);

    auto* list = Find<KtListCtrlExt>(page, "memberList");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), u"1"_s);
    EXPECT_EQ(list->topLevelItem(1)->text(1), u"G2"_s);
    EXPECT_EQ(page.GetSelectedRows(), std::vector<int>{0});
    ASSERT_EQ(page.GetSelectedSpans().size(), 1u);
    // The selection points at the spans of the very girder that was loaded; the page makes no copy
    // of its own.
    EXPECT_EQ(page.GetSelectedSpans()[0], &girder.spans[0]);
    EXPECT_EQ(TextOf(page, "girderType"), u"GIRDER"_s);

    auto* bar = Find<QTabBar>(page, "pageTabs");
    ASSERT_EQ(bar->count(), 3) << "only the tabs that have a page";
    EXPECT_EQ(bar->tabText(1), u"주철근"_s);
    EXPECT_EQ(tabs[GirderDetailTab::MemberInfo].loads, 1);
    // The index is the place in the bar, which holds only tabs with a page, and need not equal the
    // tab's enum value.
    bar->setCurrentIndex(1);
    EXPECT_EQ(page.GetCurrentTab(), GirderDetailTab::MainBars);
    // Main bars are edited for the whole girder, so choosing a span would have no meaning here.
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(tabs[GirderDetailTab::MainBars].loads, 2) << "loaded with the sheet, and again when shown";
    bar->setCurrentIndex(0);
    EXPECT_TRUE(list->isEnabled());

    // The stirrup page keeps its controls in the spans selected before the selection moves on.
    bar->setCurrentIndex(2);
    // The page must be applied while the old span is still selected; applied afterwards, its
    // values would go into the newly chosen span.
    page.SelectSpanRow(1);
    EXPECT_EQ(tabs[GirderDetailTab::Stirrups].applies, 1);
    EXPECT_EQ(page.GetSelectedRows(), std::vector<int>{1});

    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(tabs[GirderDetailTab::MainBars].applies, 1);
    // One from the change of selection and one from this Apply.
    EXPECT_EQ(tabs[GirderDetailTab::Stirrups].applies, 2);
    EXPECT_EQ(tabs[GirderDetailTab::MemberInfo].applies, 0) << "the member information page applies nothing";
}

TEST_F(GirderDetailPage, ThePreviewDrawsTheGirderItsTypeMarksAndTheDimensionsOfTheTab)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600, {u"G1"_s, u"G1"_s}});
    CRbGirderSub1Dlg page;
    page.resize(900, 620);
    page.LoadGirder(&girder);
    Show(page);
    const KtDrawLib& canvas = page.Preview().canvas;
    EXPECT_EQ(CountTexts(canvas, u"G1"_s), 2) << "one type mark for each span";
    EXPECT_FALSE(canvas.figures.fills.empty()) << "the elevation is filled";
    EXPECT_FALSE(canvas.figures.polylines.empty()) << "the faces and the bars";
    // Over the selected span only: support, clear span and support.
    EXPECT_EQ(canvas.figures.dimensions.size(), 3u);

    Find<QTabBar>(page, "pageTabs")->setCurrentIndex(1);
    // Twice the three of the single selected span, now that both spans are measured. Changing the
    // tab is enough to redraw the preview.
    EXPECT_EQ(page.Preview().canvas.figures.dimensions.size(), 6u) << "the main bars' tab measures all spans";
}

TEST_F(GirderDetailPage, ChoosingBeamMarksTheEditAndTheMultipleEditShowsOnlyItsName)
{
    RbGirder& girder = site.AddGirder();
    ObjectManagerEditState& state = GetEditState();
    // The edit state is shared by the whole process, so a mark left by an earlier test would make
    // the expectation below pass by itself.
    state.Reset();
    CRbGirderSub1Dlg page;
    page.LoadGirder(&girder);
    Show(page);
    Choose(page, "girderType", u"BEAM"_s);
    // The girder itself was loaded and not a clone, so the choice shows in it at once, without
    // Apply.
    EXPECT_EQ(girder.isSmallGirder, CRbGirderSub1Dlg::kGirderTypeBeam);
    EXPECT_TRUE(state.modified);
    EXPECT_TRUE(page.IsModified());
    state.Reset();

    RbGirder& other = site.AddGirder({{4000}, 600});
    std::unique_ptr<RbObject> copy = girder.Clone();
    auto& buffer = static_cast<RbGirder&>(*copy);
    // The first girder, with true, starts the buffer; each further one, with false, is merged into
    // it. The order therefore matters.
    girder.CopyToEditBuffer(buffer, true);
    other.CopyToEditBuffer(buffer, false);
    page.LoadGirder(&buffer);
    EXPECT_EQ(Find<KtListCtrlExt>(page, "memberList")->topLevelItem(0)->text(1), u"Girder"_s);
    const KtDrawLib& canvas = page.Preview().canvas;
    // A single text also means that no type marks are drawn: two girders merged into one buffer
    // have no common elevation to show.
    ASSERT_EQ(canvas.figures.texts.size(), 1u);
    EXPECT_EQ(canvas.figures.texts[0].text, u"MULTI-EDIT"_s);
}

TEST_F(GirderDetailPage, ApplyHandsTheEditToTheRebarObjectsAndClearsTheChange)
{
    RbGirder& girder = site.AddGirder();
    RbObjectList edited{&girder};
    ObjectManagerEditState& state = GetEditState();
    state.Reset();
    // Names the objects that are to receive the edit. The state keeps only a pointer, so the list
    // has to outlive its use.
    state.editedRbObjects = &edited;
    std::unique_ptr<RbObject> copy = girder.Clone();
    // The sheet works on this clone, as in a real edit, which is what lets the next expectations
    // tell apart the edit and its hand-over.
    auto& buffer = static_cast<RbGirder&>(*copy);
    CRbGirderSub1Dlg page;
    page.LoadGirder(&buffer);
    Show(page);
    Choose(page, "girderType", u"BEAM"_s);
    EXPECT_EQ(girder.isSmallGirder, CRbGirderSub1Dlg::kGirderTypeGirder) << "the sheet edits a copy";
    // Applied may follow only an Apply that returned true, so a refusal ends the test here.
    ASSERT_TRUE(page.Apply());
    page.Applied();
    EXPECT_EQ(girder.isSmallGirder, CRbGirderSub1Dlg::kGirderTypeBeam);
    EXPECT_FALSE(state.modified) << "so that the drawing button can be used again";
    // The clone's values are taken over, but the object's own link to its member girder must
    // survive that.
    EXPECT_EQ(girder.GetGirders().GetCount(), 1) << "the rebar object keeps its members";
    // Done while the list that the state was pointed to still exists.
    state.Reset();
}

TEST_F(GirderDetailPage, TheDrawingMenuOffersThePourPartsOfTheJoints)
{
    RbGirder& girder = site.AddGirder({{6000, 6000}, 600});
    ASSERT_TRUE(AddJoint(girder.spans, 6300, 1, 24));
    GetEditState().Reset();
    CRbGirderSub1Dlg page;
    page.LoadGirder(&girder);
    Show(page);
    QStringList shown;
    std::vector<bool> enabled;
    // The menu blocks DrawRebar until it closes, so the script has to be in place before the call.
    const ModalScript script({[&](QWidget& window) {
        auto* menu = qobject_cast<QMenu*>(&window);
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions()) {
            // Texts and states are copied while the menu is open and compared after DrawRebar has
            // returned.
            shown << action->text();
            enabled.push_back(action->isEnabled());
        }
        // Closes without a choice, so no pour part is picked.
        menu->close();
    }});
    page.DrawRebar();
    EXPECT_EQ(shown, (QStringList{u"C.J. = All"_s, u"C.J. = 1"_s, u"C.J. = 2"_s, u"C.J. = 3"_s, u"C.J. = 4"_s}));
    // One joint divides the girder into two pours: "All", 1 and 2 can be chosen, while 3 and 4 are
    // listed but disabled.
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, false, false}));
}

// Counts the inserts in the host's drawing that carry this program's tag data and are recognised
// as a rebar tag. A failed read gives 0, which the caller's expectation of more than 0 reports.
int CountBarTags(TestCad& cad)
{
    int count = 0;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read)
            count += GetRebarTagKind(ent) != TagKind::None ? 1 : 0;
    }
    return count;
}

// Uses no fixture with counting pages, because the drawing needs the pages that the girder editor
// registers.
TEST(GirderSheetRoad, FromTheManagerTheSheetDrawsTheSelectedGirderIntoTheHost)
{
    ScriptedPrompts prompts;
    TestCad cad;
    TestGirders site;
    RegisterGirderEditor();
    site.AddGirder({{6000}, 600});
    HostContext context(cad);
    CObjectManagerDlg manager(site.GetBuilding(), TestGirders::kFloor, MemberKind::Girder);
    Show(manager);
    auto* members = Find<KtGridCtrl>(manager, "members");
    // The fixed rows are the header, so their count is the index of the first member.
    ClickGridCell(*members, members->GetFixedRowCount(), 1);

    QString startPage;
    bool drawEnabled = false;
    // The user's point and Enter are queued beforehand, because the drawing asks for them inside
    // the blocking call below.
    cad.user.Click({0, 0}).Enter();
    const ModalScript script({[&](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        auto* page = dynamic_cast<CRbGirderSub1Dlg*>(sheet.CurrentPage());
        ASSERT_TRUE(page) << "the sheet opens on the detail page";
        CheckLooks(sheet, u"girder_rebar_sheet"_s);
        drawEnabled = Find<QPushButton>(sheet, "drawRebar")->isEnabled();
        // The sheet has to give way while the host takes the point and come back afterwards, which
        // is why its visibility is checked next.
        Click(sheet, "drawRebar");
        EXPECT_TRUE(page->GetDrawingProblems().isEmpty()) << page->GetDrawingProblems().join(u'\n').toStdString();
        EXPECT_TRUE(sheet.isVisible()) << "the sheet comes back after the drawing";
        Click(sheet, "ok");
    }});
    Click(manager, "edit");
    // Set only inside the script, so it also fails when the sheet never opened.
    EXPECT_TRUE(drawEnabled);
    EXPECT_GT(CountBarTags(cad), 0) << "the drawing's bar tags reached the host";
    // The registry outlasts the test, so the editor is taken out for those that follow.
    UnregisterMemberKindEditor(MemberKind::Girder);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

struct GirderMemberInfoPage : testing::Test {
    // Registered anew for each test, since the counting tabs of the other fixture clear the
    // registry when they go.
    GirderMemberInfoPage() { RegisterGirderEditor(); }
    ~GirderMemberInfoPage() override { UnregisterMemberKindEditor(MemberKind::Girder); }

    // Loads the girder into the host and returns its member information page, which the host
    // keeps. The cast to a reference throws if another class of page is registered, which ends the
    // test at once.
    CRbGirderSub10Dlg& Open(CRbGirderSub1Dlg& host, RbGirder& girder)
    {
        host.resize(900, 620);
        host.LoadGirder(&girder);
        Show(host);
        return dynamic_cast<CRbGirderSub10Dlg&>(*host.GetTabPage(GirderDetailTab::MemberInfo));
    }

    TestGirders site;
};

TEST_F(GirderMemberInfoPage, ShowsTheSpansTypeAndEditsTheEndsOfTheGirder)
{
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
    // Needed so that the modified mark checked below can only come from the click.
    GetEditState().Reset();
    CRbGirderSub1Dlg host;
    CRbGirderSub10Dlg& page = Open(host, girder);
    CheckLooks(host, u"girder_member_info"_s);
    EXPECT_EQ(TextOf(page, "mark"), u"G1"_s);
    EXPECT_EQ(TextOf(page, "width"), u"400"_s);
    EXPECT_EQ(TextOf(page, "depth"), u"700"_s);
    EXPECT_EQ(TextOf(page, "mainDiameter"), u"22"_s);
    EXPECT_EQ(TextOf(page, "stirrupDiameter"), u"10"_s);
    EXPECT_FALSE(Find<QComboBox>(page, "sideGrade")->isEnabled()) << "G1 has no side bars";

    // The first span has the girder's left end, not its right one.
    EXPECT_EQ(TextOf(page, "leftWidth"), u"600"_s);
    EXPECT_TRUE(Find<QLineEdit>(page, "leftWidth")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>(page, "rightWidth")->isEnabled());
    EXPECT_TRUE(TextOf(page, "rightWidth").isEmpty());

    // Both ends sit in one span, so the right one is noted to show that a click on the left leaves
    // it alone.
    const SpanEndCode rightBefore = girder.spans[0].GetRightEndCode();
    auto* leftOuter = Find<QCheckBox>(page, "leftOuter");
    const bool wasOuter = leftOuter->isChecked();
    leftOuter->click();
    // Works from either starting state, so the test does not depend on which end code a new girder
    // gets.
    EXPECT_EQ(girder.spans[0].GetLeftEndCode(), wasOuter ? SpanEndCode::Inner : SpanEndCode::Outer);
    EXPECT_EQ(girder.spans[0].GetRightEndCode(), rightBefore);
    EXPECT_TRUE(GetEditState().modified);

    // The click below opens a box for the value, and the script that answers it must be waiting by
    // then.
    const ModalScript script({[](QWidget& box) {
        Type(box, "value", u"650"_s);
        Click(box, "ok");
    }});
    QTest::mouseClick(Find<QLineEdit>(page, "leftWidth"), Qt::LeftButton);
    // The new width need not have arrived when the mouse click returns, so the test waits for it.
    WaitUntil([&girder] { return girder.spans[0].GetLengths().leftSupport == 650; });
    EXPECT_EQ(girder.spans[0].GetLengths().leftSupport, 650);

    host.SelectSpanRow(1);
    // Still 600, although the left end is now 650: each end of the girder keeps its own width.
    EXPECT_EQ(TextOf(page, "rightWidth"), u"600"_s) << "the last span has the right end";
    EXPECT_FALSE(Find<QLineEdit>(page, "leftWidth")->isEnabled());
}

TEST_F(GirderMemberInfoPage, AMultipleEditShowsTheCommonEndsAndLeavesDifferingOuterEndsAlone)
{
    RbGirder& one = site.AddGirder({{6000}, 600});
    RbGirder& other = site.AddGirder({{4000}, 500});
    // Chosen as the opposite of the first girder's code, so that the two differ whatever the
    // default is.
    const SpanEndCode flipped =
        one.spans[0].GetLeftEndCode() == SpanEndCode::Outer ? SpanEndCode::Inner : SpanEndCode::Outer;
    other.spans[0].SetEndCodes(flipped, flipped);
    std::unique_ptr<RbObject> copy = one.Clone();
    auto& buffer = static_cast<RbGirder&>(*copy);
    one.CopyToEditBuffer(buffer, true);
    other.CopyToEditBuffer(buffer, false);
    CRbGirderSub1Dlg host;
    CRbGirderSub10Dlg& page = Open(host, buffer);
    auto* leftOuter = Find<QCheckBox>(page, "leftOuter");
    // Partly checked stands for differing values. With the box disabled as well, no click can
    // force one code on both girders.
    EXPECT_EQ(leftOuter->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(leftOuter->isEnabled());
    EXPECT_TRUE(TextOf(page, "leftWidth").isEmpty()) << "600 and 500 differ";
    EXPECT_TRUE(TextOf(page, "mark").isEmpty());
    EXPECT_FALSE(Find<QComboBox>(page, "mainGrade")->isEnabled());
}

} // namespace
} // namespace kestrane
