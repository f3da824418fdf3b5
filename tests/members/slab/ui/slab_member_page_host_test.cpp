// The slab window's page "부재설계" over the real host: outer edges added from picked points, which Enter at
// the empty prompt repeats until Escape, and the slab moved together with what the window drew of it.
#include "members/slab/ui/slab_member_page.h"

#include "base/messages.h"
#include "members/slab/slab_fixture.h"
#include "members/slab/ui/slab_window.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "records/link_modes.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The host and the site are declared before the window, so the window is destroyed while both
// still exist. The page belongs to the window and is just borrowed here.
struct PageOverHost {
    PageOverHost()
    {
        // The page must be registered before the window is asked for it; the tests that rely on it
        // would otherwise find no page.
        RegisterSlabMemberPage();
        window = std::make_unique<CRb4SlabDlg>(&fixture.AddSlab(), Placement::OverCad);
        cad.InCommand([&] { window->RefreshAll(); });
        page = static_cast<CRb4SlabSub1Dlg*>(window->GetPage(SlabPage::Member));
    }

    void Select(const QString& text)
    {
        auto* tree = window->findChild<QTreeWidget*>(u"polygonTree"_s);
        // The text must match a whole item at some depth of the tree, since front needs at least
        // one result.
        tree->setCurrentItem(tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).front());
    }
    void Enter()
    {
        // This Enter goes to the empty command prompt, which repeats the last request. Enter on
        // cad.user instead answers a pick already under way.
        cad.Type(u"\n"_s);
        cad.Settle();
    }
    /// A square's corners as the user clicks them, Enter to end the polyline, and Enter to accept it.
    void ClickSquare(double x)
    {
        cad.user.Click({x, 0}).Click({x + 1000, 0}).Click({x + 1000, 1000}).Click({x, 1000}).Enter().Enter();
    }

    test::TestCad cad;
    SlabSite fixture;
    std::unique_ptr<CRb4SlabDlg> window;
    CRb4SlabSub1Dlg* page = nullptr;
};

TEST(SlabMemberPageInHost, AnOuterEdgeIsAddedAndEnterAddsTheNextUntilEscape)
{
    PageOverHost host;
    ASSERT_TRUE(host.page);
    host.Select(u"외단선 특정"_s);
    // The clicks are queued first, because AddPolygonBy does not return until its picks are
    // answered. The item selected in the tree decides that the polygon becomes an outer edge.
    host.ClickSquare(0);
    host.cad.InCommand([&] { host.page->AddPolygonBy(OutlineInput::Polyline); });
    Qo4Slab& slab = host.window->EditSlab();
    ASSERT_EQ(slab.GetOuterEdgeCount(), 1);
    // Index 1 is the second corner clicked, at (0 + 1000, 0).
    EXPECT_EQ(slab.GetOuterEdge(0)->points[1], UcPoint(1000, 0));
    EXPECT_EQ(slab.GetOuterEdge(0)->endFaces.bottom[0].endType, static_cast<int>(EndFaceType::Protrusion));
    EXPECT_TRUE(host.window->IsModified());

    // Enter at the empty prompt asks for the next one.
    host.ClickSquare(2000);
    host.Enter();
    ASSERT_EQ(slab.GetOuterEdgeCount(), 2);
    EXPECT_EQ(slab.GetOuterEdge(1)->points[0], UcPoint(2000, 0));

    // Escape in the host ends the repeat: Enter then starts nothing.
    host.cad.Plugin().KeyFilter(Qt::Key_Escape);
    // Clicks for a third square are left waiting on purpose: if Enter still repeated the request,
    // they would be used and the count would reach 3.
    host.ClickSquare(4000);
    host.Enter();
    EXPECT_EQ(slab.GetOuterEdgeCount(), 2);
}

TEST(SlabMemberPageInHost, EscapeAtTheFirstPointAddsNothingAndLeavesNothingDrawn)
{
    PageOverHost host;
    host.Select(u"내부홀"_s);
    // Taken after the window has drawn itself, so the later comparison shows just what the
    // broken-off pick left behind.
    const int before = static_cast<int>(host.cad.Db().Entities().size());
    host.cad.user.Escape();
    host.cad.InCommand([&] { host.page->AddPolygonBy(OutlineInput::Polyline); });
    EXPECT_EQ(host.window->EditSlab().GetInnerHoleCount(), 0);
    EXPECT_FALSE(host.window->IsModified());
    EXPECT_EQ(static_cast<int>(host.cad.Db().Entities().size()), before);
    // The window is disabled while the user picks in the host, so the way out through Escape has
    // to enable it again as well.
    EXPECT_TRUE(host.window->isEnabled());
    EXPECT_TRUE(host.window->findChild<QWidget*>(u"upperTabs"_s)->isEnabled()) << "the controls are on again";
}

TEST(SlabMemberPageInHost, MovingTheSlabMovesItsRegionsAndWhatStandsForThem)
{
    PageOverHost host;
    Qo4Slab& slab = host.window->EditSlab();
    // Added straight to the window's working slab, which does not mark the window as modified. The
    // flag checked at the end therefore comes from the move.
    ASSERT_TRUE(slab.AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s));
    host.cad.InCommand([&] { slab.Draw(host.cad.link); });
    const UcEntId outline = slab[0]->GetHandle(SlabRegionEntity::Outline);
    ASSERT_FALSE(outline.IsNone());

    // The base point and then the target, a shift of (500, 300).
    host.cad.user.Click({0, 0}).Click({500, 300});
    host.cad.InCommand([&] { host.page->MoveSlab(); });
    UcPoint min;
    UcPoint max;
    slab.GetExtents(min, max);
    EXPECT_EQ(min, UcPoint(500, 300));
    // The entity is found under its old id, so it was moved in place rather than erased and drawn
    // again.
    ASSERT_TRUE(host.cad.Db().Find(ToObjectId(outline)));
    // The outline is drawn 100 wide about its line.
    EXPECT_NEAR(host.cad.Db().EntityExtents(ToObjectId(outline)).min.x, 500 - 50, 1);
    EXPECT_TRUE(host.window->IsModified());
}

int CountOnTemporaryLayer(const test::TestCad& cad)
{
    int count = 0;
    for (const auto id : cad.Db().Entities())
        count += cad.Db().Find(id)->properties.layer == kTemporaryLayer ? 1 : 0;
    return count;
}

TEST(SlabWindowInHost, ThePourAreaDialogsNoticeTakesThePourPagesDisplayAwayWhileItDraws)
{
    PageOverHost host;
    PourAreaSet& areas = host.window->EditPourAreas();
    // The boundary lies 400 outside the panel, and the one area covers its left part up to x =
    // 3000.
    areas.boundary.InitFromPoints(SlabSite::Box(-400, -400, 6400, 4400));
    areas.AddArea(SlabSite::Box(-400, -400, 3000, 4400));
    host.cad.InCommand([&] {
        host.window->ShowPage(SlabPage::PourAreas);
        host.window->GetPourPage().SelectAll();
    });
    const int shown = CountOnTemporaryLayer(host.cad);
    // Without something shown here, the checks for zero and for the same count below would prove
    // nothing.
    ASSERT_GT(shown, 0) << "the page shows the areas in the host";

    // Notify(0) comes before the dialog draws and Notify(1) after it. The second must bring back
    // the same number of entities.
    host.cad.InCommand([&] { host.window->Notify(0); });
    EXPECT_EQ(CountOnTemporaryLayer(host.cad), 0);
    host.cad.InCommand([&] { host.window->Notify(1); });
    EXPECT_EQ(CountOnTemporaryLayer(host.cad), shown) << "and draws it again after";

    // On another page the notice changes nothing.
    host.cad.InCommand([&] { host.window->ShowPage(SlabPage::Member); });
    // Counted again after the change of page, since leaving the pour page may alter what is shown.
    const int left = CountOnTemporaryLayer(host.cad);
    host.cad.InCommand([&] { host.window->Notify(1); });
    EXPECT_EQ(CountOnTemporaryLayer(host.cad), left);
}

TEST(SlabWindowInHost, AnotherDrawingUnderTheWindowIsNotSavedTo)
{
    PageOverHost host;
    ScriptedPrompts prompts;
    ASSERT_TRUE(host.window->CheckDrawing(true)) << "the drawing of its opening";
    // The new document becomes the current one, while the window still belongs to the drawing it
    // was opened over.
    host.cad.editor.Docs().New();
    host.cad.Settle();
    EXPECT_FALSE(host.window->CheckDrawing(true));
    ASSERT_FALSE(prompts.Texts().isEmpty());
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotSaveOtherDrawing));

    // Apply commits nothing, and Cancel asks whether to close anyway.
    host.window->EditSlab().AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    // The edit above bypasses the pages, so the flag is set by hand; Apply and Cancel then have
    // changes to deal with.
    host.window->SetModified(true);
    host.window->Apply();
    // The window edits a copy. The region is in the working slab, and the stored one stays empty
    // because Apply stopped at the drawing check.
    EXPECT_EQ(host.window->GetStoredSlab()->GetCount(), 0) << "nothing was committed";
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotSaveOtherDrawing));
    EXPECT_TRUE(host.window->IsModified());
    // Prepared before reject, which asks its question at once and stays open on No.
    prompts.WillAnswer(Answer::No);
    host.window->reject();
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::AskQuitOtherDrawing));
    EXPECT_TRUE(host.window->IsModified()) << "No keeps the window with its edits";
}

} // namespace
} // namespace kestrane
