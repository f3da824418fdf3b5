// The girder schedule that the sample site's plan carries, drawn by the program's own schedule table, read
// back through the real host and plug-in as a user reads it: a window dragged round it, and the girder scan
// in each format that the scan's gallery offers.
#include "roads/drawn_girders.h"
#include "roads/sample_site.h"

#include "cadlink/table_requests.h"
#include "model/building_object.h"
#include "schedule/girder_list.h"
#include "schedule/member_schedules.h"
#include "schedule/scan/schedule_scan.h"
#include "support/cad/test_cad.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

class SampleGirderSchedule : public testing::Test {
protected:
    void SetUp() override
    {
        const QString plan = FindShippedSampleFile(u"plan.dxf"_s);
        const QString building = FindShippedSampleFile(u"Building.dbf"_s);
        ASSERT_FALSE(plan.isEmpty() || building.isEmpty());
        stored_ = std::make_unique<BuildingObject>(QFileInfo(building).path());
        ASSERT_TRUE(stored_->Load().IsOk());
        cad_.editor.Docs().Close(cad_.editor.Doc());
        cad_.editor.Docs().Open(plan);
    }

    /// The table that the plug-in recognises in the window round the schedule; the plug-in hands it over once.
    UcGridTable Recognise()
    {
        const TableRequest request{.window = LineSegment{kGirderScheduleCorner, kGirderScheduleOtherCorner}};
        UcGridTable table;
        EXPECT_TRUE(cad_.FromCommand([&] { return RecognizeTable(cad_.link, request).has_value(); }) &&
                    ReadRecognizedTable(cad_.link, table));
        return table;
    }

    /// The girders of a scan in `format` with the sample building's settings, as the wizard keeps them.
    MbGirderList Scan(GirderScanFormat format, ScanReport& report)
    {
        MbGirderList girders;
        report = ScanGirderSchedule(Recognise(), {format}, {.settings = stored_->settings}, girders);
        for (MbGirderType& girder : girders)
            girder.floors.Normalize();
        return girders;
    }

    const MbGirderList& Drawn() const { return GetSchedules(stored_->settings).girders; }

    TestCad cad_;
    std::unique_ptr<BuildingObject> stored_;
};

TEST_F(SampleGirderSchedule, TheFirstFormatReadsEveryGirderAsItWasDrawn)
{
    ASSERT_EQ(Drawn().GetCount(), 3) << "G1, G2 and B1";
    ASSERT_NE(Drawn()[1].GetPositionCount(), 1) << "one girder shows its ends and its centre";
    ScanReport report;
    const MbGirderList scanned = Scan(GirderScanFormat::HeadingBlocks, report);
    EXPECT_TRUE(report.found);
    EXPECT_EQ(report.warning, QString());
    EXPECT_EQ(DescribeDrawn(scanned), DescribeDrawn(Drawn()));
    for (const MbGirderType& girder : scanned)
        EXPECT_EQ(girder.floors, Drawn().FindMark(girder.mark)->floors) << girder.mark.toStdString();
}

TEST_F(SampleGirderSchedule, TheFixedBlockFormatsAreNotThisSchedules)
{
    for (const GirderScanFormat format : {GirderScanFormat::TitledBlocks, GirderScanFormat::ThreeRowBlocks}) {
        ScanReport report;
        EXPECT_NE(DescribeDrawn(Scan(format, report)), DescribeDrawn(Drawn())) << static_cast<int>(format);
    }
}

} // namespace
} // namespace kestrane::test
