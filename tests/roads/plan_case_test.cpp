// The form of a held-back plan's case, the comparison of a walk with its expectations and the table of what
// differs, and the typed rows of a case read as the schedule scans read drawn ones.
#include "roads/plan_case.h"
#include "roads/sample_site.h"
#include "roads/typed_types.h"

#include "model/building_object.h"
#include "schedule/column_list.h"
#include "schedule/girder_list.h"
#include "schedule/member_schedules.h"
#include "support/harness/paths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <iostream>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

PlanCase ReadFramingPlanCase()
{
    QFile file(SourcePath(u"tests/roads/plans/framing_plan.json"_s));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString said;
    const std::optional<PlanCase> plan = ReadPlanCase(file.readAll(), u"framing_plan"_s, said);
    EXPECT_TRUE(plan) << said.toStdString();
    return plan.value_or(PlanCase{});
}

TEST(PlanCase, TheFramingPlansCaseReadsItsTypesColoursAndExpectations)
{
    const PlanCase plan = ReadFramingPlanCase();
    EXPECT_EQ(plan.floor, u"2F"_s);
    ASSERT_EQ(plan.types.size(), 3u);
    EXPECT_EQ(plan.types[1].kind, u"girder"_s);
    // The cells keep the order in which the case gives them.
    ASSERT_FALSE(plan.types[1].cells.empty());
    EXPECT_EQ(plan.types[1].cells.front(), std::pair(u"부호"_s, u"G1"_s));
    EXPECT_EQ(plan.types[1].cells.back().first, u"스터럽"_s);
    EXPECT_EQ(plan.colours, (std::map<KindName, int>{{u"column"_s, 2}, {u"girder"_s, 2}}));
    EXPECT_EQ(plan.expect.members.at(u"column"_s), (Counts{{u"C1"_s, 20}}));
    EXPECT_EQ(plan.expect.members.at(u"girder"_s), (Counts{{u"G1"_s, 16}, {u"G2"_s, 15}}));
    EXPECT_EQ(plan.expect.chains, (Counts{{u"girder"_s, 9}}));
}

TEST(PlanCase, TextsThatAreNoCaseSayWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{", "framing: "},
        {"{\"expect\": {}}", "framing: no \"floor\""},
        {"{\"floor\": \"2F\", \"schedules\": [{\"kind\": \"column\", \"window\": [[0, 0]]}]}",
         "framing: a schedule's \"window\" is no two points"},
    };
    for (const auto& [json, said] : cases) {
        QString told;
        EXPECT_FALSE(ReadPlanCase(json, u"framing"_s, told)) << json;
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(said))) << told.toStdString();
    }
}

TEST(PlanCase, AWalkThatGivesWhatIsExpectedDiffersInNothing)
{
    const PlanCase plan = ReadFramingPlanCase();
    PlanFigures found = plan.expect;
    found.kg = {{u"D22"_s, 1234.4}, {u"D10"_s, 300}};
    found.told = {u"선택한 객체에서 기둥을 찾지 못했습니다."_s};
    PlanFigures expected = plan.expect;
    expected.kg = {{u"D22"_s, 1234}};
    expected.told = {u"선택한 객체에서 기둥을"_s};
    EXPECT_TRUE(ComparePlan(expected, found).empty());
}

TEST(PlanCase, ACaseWhoseExpectationsAreWrongGetsATableOfEachDifferingKindMarkAndFigure)
{
    // The framing plan's figures, against a case that is wrong on purpose.
    const PlanFigures found{.members = {{u"column"_s, {{u"C1"_s, 20}}}, {u"girder"_s, {{u"G1"_s, 16}, {u"G2"_s, 15}}}},
                            .chains = {{u"girder"_s, 9}},
                            .kg = {{u"D22"_s, 2310}},
                            .stock = {{u"D22"_s, 41}}};
    const PlanFigures wrong{.members = {{u"column"_s, {{u"C1"_s, 18}, {u"C2"_s, 2}}}, {u"girder"_s, {{u"G1"_s, 16}}}},
                            .chains = {{u"girder"_s, 8}},
                            .kg = {{u"D22"_s, 2300}},
                            .stock = {{u"D22"_s, 41}, {u"D10"_s, 3}},
                            .told = {u"보를 찾지 못했습니다"_s}};
    const std::vector<PlanDifference> differences = ComparePlan(wrong, found);
    const auto row = [](const PlanDifference& d) { return std::tuple(d.what, d.kind, d.item, d.expected, d.found); };
    std::vector<std::tuple<QString, QString, QString, double, double>> rows;
    for (const PlanDifference& difference : differences)
        rows.push_back(row(difference));
    const decltype(rows) expected{{u"members"_s, u"column"_s, u"C1"_s, 18, 20},
                                  {u"members"_s, u"column"_s, u"C2"_s, 2, 0},
                                  {u"members"_s, u"girder"_s, u"G2"_s, 0, 15},
                                  {u"chains"_s, u"girder"_s, u"-"_s, 8, 9},
                                  {u"kg"_s, QString(), u"D22"_s, 2300, 2310},
                                  {u"stock"_s, QString(), u"D10"_s, 3, 0},
                                  {u"told"_s, QString(), u"보를 찾지 못했습니다"_s, 1, 0}};
    EXPECT_EQ(rows, expected);

    const QString table = DifferenceTable(u"framing_plan"_s, differences);
    std::cout << table.toStdString() << '\n';
    const QStringList lines = table.split(u'\n');
    ASSERT_EQ(lines.size(), 2 + qsizetype(expected.size()));
    EXPECT_EQ(lines[0], u"framing_plan: 7 figures differ"_s);
    EXPECT_EQ(lines[2].simplified(), u"members column C1 18 20"_s);
    EXPECT_EQ(lines[5].simplified(), u"chains girder - 8 9"_s);
    EXPECT_EQ(lines[6].simplified(), u"kg - D22 2300 2310"_s);
}

TEST(TypedTypes, TypedRowsGiveTheTypesThatTheScanReadsAndReplaceTheirKindsLists)
{
    const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(ShippedSampleFolder());
    ASSERT_TRUE(building);
    StdSettingsDB settings = building->settings;
    const int sampleColumns = GetSchedules(settings).columns.GetCount();

    const PlanCase plan = ReadFramingPlanCase();
    QString said;
    ASSERT_TRUE(EnterTypedRows(plan.types, settings, said)) << said.toStdString();
    const MemberSchedules& lists = GetSchedules(settings);
    ASSERT_EQ(lists.columns.GetCount(), 1) << "of " << sampleColumns << " in the sample";
    EXPECT_EQ(lists.columns[0].mark, u"C1"_s);
    EXPECT_EQ(lists.columns[0].sizeX, 600);
    EXPECT_EQ(lists.columns[0].sizeY, 600);
    EXPECT_EQ(lists.columns[0].GetBarCount(0), 4) << "four bars on a side, twelve round";
    EXPECT_EQ(lists.columns[0].GetBarCount(1), 4);
    EXPECT_EQ(lists.columns[0].mainBar.diameter, 22);
    EXPECT_EQ(lists.columns[0].hoopSpacing, 300);
    ASSERT_EQ(lists.girders.GetCount(), 2);
    EXPECT_EQ(lists.girders[0].mark, u"G1"_s);
    EXPECT_EQ(lists.girders[0].width, 400);
    EXPECT_EQ(lists.girders[0].depth, 700);
    EXPECT_EQ(lists.girders[1].mark, u"G2"_s);

    // Typed again, a kind's rows replace its list rather than adding to it.
    ASSERT_TRUE(EnterTypedRows(plan.types, settings, said)) << said.toStdString();
    EXPECT_EQ(lists.girders.GetCount(), 2);
}

TEST(TypedTypes, ARowOfNoTableFormatOrOfNoTypeIsRefusedWithWhy)
{
    const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(ShippedSampleFolder());
    ASSERT_TRUE(building);
    StdSettingsDB settings = building->settings;
    const std::pair<TypedRow, const char*> cases[] = {
        {{u"girder"_s, 2, {{u"부호"_s, u"G1"_s}}}, "a typed girder row in format 2"},
        {{u"stair"_s, 0, {{u"부호"_s, u"ST1"_s}}}, "a typed stair row in format 0"},
        {{u"column"_s, 2, {{u"부호"_s, u"C1"_s}}}, "a typed column row in format 2"},
        {{u"girder"_s, 0, {{u"비고"_s, u"-"_s}}}, "the typed girder row - gives no type"},
    };
    for (const auto& [row, told] : cases) {
        QString said;
        EXPECT_FALSE(EnterTypedRows({row}, settings, said));
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(told))) << said.toStdString();
    }
}

} // namespace
} // namespace kestrane::test
