/// The mat window's tests beside a host in the same process: the core first, so that the fixture's project
/// is the current one, then the host, whose link is the current one; MAT1 (0,0)-(12000,8400), 800 thick,
/// on the footing floor, with the mat type MF1: both faces D22@200.
#pragma once

#include "core/app_core.h"
#include "members/footing/footing_fixture.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/rb_fslab.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "widgets/application_services.h"

#include <gtest/gtest.h>

namespace kestrane {

/// Both faces D22@200 each way.
inline MbFootType MakeMatType(const QString& mark)
{
    MbFootType type = FootingSite::MakeFooting(FootingKind::Mat, mark, 0, 0, 0);
    type.layers = FootingLayers::TopAndBottom;
    type.topBarLx = type.topBarLy = type.bottomBarLx = type.bottomBarLy = {kGradeSD400, 22};
    type.topSpacingLx = type.topSpacingLy = type.bottomSpacingLx = type.bottomSpacingLy = 200;
    return type;
}

/// The core and the host of the mat window's tests, with MAT1 and its rebar object on the footing floor.
struct MatBesideHost : ApplicationServices {
    CAppCore core{RunMode::Temporary, 0};
    FootingSite fixture;
    test::TestCad cad;
    ScriptedPrompts prompts;
    ApplicationServices* before = nullptr;
    QoFSlab* mat = nullptr;
    RbFSlab* rebar = nullptr;
    CRbFootSlabDlg* window = nullptr;

    MatBesideHost()
    {
        theCore = &core;
        cad.LogIn();
        core.GetLink().Bind(cad.link.GetCadFrame(), BindMode::Quiet);
        before = InstallServices(this);
        RegisterMatKinds();
        RegisterMatWindows();
        fixture.site.GetBuilding().SetCurrentFloorNo(FootingSite::kFloor);
        FloorObject& floor = fixture.GetFloor();
        mat = static_cast<QoFSlab*>(floor.AddMember(std::make_unique<QoFSlab>()));
        mat->CreateRegion(FootingSite::Box(0, 0, 12000, 8400), 0, 800).name = QStringLiteral("MAT1");
        mat->AlignRegionVertices();
        rebar = static_cast<RbFSlab*>(floor.AddRbObjectFor(mat));
    }
    /// Every window opened beside the host goes while the host, the floor and the core that it reaches still
    /// stand: the mat window as the program closes it, then the others that the core keeps, such as the
    /// footings' check window, and the command window.
    ~MatBesideHost() override
    {
        CRbFootSlabDlg::CloseWindow(MemberKind::Mat);
        core.DestroyModelessDialogs(0);
        core.DestroyParkedDialogs();
        core.CloseCommandWindow();
        InstallServices(before);
        theCore = nullptr;
    }

    bool IsInCadContext() override { return cad.link.inCadCommand; }
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    /// The window over the host on MAT1, opened in the host's command context as the palette opens it.
    CRbFootSlabDlg* OpenOverHost()
    {
        cad.InCommand([&] { window = CRbFootSlabDlg::Open(MemberKind::Mat, rebar, Placement::OverCad); });
        return window;
    }
};

/// With the mat type MF1 in the schedule.
struct MatInHost : testing::Test, MatBesideHost {
    MatInHost() { GetSchedules(fixture.GetSettings()).mats.AddCopy(MakeMatType(QStringLiteral("MF1"))); }
};

} // namespace kestrane
