/*
 * Checks that the registered table-drawing service draws the copy of the schedules that a list
 * page holds. The page is loaded from a building with sample schedules, the building's own girder
 * list is then emptied, and the texts found in the test drawing must still name the first girder.
 * Drawing reads the installed environment, so that is set up first.
 */
#include "dialogs/schedule-scan/schedule_services.h"

#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "drafting/schedule_tables/sample_schedules.h"
#include "host/database/shapes.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(ScheduleServices, AListPageDrawsTheScheduleOfTheListItEdits)
{
    DrawingEnvironment environment;
    // The pointer refers to a local of this test, so the last line puts the previous environment
    // back.
    DrawingEnvironment* previous = InstallDrawingEnvironment(&environment);
    TestSite site;
    BuildingObject& building = site.GetBuilding();
    FillSampleSchedules(GetSchedules(building.settings), building.settings);
    CSetMbGirderDlg page;
    page.Load(&building, 0);
    // The page's copy, not the building's list, is drawn.
    GetSchedules(building.settings).girders.Clear();

    RegisterScheduleServices();
    ASSERT_TRUE(GetScheduleServices().drawTable);
    test::TestCad cad;
    cad.user.Click({0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return GetScheduleServices().drawTable(cad.link, MemberKind::Girder, page); }));
    // The result is judged by the texts in the drawing's database, where a table heading and the
    // joined floor and mark text must both turn up.
    QStringList drawn;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* text = cad.Db().FindShape<drafter::Text>(id))
            drawn.append(text->text);
    EXPECT_TRUE(drawn.contains(u"늑   근"_s));
    EXPECT_TRUE(drawn.contains(page.GetList()[0].GetFloorText() + u" G1"_s)) << drawn.join(u'|').toStdString();
    InstallDrawingEnvironment(previous);
}

} // namespace
} // namespace kestrane
