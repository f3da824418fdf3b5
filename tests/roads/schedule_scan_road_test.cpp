// The first step of the road, with clicks and keys on the real windows of the host, the plug-in and the main
// program: the sample site's drawn column schedule scanned into the building's column list, which then lists
// the column types that the schedule shows, as a reader that is not the product's reads them off the drawing.
#include "roads/road_user.h"
#include "roads/road_files.h"
#include "roads/sample_site.h"

#include "model/building_object.h"
#include "schedule/member_schedules.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// What the building's list says of a column type, in the terms of the drawn schedule.
DrawnColumn Listed(const MbColumnType& type)
{
    return {type.mark,          type.GetFloorText(), type.GetTotalBarCount(), type.mainBar.diameter,
            type.hoopBar.diameter, type.hoopSpacing,  type.hoopEndSpacing,     type.sizeX,
            type.sizeY};
}

QString Describe(const DrawnColumn& column)
{
    return u"%1 %2 %3-D%4 D%5@%6/%7 %8x%9"_s.arg(column.mark, column.floors)
        .arg(column.mainBars).arg(column.mainDiameter).arg(column.hoopDiameter).arg(column.hoopSpacing)
        .arg(column.endSpacing).arg(column.width).arg(column.depth);
}

QStringList Describe(const std::vector<DrawnColumn>& columns)
{
    QStringList described;
    for (const DrawnColumn& column : columns)
        described << Describe(column);
    return described;
}

class ScheduleScanRoad : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }

    /// The column types of the building file, as the settings window saved it.
    std::vector<DrawnColumn> StoredColumns() const
    {
        const std::unique_ptr<BuildingObject> stored = LoadFirstBuilding(desk_.Site());
        if (!stored)
            return {};
        std::vector<DrawnColumn> columns;
        for (const MbColumnType& type : GetSchedules(stored->settings).columns)
            columns.push_back(Listed(type));
        return columns;
    }
};

TEST_F(ScheduleScanRoad, TheSampleColumnScheduleScansIntoTheColumnTypesItShows)
{
    const std::vector<DrawnColumn> drawn = ReadRoadFiles(desk_.Plan()).columnSchedule;
    ASSERT_FALSE(drawn.empty()) << "the sample's drawn column schedule";

    ScanScheduleIntoEmptiedList(lists::kColumns, kColumnScanWizardTitle, kColumnScheduleCorner,
                                kColumnScheduleOtherCorner, u"schedule-scan"_s);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(Describe(StoredColumns()), Describe(drawn));
}

} // namespace
} // namespace kestrane::test
