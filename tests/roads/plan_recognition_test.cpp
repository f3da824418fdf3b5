// Plans recognised through the real host and plug-in: the sample site's framing plan with the types of
// its own building, and a framing plan that another program wrote, from KESTRANE_FRAMING_PLAN, once its
// types are entered and the girders' scan colour is set to the plan's.
#include "members/column/column_kind.h"
#include "members/column/column_scanner.h"
#include "members/girder/chain_builder.h"
#include "members/girder/girder_scan.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/harness/paths.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

struct Recognised {
    int columns = 0;
    int girders = 0;
    /// Girders by mark.
    std::map<QString, int> marks;
    int chains = 0;
};

/// A window round the whole plan, and Enter to end the selection.
void SelectPlan(TestCad& cad)
{
    cad.user.Click({-5000, 30000}).Click({35000, -3000}).Enter();
}

/// Columns first, then the girders between them, then their chains, as the detailer goes.
Recognised Recognise(TestGirders& site, const QString& path, int girderColor, int floor = TestGirders::kFloor)
{
    TestCad cad;
    cad.editor.Docs().Close(cad.editor.Doc());
    drafter::Scene& scene = cad.editor.Docs().Open(path).View();
    scene.ZoomBy(scene.Eye().PixelSize());
    Recognised found;

    ColumnScanner columnScanner;
    QoColumn anyColumn;
    anyColumn.Init({}, floor);
    QoColumnList columns;
    SelectPlan(cad);
    found.columns = cad.FromCommand([&] { return columnScanner.ScanSelection(cad.link, anyColumn, columns, {}); });
    MemberList supports;
    for (auto& column : columns) {
        EXPECT_TRUE(column->CheckMemberDB(MemberCheckMode::WithReason).passed) << column->GetName().toStdString();
        supports.push_back(site.GetFloor().AddMember(std::move(column)));
    }

    GirderScanContext girderScan;
    girderScan.options.color = girderColor;
    girderScan.SetColumns(supports);
    QoGirder pattern;
    pattern.SetFloor(floor);
    NewGirders girders;
    SelectPlan(cad);
    found.girders = cad.FromCommand([&] { return girderScan.Scan(cad.link, pattern, girders, supports); });
    QoGirderChainBuilder chains;
    for (auto& girder : girders) {
        EXPECT_TRUE(girder->CheckMemberDB(MemberCheckMode::WithReason).passed) << girder->GetName().toStdString();
        ++found.marks[girder->GetName()];
        chains.remaining.push_back(static_cast<QoGirder*>(site.GetFloor().AddMember(std::move(girder))));
    }
    chains.SetSupports(supports);
    MemberGroupLists directions;
    if (chains.BuildChains(directions) > 0)
        found.chains = std::move(directions).Merge().GetCount();
    return found;
}

TEST(PlanRecognition, TheSampleSitePlanGivesItsColumnsGirdersAndChainsWithItsOwnTypes)
{
    const QString examples = QFileInfo(ProgramPath(u"Drafter"_s)).path() + u"/../share/kestrane/examples/work"_s;
    QDirIterator plans(examples, {u"plan.dxf"_s}, QDir::Files, QDirIterator::Subdirectories);
    QDirIterator buildings(examples, {u"Building.dbf"_s}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(plans.hasNext() && buildings.hasNext());
    const QString plan = plans.next();
    BuildingObject stored(QFileInfo(buildings.next()).path());
    ASSERT_TRUE(stored.Load().IsOk());

    TestGirders site;
    RegisterColumnKind();
    site.GetSettings() = stored.settings;
    // The girders of the schedule carry the floors from the second up.
    constexpr int kGirderFloor = 2;
    const Recognised found = Recognise(site, plan, MemberScanOptions::ForGirders().color, kGirderFloor);
    EXPECT_EQ(found.columns, 12) << "four by three grid crossings";
    EXPECT_EQ(found.girders, 17);
    EXPECT_EQ(found.marks, (std::map<QString, int>{{u"G1"_s, 9}, {u"G2"_s, 8}}));
    EXPECT_EQ(found.chains, 7) << "one for each grid line";
}

TEST(PlanRecognition, AFramingPlanOfAnotherProgramGivesTwentyColumnsAndThirtyOneGirdersInNineChains)
{
    const QString path = qEnvironmentVariable("KESTRANE_FRAMING_PLAN");
    if (path.isEmpty() || !QFileInfo::exists(path))
        GTEST_SKIP() << "KESTRANE_FRAMING_PLAN names no drawing";
    constexpr int kPlanGirderColor = 2;

    TestGirders site;
    RegisterColumnKind();
    site.AddType(u"G2"_s);
    MbColumnType column;
    column.Reset(u"C1"_s, TestGirders::kFloor);
    column.floors = FloorSet::All();
    column.shape = SectionKind::Rectangle;
    column.sizeX = 600;
    column.sizeY = 600;
    GetSchedules(site.GetSettings()).columns.AddCopy(std::move(column));

    const Recognised found = Recognise(site, path, kPlanGirderColor);
    EXPECT_EQ(found.columns, 20);
    EXPECT_EQ(found.girders, 31);
    EXPECT_EQ(found.marks, (std::map<QString, int>{{u"G1"_s, 16}, {u"G2"_s, 15}}));
    EXPECT_EQ(found.chains, 9);
}

} // namespace
} // namespace kestrane::test
