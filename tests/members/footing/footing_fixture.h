/// A site with the foundation floor 999 and the floor 1, whose schedule has the isolated footing F1
/// (1500 x 2000, 1000 thick, bottom bars D19@200), the strip footing W1 (600 wide, 800 thick) and the pit P1
/// (slab bottom D19, top D22, walls set); with the footing kinds registered.
#pragma once

#include "base/floor_code.h"
#include "geometry/polygon.h"
#include "members/footing/footing_kinds.h"
#include "model/floor_object.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"

namespace kestrane {

struct FootingSite {
    static constexpr int kFloor = kFoundationFloor;

    TestSite site{{kFoundationFloor, 1, 2}};

    FootingSite()
    {
        RegisterFootingKinds();
        MemberSchedules& schedules = GetSchedules(GetSettings());
        schedules.isolatedFootings.AddCopy(
            MakeFooting(FootingKind::Isolated, QStringLiteral("F1"), 1500, 2000, 1000));
        schedules.stripFootings.AddCopy(MakeFooting(FootingKind::Strip, QStringLiteral("W1"), 600, 0, 800));
        MbPitType pit;
        pit.mark = QStringLiteral("P1");
        pit.floors = FloorSet::All();
        pit.slabDiameters = {19, 19, 22, 22};
        pit.slabSpacings = {200, 200, 200, 200};
        pit.wallDiameters = {13, 13, 13, 13};
        pit.wallSpacings = {200, 200, 200, 200};
        schedules.pits.AddCopy(pit);
    }

    static MbFootType MakeFooting(FootingKind kind, const QString& mark, int lx, int ly, int depth)
    {
        MbFootType type;
        type.Reset(kind);
        type.mark = mark;
        type.floors = FloorSet::All();
        type.lx = lx;
        type.ly = ly;
        type.depth = depth;
        type.layers = FootingLayers::Bottom;
        type.bottomBarLx = type.bottomBarLy = {kGradeSD400, 19};
        type.bottomSpacingLx = type.bottomSpacingLy = 200;
        return type;
    }

    StdSettingsDB& GetSettings() { return site.GetBuilding().settings; }
    FloorObject& GetFloor() { return site.GetFloor(kFloor); }

    /// Counter-clockwise from the lower left corner, closed.
    static PointList Box(double x0, double y0, double x1, double y1)
    {
        return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
    }
};

} // namespace kestrane
