// Every tab of the detail page of an ordinary wall, a wall on the foundation and a basement outer wall,
// each shown with its real page, laid out without clipped or overlapping texts.
#include "members/wall/ui/wall_detail_page.h"
#include "members/wall/ui/wall_page_host.h"
#include "schedule/member_schedules.h"
#include "support/widgets/driver.h"

#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

void CheckEveryTab(RbWall& wall, const QString& name, int tabs)
{
    CRbWallSub2Dlg page(&wall);
    page.resize(900, 720);
    Show(page);
    ASSERT_EQ(page.Tabs()->count(), tabs) << name.toStdString();
    for (int tab = 0; tab < page.Tabs()->count(); ++tab) {
        page.Tabs()->setCurrentIndex(tab);
        CheckLooks(page, name + u'_' + QString::number(tab));
    }
}

TEST(WallDetailTabs, AnOrdinaryWallShowsEachOfItsSixTabs)
{
    WallPageHost host;
    CheckEveryTab(host.wall, u"wall_tabs_ordinary"_s, 6);
}

TEST(WallDetailTabs, AWallOnTheFoundationShowsItsThreeTabs)
{
    WallPageHost host;
    host.wall.SetFloorClass(static_cast<int>(FloorClass::Foundation));
    host.wall.ResetForFloorClass();
    CheckEveryTab(host.wall, u"wall_tabs_dowel"_s, 3);
}

TEST(WallDetailTabs, ABasementOuterWallShowsItsFiveTabsWithAnOpening)
{
    WallPageHost host;
    MemberSchedules& schedules = GetSchedules(host.site.site.GetBuilding().settings);
    schedules.outerWalls.AddCopy(*schedules.walls.FindMark(u"W1"_s));
    host.wall.AddJunction(1000, 2500, 1000, 2000, false);
    host.wall.RebuildZones(-1);
    CheckEveryTab(host.wall, u"wall_tabs_basement"_s, 5);
}

} // namespace
} // namespace kestrane
