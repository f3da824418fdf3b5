// The regions page in a window of the program: the tree of regions and step chains, the buttons that the
// selection enables, merging, deleting and reordering regions, and their properties in the region dialog.
#include "members/mat/ui/region_page.h"

#include "base/messages.h"
#include "core/app_core.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "model/building_object.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/trees/multi_tree.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;

// Sets up the program state that a mat window needs and opens the window on a mat of the requested
// shape. The tests reach the tree and the buttons by object name through the window, so Open, or
// an assignment to window, has to come before the helpers.
struct RegionPageSite {
    // The core is published before the kinds and windows are registered, and the floor is fetched
    // before the building is switched to it.
    RegionPageSite() : core(RunMode::Temporary, 0)
    {
        theCore = &core;
        RegisterMatKinds();
        RegisterMatWindows();
        fixture.GetFloor();
        fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
    }
    // The window is closed while theCore still points to a live core. The pointer is cleared last,
    // because the core dies with this object.
    ~RegionPageSite()
    {
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        theCore = nullptr;
    }

    /// A mat of regions 6000 wide in a row, each 800 thick but those given.
    CRbFootSlabSub1Dlg& Open(int regions, std::initializer_list<int> thick = {})
    {
        FloorObject& floor = fixture.GetFloor();
        auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>()));
        for (int i = 0; i < regions; ++i) {
            // The entries of thick are region indices from 0, not thicknesses: {1} makes MAT2 1200
            // thick and leaves its neighbours at 800.
            const int thickness = std::ranges::find(thick, i) != thick.end() ? 1200 : 800;
            mat.CreateRegion(FootingSite::Box(6000 * i, 0, 6000 * (i + 1), 8400), 0, thickness).name =
                u"MAT%1"_s.arg(i + 1);
        }
        // The vertices of neighbouring regions are aligned before steps are derived from them.
        // Steps are derived only for the thicker regions, so a mat opened without any has no step
        // group in its tree.
        mat.AlignRegionVertices();
        for (const int i : thick)
            mat.DeriveRegionSteps(i);
        // The rebar object is made for the mat and kept by the floor; the window is opened on the
        // rebar object, not on the mat itself.
        auto& rebar = static_cast<RbFSlab&>(*floor.AddRbObjectFor(&mat));
        window = CRbFootSlabDlg::Open(MemberKind::Mat, &rebar, Placement::InProgram);
        return *static_cast<CRbFootSlabSub1Dlg*>(window->GetPage(MatPage::Regions));
    }
    KtMultiTree& Tree() { return *Find<KtMultiTree>(*window, "regionTree"); }
    QTreeWidgetItem* Item(const QString& text)
    {
        // The search goes through the levels below the root as well, and the whole text must
        // match, so "MAT1" does not find "MAT10". The first hit is returned, or null when there is
        // none.
        const QList<QTreeWidgetItem*> found = Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void Select(const QStringList& texts)
    {
        // The old selection is dropped first, so the result is exactly the given texts. They must
        // name items that exist, as the pointer from Item is used directly.
        Tree().clearSelection();
        for (const QString& text : texts)
            Item(text)->setSelected(true);
    }
    // Lists the direct children of the root in tree order. That includes the step group when the
    // mat has one, which is why some callers cut the list.
    QStringList RegionTexts()
    {
        QStringList texts;
        QTreeWidgetItem* root = Tree().topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            texts << root->child(i)->text(0);
        return texts;
    }
    bool Enabled(const char* name) { return Find<QPushButton>(*window, name)->isEnabled(); }

    // Declared ahead of the fixture, and therefore constructed before it and destroyed after it.
    CAppCore core;
    FootingSite fixture;
    CRbFootSlabDlg* window = nullptr;
};

TEST(RegionPage, ANewMatShowsOnlyItsRootAndOffersOnlyAdd)
{
    RegionPageSite site;
    // Opening with no rebar object gives a window for a new mat, so Open of the site, which builds
    // regions, is not used here.
    site.window = CRbFootSlabDlg::Open(MemberKind::Mat, nullptr, Placement::InProgram);
    ASSERT_TRUE(site.window);
    ASSERT_EQ(site.Tree().topLevelItemCount(), 1);
    const QString root = site.Tree().topLevelItem(0)->text(0);
    EXPECT_TRUE(root.startsWith(u"기초 ("_s)) << root.toStdString();
    EXPECT_EQ(site.Tree().topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(site.Enabled("add"));
    for (const char* name : {"clear", "selectAll", "moveObject", "merge", "delete", "properties"})
        EXPECT_FALSE(site.Enabled(name)) << name;
}

TEST(RegionPage, TheSelectionEnablesTheButtonsOfItsType)
{
    RegionPageSite site;
    // MAT2 is 1200 thick between two regions of 800, which gives the mat steps and the tree its
    // fourth entry.
    site.Open(3, {1});
    EXPECT_EQ(site.RegionTexts(), (QStringList{u"MAT1"_s, u"MAT2"_s, u"MAT3"_s, u"단차라인"_s}))
        << "the step group follows the regions while the mat has steps";
    struct Case {
        QStringList selected;
        std::vector<const char*> enabled;
        std::vector<const char*> disabled;
    };
    // Two regions can be merged but not divided or moved, one region the other way round. The root
    // selected together with a region leaves neither set of commands, only those that act on the
    // selection. Its text is read from the tree because it is not a fixed string.
    const std::vector<Case> cases{
        {{u"MAT1"_s, u"MAT2"_s}, {"merge", "delete", "properties", "clear"}, {"divide", "up", "down"}},
        {{u"MAT2"_s}, {"divide", "up", "down", "add", "properties"}, {"merge"}},
        {{u"MAT1"_s, site.Tree().topLevelItem(0)->text(0)},
         {"clear", "selectAll"},
         {"add", "delete", "merge"}},
    };
    for (const Case& each : cases) {
        site.Select(each.selected);
        for (const char* name : each.enabled)
            EXPECT_TRUE(site.Enabled(name)) << name << " with " << each.selected.size();
        for (const char* name : each.disabled)
            EXPECT_FALSE(site.Enabled(name)) << name << " with " << each.selected.size();
    }
}

TEST(RegionPage, DeletingTheMiddleOfThreeIsRefusedAndTheLastOneGoesAfterTheQuestion)
{
    RegionPageSite site;
    ScriptedPrompts prompts;
    CRbFootSlabSub1Dlg& page = site.Open(3);
    site.Select({u"MAT2"_s});
    page.DeleteRegions();
    // One prompt means that the refusal came without a question first; no answer has been queued
    // for one.
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotDeleteMember));
    EXPECT_EQ(site.window->EditMat().GetRegionCount(), 3);

    // The answer is queued before the call, since DeleteRegions asks its question before it
    // returns.
    prompts.WillAnswer(Answer::Yes);
    site.Select({u"MAT3"_s});
    page.DeleteRegions();
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::DeleteSelectedItems));
    EXPECT_EQ(site.window->EditMat().GetRegionCount(), 2);
    EXPECT_EQ(site.RegionTexts(), (QStringList{u"MAT1"_s, u"MAT2"_s}));
    EXPECT_TRUE(site.window->IsModified());
}

TEST(RegionPage, MergingKeepsTheFirstItemAndNumbersTheRestInOrder)
{
    RegionPageSite site;
    ScriptedPrompts prompts;
    CRbFootSlabSub1Dlg& page = site.Open(4);
    // MAT1 ends at x 6000 and MAT3 starts at 12000, so a whole region lies between them.
    site.Select({u"MAT1"_s, u"MAT3"_s});
    page.MergeRegions();
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::CannotMergeRegions)) << "they do not meet";
    EXPECT_EQ(site.window->EditMat().GetRegionCount(), 4);

    prompts.WillAnswer(Answer::Yes);
    // Adding MAT2 closes the gap. Three regions become one, so four become two, and the merged one
    // keeps the name MAT1.
    site.Select({u"MAT1"_s, u"MAT2"_s, u"MAT3"_s});
    page.MergeRegions();
    EXPECT_EQ(site.window->EditMat().GetRegionCount(), 2);
    EXPECT_EQ(site.RegionTexts(), (QStringList{u"MAT1"_s, u"MAT4"_s}));
    // The item data under this role is the region's index. MAT4 had 3 before the merge and must
    // have 1 after it, or the item would point past the two regions left.
    EXPECT_EQ(site.Item(u"MAT4"_s)->data(0, Qt::UserRole + 1).toInt(), 1);
}

TEST(RegionPage, UpAndDownExchangeNeighboursButNotPastTheEnds)
{
    RegionPageSite site;
    CRbFootSlabSub1Dlg& page = site.Open(3, {2});
    site.Select({u"MAT1"_s});
    // Minus one moves up and one moves down. The first region has nowhere to go up, so the call
    // leaves the order as it is.
    page.MoveRegionItem(-1);
    EXPECT_EQ(site.window->EditMat().GetRegion(0)->name, u"MAT1"_s);
    page.MoveRegionItem(1);
    EXPECT_EQ(site.window->EditMat().GetRegion(0)->name, u"MAT2"_s);
    EXPECT_EQ(site.window->EditMat().GetRegion(1)->name, u"MAT1"_s);
    // The third region and the step group are cut off, since only the exchanged pair matters here.
    EXPECT_EQ(site.RegionTexts().mid(0, 2), (QStringList{u"MAT2"_s, u"MAT1"_s}));
    site.Select({u"MAT3"_s});
    // Region 2 is the thick one, so the step group is the next item below MAT3. The move has to
    // stop at the last region, not at the last item of the tree.
    page.MoveRegionItem(1);
    EXPECT_EQ(site.window->EditMat().GetRegion(2)->name, u"MAT3"_s) << "the step group follows it";
}

TEST(RegionPage, PropertiesOfTwoRegionsKeepEachOnesOwnThicknessWhenLeftUnset)
{
    RegionPageSite site;
    CRbFootSlabSub1Dlg& page = site.Open(2, {1});
    site.Select({u"MAT1"_s, u"MAT2"_s});
    // The question mark stands until the script reads the field; if the script did not run, the
    // check for an empty text would fail.
    QString shownThickness = u"?"_s;
    test::ModalScript script({[&](QWidget& sheet) {
        shownThickness = Find<QLineEdit>(sheet, "thickness")->text();
        // Only the top is typed. It goes to both regions, while the thickness left empty keeps 800
        // in one and 1200 in the other.
        test::Type(sheet, "top", u"-500"_s);
        test::Click(sheet, "ok");
    }});
    page.EditProperties();
    EXPECT_TRUE(shownThickness.isEmpty()) << "the thicknesses differ";
    EXPECT_EQ(site.window->EditMat().GetRegion(0)->thickness, 800);
    EXPECT_EQ(site.window->EditMat().GetRegion(1)->thickness, 1200);
    EXPECT_EQ(site.window->EditMat().GetRegion(0)->top, -500);
    EXPECT_EQ(site.window->EditMat().GetRegion(1)->top, -500);
    EXPECT_TRUE(site.window->IsModified());
}

} // namespace
} // namespace kestrane
