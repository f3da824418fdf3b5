// The mat window in a window of the program beside the 3-D model view: the working mat takes the stored
// one's place there, a click over a region selects it and a double click opens its properties.
#include "base/names.h"
#include "core/app_core.h"
#include "core/model_parts.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/qo_pit.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/region_page.h"
#include "model/building_object.h"
#include "support/harness/slowdown.h"
#include "support/widgets/driver.h"
#include "widgets/gl/gl_component.h"
#include "widgets/gl/gl_view.h"
#include "widgets/trees/multi_tree.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// How long a window may take to be shown or activated on an idle machine.
constexpr int kWindowMs = 5000;

using namespace Qt::StringLiterals;
using test::Find;

/// MAT1 (0,0)-(12000,8400) 800 thick and MAT2 to x 18000, 1200 thick, both topped at 0; the program's
/// model view at 800 x 600.
struct ModelViewSite {
    ModelViewSite() : core(RunMode::Temporary, 0)
    {
        theCore = &core;
        RegisterMatKinds();
        RegisterMatWindows();
        fixture.GetFloor();
        fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
        FloorObject& floor = fixture.GetFloor();
        mat = static_cast<QoFSlab*>(floor.AddMember(std::make_unique<QoFSlab>()));
        mat->CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat->CreateRegion(FootingSite::Box(12000, 0, 18000, 8400), 0, 1200).name = u"MAT2"_s;
        mat->AlignRegionVertices();
        mat->DeriveRegionSteps(1);
        rebar = static_cast<RbFSlab*>(floor.AddRbObjectFor(mat));
        view.resize(800, 600);
        core.SetModelView(&view);
        core.RefreshModelView();
    }
    ~ModelViewSite()
    {
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        core.SetModelView(nullptr);
        theCore = nullptr;
    }

    CRbFootSlabDlg& Open()
    {
        window = CRbFootSlabDlg::Open(MemberKind::Mat, rebar, Placement::InProgram);
        EXPECT_TRUE(window);
        return *window;
    }
    KtGLPart* Part(const QoObject& member, int slot) { return core.GetModelParts().Find(member, slot); }
    QStringList Selected()
    {
        QStringList texts;
        for (const QTreeWidgetItem* item : Find<KtMultiTree>(*window, "regionTree")->CollectSelected())
            texts << item->text(0);
        return texts;
    }
    /// Where the view shows a point of the mat's top.
    QPoint At(double x, double y) { return view.ModelToWindow({x, y, 0}); }

    CAppCore core;
    FootingSite fixture;
    KtGLView view;
    QoFSlab* mat = nullptr;
    RbFSlab* rebar = nullptr;
    CRbFootSlabDlg* window = nullptr;
};

Extents BoxOf(const KtGLPart& part)
{
    return GetExtents(part.GetMesh().GetVertexList());
}

TEST(MatModelView, TheWorkingMatShowsInTheStoredOnesPlaceAndGivesItBackAtTheEnd)
{
    ModelViewSite site;
    ASSERT_TRUE(site.Part(*site.mat, kBodySlot)) << "the floor's members are in the view";
    CRbFootSlabDlg& window = site.Open();
    KtGLPart* body = site.Part(window.EditMat(), kBodySlot);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->state, gl_part_state::kShown);
    const Extents box = BoxOf(*body);
    EXPECT_EQ(box.min, UcPoint(0, 0, -1200));
    EXPECT_EQ(box.max, UcPoint(18000, 8400, 0));

    // An edit shows at once; the floor's mat comes back as it is stored when the window ends unsaved.
    window.EditMat().GetRegion(1)->thickness = 2000;
    window.SetModified(true);
    EXPECT_EQ(BoxOf(*site.Part(window.EditMat(), kBodySlot)).min.z, -2000);
    window.SetModified(false);
    window.reject();
    CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
    EXPECT_EQ(BoxOf(*site.Part(*site.mat, kBodySlot)).min.z, -1200);
    EXPECT_EQ(site.Part(*site.mat, kBodySlot)->state, gl_part_state::kShown);
}

TEST(MatModelView, AClickOverARegionSelectsItAndLightsItAndOneBesideTheMatSelectsTheMat)
{
    ModelViewSite site;
    CRbFootSlabDlg& window = site.Open();
    site.view.Rebuild();
    emit site.view.Picked(site.At(15000, 4200));
    EXPECT_EQ(site.Selected(), QStringList{u"MAT2"_s});
    KtGLPart* light = site.Part(window.EditMat(), kPreviewSlot);
    ASSERT_TRUE(light);
    EXPECT_EQ(light->state, gl_part_state::kShown);
    EXPECT_EQ(BoxOf(*light).min.x, 12000) << "MAT2 alone";

    emit site.view.Picked(site.At(6000, 4200));
    EXPECT_EQ(site.Selected(), QStringList{u"MAT1"_s});
    emit site.view.Picked(site.At(-5000, -5000));
    ASSERT_EQ(site.Selected().size(), 1);
    EXPECT_TRUE(site.Selected().front().startsWith(GetMemberKindName(MemberKind::Mat)));
    EXPECT_EQ(site.Part(window.EditMat(), kPreviewSlot)->state, gl_part_state::kHidden);
    EXPECT_TRUE(site.Part(window.EditMat(), kBodySlot)->IsSelected()) << "the mat as a whole is lit";
}

TEST(MatModelView, ADoubleClickOverARegionOpensItsPropertiesAndOneBesideOpensNothing)
{
    ModelViewSite site;
    site.Open();
    site.view.Rebuild();
    QString shownThickness;
    test::ModalScript script({[&](QWidget& sheet) {
        shownThickness = Find<QLineEdit>(sheet, "thickness")->text();
        test::Click(sheet, "cancel");
    }});
    emit site.view.DoublePicked(site.At(-5000, -5000));
    emit site.view.DoublePicked(site.At(15000, 4200));
    EXPECT_EQ(site.Selected(), QStringList{u"MAT2"_s});
    ASSERT_TRUE(test::WaitUntil([&] { return !shownThickness.isEmpty(); }));
    EXPECT_EQ(shownThickness, u"1200"_s);
}

TEST(MatModelView, TheViewDrawsTheMatWhereAClickFindsIt)
{
    if (!KtGLView::CanShow())
        GTEST_SKIP() << "the window system has no OpenGL surfaces";
    ModelViewSite site;
    site.Open();
    site.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&site.view, test::Stretched(kWindowMs)));
    site.view.Rebuild();
    emit site.view.Picked(site.At(15000, 4200));
    const QImage frame = site.view.grabFramebuffer();
    if (const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS"); !folder.isEmpty())
        frame.save(folder + u"/mat-model-view.png"_s);
    const qreal ratio = frame.devicePixelRatio();
    const auto pixel = [&](QPoint at) { return frame.pixel((QPointF(at) * ratio).toPoint()); };
    const QRgb background = frame.pixel(1, 1);
    EXPECT_NE(pixel(site.At(15000, 4200)), background) << "MAT2 is drawn where a click picks it";
    EXPECT_NE(pixel(site.At(6000, 4200)), background);
    EXPECT_NE(pixel(site.At(15000, 4200)), pixel(site.At(6000, 4200))) << "the picked region is lit";
}

TEST(MatModelView, TheAttachedMembersShowAsTheWindowHasThemAndAsStoredAgainAtTheEnd)
{
    ModelViewSite site;
    auto& stored = static_cast<QoPIT&>(*site.fixture.GetFloor().AddMember(std::make_unique<QoPIT>()));
    stored.Assign(u"P1"_s, FootingSite::Box(2000, 2000, 4000, 4000), false);
    site.core.RefreshModelView();
    CRbFootSlabDlg& window = site.Open();
    ASSERT_EQ(window.EditMat().pits.size(), 1u);
    QoPIT& copy = *window.EditMat().pits.front();

    // A change of the window's copy shows in the stored pit's place.
    copy.Assign(u"P1"_s, FootingSite::Box(5000, 2000, 7000, 4000), false);
    window.SetModified(true);
    KtGLPart* part = site.Part(stored, kBodySlot);
    ASSERT_TRUE(part);
    EXPECT_EQ(BoxOf(*part).min.x, 5000);

    // A selection on the pits page lights the pit; the region page's own selection puts it out again.
    site.core.SetPartsState(copy, 1);
    ASSERT_TRUE(part->IsSelected());
    site.view.Rebuild();
    emit site.view.Picked(site.At(15000, 4200));
    EXPECT_FALSE(site.Part(stored, kBodySlot)->IsSelected());

    // Taken away in the window, it shows no longer; the window ended unsaved, it is back as stored.
    window.EditMat().RemoveAttached(&copy);
    window.SetModified(true);
    EXPECT_EQ(site.Part(stored, kBodySlot)->state, gl_part_state::kHidden);
    window.SetModified(false);
    window.reject();
    CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
    part = site.Part(stored, kBodySlot);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->state, gl_part_state::kShown);
    EXPECT_EQ(BoxOf(*part).min.x, 2000);
}

} // namespace
} // namespace kestrane
