/// A site whose floor 2 is ordinary (storey 3000), with stair type ST1 (slab 150, every entry D13@200, count
/// bars 2-D13 top and bottom), and the sample stairwell: x 0..5000, y 0..2800, flights 1300 wide between
/// x 1200 and 3600.
#pragma once

#include "members/stair/rb_stair.h"
#include "members/stair/stair_kind.h"
#include "model/floor_object.h"
#include "schedule/member_schedules.h"
#include "schedule/stair_type.h"
#include "settings/std_settings_db.h"
#include "support/members/test_site.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrane {

struct StairSite {
    static constexpr int kFloor = 2;
    static constexpr int kSlab = 150;

    TestSite site;

    StairSite() : site({-1, 1, 2, 3})
    {
        RegisterStairKind();
        AddStairType(QStringLiteral("ST1"));
    }

    StdSettingsDB& Settings() { return site.GetBuilding().settings; }
    FloorObject& Floor() { return site.GetFloor(kFloor); }

    MbStairType& AddStairType(const QString& mark, int diameter = 13, int spacing = 200)
    {
        MbStairType type;
        type.mark = mark;
        type.floors = FloorSet::All();
        type.slabThickness = kSlab;
        type.diaA.fill(diameter);
        type.diaB.fill(diameter);
        type.spacingA.fill(spacing);
        type.spacingB.fill(spacing);
        type.endDia = {13, 13};
        type.endCount = {2, 2};
        return GetSchedules(Settings()).stairs.AddCopy(type);
    }

    /// The return stair of the sample stairwell, 9 and 9 steps.
    static QoStair SampleStair()
    {
        QoStair stair;
        stair.SetName(QStringLiteral("ST1"));
        stair.SetFloor(kFloor);
        stair.SetStairType(StairType::A);
        stair.SetFlightFaces(0, {1200, 0}, {1200, 1300}, {3600, 0}, {3600, 1300});
        stair.SetFlightFaces(1, {3600, 1500}, {3600, 2800}, {1200, 1500}, {1200, 2800});
        stair.landings[1] = {{3600, 0}, {5000, 0}, {5000, 2800}, {3600, 2800}, {3600, 0}};
        stair.landings[0] = {{0, 0}, {1200, 0}, {1200, 2800}, {0, 2800}, {0, 0}};
        stair.storeyHeight = 3000;
        stair.DistributeSteps();
        return stair;
    }

    /// The picks of the slab plan's return stair, as a user gives them: the up flight's start line from x
    /// 23,600 to 24,800 at y 0, its end line at y 3,000 and its landing's far edge at y 4,400; the down
    /// flight's start line from x 25,000 to 26,200 at y 3,000, past a well of 200, its end line at y 0 and
    /// the floor landing's far edge at y -1,400. The down flight lies right of the up one; with `turnsLeft`
    /// the same stair mirrored about the well's middle.
    static std::vector<UcPoint> SlabPlanPicks(bool turnsLeft)
    {
        constexpr double kMirror = 2 * 24900;
        std::vector<UcPoint> picks = {{23600, 0},    {24800, 0},    {24200, 3000}, {24200, 4400},
                                      {25000, 3000}, {26200, 3000}, {25600, 0},    {25600, -1400}};
        if (turnsLeft)
            for (UcPoint& p : picks)
                p.x = kMirror - p.x;
        return picks;
    }

    QoStair& AddStair(const QoStair& stair)
    {
        return static_cast<QoStair&>(*Floor().AddMember(std::make_unique<QoStair>(stair)));
    }

    RbStair& AddStairRebar(QoStair& stair)
    {
        auto object = std::make_unique<RbStair>();
        EXPECT_TRUE(object->InitFromStairType(stair));
        object->SetMembers(&stair);
        return static_cast<RbStair&>(*Floor().AddRbObject(std::move(object)));
    }
};

} // namespace kestrane
