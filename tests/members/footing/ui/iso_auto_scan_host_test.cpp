// The isolated footings of a mat recognised from the drawing over the real host: the footings page's
// automatic scan, with its sheet of the template footing and the scan options, takes each outline round its
// mark, and the check of every member passes the one of the schedule's size and lists one of another.
#include "core/app_core.h"
#include "dialogs/object-manager/member_db_check_window.h"
#include "host/database/database.h"
#include "host/database/shapes.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/qo_iso.h"
#include "members/footing/ui/footing_sheets.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/footing_pages.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/grid/grid.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::ModalScript;

constexpr int kOutlineColor = 7;
constexpr int kWaitMs = 10000;

/// The core first, so that the fixture's project is the current one, then the host, whose link is the
/// current one; the mat window of MAT1 (0,0)-(12000,8400), 800 thick, open over the host.
struct ScanOverHost : ApplicationServices {
    CAppCore core{RunMode::Temporary, 0};
    FootingSite fixture;
    test::TestCad cad;
    ScriptedPrompts prompts;
    ApplicationServices* before = nullptr;
    CRbFootSlabDlg* window = nullptr;
    CRbFootSlabSub5Dlg* page = nullptr;

    ScanOverHost()
    {
        theCore = &core;
        cad.LogIn();
        core.GetLink().Bind(cad.link.GetCadFrame(), BindMode::Quiet);
        before = InstallServices(this);
        RegisterMatKinds();
        RegisterMatWindows();
        RegisterFootingEditor();
        fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
        FloorObject& floor = fixture.GetFloor();
        auto& mat = static_cast<QoFSlab&>(*floor.AddMember(std::make_unique<QoFSlab>(true, MemberKind::Mat)));
        mat.SetFloor(FootingSite::kFloor);
        mat.CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = u"MAT1"_s;
        mat.AlignRegionVertices();
        auto* rebar = static_cast<RbFSlab*>(floor.AddRbObjectFor(&mat));
        cad.InCommand([&] { window = CRbFootSlabDlg::Open(MemberKind::Mat, rebar, Placement::OverCad); });
        window->ShowPage(MatPage::IsoFootings);
        page = dynamic_cast<CRbFootSlabSub5Dlg*>(window->GetPage(MatPage::IsoFootings));
    }
    ~ScanOverHost() override
    {
        CObjectXDBChkDlg::CloseWindow();
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        InstallServices(before);
        theCore = nullptr;
    }

    bool IsInCadContext() override { return cad.link.inCadCommand; }
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    /// A rectangle of four colour-7 lines from the lower left corner, with the mark "F1" in its middle.
    void DrawFooting(double x, double y, double width, double height)
    {
        const PointList box = FootingSite::Box(x, y, x + width, y + height);
        for (std::size_t i = 1; i < box.size(); ++i) {
            drafter::Entity line{drafter::Line{box[i - 1], box[i]}};
            line.properties.color = kOutlineColor;
            cad.Db().Append(line);
        }
        drafter::Text mark{
            .text = u"F1"_s, .position = {x + width / 2 - 150, y + height / 2 - 100, 0}, .height = 200};
        mark.alignmentPoint = mark.position;
        cad.Db().Append(drafter::Entity{mark});
    }

    /// "자동스캔" accepted as it opens, then a window over the whole mat; waits until the list shows what the
    /// scan found.
    void Scan()
    {
        const std::size_t before = window->EditMat().isoFootings.size();
        const ModalScript script({[](QWidget& window) {
                                      auto& menu = static_cast<QMenu&>(window);
                                      for (QAction* action : menu.actions()) {
                                          if (action->text() == u"Auto &Scan ..."_s)
                                              QTest::mouseClick(&menu, Qt::LeftButton, {},
                                                                menu.actionGeometry(action).center());
                                      }
                                  },
                                  [](QWidget& sheet) {
                                      EXPECT_EQ(sheet.windowTitle(), u"자동스캔"_s);
                                      static_cast<QDialog&>(sheet).accept();
                                  }});
        cad.user.Click({-500, -500}).Click({12500, 8900}).Enter();
        page->ShowAddMenu();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->EditMat().isoFootings.size() > before && window->isEnabled(); }, kWaitMs));
        cad.Settle();
    }
};

TEST(IsoAutoScanInHost, TheScanTakesTheFootingRoundItsMarkAndTheCheckListsOnlyOneOfAnotherSize)
{
    ScanOverHost host;
    host.DrawFooting(1000, 1000, 2000, 1500);
    host.Scan();
    const auto& footings = host.window->EditMat().isoFootings;
    ASSERT_EQ(footings.size(), 1u);
    const QoISO& right = *footings.front();
    EXPECT_EQ(right.GetName(), u"F1"_s);
    EXPECT_EQ(right.GetTopLevel(), 0);
    EXPECT_EQ(right.GetBottomLevel(), -1000) << "the template's height 0 takes the type's depth";
    KtGridCtrl& grid = host.page->Grid();
    EXPECT_EQ(grid.GetItemText(1, 0), u"1"_s);
    EXPECT_EQ(grid.GetItemText(1, 1), u"F1"_s);
    EXPECT_EQ(grid.GetItemText(1, 2), u"1000"_s);
    EXPECT_TRUE(host.window->IsModified());

    host.page->CheckMembers(host.page->GetMembers());
    EXPECT_FALSE(CObjectXDBChkDlg::GetOpen());
    EXPECT_EQ(host.prompts.Texts().back(), u"Ok."_s);

    // Ten millimetres long: recognised, but not of the schedule's size; the first is not taken twice.
    host.DrawFooting(6000, 1000, 2010, 1500);
    host.Scan();
    ASSERT_EQ(footings.size(), 2u);
    QoISO* wrong = footings.back().get();
    EXPECT_NEAR(wrong->GetMidPoint().x, 7005, 1e-6);
    host.page->CheckMembers(host.page->GetMembers());
    const CObjectXDBChkDlg* check = CObjectXDBChkDlg::GetOpen();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->GetMembers(), MemberList({static_cast<QoObject*>(wrong)}));
    EXPECT_EQ(check->Grid().GetItemText(1, 2), u"1500 x 2000"_s);
    EXPECT_TRUE(host.window->IsModified());
    CObjectXDBChkDlg::CloseWindow();
}

} // namespace
} // namespace kestrane
