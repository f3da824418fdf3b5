// The palette's list of floors on the sample site, as the main program shows it beside the host: the floor
// worked on is the one it shows, and the foundation level, which the building's storeys leave out, is listed
// below them.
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

TEST(PaletteFloors, TheFloorWorkedOnShowsInTheListAndTheFoundationIsListedBelowTheStoreys)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    const auto* list = program.shell.Palette()->Palette().findChild<QComboBox*>(u"floorCombo"_s);
    ASSERT_TRUE(list);
    const BuildingObject& building = *program.core.project.GetCurrentBuilding();
    const auto storeys = static_cast<int>(building.GetFloorList().size());
    ASSERT_GT(storeys, 0);
    const int lowestStorey = building.GetFloorList().front();

    // The foundation lies below every storey: it comes last, and stays listed while another floor is worked
    // on, so that the user can go down to it.
    struct Case {
        int floor;
        int row;
    };
    for (const Case& step :
         {Case{lowestStorey, storeys - 1}, Case{kFoundationFloor, storeys}, Case{lowestStorey, storeys - 1}}) {
        SCOPED_TRACE(step.floor);
        ASSERT_TRUE(program.core.SelectFloor(step.floor));
        EXPECT_EQ(list->count(), storeys + 1);
        EXPECT_EQ(list->itemData(storeys).toInt(), kFoundationFloor);
        EXPECT_EQ(list->currentIndex(), step.row);
        EXPECT_EQ(list->currentData().toInt(), step.floor);
        EXPECT_EQ(list->currentText(), building.GetFloorName(step.floor, true));
        EXPECT_FALSE(list->currentText().isEmpty());
    }
}

} // namespace
} // namespace kestrane::test
