// The palette's list of floors on the sample site, as the main program shows it beside the host: the floor
// worked on is the one it shows, the foundation level too, which the building's storeys leave out.
#include "roads/sample_site_in_host.h"

#include "app/command_palette.h"
#include "app/palette_window.h"
#include "base/floor_code.h"
#include "model/building_object.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

TEST(PaletteFloors, TheFloorWorkedOnShowsInTheListAtItsPlaceAlsoWhereTheStoreysLeaveItOut)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const auto* list = program.shell.Palette()->Palette().findChild<QComboBox*>(u"floorCombo"_s);
    ASSERT_TRUE(list);
    const BuildingObject& building = *program.core.project.GetCurrentBuilding();
    const auto storeys = static_cast<int>(building.GetFloorList().size());
    ASSERT_GT(storeys, 0);
    const int lowestStorey = building.GetFloorList().front();

    // The foundation lies below every storey: it comes last, while it is the floor worked on.
    struct Case {
        int floor;
        int listed;
        int row;
    };
    for (const Case& step : {Case{kFoundationFloor, storeys + 1, storeys}, Case{lowestStorey, storeys, storeys - 1}}) {
        SCOPED_TRACE(step.floor);
        ASSERT_TRUE(program.core.SelectFloor(step.floor));
        EXPECT_EQ(list->count(), step.listed);
        EXPECT_EQ(list->currentIndex(), step.row);
        EXPECT_EQ(list->currentData().toInt(), step.floor);
        EXPECT_EQ(list->currentText(), building.GetFloorName(step.floor, true));
        EXPECT_FALSE(list->currentText().isEmpty());
    }
}

} // namespace
} // namespace kestrane::test
