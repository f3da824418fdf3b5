// A framing plan that another program wrote, from KESTRANE_FRAMING_PLAN: its columns and girders are
// recognised through the real host and plug-in once their types are entered, and the girders chain
// along the grid lines.
#include "members/column/column_kind.h"
#include "members/column/column_scanner.h"
#include "members/girder/chain_builder.h"
#include "members/girder/girder_scan.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The colour in which the plan draws its girders, as the detailer sets it on the scan page.
constexpr int kPlanGirderColor = 2;

void AddColumnType(StdSettingsDB& settings, const QString& mark, int size)
{
    MbColumnType type;
    type.Reset(mark, TestGirders::kFloor);
    type.floors = FloorSet::All();
    type.shape = SectionKind::Rectangle;
    type.sizeX = size;
    type.sizeY = size;
    GetSchedules(settings).columns.AddCopy(std::move(type));
}

/// A window round the whole plan, and Enter to end the selection.
void SelectAll(TestCad& cad)
{
    cad.user.Click({-5000, 30000}).Click({35000, -5000}).Enter();
}

TEST(FramingPlan, GivesTwentyColumnsAndThirtyOneGirdersInNineChains)
{
    const QString path = qEnvironmentVariable("KESTRANE_FRAMING_PLAN");
    if (path.isEmpty() || !QFileInfo::exists(path))
        GTEST_SKIP() << "KESTRANE_FRAMING_PLAN names no drawing";

    TestGirders site;
    RegisterColumnKind();
    site.AddType(u"G2"_s);
    AddColumnType(site.GetSettings(), u"C1"_s, 600);

    TestCad cad;
    cad.editor.Docs().Close(cad.editor.Doc());
    drafter::Scene& scene = cad.editor.Docs().Open(path).View();
    scene.ZoomBy(scene.Eye().PixelSize());

    ColumnScanner columnScanner;
    QoColumn anyColumn;
    anyColumn.Init({}, TestGirders::kFloor);
    QoColumnList columns;
    SelectAll(cad);
    ASSERT_EQ(cad.FromCommand([&] { return columnScanner.ScanSelection(cad.link, anyColumn, columns, {}); }), 20);
    MemberList supports;
    for (auto& column : columns) {
        EXPECT_TRUE(column->CheckMemberDB(MemberCheckMode::WithReason).passed) << column->GetName().toStdString();
        supports.push_back(site.GetFloor().AddMember(std::move(column)));
    }

    GirderScanContext girderScan;
    girderScan.options.color = kPlanGirderColor;
    girderScan.SetColumns(supports);
    QoGirder pattern;
    pattern.SetFloor(TestGirders::kFloor);
    NewGirders girders;
    SelectAll(cad);
    ASSERT_EQ(cad.FromCommand([&] { return girderScan.Scan(cad.link, pattern, girders, supports); }), 31);
    int marked[2] = {};
    QoGirderChainBuilder chains;
    for (auto& girder : girders) {
        EXPECT_TRUE(girder->CheckMemberDB(MemberCheckMode::WithReason).passed) << girder->GetName().toStdString();
        EXPECT_EQ(girder->GetWidth(), 400);
        ++marked[girder->GetName() == u"G2"_s];
        chains.remaining.push_back(static_cast<QoGirder*>(site.GetFloor().AddMember(std::move(girder))));
    }
    EXPECT_EQ(marked[0], 16) << "G1, along x";
    EXPECT_EQ(marked[1], 15) << "G2, along y";

    chains.SetSupports(supports);
    MemberGroupLists directions;
    ASSERT_GT(chains.BuildChains(directions), 0);
    const MemberGroupList chained = std::move(directions).Merge();
    EXPECT_EQ(chained.GetCount(), 9);
}

} // namespace
} // namespace kestrane::test
