// The first step of the road, with clicks and keys on the real windows of the host, the plug-in and the main
// program: the sample site's drawn column schedule scanned into the building's column list, which then lists
// the column types that the schedule shows, as a reader that is not the product's reads them off the drawing.
#include "roads/road_user.h"
#include "roads/road_files.h"

#include "model/building_object.h"
#include "schedule/member_schedules.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kSettingsTitle = u"DB설정"_s;
const QString kGalleryTitle = u"일람표 스캔"_s;
const QString kWizardTitle = u"부재일람표 스캔 \\(기둥\\)"_s;
const QString kQuestionTitle = u"Kestrane"_s;

namespace lists {
constexpr Spot kColumnPage{60, 102};
constexpr Spot kClear{278, 716};
constexpr Spot kScheduleScan{307, 745};
} // namespace lists

// The corners of a window round the column schedule, which stands below the plan, with room to spare as a
// user drags it.
const QString kScheduleCorner = u"-1000,-3000"_s;
const QString kScheduleOtherCorner = u"34300,-29000"_s;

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

    /// Answers Yes to the question that comes.
    void AnswerYes()
    {
        ASSERT_TRUE(desk_.AwaitShown(kQuestionTitle, kStepLimitMs));
        ASSERT_TRUE(desk_.Keys(kQuestionTitle, {u"alt+y"_s}));
        ASSERT_TRUE(desk_.AwaitGone(kQuestionTitle, kStepLimitMs));
    }

    /// The column types of the building file, as the settings window saved it.
    std::vector<DrawnColumn> StoredColumns() const
    {
        QDirIterator buildings(desk_.Site(), {u"Building.dbf"_s}, QDir::Files, QDirIterator::Subdirectories);
        if (!buildings.hasNext())
            return {};
        BuildingObject stored(QFileInfo(buildings.next()).path());
        if (!stored.Load().IsOk())
            return {};
        std::vector<DrawnColumn> columns;
        for (const MbColumnType& type : GetSchedules(stored.settings).columns)
            columns.push_back(Listed(type));
        return columns;
    }
};

TEST_F(ScheduleScanRoad, TheSampleColumnScheduleScansIntoTheColumnTypesItShows)
{
    const std::vector<DrawnColumn> drawn = ReadRoadFiles(desk_.Plan()).columnSchedule;
    ASSERT_FALSE(drawn.empty()) << "the sample's drawn column schedule";

    // The column list of the building's schedules, emptied, so that only what the scan reads is listed.
    Choose(u"부재일람"_s, kSettingsTitle);
    Click(kSettingsTitle, lists::kColumnPage);
    Click(kSettingsTitle, lists::kClear);
    AnswerYes();

    // The gallery's first format is the table of the schedule drawn: headings in the first column, a block
    // of rows for each row of columns.
    Click(kSettingsTitle, lists::kScheduleScan);
    Picture(u"schedule-scan-format"_s, kGalleryTitle);
    Confirm(kGalleryTitle);
    QThread::msleep(kPromptMs);
    Type(kScheduleCorner);
    Type(kScheduleOtherCorner);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kWizardTitle, kStepLimitMs)) << "the scan reads column types";
    Picture(u"schedule-scan-wizard"_s, kWizardTitle);

    // Closing the wizard asks whether to transfer its types into the list first.
    ASSERT_TRUE(desk_.Keys(kWizardTitle, {u"alt+x"_s}));
    AnswerYes();
    ASSERT_TRUE(desk_.AwaitGone(kWizardTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kSettingsTitle, kStepLimitMs));
    Confirm(kSettingsTitle);

    EXPECT_EQ(Describe(StoredColumns()), Describe(drawn));
}

} // namespace
} // namespace kestrane::test
