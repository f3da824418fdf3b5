// The mat window's pages of attached members in a window of the program: which commands the list enables,
// the isolated footings' schedule check with the DB-check window of those that fail, and the members'
// sheets: the tower-crane footing's page, the pit's pages while the window is open, and the page that a
// sheet remembers.
#include "members/mat/ui/footing_pages.h"

#include "base/messages.h"
#include "base/number_rule.h"
#include "core/app_core.h"
#include "core/model_parts.h"
#include "dialogs/object-manager/member_db_check_window.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "members/footing/ui/tower_page.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/attached_sheets.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/polygon_pages.h"
#include "platform/ui/screen_fit.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/screens.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/gl/gl_part.h"
#include "widgets/gl/gl_view.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/window_tools.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::CheckLooks;
using test::Find;
using test::ModalScript;

// A program with a core, a floor and one mat window open in it. The core is published through the
// global theCore for the site's lifetime, so two sites must not overlap.
struct AttachedSite {
    AttachedSite() : core(RunMode::Temporary, 0)
    {
        theCore = &core;
        RegisterMatKinds();
        RegisterMatWindows();
        fixture.GetFloor();
        fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
    }
    ~AttachedSite()
    {
        // The windows are closed first, while theCore is still set and the floor exists. Just the
        // mat's window is closed here; a test that opens another kind has to close that itself.
        CObjectXDBChkDlg::CloseWindow();
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        theCore = nullptr;
    }

    /// A mat, or a flat slab, of one region 12000 x 8400, or of none.
    CRbFootSlabDlg& Open(bool withRegion = true, MemberKind kind = MemberKind::Mat)
    {
        FloorObject& floor = fixture.GetFloor();
        auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>(true, kind)));
        if (withRegion) {
            mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
            mat.AlignRegionVertices();
        }
        // The window is kept by the program and not by the site, so this pointer dangles once
        // CloseWindow has run.
        window = CRbFootSlabDlg::Open(kind, &static_cast<RbFSlab&>(*floor.AddRbObjectFor(&mat)),
                                      Placement::InProgram);
        return *window;
    }
    /// An isolated footing F1 of the schedule's 1500 x 2000, or of another size, in the window's mat.
    QoISO& AddFooting(double x, double width = 1500)
    {
        auto footing = std::make_unique<QoISO>();
        footing->SetName(u"F1"_s);
        footing->SetFromPolygon(FootingSite::Box(x, 1000, x + width, 3000));
        footing->OrientToType();
        // The levels 0 and -800 give the thickness of 800 that the list shows.
        footing->SetTopLevel(0);
        footing->SetBottomLevel(-800);
        QoFSlab& mat = window->EditMat();
        auto rebar = std::make_unique<RbISO>();
        // The rebar keeps to the footing by its address. Moving the unique_ptr into the mat
        // afterwards does not move the footing itself, so that address stays good.
        rebar->AddMember(footing.get());
        mat.memberRebars.push_back(std::move(rebar));
        // The reference is to the footing and not to its place in the vector, so it stays valid
        // when more footings are added.
        return *mat.isoFootings.emplace_back(std::move(footing));
    }
    template <class Page>
    Page& PageOf(MatPage page)
    {
        // The cast is unchecked: the caller has to name the class that really stands behind the
        // page.
        return *static_cast<Page*>(window->GetPage(page));
    }

    CAppCore core;
    FootingSite fixture;
    ScriptedPrompts prompts;
    CRbFootSlabDlg* window = nullptr;
};

// Looks a button up by its object name, which must exist on the page. Qt also reports a widget as
// disabled when one of its parents is.
bool Enabled(const QWidget& page, const char* name)
{
    return page.findChild<QWidget*>(QLatin1String(name))->isEnabled();
}

// Each button is compared in both directions, so one that is enabled too early fails as surely as
// one that is missing.
TEST(MatAttachedPages, AnEmptyListOffersOnlyAddAndAMatWithoutRegionsNotEvenThat)
{
    struct Case {
        bool withRegion;
        std::vector<const char*> enabled;
    };
    // Adding needs a region to put the member in; the tools need nothing and stay available.
    const std::vector<Case> cases{{true, {"add", "tools"}}, {false, {"tools"}}};
    for (const Case& each : cases) {
        AttachedSite site;
        site.Open(each.withRegion);
        for (const MatPage kind : {MatPage::Pits, MatPage::Towers, MatPage::IsoFootings, MatPage::StripFootings}) {
            const QWidget& page = *site.window->GetPage(kind);
            for (const char* name : {"add", "tools", "properties", "selectAtScreen", "selectMulti", "delete",
                                     "deleteAtScreen", "deleteMulti", "clear", "selectAll"}) {
                // The names are C strings. Wrapping one side in a string_view compares their
                // characters and not their addresses.
                const bool expected = std::ranges::find(each.enabled, std::string_view(name)) != each.enabled.end();
                EXPECT_EQ(Enabled(page, name), expected)
                    << name << " on " << page.objectName().toStdString() << " with region " << each.withRegion;
            }
        }
    }
}

// Both footings are marked F1, but the second is 1800 wide where the schedule has 1500. It alone
// has to appear in the check's window and lose the flag that marks a member as checked.
TEST(MatAttachedPages, TheFootingListShowsEachThicknessAndTheChecksOpenTheWindowOfThoseThatFail)
{
    AttachedSite site;
    site.Open();
    QoISO& right = site.AddFooting(1000);
    QoISO& wrong = site.AddFooting(4000, 1800);
    auto& page = site.PageOf<CRbFootSlabSub5Dlg>(MatPage::IsoFootings);
    page.Refresh();
    // The heading's row and one for each footing.
    ASSERT_EQ(page.Grid().GetRowCount(), 3);
    EXPECT_EQ(page.Grid().GetItemText(1, 2), u"800"_s);

    page.CheckMembers(page.GetMembers());
    const CObjectXDBChkDlg* check = CObjectXDBChkDlg::GetOpen();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->GetMembers(), MemberList({&wrong}));
    // The window shows the size that the schedule asks for, not the 1800 x 2000 of the footing.
    EXPECT_EQ(check->Grid().GetItemText(1, 2), u"1500 x 2000"_s);
    EXPECT_TRUE(site.window->IsModified());
    EXPECT_FALSE(wrong.HasFlag(MemberFlag::ScheduleChecked));
    EXPECT_TRUE(right.HasFlag(MemberFlag::ScheduleChecked));
    // The picture helper takes a widget it may change, while GetOpen gives a const one.
    CheckLooks(*const_cast<CObjectXDBChkDlg*>(check), u"member_db_check"_s);

    // The window's choice selects the rows of the page's own members only.
    QoISO stranger;
    // The stranger is in no mat, so it has no row here and must be ignored without upsetting the
    // selection of the other.
    page.OnDbCheckMembers(false, MemberList({&wrong, &stranger}));
    EXPECT_EQ(page.GetSelectedMembers(), (std::vector<QoObject*>{&wrong}));

    // Closed first, so that a window found after the next check could have been opened by that
    // check alone.
    CObjectXDBChkDlg::CloseWindow();
    page.CheckMembers({&right});
    EXPECT_FALSE(CObjectXDBChkDlg::GetOpen()) << "no window when all pass";
    EXPECT_EQ(site.prompts.Texts().back(), u"Ok."_s);
}

TEST(MatAttachedPages, InAWindowOfTheProgramTheSelectedFootingsAreDrawnSelectedInTheModelView)
{
    AttachedSite site;
    KtGLView view;
    // The core keeps a plain pointer to the view. It is taken back at the end of the test because
    // the view, declared after the site, is destroyed before it.
    site.core.SetModelView(&view);
    site.Open();
    QoISO& first = site.AddFooting(1000);
    QoISO& second = site.AddFooting(4000);
    // Each footing needs its part in the model before its edges can be shown as selected.
    for (const QoObject* member : {static_cast<QoObject*>(&first), static_cast<QoObject*>(&second)})
        ASSERT_TRUE(site.core.Update3DPart(*member));
    auto& page = site.PageOf<CRbFootSlabSub5Dlg>(MatPage::IsoFootings);
    page.Refresh();
    page.SelectMembers({&second});
    // Dividing by the selected state turns the part's edge state into 1 for selected and 0 for
    // not.
    const auto selected = [&](const QoObject& member) {
        return site.core.GetModelParts().Find(member, kBodySlot)->edgeState / gl_edges::kSelected;
    };
    EXPECT_EQ(selected(first), 0);
    EXPECT_EQ(selected(second), 1);
    site.core.SetModelView(nullptr);
}

/// Two isolated footings in the mat of a window of the program beside the model view, the footings' page
/// shown with their rows.
struct FootingsInView {
    // The parts are made before the window is reloaded and its page shown. Failures are reported
    // with EXPECT because the ASSERT macros return from the function, which a constructor does not
    // allow.
    FootingsInView()
    {
        site.core.SetModelView(&view);
        site.Open();
        first = &site.AddFooting(1000);
        second = &site.AddFooting(4000);
        for (const QoObject* member : {static_cast<QoObject*>(first), static_cast<QoObject*>(second)})
            EXPECT_TRUE(site.core.Update3DPart(*member));
        site.window->Reload();
        test::Show(*site.window);
        site.window->ShowPage(MatPage::IsoFootings);
        page = &site.PageOf<CRbFootSlabSub5Dlg>(MatPage::IsoFootings);
    }
    // Runs before the members are destroyed, so the core lets go of the view while it still
    // exists.
    ~FootingsInView() { site.core.SetModelView(nullptr); }

    // The member must already have a body part in the model, since the result of the search is
    // used without a check.
    bool Lit(const QoObject& member)
    {
        return site.core.GetModelParts().Find(member, kBodySlot)->edgeState / gl_edges::kSelected == 1;
    }

    // The site is declared before the view and so outlives it, which is why the destructor has to
    // detach the view.
    AttachedSite site;
    KtGLView view;
    QoISO* first = nullptr;
    QoISO* second = nullptr;
    CRbFootSlabSub5Dlg* page = nullptr;
};

// Showing a selection lets events through, so a second click can arrive before the first is
// finished. It must be remembered and shown afterwards, not inside the first one and not lost.
TEST(MatAttachedPages, ARowClickedWhileTheLastIsShownIsShownOnceThatPauseIsOverAndTheButtonsFollowIt)
{
    {
        KtGridCtrl fresh;
        const QSignalSpy reports(&fresh, &GridView::SelectionChanged);
        // Gives a report that was merely posted the chance to arrive before the count is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(reports.count(), 0) << "a new list is no change of the selection";
    }
    FootingsInView footings;
    KtGridCtrl& grid = footings.page->Grid();
    const QSignalSpy reports(&grid, &GridView::SelectionChanged);

    // Stays empty when the timer never fires during the first click, which keeps that apart from a
    // second footing that was simply not lit.
    std::optional<bool> secondLitInPause;
    // The timer is due at once but fires only when events are handled, and that happens inside the
    // ClickCell below. The order is: row 1 clicked, its showing begins, row 2 clicked within it,
    // the first showing ends, row 2 shown.
    QTimer::singleShot(0, footings.page, [&] {
        grid.ClickCell(2, 1);
        secondLitInPause = footings.Lit(*footings.second);
    });
    grid.ClickCell(1, 1);
    ASSERT_TRUE(secondLitInPause.has_value()) << "the second click came while the first was shown";
    EXPECT_FALSE(*secondLitInPause) << "the second is not shown inside the first one's pause";
    // Both clicks are reported, though the second one's showing was put off.
    EXPECT_EQ(reports.count(), 2);
    EXPECT_FALSE(footings.Lit(*footings.first));
    EXPECT_TRUE(footings.Lit(*footings.second)) << "but once it is over";
    EXPECT_EQ(footings.page->GetSelectedMembers(), (std::vector<QoObject*>{footings.second}));
    EXPECT_TRUE(Enabled(*footings.page, "properties"));
    EXPECT_TRUE(Enabled(*footings.page, "delete"));
}

// The window is destroyed while its page is still busy with a changed selection. The page's code
// has to notice this and not touch anything that is gone.
TEST(MatAttachedPages, TheWindowClosedWhileASelectionIsShownLeavesItsPagesQuietly)
{
    FootingsInView footings;
    // A QPointer turns null by itself when the window is deleted, so the loop below can ask for it
    // without touching freed memory.
    const QPointer<CRbFootSlabDlg> window(footings.site.window);
    KtGridCtrl& grid = footings.page->Grid();
    // As Qt changes it for the user: reported once Qt is done, with the window's close after it.
    grid.selectionModel()->select(grid.model()->index(2, 1), QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    // Posted after the selection was changed, so the close comes up behind the report and can fall
    // into the pause in which the selection is shown.
    QTimer::singleShot(0, [] { CRbFootSlabDlg::CloseWindow(MemberKind::Mat); });
    // Waits in up to five steps of 50 and stops as soon as the window is gone.
    for (int i = 0; i < 5 && window; ++i)
        PumpMessages(50);
    EXPECT_FALSE(window);
    // The site's own plain pointer does not clear itself and would be left pointing at the deleted
    // window.
    footings.site.window = nullptr;
}

TEST(MatAttachedPages, ThePagesLookRight)
{
    AttachedSite site;
    CRbFootSlabDlg& window = site.Open();
    site.AddFooting(1000);
    window.Reload();
    test::Show(window);
    for (const auto& [page, name] : std::initializer_list<std::pair<MatPage, QString>>{
             {MatPage::IsoFootings, u"mat_iso_footings"_s},
             {MatPage::StripFootings, u"mat_strip_footings"_s},
             {MatPage::Pits, u"mat_pits"_s},
             {MatPage::Towers, u"mat_towers"_s}}) {
        window.ShowPage(page);
        CheckLooks(window, name);
    }
    QoTOW tower;
    tower.SetName(u"T1"_s);
    // The sheet is modal, so its picture has to be taken from within the script. Rejecting it then
    // lets ShowTowerDialog return.
    const ModalScript script({[](QWidget& sheet) {
        CheckLooks(sheet, u"tower_footing_sheet"_s);
        static_cast<QDialog&>(sheet).reject();
    }});
    ShowTowerDialog(window.EditMat(), tower, {&window, {2, 3}});
}

TEST(MatAttachedPages, AFlatSlabsInnerHolesPageLooksRight)
{
    AttachedSite site;
    CRbFootSlabDlg& window = site.Open(true, MemberKind::FlatSlab);
    test::Show(window);
    window.ShowPage(MatPage::InnerHoles);
    ASSERT_TRUE(window.GetPage(MatPage::InnerHoles)->isVisible());
    CheckLooks(window, u"flat_slab_inner_holes"_s);
    // The site's destructor closes the mat's window but not a flat slab's, so it is done here
    // while the site is still whole.
    CRbFootSlabDlg::CloseWindow(MemberKind::FlatSlab);
}

// First the page alone, where changing the mark must leave the thickness as it was; then the whole
// sheet, where OK without a mark must not close it.
TEST(MatAttachedPages, ATowerFootingKeepsItsHiddenThicknessAndNeedsAMark)
{
    QoTOW tower;
    tower.SetName(u"T1"_s);
    // From 0 down to -2000 gives the thickness of 2000 expected before and after the Apply.
    tower.SetTopLevel(0);
    tower.SetBottomLevel(-2000);
    {
        CRbTOWSub0Dlg page(tower);
        EXPECT_EQ(test::TextOf(page, "thickness"), u"2000"_s);
        test::Type(page, "mark", u"T2"_s);
        EXPECT_TRUE(page.Apply());
    }
    EXPECT_EQ(tower.GetName(), u"T2"_s);
    EXPECT_EQ(tower.GetHeight(), 2000);

    AttachedSite site;
    site.Open();
    // Remembers how many messages there were, so that mid(told) further down yields those of this
    // step alone.
    const std::size_t told = site.prompts.Texts().size();
    bool keptOpen = false;
    bool markFocused = false;
    const ModalScript script({[&](QWidget& sheet) {
        auto* mark = sheet.findChild<QLineEdit*>(u"mark"_s);
        mark->clear();
        // OK with an empty mark is refused, so the sheet's state is read right after it. The
        // reject that follows is what ends the dialog; without it ShowTowerDialog would keep
        // waiting.
        static_cast<QDialog&>(sheet).accept();
        keptOpen = sheet.isVisible();
        markFocused = mark->hasFocus();
        static_cast<QDialog&>(sheet).reject();
    }});
    QoTOW unnamed;
    EXPECT_FALSE(ShowTowerDialog(site.window->EditMat(), unnamed, {})) << "an empty mark counts as a cancel";
    EXPECT_TRUE(keptOpen) << "OK without a mark leaves the sheet open";
    EXPECT_TRUE(markFocused);
    EXPECT_EQ(site.prompts.Texts().mid(told), QStringList{GetMessageText(Message::SetMemberName)});
}

// Without levels the footing's height is 0, a value the field refuses. The field therefore has to
// be visible, or the user could neither understand the refusal nor mend it.
TEST(MatAttachedPages, ATowerFootingStoredWithoutAThicknessShowsItToBeMended)
{
    ScriptedPrompts prompts;
    QoTOW tower;
    tower.SetName(u"T1"_s);
    CRbTOWSub0Dlg page(tower);
    test::Show(page);
    auto* thickness = page.findChild<QLineEdit*>(u"thickness"_s);
    ASSERT_TRUE(thickness->isVisible()) << "a refusal must name a field the user can see";
    test::CheckLooks(page, u"tower_footing_without_thickness"_s);
    // The expected text is built from the same number rule as the field's, so a change of its
    // limits does not break the test.
    const QString refusal = NumberRefusal(u"기초두께"_s, Whole(number_rules::kThickness));
    // No number at all, a negative one, zero, and a number with letters after it. The last must be
    // refused whole and not read as 1500.
    for (const QString& wrong : {u"abc"_s, u"-1"_s, u"0"_s, u"1500abc"_s}) {
        const std::size_t told = prompts.Texts().size();
        test::Type(page, "thickness", wrong);
        EXPECT_FALSE(page.Apply()) << wrong.toStdString();
        EXPECT_EQ(prompts.Texts().mid(told), QStringList{refusal}) << wrong.toStdString();
        EXPECT_TRUE(thickness->hasFocus());
        // A refused Apply leaves the footing untouched.
        EXPECT_EQ(tower.GetHeight(), 0);
    }
    test::Type(page, "thickness", u"1500"_s);
    EXPECT_TRUE(page.Apply());
    EXPECT_EQ(tower.GetHeight(), 1500);
}

// The refusal must not cost the user what was set on another page: the bars are switched, OK is
// refused for want of a mark, and after the mark is typed both are stored.
TEST(MatAttachedPages, AnOpeningWithoutAMarkKeepsItsSheetOpenWithTheBarsChosen)
{
    AttachedSite site;
    site.Open();
    QoOPN opening;
    RbOPN rebar;
    rebar.AddMember(&opening);
    // The state beforehand, to compare with at the end. The click on the box flips it, whichever
    // way it stood.
    const int topOn = rebar.topBars.on;
    const std::size_t told = site.prompts.Texts().size();
    bool keptOpen = false;
    const ModalScript script({[&](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        // The page with the bars is found by its caption, so the test does not depend on its place
        // in the tree.
        for (const OptionPageEntry& entry : sheet.Pages())
            if (entry.caption == u"보강근"_s)
                sheet.SelectPage(entry.treeItem);
        test::Click(sheet, "topOn");
        test::Click(sheet, "ok");
        keptOpen = sheet.isVisible();
        // The bars' page was in front when OK was clicked. For the mark to have the focus, the
        // sheet must have gone back to the page that holds it.
        EXPECT_TRUE(sheet.findChild<QLineEdit*>(u"mark"_s)->hasFocus());
        CheckLooks(sheet, u"opening_sheet_without_mark"_s);
        test::Type(sheet, "mark", u"#1"_s);
        test::Click(sheet, "ok");
    }});
    EXPECT_TRUE(ShowOpeningDialog(site.window->EditMat(), opening, &rebar, {}));
    EXPECT_TRUE(keptOpen) << "OK without a mark leaves the sheet open";
    EXPECT_EQ(site.prompts.Texts().mid(told), QStringList{GetMessageText(Message::SetMemberName)});
    EXPECT_EQ(opening.GetName(), u"#1"_s);
    EXPECT_NE(rebar.topBars.on, topOn) << "the bars chosen before the refusal are stored";
}

TEST(MatAttachedPages, APitsSheetInTheOpenMatWindowShowsOnlyTheMatsOpeningBars)
{
    AttachedSite site;
    site.Open();
    QoPIT pit;
    pit.Assign(u"P1"_s, FootingSite::Box(1000, 1000, 3000, 3000), false);
    RbPIT rebar;
    rebar.AddMember(&pit);
    QStringList pages;
    const ModalScript script({[&](QWidget& window) {
        // Key and caption of each entry are joined, so the comparison covers the pages' numbers,
        // names and order at once.
        for (const OptionPageEntry& entry : dynamic_cast<COptionMainDlg&>(window).Pages())
            pages << entry.key + u' ' + entry.caption;
        static_cast<QDialog&>(window).reject();
    }});
    EXPECT_FALSE(ShowPitDialog(site.window->EditMat(), pit, &rebar, {site.window, {2, 3}}));
    // Two chapters, 1 and 2, with one page under each. A page for the pit's own bars would appear
    // as a further entry.
    EXPECT_EQ(pages, (QStringList{u"1 구조물"_s, u"11 부재속성"_s, u"2 철근배근"_s, u"21 기초보강"_s}));
}

TEST(MatAttachedPages, AStripFootingSheetOpensOnThePageLastUsedUntilOneWithoutRebar)
{
    AttachedSite site;
    site.Open();
    QoLNF footing;
    footing.SetName(u"W1"_s);
    RbLNF rebar;
    rebar.AddMember(&footing);
    QStringList started;
    // Opens the sheet once, notes the page it starts on, moves to the page with the key endOn if
    // one is given, and cancels. The page is remembered even though the sheet is cancelled.
    const auto run = [&](RbLNF* withRebar, const QString& endOn) {
        const ModalScript script({[&](QWidget& window) {
            auto& sheet = dynamic_cast<COptionMainDlg&>(window);
            started << QString::fromLatin1(sheet.CurrentPage()->metaObject()->className());
            if (!endOn.isEmpty())
                test::ShowSheetPage(sheet, endOn);
            sheet.reject();
        }});
        ShowStripFootingDialog(site.window->EditMat(), footing, withRebar, &site.window->EditRebar(), {});
    };
    // The first run ends on page 22 and the second has to start there. The third has no rebar and
    // so no such page, which makes the sheet forget it; the fourth then starts where the first
    // did.
    run(&rebar, u"22"_s);
    run(&rebar, {});
    run(nullptr, {});
    run(&rebar, {});
    ASSERT_EQ(started.size(), 4);
    EXPECT_NE(started[0], started[1]) << "the second opens where the first ended";
    EXPECT_EQ(started[0], started[3]) << "a sheet without rebar pages forgets the page";
}

TEST(MatAttachedPages, AStripFootingSheetBesideAWindowAtTheScreensEdgeLiesWithinTheScreen)
{
    // On an unsuitable screen the test hands over to runs on the configured ones and does nothing
    // more itself.
    if (!test::OnConfiguredScreen())
        return test::RunOnEachScreen();
    KeepWindowsOnScreen();
    AttachedSite site;
    CRbFootSlabDlg& window = site.Open();
    test::Show(window);
    // The sheet opens beside the window, which stands at the screen's right and bottom edges.
    const QRect available = window.screen()->availableGeometry();
    // QRect's right edge is left + width - 1, hence the + 1. With an available width from 0 to
    // 1279 and a frame of 400, x becomes 880 and the frame covers 880 to 1279.
    window.move(available.right() - window.frameGeometry().width() + 1,
                available.bottom() - window.frameGeometry().height() + 1);
    // The move may take effect later, so the test waits until the frame really stands in the
    // corner before the sheet is opened beside it.
    ASSERT_TRUE(test::WaitUntil([&] { return window.frameGeometry().bottomRight() == available.bottomRight(); }));
    QoLNF footing;
    footing.SetName(u"W1"_s);
    RbLNF rebar;
    rebar.AddMember(&footing);
    QRect frame;
    const ModalScript script({[&](QWidget& sheet) {
        // The frame is stored on each try, so the last position is known for the message below
        // even when the wait runs out.
        test::WaitUntil([&] { return available.contains(frame = sheet.frameGeometry()); });
        static_cast<QDialog&>(sheet).reject();
    }});
    ShowStripFootingDialog(window.EditMat(), footing, &rebar, &window.EditRebar(), {&window, {}});
    EXPECT_TRUE(available.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                           << frame.height() << " on " << available.width() << 'x'
                                           << available.height();
}

} // namespace
} // namespace kestrane
