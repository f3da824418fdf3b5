// The mat in the program started alone, through the real shell and its workspace: "Object 1" of the model
// tree's "기초 슬라브" opens the two-region mat in a window of the program beside the model view, which
// shows its solid, holed where a pit lies in it; a click over the thicker region selects it in the window,
// and a double click opens its properties.
#include "app/shell.h"
#include "app/workspace_trees.h"
#include "app/workspace_window.h"
#include "base/floor_code.h"
#include "core/app_core.h"
#include "core/model_parts.h"
#include "geometry/extents.h"
#include "geometry/polygon.h"
#include "members/footing/qo_pit.h"
#include "members/mat/mat_mesh_probe.h"
#include "members/mat/qo_fslab.h"
#include "members/mat/rb_fslab.h"
#include "members/mat/ui/mat_window.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "roads/mat_site.h"
#include "roads/sample_site.h"
#include "roads/sample_site_in_host.h"
#include "support/widgets/driver.h"
#include "widgets/gl/gl_component.h"
#include "widgets/gl/gl_view.h"
#include "widgets/trees/multi_tree.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The view's size on the workspace's model tab of a small screen.
constexpr QSize kViewSize{800, 600};

PointList Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

/// The program as a detailer starts it without a host, on a copy of the sample site, logged in locally; its
/// foundation floor holds MAT1 (0,0)-(12000,8400) 800 thick and MAT2 on to x 18000, 1200 thick, both topped
/// at 0, and the pit P1 (2000,2000)-(4000,4000) inside MAT1.
class MatModelViewRoad : public testing::Test {
protected:
    MatModelViewRoad() : core(RunMode::StandAlone, 0), shell(core, StartArguments{})
    {
        RegisterFeaturesOnce();
        CopySampleSite();
        theCore = &core;
    }
    ~MatModelViewRoad() override
    {
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        shell.LogOut();
        theCore = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(shell.LogInLocal());
        ASSERT_TRUE(shell.Workspace());
        BuildingObject* building = core.project.GetCurrentBuilding();
        ASSERT_TRUE(building);
        ASSERT_TRUE(PrepareFoundation(*building));
        FloorObject& floor = *building->GetCurrentFloor();
        auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>()));
        mat.CreateRegion(Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.CreateRegion(Box(12000, 0, 18000, 8400), 0, 1200).name = u"MAT2"_s;
        mat.AlignRegionVertices();
        mat.DeriveRegionSteps(1);
        floor.AddRbObjectFor(&mat);
        auto& pit = static_cast<QoPIT&>(*floor.AddMember(std::make_unique<QoPIT>()));
        pit.Assign(u"P1"_s, Box(2000, 2000, 4000, 4000), false);
        ASSERT_TRUE(floor.SaveWithNotice());
    }

    /// The model tree as the login left it: the foundation floor has no item of its own, and while it is
    /// the current floor a floor item opened shows its one member kind.
    QTreeWidgetItem* MatKindItem()
    {
        CWsModelTreeCtrl& tree = shell.Workspace()->ModelTree();
        const QString name = core.project.GetCurrentBuilding()->GetFloorName(1, true);
        const QList<QTreeWidgetItem*> found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return nullptr;
        found.front()->setExpanded(true);
        QTreeWidgetItem* floor = tree.GetMemberKindParent();
        return floor == found.front() && floor->childCount() == 1 ? floor->child(0) : nullptr;
    }

    KtGLView& View() { return *core.GetModelView(); }
    QPoint At(double x, double y) { return View().ModelToWindow({x, y, 0}); }
    QStringList Selected(CRbFootSlabDlg& window)
    {
        QStringList texts;
        for (const QTreeWidgetItem* item : Find<KtMultiTree>(window, "regionTree")->CollectSelected())
            texts << item->text(0);
        return texts;
    }

    CAppCore core;
    KestraneShell shell;
};

TEST_F(MatModelViewRoad, TreesObjectOneOpensTheMatInTheProgramWhereTheViewShowsItsSolidAndTakesItsPicks)
{
    QTreeWidgetItem* kind = MatKindItem();
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->text(0), u"기초 슬라브"_s);
    CWsModelTreeCtrl& tree = shell.Workspace()->ModelTree();
    tree.scrollToItem(kind);
    QStringList offered;
    {
        ModalScript script({[&](QWidget& menu) {
            for (const QAction* action : static_cast<QMenu&>(menu).actions())
                if (!action->isSeparator())
                    offered << action->text();
            for (QAction* action : static_cast<QMenu&>(menu).actions())
                if (action->text() == u"Object 1"_s)
                    QTest::mouseClick(&menu, Qt::LeftButton, {},
                                      static_cast<QMenu&>(menu).actionGeometry(action).center());
        }});
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(kind).center());
        ASSERT_TRUE(WaitUntil([] { return CRbFootSlabDlg::GetOpen(MemberKind::Mat) != nullptr; }));
    }
    EXPECT_TRUE(offered.contains(u"New Item"_s)) << offered.join(u", "_s).toStdString();
    CRbFootSlabDlg& window = *CRbFootSlabDlg::GetOpen(MemberKind::Mat);
    EXPECT_FALSE(window.IsDocked()) << "in the program, beside the model view";
    EXPECT_EQ(window.EditMat().GetRegionCount(), 2);

    // The view shows the working mat in the floor's mat's place, with the pit's hole through both caps.
    const KtGLPart* body = core.GetModelParts().Find(window.EditMat(), kBodySlot);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->state, gl_part_state::kShown);
    const Extents box = GetExtents(body->GetMesh().GetVertexList());
    EXPECT_EQ(box.min, UcPoint(0, 0, -1200));
    EXPECT_EQ(box.max, UcPoint(18000, 8400, 0));
    EXPECT_EQ(CountFacesOver(body->GetMesh(), {3000, 3000, 0}, 0), 0);
    EXPECT_EQ(CountFacesOver(body->GetMesh(), {3000, 3000, 0}, -800), 0);
    EXPECT_EQ(CountFacesOver(body->GetMesh(), {7000, 2000, 0}, 0), 1);

    // Off the screen's OpenGL the view keeps out of the window; it takes the clicks all the same.
    if (!View().isVisible())
        View().resize(kViewSize);
    View().Rebuild();
    QTest::mouseClick(&View(), Qt::LeftButton, {}, At(15000, 4200));
    EXPECT_EQ(Selected(window), QStringList{u"MAT2"_s});

    QString shownThickness;
    {
        ModalScript script({[&](QWidget& sheet) {
            shownThickness = Find<QLineEdit>(sheet, "thickness")->text();
            Click(sheet, "cancel");
        }});
        QTest::mouseDClick(&View(), Qt::LeftButton, {}, At(15000, 4200));
        ASSERT_TRUE(WaitUntil([&] { return !shownThickness.isEmpty(); }));
    }
    EXPECT_EQ(shownThickness, u"1200"_s) << "MAT2's region sheet";
}

} // namespace
} // namespace kestrane::test
