// The first step of the road as a new user walks it, with clicks and keys on the real windows of the host, the
// plug-in and the main program: the girder schedule that the sample site's plan carries scanned into the
// building's girder list, through the member lists of the building settings, the scan's gallery, a window
// typed round the schedule on the host's command line and the scan's wizard.
#include "roads/drawn_girders.h"
#include "roads/road_user.h"
#include "roads/sample_site.h"

#include "model/building_object.h"
#include "schedule/girder_list.h"
#include "schedule/member_schedules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The girder types of the first building under the folder, by mark; empty when there is none.
std::vector<DrawnGirder> StoredGirders(const QString& folder)
{
    const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(folder);
    if (!building)
        return {};
    std::vector<DrawnGirder> girders = DescribeDrawn(GetSchedules(building->settings).girders);
    std::ranges::sort(girders, {}, &DrawnGirder::mark);
    return girders;
}

class GirderScheduleScanRoad : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }
};

TEST_F(GirderScheduleScanRoad, TheSamplesDrawnGirderScheduleFillsTheGirderListWithTheTypesItWasDrawnFrom)
{
    const std::vector<DrawnGirder> drawn = StoredGirders(ShippedSampleFolder());
    ASSERT_EQ(drawn.size(), 3U) << "G1, G2 and B1, whose types the sample's schedule was drawn from";

    ScanScheduleIntoEmptiedList(lists::kGirders, kGirderScanWizardTitle, TypedPoint(kGirderScheduleCorner),
                                TypedPoint(kGirderScheduleOtherCorner), u"girder-scan"_s);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(StoredGirders(desk_.Site()), drawn) << "the settings saved the listed girders";
}

} // namespace
} // namespace kestrane::test
