// Plans recognised through the real host and plug-in: the sample site's framing plan with the types of
// its own building, plans drawn as other programs draw them by the generator beside this file, and every
// drawing of KESTRANE_DRAWINGS.
#include "members/column/column_kind.h"
#include "members/column/column_scanner.h"
#include "members/girder/chain_builder.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_scan.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/girder/test_girders.h"
#include "support/harness/paths.h"
#include "support/prompts/scripted_prompts.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

struct Recognised {
    int columns = 0;
    int girders = 0;
    /// Columns by name and size, as "C1 600x600" or "C2 D700".
    std::map<QString, int> columnSizes;
    /// Girders by mark.
    std::map<QString, int> marks;
    /// The lengths of the girders of each mark, rounded.
    std::map<QString, std::set<int>> lengths;
    int chains = 0;
    /// The girders of each chain.
    std::multiset<int> chainSizes;
    /// Of every chain, the marks of its girders, which must be one.
    std::set<QString> mixedChains;
    QStringList told;
};

/// Everything in the drawing, and Enter to end the selection.
void SelectPlan(TestCad& cad)
{
    cad.user.Type(u"ALL"_s).Enter();
}

QString DescribeSize(const QoColumn& column)
{
    const PointList& outline = column.outline;
    // A round column keeps the ends of its horizontal diameter.
    if (outline.size() == 2)
        return column.GetName() + u" D%1"_s.arg(std::lround(GetDistance(outline[0], outline[1])));
    if (outline.size() < 3)
        return column.GetName() + u" ?"_s;
    return column.GetName() + u" %1x%2"_s.arg(std::lround(GetDistance(outline[0], outline[1])))
                                  .arg(std::lround(GetDistance(outline[1], outline[2])));
}

int CentreLength(const QoGirder& girder)
{
    const UcDblLine& faces = girder.faces;
    return static_cast<int>(std::lround(GetDistance((faces.first.start + faces.second.start) / 2,
                                                    (faces.first.end + faces.second.end) / 2)));
}

struct ScanColors {
    int columns = MemberScanOptions::ForColumns().markColor;
    int girders = MemberScanOptions::ForGirders().markColor;
};

/// Columns first, then the girders between them, then their chains, as the detailer goes.
Recognised Recognise(TestGirders& site, const QString& path, ScanColors colors, int floor = TestGirders::kFloor)
{
    TestCad cad;
    ScriptedPrompts prompts;
    cad.editor.Docs().Close(cad.editor.Doc());
    drafter::Scene& scene = cad.editor.Docs().Open(path).View();
    scene.ZoomBy(scene.Eye().PixelSize());
    site.GetSettings().columnScan.markColor = colors.columns;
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
        ++found.columnSizes[DescribeSize(*column)];
        supports.push_back(site.GetFloor().AddMember(std::move(column)));
    }

    GirderScanContext girderScan;
    girderScan.options.markColor = colors.girders;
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
        found.lengths[girder->GetName()].insert(CentreLength(*girder));
        chains.remaining.push_back(static_cast<QoGirder*>(site.GetFloor().AddMember(std::move(girder))));
    }
    chains.SetSupports(supports);
    MemberGroupLists directions;
    if (chains.BuildChains(directions) > 0) {
        const MemberGroupList merged = std::move(directions).Merge();
        for (int i = 0; i < merged.GetCount(); ++i) {
            const QoGirderPtrArray members = GetGroupGirders(merged[i]);
            found.chainSizes.insert(members.GetCount());
            for (const QoGirder* girder : members) {
                if (girder->GetName() != members[0]->GetName())
                    found.mixedChains.insert(members[0]->GetName() + u"+"_s + girder->GetName());
            }
        }
        found.chains = static_cast<int>(found.chainSizes.size());
    }
    found.told = prompts.Texts();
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
    const Recognised found = Recognise(site, plan, {}, kGirderFloor);
    EXPECT_EQ(found.columns, 12) << "four by three grid crossings";
    EXPECT_EQ(found.girders, 17);
    EXPECT_EQ(found.marks, (std::map<QString, int>{{u"G1"_s, 9}, {u"G2"_s, 8}}));
    EXPECT_EQ(found.chains, 7) << "one for each grid line";
}

/// A plan that the generator beside this test draws, with what it must give, worked from the recognition
/// rules: a grid of columns with one mark in each span.
struct DrawnPlan {
    const char* name;
    int columnColor;
    int girderColor;
    /// By name, with their sizes: "C1 600x600", or "C2 D700" for a round one.
    std::map<QString, int> columns;
    std::map<QString, int> girders;
    /// The girders of each chain, by the chain's length.
    std::multiset<int> chains;
    /// Face to face, between the column outlines, by mark.
    std::map<QString, std::set<int>> lengths;
    /// The first words of what the user is told, in order.
    QStringList told{};
};

const DrawnPlan kDrawnPlans[] = {
    // Four by three columns at 7000 by 6000, in the default colours of the options, by layer.
    {"by_layer_defaults", 2, 4, {{u"C1 600x600"_s, 12}}, {{u"G1"_s, 9}, {u"G2"_s, 8}}, {3, 3, 3, 2, 2, 2, 2},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    {"r12_lines", 2, 3, {{u"C1 600x600"_s, 9}}, {{u"G1"_s, 6}, {u"G2"_s, 6}}, {2, 2, 2, 2, 2, 2},
     {{u"G1"_s, {5400}}, {u"G2"_s, {5400}}}},
    {"r12_polylines", 2, 2, {{u"C1 600x600"_s, 6}}, {{u"G1"_s, 4}, {u"G2"_s, 3}}, {2, 2, 1, 1, 1},
     {{u"G1"_s, {5400}}, {u"G2"_s, {4400}}}},
    {"rotated_far_from_origin", 2, 4, {{u"C1 600x600"_s, 12}}, {{u"G1"_s, 9}, {u"G2"_s, 8}},
     {3, 3, 3, 2, 2, 2, 2}, {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    // Round columns drawn as 16-gons; each face of a row is one polyline through the inner columns. A
    // girder ends where its centre line meets the circle, 350 from the column's centre.
    {"through_columns_round", 2, 4, {{u"C2 D700"_s, 8}}, {{u"G1"_s, 6}, {u"G2"_s, 4}}, {3, 3, 1, 1, 1, 1},
     {{u"G1"_s, {6300}}, {u"G2"_s, {5300}}}},
    // The grid's second axis at 75 degrees: its girders meet the columns' sides askew, 300 / sin 75 into them.
    {"skewed_grid", 1, 5, {{u"C1 600x600"_s, 12}}, {{u"G1"_s, 9}, {u"G2"_s, 8}}, {3, 3, 3, 2, 2, 2, 2},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5379}}}},
    // A small beam across the middle of each bay, from girder face to girder face.
    {"small_beams", 2, 4, {{u"C1 600x600"_s, 6}}, {{u"B1"_s, 2}, {u"G1"_s, 4}, {u"G2"_s, 3}},
     {2, 2, 1, 1, 1, 1, 1}, {{u"B1"_s, {6600}}, {u"G1"_s, {7400}}, {u"G2"_s, {6400}}}},
    // Marks in paragraph texts, which are no marks to the scans.
    {"paragraph_marks", 2, 4, {}, {}, {}, {}, {u"선택한 객체에서 기둥을"_s, u"선택한 객체에서 보를"_s}},
    // Columns as block references, which are no outlines to the scan; the girders still join over the gaps.
    {"block_columns", 2, 4, {}, {{u"G1"_s, 4}, {u"G2"_s, 3}}, {2, 2, 1, 1, 1}, {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}},
     {u"선택한 객체에서 기둥을"_s}},
    // The whole plan as one block reference: nothing of what the scans read is selected, and that is told.
    {"plan_in_a_block", 2, 4, {}, {}, {}, {}, {u"선택한 객체에서 기둥을"_s, u"선택한 객체에서 보를"_s}},
    // Girder faces drawn from column centre to column centre, under hatched columns of the same colour whose
    // outlines end on their first corner without being closed.
    {"faces_under_columns", 2, 2, {{u"C1 600x600"_s, 12}}, {{u"G1"_s, 9}, {u"G2"_s, 8}}, {3, 3, 3, 2, 2, 2, 2},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    // Grid lines with bubbles lettered A to C, whose letters C and B are those of column and small-girder
    // marks, 1900 from the outer columns' centres: within the column search range of 1500 of their sides,
    // but further from the columns than the columns' own marks, which keep them.
    {"grid_bubbles", 2, 4, {{u"C1 600x600"_s, 12}}, {{u"G1"_s, 9}, {u"G2"_s, 8}}, {3, 3, 3, 2, 2, 2, 2},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    // Each row goes on 2000 past its last column: the stretch beyond the column is a girder of the row's chain.
    {"cantilevers", 2, 4, {{u"C1 600x600"_s, 6}}, {{u"G1"_s, 6}, {u"G2"_s, 3}}, {3, 3, 1, 1, 1},
     {{u"G1"_s, {6400, 1700}}, {u"G2"_s, {5400}}}},
    // The grids of the first plan turned round, their marks with them: upside down, and on end.
    {"turned_half_round", 2, 4, {{u"C1 600x600"_s, 12}}, {{u"G1"_s, 9}, {u"G2"_s, 8}}, {3, 3, 3, 2, 2, 2, 2},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    {"turned_a_quarter", 2, 4, {{u"C1 600x600"_s, 9}}, {{u"G1"_s, 6}, {u"G2"_s, 6}}, {2, 2, 2, 2, 2, 2},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    // Faces drawn in pieces that touch or overlap, and a first row of girders 600 wide.
    {"broken_faces_wide_row", 2, 4, {{u"C1 600x600"_s, 9}}, {{u"G1"_s, 4}, {u"G2"_s, 6}, {u"G3"_s, 2}},
     {2, 2, 2, 2, 2, 2}, {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}, {u"G3"_s, {6400}}}},
    // The outer faces of the first row's girders run on with the sides of its columns, all in one colour.
    {"flush_edge_girders", 2, 2, {{u"C1 600x600"_s, 6}}, {{u"G1"_s, 4}, {u"G2"_s, 3}}, {2, 2, 1, 1, 1},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    // Column sides that stop half a millimetre short of the next corner, within the same-point tolerance.
    {"columns_with_gaps", 2, 4, {{u"C1 600x600"_s, 6}}, {{u"G1"_s, 4}, {u"G2"_s, 3}}, {2, 2, 1, 1, 1},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    // Marks stretched to fit between two points beside their girders, on a grid turned by 15 degrees.
    {"fitted_marks", 2, 4, {{u"C1 600x600"_s, 6}}, {{u"G1"_s, 4}, {u"G2"_s, 3}}, {2, 2, 1, 1, 1},
     {{u"G1"_s, {6400}}, {u"G2"_s, {5400}}}},
    // Round columns drawn as circles, which are no outlines to the scan. The girders are found as drawn,
    // their faces 200 off the axis meeting the circles of 350 at sqrt(350^2 - 200^2) = 287 from the centres.
    {"circle_columns", 2, 4, {}, {{u"G1"_s, 4}, {u"G2"_s, 3}}, {2, 2, 1, 1, 1},
     {{u"G1"_s, {6426}}, {u"G2"_s, {5426}}}, {u"선택한 객체에서 기둥을"_s}},
};

/// The types of the plans' marks: C1 a 600 square, C2 round of 700, G1 and G2 400 wide, G3 600, B1 300.
void AddPlanTypes(TestGirders& site)
{
    RegisterColumnKind();
    site.AddType(u"G2"_s);
    site.AddType(u"B1"_s).SetSize(300, 600, 0);
    site.AddType(u"G3"_s).SetSize(600, 800, 0);
    MbColumnList& columns = GetSchedules(site.GetSettings()).columns;
    for (const auto& [mark, shape, size] : {std::tuple{u"C1"_s, SectionKind::Rectangle, 600},
                                            std::tuple{u"C2"_s, SectionKind::Circle, 700}}) {
        MbColumnType column;
        column.Reset(mark, TestGirders::kFloor);
        column.floors = FloorSet::All();
        column.shape = shape;
        column.sizeX = size;
        column.sizeY = size;
        columns.AddCopy(std::move(column));
    }
}

/// The generator's plans, written afresh into a folder that lives as long as the test.
class DrawnPlans : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QProcess python;
        python.setProcessChannelMode(QProcess::MergedChannels);
        python.start(PythonPath(), {SourcePath(u"tests/roads/framing_plans.py"_s), folder_->path()});
        ASSERT_TRUE(python.waitForFinished(60000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAll().toStdString();
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static QString PathOf(const char* name) { return folder_->filePath(QString::fromLatin1(name) + u".dxf"_s); }

private:
    static inline std::unique_ptr<QTemporaryDir> folder_;
};

TEST_F(DrawnPlans, GiveTheirColumnsGirdersAndChainsHoweverTheyAreDrawn)
{
    for (const DrawnPlan& plan : kDrawnPlans) {
        SCOPED_TRACE(plan.name);
        TestGirders site;
        AddPlanTypes(site);
        const Recognised found = Recognise(site, PathOf(plan.name), {plan.columnColor, plan.girderColor});
        EXPECT_EQ(found.columnSizes, plan.columns);
        EXPECT_EQ(found.marks, plan.girders);
        EXPECT_EQ(found.chainSizes, plan.chains);
        EXPECT_TRUE(found.mixedChains.empty()) << found.mixedChains.begin()->toStdString();
        for (const auto& [mark, length] : plan.lengths) {
            const auto seen = found.lengths.find(mark);
            EXPECT_EQ(seen == found.lengths.end() ? std::set<int>() : seen->second, length)
                << mark.toStdString();
        }
        ASSERT_EQ(found.told.size(), plan.told.size()) << found.told.join(u'\n').toStdString();
        for (int i = 0; i < plan.told.size(); ++i)
            EXPECT_TRUE(found.told[i].startsWith(plan.told[i])) << found.told[i].toStdString();
    }
}

TEST(PlanRecognition, EveryDrawingOfAnotherProgramScansToAnEndWithAMessageWhereNothingIsFound)
{
    const QString folder = qEnvironmentVariable("KESTRANE_DRAWINGS");
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        GTEST_SKIP() << "KESTRANE_DRAWINGS names no folder";
    QDirIterator drawings(folder, {u"*.dxf"_s}, QDir::Files);
    while (drawings.hasNext()) {
        const QString path = drawings.next();
        SCOPED_TRACE(path.toStdString());
        TestGirders site;
        AddPlanTypes(site);
        const Recognised found = Recognise(site, path, {});
        EXPECT_EQ(found.told.size(), (found.columns == 0 ? 1 : 0) + (found.girders == 0 ? 1 : 0));
    }
}

} // namespace
} // namespace kestrane::test
