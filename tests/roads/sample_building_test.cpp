// The sample building's other families, as a detailer finds them on its drawings: every member drawn on the
// foundation plan recognised by its kind's own scan with the default colours and options, through the real
// host and plug-in, and every schedule drawn beside a plan read back in the format that its scan names.
#include "roads/sample_site.h"

#include "base/floor_code.h"
#include "cadlink/table_requests.h"
#include "drafting/schedule_tables/member_table_maker.h"
#include "members/footing/footing_kinds.h"
#include "members/footing/iso_scan.h"
#include "members/wall/wall_scanner.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"
#include "schedule/scan/schedule_scan.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Where the generator puts the plan's first schedule, and the room that a user leaves round a window.
constexpr double kPlanBottom = -4000;
constexpr double kScheduleGap = 3000;
constexpr double kWindowRoom = 1000;
/// The walls of the foundation plan stand on the first floor.
constexpr int kWallFloor = 1;

using Marks = std::map<QString, int>;

class SampleBuilding : public testing::Test {
protected:
    void SetUp() override
    {
        const QString building = FindShippedSampleFile(u"Building.dbf"_s);
        foundation_ = FindShippedSampleFile(u"foundation.dxf"_s);
        ASSERT_FALSE(foundation_.isEmpty() || building.isEmpty());
        stored_ = std::make_unique<BuildingObject>(QFileInfo(building).path());
        ASSERT_TRUE(stored_->Load().IsOk());
        site_.GetBuilding().settings = stored_->settings;
        RegisterFootingKinds();
        cad_.editor.Docs().Close(cad_.editor.Doc());
        drafter::Scene& scene = cad_.editor.Docs().Open(foundation_).View();
        scene.ZoomBy(scene.Eye().PixelSize());
    }

    void SelectAll() { cad_.user.Type(u"ALL"_s).Enter(); }

    /// The table in a window round the schedule that stands `index`-th below the plan, of `kinds` in order.
    UcGridTable RecogniseSchedule(std::initializer_list<MemberKind> kinds, MemberKind wanted)
    {
        double top = kPlanBottom;
        for (const MemberKind kind : kinds) {
            MemberTableMaker maker(stored_->settings, GetDefaultGradeLetters());
            const std::optional<TableSize> size = maker.Measure(kind);
            EXPECT_TRUE(size);
            if (!size)
                return {};
            if (kind == wanted) {
                const TableRequest request{.window = LineSegment{{-kWindowRoom, top + kWindowRoom, 0},
                                                                 {size->width + kWindowRoom,
                                                                  top - size->height - kWindowRoom, 0}}};
                UcGridTable table;
                EXPECT_TRUE(cad_.FromCommand([&] { return RecognizeTable(cad_.link, request).has_value(); }) &&
                            ReadRecognizedTable(cad_.link, table));
                return table;
            }
            top -= size->height + kScheduleGap;
        }
        ADD_FAILURE() << "no such schedule";
        return {};
    }

    const MemberSchedules& Drawn() const { return GetSchedules(stored_->settings); }

    TestSite site_{{kFoundationFloor, 1, 2, 3, 4, 5}};
    TestCad cad_;
    QString foundation_;
    std::unique_ptr<BuildingObject> stored_;
};

TEST_F(SampleBuilding, TheFoundationPlansFootingsAreRecognisedWithTheirMarksSizesAndTypes)
{
    QoISO pattern;
    pattern.SetFloor(kFoundationFloor);
    QoISOList footings;
    SelectAll();
    const int found = cad_.FromCommand(
        [&] { return ScanIsoFootings(cad_.link, stored_->settings.footingScan, pattern, footings); });
    Marks marks;
    for (const auto& footing : footings) {
        ++marks[footing->GetName()];
        EXPECT_TRUE(footing->CheckMemberDB(MemberCheckMode::WithReason).passed) << footing->GetName().toStdString();
        const MbFootType* type = Drawn().isolatedFootings.FindMark(footing->GetName());
        ASSERT_NE(type, nullptr);
        EXPECT_NEAR(footing->faces.first.GetLength(), type->lx, 1) << footing->GetName().toStdString();
    }
    EXPECT_EQ(found, 3);
    EXPECT_EQ(marks, (Marks{{u"F1"_s, 1}, {u"F2"_s, 1}, {u"F3"_s, 1}}));
}

TEST_F(SampleBuilding, TheFoundationPlansWallsAreRecognisedWithTheirMarksBesideTheOpening)
{
    WallScanner scanner;
    scanner.options = stored_->settings.wallScan;
    QoWall pattern;
    pattern.SetFloor(kWallFloor);
    NewWalls walls;
    SelectAll();
    const int found = cad_.FromCommand([&] { return scanner.ScanSelection(cad_.link, pattern, walls, {}); });
    Marks marks;
    std::map<QString, std::set<int>> widths;
    for (const auto& wall : walls) {
        ++marks[wall->GetName()];
        widths[wall->GetName()].insert(wall->GetWidth());
    }
    EXPECT_EQ(found, 4);
    EXPECT_EQ(marks, (Marks{{u"W1"_s, 2}, {u"W2"_s, 2}})) << "the inner wall stops at its opening";
    EXPECT_EQ(widths, (std::map<QString, std::set<int>>{{u"W1"_s, {200}}, {u"W2"_s, {250}}}));
}

TEST_F(SampleBuilding, TheFoundationPlansSchedulesScanBackInTheirFormats)
{
    const std::initializer_list<MemberKind> kDrawn = {MemberKind::IsolatedFooting, MemberKind::Wall};
    const ScanContext context{.settings = stored_->settings};
    MbFootList footings;
    const ScanReport footingReport = ScanFootingSchedule(RecogniseSchedule(kDrawn, MemberKind::IsolatedFooting),
                                                         FootingScanFormat::SevenColumns, context, footings);
    EXPECT_TRUE(footingReport.found) << footingReport.warning.toStdString();
    ASSERT_EQ(footings.GetCount(), Drawn().isolatedFootings.GetCount());
    for (int i = 0; i < footings.GetCount(); ++i) {
        EXPECT_EQ(footings[i].mark, Drawn().isolatedFootings[i].mark);
        EXPECT_EQ(footings[i].lx, Drawn().isolatedFootings[i].lx);
        EXPECT_EQ(footings[i].depth, Drawn().isolatedFootings[i].depth);
    }

    MbWallList walls;
    const ScanReport wallReport =
        ScanWallSchedule(RecogniseSchedule(kDrawn, MemberKind::Wall), WallScanFormat::RowTable, context, walls);
    EXPECT_TRUE(wallReport.found) << wallReport.warning.toStdString();
    ASSERT_EQ(walls.GetCount(), Drawn().walls.GetCount());
    for (int i = 0; i < walls.GetCount(); ++i) {
        EXPECT_EQ(walls[i].mark, Drawn().walls[i].mark);
        ASSERT_EQ(walls[i].rebars.GetCount(), Drawn().walls[i].rebars.GetCount());
        for (int j = 0; j < walls[i].rebars.GetCount(); ++j)
            EXPECT_EQ(walls[i].rebars[j].thickness, Drawn().walls[i].rebars[j].thickness);
    }
}

} // namespace
} // namespace kestrane::test
