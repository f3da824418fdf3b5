// The walls in the drawing, through the real host and plug-in: once the wall manager commits, each wall of
// the floor stands there as a hatch that leads back to it and its rebar object as the group of its plan; a
// double click on a wall's hatch opens the manager on that wall, and a second commit replaces what the
// first drew.
#include "roads/sample_site_in_host.h"

#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/wall/qo_wall.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_chains.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "plugin/cad/ids.h"
#include "roads/linked_members.h"
#include "schedule/member_schedules.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWallManager = 154;
constexpr int kThickness = 200;
/// Beside the sample plan, so that nothing of it lies under the walls.
constexpr double kAside = -20000;

FloorObject& CurrentFloor(SampleSiteInHost& program)
{
    return *program.core.project.GetCurrentBuilding()->GetCurrentFloor();
}

/// The schedule's W1 for every floor, and three walls of it on the current floor, two of them reinforced.
void AddWalls(SampleSiteInHost& program)
{
    BuildingObject& building = *program.core.project.GetCurrentBuilding();
    MbWallType type;
    type.Reset(u"W1"_s);
    MbWallRebar entry;
    entry.SetFloorRange(0, 0);
    entry.thickness = kThickness;
    entry.ParseVertText(u"D13@200"_s);
    entry.ParseHorzText(u"D10@200"_s);
    type.rebars.Add(entry);
    GetSchedules(building.settings).walls.AddCopy(std::move(type));

    FloorObject& floor = CurrentFloor(program);
    const auto strip = [](double y) {
        return UcDblLine{UcCurve({kAside, y, 0}, {kAside + 4000, y, 0}),
                         UcCurve({kAside, y + kThickness, 0}, {kAside + 4000, y + kThickness, 0})};
    };
    QoWallPtrArray reinforced;
    for (const double y : {0.0, 2000.0, 4000.0}) {
        auto* wall = static_cast<QoWall*>(floor.AddMember(CreateWallMember(strip(y), floor.GetNumber(), u"W1"_s)));
        if (y < 4000)
            reinforced.Add(wall);
    }
    RbWall tpl;
    tpl.ResetToFloor(floor.GetNumber());
    const MemberList columns;
    for (auto& object : MakeWallRebarObjects(GroupWallChains(reinforced, columns, {.viaColumns = false}), tpl,
                                             columns))
        floor.AddRbObject(std::move(object));
}

MemberList FloorWalls(SampleSiteInHost& program)
{
    MemberList walls;
    CurrentFloor(program).GetMembersOfKind(walls, MemberKind::Wall);
    return walls;
}

void ExpectPlansDrawn(SampleSiteInHost& program)
{
    const FloorObject& floor = CurrentFloor(program);
    int plans = 0;
    for (int i = 0; i < floor.GetRbObjectCount(); ++i) {
        const RbObject* rebar = floor.GetRbObject(i);
        if (rebar->GetKind() != MemberKind::Wall)
            continue;
        ++plans;
        const drafter::Group* group = program.cad.Db().FindGroup(ToObjectId(rebar->GetEntityHandle()));
        ASSERT_TRUE(group) << "the plan of rebar object " << i;
        EXPECT_FALSE(group->members.empty());
    }
    EXPECT_EQ(plans, 2);
}

TEST(WallLinks, CommittedWallsStandOnceInTheDrawingAndADoubleClickOpensTheManagerOnOne)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    AddWalls(program);
    {
        CommandRun run(program);
        run.user.answers = {u"ok"_s};
        ASSERT_TRUE(run.Choose(kWallManager));
    }
    const MemberList walls = FloorWalls(program);
    ASSERT_EQ(walls.GetCount(), 3);
    EXPECT_EQ(CountLinkedHatches(program, MemberKind::Wall), OncePerMember(walls));
    ExpectPlansDrawn(program);

    // A double click on the middle wall's hatch opens the wall manager with that wall chosen.
    const QoObject& clicked = *walls[1];
    QStringList chosen;
    QStringList met;
    {
        CommandRun run(program);
        run.user.onDialog = [&](QWidget* window) {
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window)) {
                for (const QoObject* member : manager->GetSelectedMembers())
                    chosen << QString::number(member->GetId().low);
            }
        };
        run.DoubleClick(ToObjectId(clicked.GetEntityHandle()));
        met = run.user.met;
    }
    EXPECT_EQ(chosen, QStringList{QString::number(clicked.GetId().low)}) << met.join(u", "_s).toStdString();

    // OK again: each wall once, each plan replaced rather than doubled.
    const std::size_t entities = program.cad.Db().Entities().size();
    {
        CommandRun run(program);
        run.user.answers = {u"ok"_s};
        ASSERT_TRUE(run.Choose(kWallManager));
    }
    EXPECT_EQ(CountLinkedHatches(program, MemberKind::Wall), OncePerMember(FloorWalls(program)));
    ExpectPlansDrawn(program);
    EXPECT_EQ(program.cad.Db().Entities().size(), entities);
}

} // namespace
} // namespace kestrane::test
