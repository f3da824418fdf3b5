// The slab window's page "부재설계" in a window of the program: the floor's slabs, the polygon tree, its
// buttons, the Fck and the end faces of a polygon.
#include "members/slab/ui/slab_member_page.h"

#include "base/messages.h"
#include "base/names.h"
#include "core/app_core.h"
#include "members/mat/ui/end_face_dialog.h"
#include "members/slab/slab_fixture.h"
#include "members/slab/ui/slab_window.h"
#include "model/building_object.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;

// Everything one test needs, for one window at a time. The destructor body runs before the members
// are destroyed, so the window closes while the core and the floor are still alive. After that the
// fixture goes, then the core, in reverse order of declaration.
struct MemberPageSite {
    MemberPageSite() : core(RunMode::Temporary, 0)
    {
        theCore = &core;
        // Comes before any Open, which takes the Member page from the window and uses it at once.
        RegisterSlabMemberPage();
    }
    ~MemberPageSite()
    {
        // Closing comes first, because the window was opened on a slab of the fixture and theCore
        // still has to point at a live core.
        CRb4SlabDlg::CloseWindow();
        theCore = nullptr;
    }

    // Has to run before Tree, Select, Children or Enabled, since these reach the widgets through
    // the window pointer set here. A test may close the window and call it again; the pointer then
    // follows the new window.
    CRb4SlabSub1Dlg& Open(Rb4Slab* rebar)
    {
        window = CRb4SlabDlg::Open(rebar, Placement::InProgram);
        return *static_cast<CRb4SlabSub1Dlg*>(window->GetPage(SlabPage::Member));
    }
    QTreeWidget& Tree() { return *Find<QTreeWidget>(*window, "polygonTree"); }
    // Makes the first item with exactly this text current, at any depth of the tree. A failed
    // assertion leaves only this helper, so the test would go on with the old selection.
    void Select(const QString& text)
    {
        const QList<QTreeWidgetItem*> found = Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        Tree().setCurrentItem(found.front());
    }
    // Texts of the direct children in tree order, without grandchildren. The category has to be in
    // the tree, because the first match is taken without a check.
    QStringList Children(const QString& category)
    {
        QStringList texts;
        const QTreeWidgetItem* item =
            Tree().findItems(category, Qt::MatchExactly | Qt::MatchRecursive).front();
        for (int i = 0; i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }
    // Qt reports a widget inside a disabled parent as disabled too, so this gives what the user
    // can really click.
    bool Enabled(const char* name) { return Find<QWidget>(*window, name)->isEnabled(); }

    CAppCore core;
    SlabSite fixture;
    CRb4SlabDlg* window = nullptr;
};

// A square standing on y = 0, so Square(2000, 1000) covers x from 2000 to 3000 and y from 0 to
// 1000.
PointList Square(double x, double size)
{
    return SlabSite::Box(x, 0, x + size, size);
}

TEST(SlabMemberPage, ListsTheFloorsSlabsAndTheCurrentOne)
{
    MemberPageSite site;
    site.fixture.AddSlab();
    Rb4Slab& second = site.fixture.AddSlab();
    site.Open(&second);
    auto* objects = Find<QComboBox>(*site.window, "objects");
    // The entry for a new object plus the two slabs. That first entry shifts the slabs by one, so
    // the second slab sits at index 2.
    ASSERT_EQ(objects->count(), 3);
    EXPECT_EQ(objects->itemText(0), u" New Object"_s);
    EXPECT_EQ(objects->itemText(2), u" Object #2"_s);
    EXPECT_EQ(objects->currentIndex(), 2);
    EXPECT_TRUE(site.Tree().topLevelItem(0)->text(0).startsWith(GetMemberKindName(MemberKind::FourEdgeSlab)));
}

TEST(SlabMemberPage, TheButtonsFollowTheSelectedItem)
{
    MemberPageSite site;
    Rb4Slab& rebar = site.fixture.AddSlab();
    SlabOf(rebar).AddOuterEdge(Square(0, 1000));
    site.Open(&rebar);
    // The two category items allow adding only, while a polygon also allows deletion and end
    // faces. The slab gets one outer edge beforehand, so that there is a Poly1 to select.
    struct Case {
        QString item;
        bool add, remove, endFaces;
    };
    for (const Case& c : {Case{u"외단선 특정"_s, true, false, false}, Case{u"내부홀"_s, true, false, false},
                          Case{u"Poly1"_s, true, true, true}}) {
        site.Select(c.item);
        EXPECT_EQ(site.Enabled("add"), c.add) << c.item.toStdString();
        EXPECT_EQ(site.Enabled("delete"), c.remove) << c.item.toStdString();
        EXPECT_EQ(site.Enabled("endFaces"), c.endFaces) << c.item.toStdString();
    }
    // Moving the slab needs regions, even with the root selected.
    site.Tree().setCurrentItem(site.Tree().topLevelItem(0));
    // The slab has an outer edge here but no region, so a polygon alone does not enable the move.
    EXPECT_FALSE(site.Enabled("moveSlab"));
    site.window->EditSlab().AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    // The region went straight into the edited slab, past the page, so the buttons follow only
    // after a refresh.
    site.window->RefreshAll();
    EXPECT_TRUE(site.Enabled("moveSlab"));
}

TEST(SlabMemberPage, DeletingAPolygonNumbersTheRestAgain)
{
    MemberPageSite site;
    ScriptedPrompts prompts;
    Rb4Slab& rebar = site.fixture.AddSlab();
    // The squares start at different x values, which lets the test tell afterwards which polygon
    // was removed, whatever the labels say.
    for (const double x : {0.0, 2000.0, 4000.0})
        SlabOf(rebar).AddOuterEdge(Square(x, 1000));
    site.Open(&rebar);
    ASSERT_EQ(site.Children(u"외단선 특정"_s), (QStringList{u"Poly1"_s, u"Poly2"_s, u"Poly3"_s}));
    site.Select(u"Poly2"_s);
    // The answer is queued before the click, since the question comes up while the click is being
    // handled.
    prompts.WillAnswer(Answer::Yes);
    test::Click(*site.window, "delete");

    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::DeleteSelectedItems)});
    EXPECT_EQ(site.Children(u"외단선 특정"_s), (QStringList{u"Poly1"_s, u"Poly2"_s}));
    // The labels count from 1 and the indexes from 0. With Poly2 gone, index 1 holds the square
    // that began at x = 4000 and is now labelled Poly2.
    ASSERT_EQ(site.window->EditSlab().GetOuterEdgeCount(), 2);
    EXPECT_EQ(site.window->EditSlab().GetOuterEdge(1)->points[0].x, 4000) << "the third is now the second";
    EXPECT_EQ(SlabOf(rebar).GetOuterEdgeCount(), 3) << "the floor's slab changes only on Apply";
    EXPECT_TRUE(site.window->IsModified());
}

TEST(SlabMemberPage, TheFckShowsAutoOrItsOwnValue)
{
    MemberPageSite site;
    Rb4Slab& rebar = site.fixture.AddSlab();
    site.Open(&rebar);
    EXPECT_EQ(Find<QComboBox>(*site.window, "fck")->currentText(), u"Auto"_s);
    // The window works on its own copy of the slab, so it is closed before the stored slab changes
    // and opened again to read the new strength.
    CRb4SlabDlg::CloseWindow();

    SlabOf(rebar).SetFck(33);
    site.Open(&rebar);
    // Looked up again, because the box read earlier belonged to the closed window.
    auto* fck = Find<QComboBox>(*site.window, "fck");
    EXPECT_EQ(fck->currentText(), u"33"_s) << "a strength the building does not list is added";
    EXPECT_EQ(fck->itemText(0), u"Auto"_s);
    EXPECT_EQ(fck->itemText(1), u"Other"_s);

    test::Choose(*site.window, "fck", u"Auto"_s);
    // Auto has no value of its own and is kept as 0.
    EXPECT_EQ(site.window->EditSlab().GetOwnFck(), 0);
    EXPECT_TRUE(site.window->IsModified());

    // "Other" asks again for a strength beyond 1000.
    ScriptedPrompts prompts;
    // Builds a step that fills the box and presses OK. The text is captured by value, because the
    // step runs later, when the modal box is up.
    const auto typeInto = [](const QString& text) {
        return [text](QWidget& box) {
            box.findChild<QLineEdit*>()->setText(text);
            test::Click(box, "ok");
        };
    };
    {
        // One step for each time the box appears: 1001 is refused with a message, and 40 is then
        // accepted. Both are in place before Choose, which opens the box.
        test::ModalScript script({typeInto(u"1001"_s), typeInto(u"40"_s)});
        test::Choose(*site.window, "fck", u"Other"_s);
    }
    EXPECT_EQ(prompts.Texts().size(), 1) << "the refused value is named";
    EXPECT_EQ(site.window->EditSlab().GetOwnFck(), 40);
    EXPECT_EQ(fck->currentText(), u"40"_s);
}

TEST(SlabMemberPage, TheEndFacesOfAnOuterEdgeAreEditedInTheirDialog)
{
    MemberPageSite site;
    Rb4Slab& rebar = site.fixture.AddSlab();
    SlabOf(rebar).AddOuterEdge(Square(0, 1000));
    site.Open(&rebar);
    site.Select(u"Poly1"_s);
    {
        // The script is set up before the click, since the modal dialog runs inside it. The step
        // changes only the anchor choice and confirms.
        test::ModalScript script({[](QWidget& dialog) {
            ASSERT_TRUE(qobject_cast<CRbShopEdgeDlg*>(&dialog));
            EXPECT_TRUE(test::Find<QWidget>(dialog, "outerNote")->isVisible())
                << "an outer edge shows its note";
            test::CheckLooks(dialog, u"end_face_dialog_from_slab_page"_s);
            Find<QRadioButton>(dialog, "neckAnchor")->click();
            test::Click(dialog, "ok");
        }});
        test::Click(*site.window, "endFaces");
    }
    const XBoundPoly& edge = *site.window->EditSlab().GetOuterEdge(0);
    // Guards the reading of the first top entry below.
    ASSERT_FALSE(edge.endFaces.top.IsEmpty());
    EXPECT_EQ(edge.endFaces.top[0].endType, static_cast<int>(EndFaceType::NeckAnchor));
    EXPECT_EQ(edge.endFaces.bottom[0].endType, static_cast<int>(EndFaceType::Protrusion))
        << "the bottom bars stay";
    EXPECT_TRUE(site.window->IsModified());
}

/// A folder in the floor file's place makes every save fail.
void BreakFloorFile(MemberPageSite& site)
{
    BuildingObject& building = site.fixture.site.GetBuilding();
    // Saving first makes sure that there is a file to remove; QFile::remove reports failure for a
    // missing one.
    ASSERT_TRUE(building.SaveCurrentFloor().IsOk());
    const QString file = building.GetFloorFilePath(SlabSite::kFloor);
    // The file has to go before the folder is made, because mkpath cannot create a folder where a
    // file stands.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
}

TEST(SlabMemberPage, DeletingTheCurrentSlabTakesItFromTheFloorAndSaysWhenTheSaveFails)
{
    MemberPageSite site;
    ScriptedPrompts prompts;
    Rb4Slab& first = site.fixture.AddSlab();
    site.fixture.AddSlab();
    CRb4SlabSub1Dlg& page = site.Open(&first);
    BreakFloorFile(site);
    prompts.WillAnswer(Answer::Yes);
    page.RunObjectCommand(SlabObjectCommand::DeleteObject);
    // The order matters: the question comes first, and the failure is told only after the slab has
    // been given up.
    EXPECT_EQ(prompts.Texts(), (QStringList{GetMessageText(Message::DeleteCurrentMember),
                                            GetMessageText(Message::DatabaseSaveFailed)}));
    MemberList slabs;
    site.fixture.GetFloor().GetMembersOfKind(slabs, MemberKind::FourEdgeSlab);
    // The slab has left the floor in memory although the save failed.
    EXPECT_EQ(slabs.GetCount(), 1);
    EXPECT_FALSE(site.window->GetStoredRebar()) << "the window goes on with a new slab";
    // The entry for a new object and the one slab that is left.
    EXPECT_EQ(Find<QComboBox>(*site.window, "objects")->count(), 2);
}

TEST(SlabMemberPage, ANewObjectAfterAFailedSaveKeepsTheSlabWhoseEditsItCouldNotSave)
{
    MemberPageSite site;
    ScriptedPrompts prompts;
    Rb4Slab& rebar = site.fixture.AddSlab();
    CRb4SlabSub1Dlg& page = site.Open(&rebar);
    site.window->EditSlab().AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S1"_s);
    // The region was added behind the page's back, so the flag is set by hand to make the window
    // count as edited.
    site.window->SetModified(true);
    BreakFloorFile(site);
    prompts.WillAnswer(Answer::Yes);
    page.RunObjectCommand(SlabObjectCommand::NewObject);
    EXPECT_EQ(prompts.Texts().back(), GetMessageText(Message::DatabaseSaveFailed));
    // Unlike the delete above, the command stops at the failed save, and the window stays on the
    // same slab instead of moving to a new one.
    EXPECT_EQ(site.window->GetStoredRebar(), &rebar);
    EXPECT_EQ(site.window->EditSlab().GetCount(), 1) << "the edits are still there";
    EXPECT_TRUE(site.window->IsModified());
}

} // namespace
} // namespace kestrane
