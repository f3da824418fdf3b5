// The slab window in a window of the program: the copies it edits, Apply and OK, the failed save, and the
// save question of a window that another slab replaces.
#include "members/slab/ui/slab_window.h"

#include "dialogs/object-manager/member_kind_editors.h"
#include "members/slab/ui/slab_window_commands.h"

#include "base/messages.h"
#include "core/app_core.h"
#include "core/model_parts.h"
#include "members/slab/slab_fixture.h"
#include "model/building_object.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/gl/gl_view.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The core comes first, so that the fixture's project is the current one.
struct SlabWindowSite {
    // Runs after core and fixture are both built, so theCore is set here only once the whole site
    // stands.
    SlabWindowSite() : core(RunMode::Temporary, 0) { theCore = &core; }
    ~SlabWindowSite()
    {
        // The window closes while the core and the fixture still live, because members are
        // destroyed only after this body. A test may therefore end with its window open.
        CRb4SlabDlg::CloseWindow();
        theCore = nullptr;
    }

    CAppCore core;
    SlabSite fixture;
};

// Gives null when the window has no QPushButton of that object name, and the callers use the
// result at once, so the names must match exactly. The editInCad button is a QToolButton and is
// not found this way.
QPushButton* Button(const CRb4SlabDlg& window, const char* name)
{
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Counts the regions of the floor's first slab. With no slab on the floor it gives -1, which keeps
// that case apart from a stored slab with 0 regions.
int StoredRegions(SlabSite& fixture)
{
    MemberList slabs;
    fixture.GetFloor().GetMembersOfKind(slabs, MemberKind::FourEdgeSlab);
    return slabs.IsEmpty() ? -1 : static_cast<const Qo4Slab*>(slabs[0])->GetCount();
}

TEST(SlabWindow, EditsACopyOfTheFloorsFirstSlabUntilApply)
{
    SlabWindowSite site;
    Rb4Slab& first = site.fixture.AddSlab();
    SlabOf(first).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    // With a second slab on the floor, the check below shows which of the two Open chooses.
    site.fixture.AddSlab();
    CRb4SlabDlg* window = CRb4SlabDlg::Open(nullptr, Placement::InProgram);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetStoredRebar(), &first) << "the floor's first slab without a rebar object given";
    // The copy keeps the stored slab's id, while its regions must be objects of their own.
    EXPECT_EQ(window->EditSlab().GetId(), SlabOf(first).GetId());
    ASSERT_EQ(window->EditSlab().GetCount(), 1);
    EXPECT_NE(window->EditSlab()[0], SlabOf(first)[0]) << "the regions are copies";
    EXPECT_EQ(site.core.GetEditingMode(), 12);
    EXPECT_EQ(site.core.GetActiveMemberWindow(), window);

    // The caption follows the modified flag: 종료 (close) with nothing unsaved, 취소 (cancel) once
    // SetModified(true) has run.
    EXPECT_EQ(Button(*window, "cancel")->text(), u"종료"_s);
    EXPECT_FALSE(Button(*window, "ok")->isEnabled());
    window->EditSlab().AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S2"_s);
    // The region went straight into the copy and not through the window's widgets, so the test
    // sets the flag itself.
    window->SetModified(true);
    EXPECT_EQ(Button(*window, "cancel")->text(), u"취소"_s);
    EXPECT_TRUE(Button(*window, "apply")->isEnabled());
    EXPECT_EQ(StoredRegions(site.fixture), 1) << "the floor keeps its slab until Apply";

    test::Click(*window, "apply");
    EXPECT_EQ(StoredRegions(site.fixture), 2);
    EXPECT_FALSE(window->IsModified());
    EXPECT_FALSE(Button(*window, "apply")->isVisible()) << "in the program, Edit in CAD takes Apply's place";
    // Qt counts a widget as visible only when its parents show too, so this also needs Open to
    // have shown the window.
    EXPECT_TRUE(window->findChild<QToolButton*>(u"editInCad"_s)->isVisible());
}

TEST(SlabWindow, ANewSlabWithoutRegionsStoresNothingButThePourAreas)
{
    SlabWindowSite site;
    site.fixture.GetFloor();
    CRb4SlabDlg* window = CRb4SlabDlg::Open(nullptr, Placement::InProgram);
    ASSERT_TRUE(window);
    // No slab was added, so Open had none to fall back on and the window stands for a slab not
    // stored yet.
    EXPECT_FALSE(window->GetStoredRebar());
    window->EditPourAreas().boundary.InitFromPoints(SlabSite::Box(-400, -400, 6400, 4400));
    window->SetModified(true);
    ASSERT_TRUE(window->CommitToFloor());
    EXPECT_EQ(StoredRegions(site.fixture), -1) << "no slab member";
    EXPECT_TRUE(site.fixture.GetFloor().GetRbObjects().empty());
    // A rectangle gives five points: its four corners and the first one again to close it.
    EXPECT_EQ(site.fixture.GetFloor().pourAreas.boundary.points.GetCount(), 5);
}

TEST(SlabWindow, InTheProgramItsCopyShowsInTheModelViewInTheStoredSlabsPlaceUntilItCloses)
{
    SlabWindowSite site;
    Rb4Slab& slab = site.fixture.AddSlab();
    SlabOf(slab).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    KtGLView view;
    site.core.SetModelView(&view);
    site.core.RefreshModelView();
    // Gives the extents of the body drawn for a member, or default Extents when the model view
    // holds no body part for it.
    const auto box = [&](const QoObject& member) {
        const KtGLPart* part = site.core.GetModelParts().Find(member, kBodySlot);
        return part ? GetExtents(part->GetMesh().GetVertexList()) : Extents();
    };
    EXPECT_EQ(box(SlabOf(slab)).max.x, 6000);

    CRb4SlabDlg* window = CRb4SlabDlg::Open(&slab, Placement::InProgram);
    ASSERT_TRUE(window);
    // The stored slab ends at x = 6000 and this region at 12400, so max.x alone tells which of the
    // two slabs is drawn.
    window->EditSlab().AddRegion(SlabSite::Box(6400, 0, 12400, 4000), u"S1"_s);
    // No RefreshModelView comes between the edit and the checks: the view has to follow without
    // one.
    window->SetModified(true);
    const KtGLPart* shown = site.core.GetModelParts().Find(window->EditSlab(), kBodySlot);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->state, gl_part_state::kShown);
    EXPECT_EQ(box(window->EditSlab()).max.x, 12400) << "the edit shows at once";
    EXPECT_FLOAT_EQ(shown->alpha, 0.45F) << "the girders below show through";

    // Cleared first, so that the window closes as one without unsaved edits.
    window->SetModified(false);
    CRb4SlabDlg::CloseWindow();
    EXPECT_EQ(box(SlabOf(slab)).max.x, 6000) << "the stored slab again, unsaved edits gone";
    // The view is declared after the site and is destroyed before the core, so the core has to let
    // go of its address here.
    site.core.SetModelView(nullptr);
}

TEST(SlabWindow, AFailedSaveLeavesTheWindowModifiedAndSays203)
{
    SlabWindowSite site;
    ScriptedPrompts prompts;
    Rb4Slab& slab = site.fixture.AddSlab();
    // Writes the floor once so that its file exists; QFile::remove below returns false for a
    // missing file.
    ASSERT_TRUE(site.fixture.site.GetBuilding().SaveCurrentFloor().IsOk());
    CRb4SlabDlg* window = CRb4SlabDlg::Open(&slab, Placement::InProgram);
    ASSERT_TRUE(window);
    window->EditSlab().AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    window->SetModified(true);

    // A folder in the floor file's place makes every write fail.
    const QString file = site.fixture.site.GetBuilding().GetFloorFilePath(SlabSite::kFloor);
    // The file has to go first, since no folder can be made at a path where a file stands.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    test::Click(*window, "apply");

    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts().front(), GetMessageText(Message::DatabaseSaveFailed));
    EXPECT_TRUE(window->IsModified()) << "the edits are not saved";
    EXPECT_TRUE(Button(*window, "apply")->isEnabled());
    EXPECT_EQ(Button(*window, "cancel")->text(), u"취소"_s);

    // Cancel asks before the unsaved edits go; Cancel keeps the window.
    prompts.WillAnswer(Answer::Cancel);
    test::Click(*window, "cancel");
    // Texts keeps the earlier prompts: the failure message comes first and the save question
    // second.
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::AskSaveChanges));
    EXPECT_EQ(CRb4SlabDlg::GetOpen(), window);
}

TEST(SlabWindow, OpeningAnotherSlabAsksWhetherTheEditsAreSaved)
{
    SlabWindowSite site;
    ScriptedPrompts prompts;
    Rb4Slab& first = site.fixture.AddSlab();
    Rb4Slab& second = site.fixture.AddSlab();
    CRb4SlabDlg* window = CRb4SlabDlg::Open(&first, Placement::InProgram);
    ASSERT_TRUE(window);
    window->EditSlab().AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    window->SetModified(true);

    // The answer is set before Open, which asks its question inside the call and returns null on
    // Cancel.
    prompts.WillAnswer(Answer::Cancel);
    EXPECT_FALSE(CRb4SlabDlg::Open(&second, Placement::InProgram));
    EXPECT_EQ(CRb4SlabDlg::GetOpen(), window) << "Cancel keeps the window with its edits";
    EXPECT_TRUE(window->IsModified());

    prompts.WillAnswer(Answer::Yes);
    // From here on only next is used, since Open has put it in the place of window.
    CRb4SlabDlg* next = CRb4SlabDlg::Open(&second, Placement::InProgram);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetStoredRebar(), &second);
    EXPECT_EQ(SlabOf(first).GetCount(), 1) << "Yes saved the first slab's edits";
    // One question for each Open of the second slab; a failed save would have added a message.
    EXPECT_EQ(prompts.Texts().size(), 2);
}

TEST(SlabWindow, OnlyThePageOfTheChosenTabsShows)
{
    SlabWindowSite site;
    RegisterSlabWindow();
    site.fixture.GetFloor();
    // Takes the registration back even when an ASSERT leaves the test early, and does so before
    // the site closes the window, as the guard is declared later.
    const auto unregister = qScopeGuard([] { UnregisterMemberKindEditor(MemberKind::FourEdgeSlab); });
    CRb4SlabDlg* window = CRb4SlabDlg::Open(nullptr, Placement::InProgram);
    ASSERT_TRUE(window);
    auto* lowerTabs = window->findChild<QTabBar*>(u"lowerTabs"_s);
    // Lists the number of each visible page, then "+lower" when the lower tabs show. Two pages
    // left visible together would read "1 2", so a page that fails to hide is caught as well as
    // one that fails to show.
    const auto shown = [&] {
        QStringList pages;
        for (const SlabPage page : {SlabPage::Member, SlabPage::Regions, SlabPage::Levels})
            if (window->GetPage(page) && window->GetPage(page)->isVisible())
                pages << QString::number(static_cast<int>(page));
        if (window->GetPourPage().isVisible())
            pages << u"3"_s;
        return pages.join(u' ') + (lowerTabs->isVisible() ? u" +lower"_s : QString());
    };
    EXPECT_EQ(shown(), u"0"_s) << "as the window first shows";
    auto* upperTabs = window->findChild<QTabBar*>(u"upperTabs"_s);
    // The second upper tab holds two pages, and the lower tabs choose between them: index 0 shows
    // page 1, index 1 shows page 2.
    upperTabs->setCurrentIndex(1);
    EXPECT_EQ(shown(), u"1 +lower"_s);
    lowerTabs->setCurrentIndex(1);
    EXPECT_EQ(shown(), u"2 +lower"_s);
    // Leaves while the lower tabs stand at index 1, so coming back would read "2 +lower" if they
    // kept their place.
    upperTabs->setCurrentIndex(2);
    EXPECT_EQ(shown(), u"3"_s);
    upperTabs->setCurrentIndex(1);
    EXPECT_EQ(shown(), u"1 +lower"_s) << "coming back, the lower tabs begin again at 영역설정";
}

} // namespace
} // namespace kestrane
