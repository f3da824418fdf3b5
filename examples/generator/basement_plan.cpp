#include "basement_plan.h"

#include "sample_plan.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

using namespace basement_plan;
using namespace Qt::StringLiterals;

/// The basement exterior wall, the only one that holds back earth: D13 at 200 upright and D10 at 200
/// across on both faces, and on its earth face the added bars of the type: D13 upright from the floor up to
/// a height of 1,200, where the earth presses hardest, and D10 across from 1,800 up to 2,400.
const QString kBasementWallVertical = u"D13@200"_s;
const QString kBasementWallHorizontal = u"D10@200"_s;

struct AddedBars {
    int diameter;
    int spacing;
    /// Above the floor's level.
    int from;
    int to;
};
constexpr AddedBars kBasementWallUpright{13, 200, 0, 1200};
constexpr AddedBars kBasementWallAcross{10, 200, 1800, 2400};
/// The added bars are counted over the length of the sample's wall.
constexpr int kAddedBarSpread = static_cast<int>(kBasementWall.end.x - kBasementWall.start.x);

MbWallAddBar MakeAddedBar(const AddedBars& bars, int floorLevel)
{
    MbWallAddBar bar;
    bar.diameter = bars.diameter;
    bar.spacing = bars.spacing;
    bar.spreadWidth = kAddedBarSpread;
    bar.fromHeight = floorLevel + bars.from;
    bar.toHeight = floorLevel + bars.to;
    return bar;
}

} // namespace

void DrawBasementPlan(UcEntList& list)
{
    DrawSampleGrid(list);
    list.current.layer = u"WALL"_s;
    DrawSampleWall(list, kBasementWall);
}

void AddBasementTypes(MemberSchedules& schedules, const StdSettingsDB& settings)
{
    MbWallType type = MakeSampleWallType(kBasementWall, kBasementFloor, kBasementFloor, kBasementWallVertical,
                                         kBasementWallHorizontal);
    // The added bars' heights are levels of the building, as the floor table counts them.
    const int level = settings.floorTable.GetLevel(kBasementFloor);
    type.addVertBars.Add(MakeAddedBar(kBasementWallUpright, level));
    type.addHorzBars.Add(MakeAddedBar(kBasementWallAcross, level));
    schedules.outerWalls.AddCopy(std::move(type));
    schedules.RebuildBarItems(settings);
}

} // namespace kestrane
