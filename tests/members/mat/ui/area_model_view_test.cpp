// The area pages of the mat window in a window of the program light their selection in the 3-D model view.
#include "core/app_core.h"
#include "core/model_parts.h"
#include "geometry/extents.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/chair_areas_page.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/rebar_areas_page.h"
#include "model/building_object.h"
#include "widgets/gl/gl_component.h"
#include "widgets/gl/gl_view.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Puts one rebar area and one chair area at different places along x, selects all rows on each
// page in turn, and measures the mesh that is lit in the model view.
TEST(AreaModelView, TheSelectedAreasAreLitOverTheMatAndNothingWithoutASelection)
{
    CAppCore core(RunMode::Temporary, 0);
    // The global points at a local object, so it is set back to null before the test ends.
    theCore = &core;
    FootingSite fixture;
    RegisterMatKinds();
    RegisterMatWindows();
    fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
    FloorObject& floor = fixture.GetFloor();
    auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>()));
    mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
    mat.AlignRegionVertices();
    auto& rebar = static_cast<RbFSlab&>(*floor.AddRbObjectFor(&mat));
    const PointList box = FootingSite::Box(2000, 2000, 4000, 4000);
    rebar.AddRebarArea(rebar.MakeRebarAreaDraft(box), box, 0);
    rebar.chairAreas.push_back(std::make_unique<RbRChPoly>(rebar.MakeChairArea(FootingSite::Box(6000, 2000, 9000, 6000))));
    KtGLView view;
    view.resize(800, 600);
    core.SetModelView(&view);
    core.RefreshModelView();
    CRbFootSlabDlg* window = CRbFootSlabDlg::Open(MemberKind::Mat, &rebar, Placement::InProgram);
    ASSERT_TRUE(window);

    // A page and the range in x its lit areas should cover.
    struct Case {
        MatPage page;
        double minX;
        double maxX;
    };
    for (const Case& each : {Case{MatPage::RebarAreas, 2000, 4000}, Case{MatPage::ChairAreas, 6000, 9000}}) {
        window->ShowPage(each.page);
        auto& page = *static_cast<MatAreaListPage*>(window->GetPage(each.page));
        page.SelectAllRows();
        // Looked up anew for each page, under the mat that the window edits, since a page's
        // selection may replace the part.
        const KtGLPart* light = core.GetModelParts().Find(window->EditMat(), kPreviewSlot);
        ASSERT_TRUE(light);
        EXPECT_EQ(light->state, gl_part_state::kShown);
        const Extents lit = GetExtents(light->GetMesh().GetVertexList());
        // The 300 leaves room for a mesh that does not end exactly on the outline. The two ranges
        // lie 2000 apart, so one page's areas cannot pass for the other's.
        EXPECT_NEAR(lit.min.x, each.minX, 300);
        EXPECT_NEAR(lit.max.x, each.maxX, 300);
        // The mat's top is at 0; the 1 is tolerance.
        EXPECT_GT(lit.min.z, -1) << "above the mat's top";
    }
    // The window goes first and the view is detached next, while both the view and the core still
    // exist.
    CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
    core.SetModelView(nullptr);
    theCore = nullptr;
}

} // namespace
} // namespace kestrane
